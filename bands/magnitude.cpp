// Exact decimal resistances and their SI text.
#include "magnitude.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace bands {

namespace {

// Exponents are kept within this bound (read_entry keeps them far inside it), so
// sums of a few of them never overflow.
constexpr std::int64_t kExponentLimit = 4'000'000'000'000'000'000;

std::int64_t clamp_exponent(std::int64_t e) {
    return std::clamp(e, -kExponentLimit, kExponentLimit);
}

// The weight of a non-zero magnitude's last digit: 10^last_place.
std::int64_t last_place(const Magnitude& m) {
    return m.exponent - static_cast<std::int64_t>(m.digits.size());
}

// The digits of a non-zero magnitude as an integer counted in units of 10^place
// (place at most its last_place): trailing zeros appended.
std::string digits_at(const Magnitude& m, std::int64_t place) {
    return m.digits + std::string(static_cast<std::size_t>(last_place(m) - place), '0');
}

// Sum and difference (a >= b) of digit strings of integers, most significant first.
std::string add_digits(const std::string& a, const std::string& b) {
    std::string out;
    int carry = 0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        int s = carry;
        if (i < a.size())
            s += a[a.size() - 1 - i] - '0';
        if (i < b.size())
            s += b[b.size() - 1 - i] - '0';
        out.push_back(static_cast<char>('0' + s % 10));
        carry = s / 10;
    }
    std::reverse(out.begin(), out.end());
    return out;
}

std::string subtract_digits(const std::string& a, const std::string& b) {
    std::string out;
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        int s = a[a.size() - 1 - i] - '0' - borrow;
        if (i < b.size())
            s -= b[b.size() - 1 - i] - '0';
        borrow = s < 0;
        out.push_back(static_cast<char>('0' + s + 10 * borrow));
    }
    std::reverse(out.begin(), out.end());
    return out;
}

} // namespace

Magnitude magnitude_of_digits(std::string_view digits, std::int64_t power_of_ten) {
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = digits.find_last_not_of('0');
    Magnitude m;
    m.digits = std::string(digits.substr(first, last + 1 - first));
    m.exponent = clamp_exponent(power_of_ten + static_cast<std::int64_t>(digits.size() - first));
    return m;
}

Magnitude sum(const Magnitude& a, const Magnitude& b) {
    if (a.digits.empty() || b.digits.empty())
        return a.digits.empty() ? b : a;
    const std::int64_t place = std::min(last_place(a), last_place(b));
    return magnitude_of_digits(add_digits(digits_at(a, place), digits_at(b, place)), place);
}

Magnitude difference(const Magnitude& a, const Magnitude& b) {
    if (a.digits.empty() || b.digits.empty())
        return a.digits.empty() ? b : a;
    const bool a_larger = compare(a, b) >= 0;
    const Magnitude& high = a_larger ? a : b;
    const Magnitude& low = a_larger ? b : a;
    const std::int64_t place = std::min(last_place(a), last_place(b));
    return magnitude_of_digits(subtract_digits(digits_at(high, place), digits_at(low, place)),
                               place);
}

