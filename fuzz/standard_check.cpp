/*
 * Validates UTF-8, turns a displayed ohms text back into an exact decimal value and adds two such
 * values exactly. read_ohms strips the unit, prefix and blank from the end, then reads sign,
 * digits and exponent from the front, and refuses the text if anything is left over. Both
 * read_ohms and add produce plain integer digits with a power of ten and hand them to
 * bands::magnitude_of_digits, so no floating-point rounding enters a comparison.
 */
#include "standard_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzref {

bool valid_utf8(std::string_view text) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // The bounds test comes first, so a sequence cut off by the end of the text fails instead of
    // reading past it.
    auto in = [&](std::size_t i, unsigned lo, unsigned hi) {
        return i < text.size() && byte(i) >= lo && byte(i) <= hi;
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned b = byte(i);
        if (b < 0x80) {
            ++i;
        } else if (b >= 0xC2 && b <= 0xDF && in(i + 1, 0x80, 0xBF)) {
            i += 2;
        } else if (b >= 0xE0 && b <= 0xEF &&
                   in(i + 1, b == 0xE0 ? 0xA0 : 0x80, b == 0xED ? 0x9F : 0xBF) &&
                   in(i + 2, 0x80, 0xBF)) {
            i += 3;
        } else if (b >= 0xF0 && b <= 0xF4 &&
                   in(i + 1, b == 0xF0 ? 0x90 : 0x80, b == 0xF4 ? 0x8F : 0xBF) &&
                   in(i + 2, 0x80, 0xBF) && in(i + 3, 0x80, 0xBF)) {
            i += 4;
        } else {
            return false;
        }
    }
    return true;
}

std::optional<OhmsValue> read_ohms(std::string_view text) {
    // Matched as UTF-8 bytes: the Greek capital omega and the true minus sign. An ASCII "-" is
    // refused.
    constexpr std::string_view kOhm = "\u03a9";
    constexpr std::string_view kMinus = "\u2212";
    if (!text.ends_with(kOhm))
        return std::nullopt;
    text.remove_suffix(kOhm.size());
    std::int64_t power = 0;
    // A blank directly before the unit means no prefix. Otherwise the index in "kMG" gives the
    // power: 0, 1, 2 become 3, 6, 9.
    if (!text.empty() && text.back() != ' ') {
        const std::string_view prefixes = "kMG";
        const std::size_t at = prefixes.find(text.back());
        if (at == std::string_view::npos)
            return std::nullopt;
        power = 3 * static_cast<std::int64_t>(at + 1);
        text.remove_suffix(1);
    }
    if (!text.ends_with(' '))
        return std::nullopt;
    text.remove_suffix(1);

    OhmsValue out;
    if (text.starts_with(kMinus)) {
        out.negative = true;
        text.remove_prefix(kMinus.size());
    }
    std::string digits;
    std::size_t i = 0;
    auto is_digit = [&](std::size_t k) {
        return k < text.size() && text[k] >= '0' && text[k] <= '9';
    };
    if (!is_digit(0))
        return std::nullopt;
    while (is_digit(i))
        digits += text[i++];
    // Fraction digits join the same digit string and are only counted here. For "4.7 kΩ" the
    // digits are "47", fraction is 1 and power is 3, so the value is 47 x 10^2.
    std::int64_t fraction = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!is_digit(i))
            return std::nullopt;
        while (is_digit(i)) {
            digits += text[i++];
            ++fraction;
        }
    }
    if (i < text.size() && text[i] == 'E') {
        // A prefix and an exponent exclude each other, and the exponent's sign is required.
        if (power != 0 || i + 1 >= text.size() || (text[i + 1] != '+' && text[i + 1] != '-'))
            return std::nullopt;
        const bool down = text[i + 1] == '-';
        i += 2;
        if (!is_digit(i))
            return std::nullopt;
        std::int64_t e = 0;
        while (is_digit(i)) {
            // Checked before the multiplication, so e stays near 10^12 at most and cannot
            // overflow.
            if (e > 100'000'000'000)
                return std::nullopt;
            e = e * 10 + (text[i++] - '0');
        }
        power = down ? -e : e;
    }
    if (i != text.size())
        return std::nullopt;
    out.magnitude = bands::magnitude_of_digits(digits, power - fraction);
    return out;
}

bands::Magnitude add(const bands::Magnitude& a, const bands::Magnitude& b) {
    if (a.digits.empty())
        return b;
    if (b.digits.empty())
        return a;
    // Both as integers at the weight of the lower last digit.
    const auto last = [](const bands::Magnitude& m) {
        // The power of ten of the last digit: 0.47 x 10^4 is 47 x 10^2, so this gives 2.
        return m.exponent - static_cast<std::int64_t>(m.digits.size());
    };
    // Zeros pad the number with the higher last digit. For 4700 + 0.5 the scale is -1, the strings
    // are "47000" and "5", and the sum 47005 x 10^-1 is 4700.5. The padding grows with the gap
    // between the two weights.
    const std::int64_t scale = std::min(last(a), last(b));
    std::string x = a.digits + std::string(static_cast<std::size_t>(last(a) - scale), '0');
    std::string y = b.digits + std::string(static_cast<std::size_t>(last(b) - scale), '0');
    std::string sum;
    int carry = 0;
    // Works from the last digit, and runs on while a carry remains, so 99 + 1 gains a third digit.
    // The sum is built backwards and reversed afterwards.
    for (std::size_t k = 0; k < std::max(x.size(), y.size()) || carry; ++k) {
        int s = carry;
        if (k < x.size())
            s += x[x.size() - 1 - k] - '0';
        if (k < y.size())
            s += y[y.size() - 1 - k] - '0';
        sum.push_back(static_cast<char>('0' + s % 10));
        carry = s / 10;
    }
    std::reverse(sum.begin(), sum.end());
    return bands::magnitude_of_digits(sum, scale);
}

} // namespace fuzzref
