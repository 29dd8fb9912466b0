#include "decimal.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace bands::detail {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

std::int64_t saturate(std::int64_t e) {
    if (e > kExponentLimit)
        return kExponentLimit;
    if (e < -kExponentLimit)
        return -kExponentLimit;
    return e;
}

// Correctly rounded conversion of the decimal into T. from_chars reports a result
// beyond T's range without touching the value; the exponent tells which way it fell,
// since 0.digits lies in [0.1, 1).
template <typename T> T convert(const Magnitude& d, bool negative) {
    T magnitude = 0;
    if (!d.digits.empty()) {
        // Far outside any floating range: no need to spell out the text.
        if (d.exponent > 400) {
            magnitude = std::numeric_limits<T>::infinity();
        } else if (d.exponent < -400) {
            magnitude = 0;
        } else {
            std::string text = "0.";
            text += d.digits;
            text += 'e';
            text += std::to_string(d.exponent);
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
        if (value < kExponentLimit)
            value = value * 10 + (text[p] - '0');
    }
    exponent = saturate(negative ? -value : value);
    return p;
}

} // namespace

Magnitude make_magnitude(std::string_view mantissa, std::size_t int_digits, std::int64_t scale) {
    Magnitude d;
    const std::size_t first = mantissa.find_first_not_of('0');
    if (first == std::string_view::npos)
        return d; // zero
    const std::size_t last = mantissa.find_last_not_of('0');
    d.digits.assign(mantissa.substr(first, last - first + 1));
    // Each leading zero before the point lowers the weight of the first significant
    // digit by one place, as does each zero after the point.
    d.exponent = saturate(static_cast<std::int64_t>(int_digits) - static_cast<std::int64_t>(first) +
                          saturate(scale));
    return d;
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
    return convert<double>(m, negative);
}
float to_float(const Magnitude& m, bool negative) {
    return convert<float>(m, negative);
}

} // namespace bands::detail
