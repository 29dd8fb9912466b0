// Exact decimal resistances: their arithmetic, their SI text, their scanning out of
// text and their nearest binary values.
#include "magnitude.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <limits>
#include <system_error>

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

namespace bands::detail {

namespace {

// Magnitudes far beyond either floating range are all alike: a scanned number's
// exponent is kept within this bound, far inside kExponentLimit, so sums of a few
// such exponents never overflow.
constexpr std::int64_t kScannedExponentLimit = 1'000'000'000;

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

std::int64_t saturate(std::int64_t e) {
    return std::clamp(e, -kScannedExponentLimit, kScannedExponentLimit);
}

// The decimal as text from_chars reads: "0.digits" "e" exponent. Empty where the
// value is zero or far outside any floating range (and its exponent says which).
std::string conversion_text(const Magnitude& d) {
    if (d.digits.empty() || d.exponent > 400 || d.exponent < -400)
        return {};
    std::string text = "0.";
    text += d.digits;
    text += 'e';
    text += std::to_string(d.exponent);
    return text;
}

// Correctly rounded conversion of the decimal, whose conversion_text is `text`, into
// T. from_chars reports a result beyond T's range without touching the value; the
// exponent tells which way it fell, since 0.digits lies in [0.1, 1).
template <typename T> T convert(const Magnitude& d, const std::string& text, bool negative) {
    T magnitude = 0;
    if (!d.digits.empty()) {
        if (text.empty()) {
            // Far outside any floating range.
            magnitude = d.exponent > 0 ? std::numeric_limits<T>::infinity() : T(0);
        } else {
            const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(),
                                                   magnitude, std::chars_format::general);
            (void)ptr;
            if (ec == std::errc::result_out_of_range)
                magnitude = d.exponent > 0 ? std::numeric_limits<T>::infinity() : T(0);
        }
    }
    return negative ? -magnitude : magnitude;
}

// Reads an exponent ("E"/"e", optional sign, at least one digit) at `pos`. Returns
// `pos` unchanged, and leaves `exponent` alone, when there is none.
std::size_t take_exponent(std::string_view text, std::size_t pos, std::int64_t& exponent) {
    if (pos >= text.size() || (text[pos] != 'E' && text[pos] != 'e'))
        return pos;
    std::size_t p = pos + 1;
    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
        negative = text[p] == '-';
        ++p;
    }
    if (p >= text.size() || !is_digit(text[p]))
        return pos; // "1e", "1e+": the letter does not continue the number
    std::int64_t value = 0;
    for (; p < text.size() && is_digit(text[p]); ++p) {
        if (value < kScannedExponentLimit)
            value = value * 10 + (text[p] - '0');
    }
    exponent = saturate(negative ? -value : value);
    return p;
}

} // namespace

Magnitude make_magnitude(std::string_view mantissa, std::size_t int_digits, std::int64_t scale) {
    // The digits after the point lower the weight of the last digit, each by one place.
    const auto fraction_digits = static_cast<std::int64_t>(mantissa.size() - int_digits);
    Magnitude m = magnitude_of_digits(mantissa, saturate(scale) - fraction_digits);
    m.exponent = saturate(m.exponent);
    return m;
}

std::size_t take_digits(std::string_view text, std::size_t pos, std::string& out) {
    const std::size_t begin = pos;
    while (pos < text.size() && is_digit(text[pos]))
        ++pos;
    out.append(text.substr(begin, pos - begin));
    return pos;
}

namespace {

// ",ddd" at pos, not followed by a further digit.
bool is_group(std::string_view text, std::size_t pos) {
    if (pos + 3 >= text.size() || text[pos] != ',')
        return false;
    for (std::size_t i = pos + 1; i <= pos + 3; ++i)
        if (!is_digit(text[i]))
            return false;
    return pos + 4 == text.size() || !is_digit(text[pos + 4]);
}

} // namespace

ScannedNumber scan_number(std::string_view text, Commas commas) {
    ScannedNumber number;
    std::size_t pos = 0;
    while (pos < text.size() && is_blank(text[pos]))
        ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        number.negative = text[pos] == '-';
        ++pos;
    }
    pos = take_digits(text, pos, number.mantissa);
    const std::size_t leading = number.mantissa.size();
    bool decimal_comma = false;
    if (commas == Commas::Read && pos < text.size() && text[pos] == ',') {
        if (leading >= 1 && leading <= 3 && number.mantissa.front() != '0' && is_group(text, pos)) {
            do {
                number.mantissa.append(text.substr(pos + 1, 3));
                pos += 4;
            } while (is_group(text, pos));
        } else if (pos + 1 < text.size() && is_digit(text[pos + 1])) {
            decimal_comma = true;
        }
    }
    number.int_digits = number.mantissa.size();
    number.int_end = pos;
    if (pos < text.size() && (decimal_comma || text[pos] == '.'))
        pos = take_digits(text, pos + 1, number.mantissa);
    if (!number.mantissa.empty())
        pos = take_exponent(text, pos, number.exponent);
    number.end = pos;
    return number;
}

double to_double(const Magnitude& m, bool negative) {
    return convert<double>(m, conversion_text(m), negative);
}
Nearest nearest(const Magnitude& m, bool negative) {
    const std::string text = conversion_text(m);
    return {convert<double>(m, text, negative), convert<float>(m, text, negative)};
}

} // namespace bands::detail