int compare(const Magnitude& a, const Magnitude& b) {
    if (a.digits.empty() || b.digits.empty())
        return a.digits.empty() == b.digits.empty() ? 0 : a.digits.empty() ? -1 : 1;
    if (a.exponent != b.exponent)
        return a.exponent < b.exponent ? -1 : 1;
    // Same weight of the first digit: digit strings compare as written, a shorter one
    // being padded with zeros (a proper prefix is the smaller).
    const int c = a.digits.compare(b.digits);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

Magnitude times(const Magnitude& a, std::uint32_t factor, std::int64_t power_of_ten) {
    if (a.digits.empty() || factor == 0)
        return {};
    // Schoolbook product, least significant digit first: each partial product is at
    // most 9 x factor + carry < 10 x 2^32, well inside 64 bits.
    std::string out;
    out.reserve(a.digits.size() + 10);
    std::uint64_t carry = 0;
    for (auto it = a.digits.rbegin(); it != a.digits.rend(); ++it) {
        const std::uint64_t p = static_cast<std::uint64_t>(*it - '0') * factor + carry;
        out.push_back(static_cast<char>('0' + static_cast<int>(p % 10)));
        carry = p / 10;
    }
    while (carry) {
        out.push_back(static_cast<char>('0' + static_cast<int>(carry % 10)));
        carry /= 10;
    }
    std::reverse(out.begin(), out.end());
    // a = digits x 10^(exponent - size).
    const std::int64_t scale =
        clamp_exponent(a.exponent - static_cast<std::int64_t>(a.digits.size()) + power_of_ten);
    return magnitude_of_digits(out, scale);
}

Bounds tolerance_bounds(const Magnitude& value, std::string_view percent) {
    std::string digits;
    std::int64_t decimals = 0;
    bool after_point = false;
    for (char c : percent) {
        if (c == '.') {
            after_point = true;
            continue;
        }
        digits += c;
        decimals += after_point;
    }
    // t = p / 10^(decimals + 2); 1 -+ t = (100 x 10^decimals -+ p) / 10^(decimals + 2).
    std::uint32_t whole = 100;
    for (std::int64_t i = 0; i < decimals; ++i)
        whole *= 10;
    const auto p = static_cast<std::uint32_t>(std::stoul(digits));
    return {times(value, whole - p, -(decimals + 2)), times(value, whole + p, -(decimals + 2))};
}

namespace {

// The digits shown: the first kShownDigits, "…" marking a cut.
struct Shown {
    std::string digits;
    bool cut;
};
Shown shown_digits(const Magnitude& value) {
    const bool cut = value.digits.size() > kShownDigits;
    return {cut ? value.digits.substr(0, kShownDigits) : value.digits, cut};
}

// `whole` digits before the point (zeros padding the digits where they run out),
// the rest after it.
std::string with_point_after(const std::string& digits, std::size_t whole) {
    std::string number = digits.substr(0, std::min(whole, digits.size()));
    number.append(whole - number.size(), '0');
    if (digits.size() > whole)
        number += "." + digits.substr(whole);
    return number;
}

// 0.digits x 10^e, e <= 0, as a plain decimal.
std::string plain_fraction(const std::string& digits, std::int64_t e) {
    return "0." + std::string(static_cast<std::size_t>(-e), '0') + digits;
}

std::string signed_text(bool negative, std::string number, bool cut, std::string_view prefix) {
    if (cut)
        number += "…";
    return (negative ? "−" : "") + number + " " + std::string(prefix) + "Ω";
}

} // namespace

std::string ohms_text(const Magnitude& value, bool negative) {
    if (value.digits.empty())
        return "0 Ω";
    const auto [digits, cut] = shown_digits(value);
    const std::int64_t e = value.exponent; // value in [10^(e-1), 10^e)

    if (e >= 1 && e <= 12) {
        static constexpr std::array<std::string_view, 4> kPrefixes{"", "k", "M", "G"};
        const std::int64_t group = (e - 1) / 3;
        const auto whole = static_cast<std::size_t>(e - 3 * group); // 1..3
        return signed_text(negative, with_point_after(digits, whole), cut,
                           kPrefixes[static_cast<std::size_t>(group)]);
    }
    if (e >= -2 && e <= 0)
        return signed_text(negative, plain_fraction(digits, e), cut, "");
    std::string number = digits.substr(0, 1);
    if (digits.size() > 1)
        number += "." + digits.substr(1);
    if (cut)
        number += "…";
    const std::int64_t power = e - 1;
    number += (power < 0 ? "E-" : "E+") + std::to_string(power < 0 ? -power : power);
    return (negative ? "−" : "") + number + " Ω";
}

std::string plain_ohms_text(const Magnitude& value) {
    const std::int64_t e = value.exponent;
    const auto places = static_cast<std::int64_t>(kShownDigits);
    if (value.digits.empty() || (e >= -2 && e <= 12) || e > places + 9 || e < -places)
        return ohms_text(value);
    const auto [digits, cut] = shown_digits(value);
    if (e > 12) // in GΩ, every whole digit before the point
        return signed_text(false, with_point_after(digits, static_cast<std::size_t>(e - 9)), cut,
                           "G");
    return signed_text(false, plain_fraction(digits, e), cut, "");
}

} // namespace bands
