// Number text, exact and independent of any locale.
//
// Reading: the accepted characters are gathered as decimal digits (magnitude.h) and
// converted once, correctly rounded, by std::from_chars. Writing: std::to_chars with
// a precision rounds the exact binary value of the double correctly; neither looks at
// the C or C++ locale.
//
// Rounding of exact ties: when the exact binary value lies exactly halfway between
// two results (0.125 to two places, 1000000000000005 to 15 digits), the result with
// the even last digit is taken: "0.12", "1E+15".
//
// Exponent form: general_text writes a number plainly when its decimal exponent X
// (after rounding, d.ddd x 10^X) satisfies -5 < X < the precision's digit count, and
// otherwise as the significand without trailing zeros, "E", a sign and at least two
// exponent digits: "1.5E+20", "1E-05", "1.234568E+11". leading_number reads that back.
//
// Non-finite values are written "Infinity", "-Infinity" and "NaN". leading_number reads
// these as 0, being words rather than numbers: an infinite value therefore reads back
// as a small number, which keeps it in the plain " ohms" form of an abbreviated text.
#include "number_text.h"

#include "magnitude.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>

namespace bands {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::string non_finite_text(double x) {
    if (std::isnan(x))
        return "NaN";
    return x < 0 ? "-Infinity" : "Infinity";
}

} // namespace

double leading_number(std::string_view text) {
    using namespace detail;
    const ScannedNumber number = scan_number(text);
    if (number.mantissa.empty())
        return 0; // "", "-", ".", "abc": no number begins the text
    return to_double(make_magnitude(number.mantissa, number.int_digits, number.exponent),
                     number.negative);
}

std::string general_text(double x, Precision precision) {
    if (!std::isfinite(x))
        return non_finite_text(x);
    if (x == 0)
        return "0";
    const int digits = precision == Precision::Double ? 15 : 7;

    // A whole number with no more digits than the precision keeps every digit and
    // is written plainly: the common case (band digits, whole ohms) needs no rounding.
    if (std::fabs(x) < (precision == Precision::Double ? 1e15 : 1e7) && x == std::trunc(x)) {
        char whole[24];
        const auto end = std::to_chars(whole, whole + sizeof whole, static_cast<long long>(x)).ptr;
        return std::string(whole, end);
    }

    // "-d.dddddde+XXX": at most 1 + 15 + 1 + 5 characters.
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, digits - 1);
    const std::string_view sci(buffer, static_cast<std::size_t>(result.ptr - buffer));

    const bool negative = sci.front() == '-';
    const std::size_t e_pos = sci.find('e');
    std::string significand; // the rounded digits, point removed
    for (char c : sci.substr(0, e_pos))
        if (is_digit(c))
            significand += c;
    int exponent = 0;
    const std::string_view exp_text = sci.substr(e_pos + 1);
    std::from_chars(exp_text.data() + (exp_text.front() == '+' ? 1 : 0),
                    exp_text.data() + exp_text.size(), exponent);
    while (significand.size() > 1 && significand.back() == '0')
        significand.pop_back();

    std::string out = negative ? "-" : "";
    if (exponent > -5 && exponent < digits) {
        if (exponent < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += significand;
        } else {
            const auto int_count = static_cast<std::size_t>(exponent) + 1;
            if (significand.size() <= int_count) {
                out += significand;
                out.append(int_count - significand.size(), '0');
            } else {
                out.append(significand, 0, int_count);
                out += '.';
                out.append(significand, int_count);
            }
        }
        return out;
    }
    out += significand.front();
    if (significand.size() > 1) {
        out += '.';
        out.append(significand, 1);
    }
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10)
        out += '0';
    out += std::to_string(magnitude);
    return out;
}

std::string pattern_text(double x, std::string_view pattern) {
    if (!std::isfinite(x))
        return non_finite_text(x);

    const std::size_t point = pattern.find('.');
    const std::string_view int_pattern = pattern.substr(0, point);
    const std::string_view frac_pattern =
        point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
    std::size_t min_int = 0;
    bool grouping = false;
    for (char c : int_pattern) {
        min_int += c == '0';
        grouping = grouping || c == ',';
    }
    std::size_t min_frac = 0;
    std::size_t max_frac = 0;
    for (char c : frac_pattern) {
        min_frac += c == '0';
        max_frac += c == '0' || c == '#';
    }

    // The largest double has 309 integer digits. Short patterns fit on the stack.
    const std::size_t size = 340 + max_frac;
    char stack[400];
    std::string heap;
    char* fixed = stack;
    if (size > sizeof stack) {
        heap.resize(size);
        fixed = heap.data();
    }
    const auto result =
        std::to_chars(fixed, fixed + size, x, std::chars_format::fixed, static_cast<int>(max_frac));

    bool negative = false;
    std::string_view body(fixed, static_cast<std::size_t>(result.ptr - fixed));
    if (body.front() == '-') {
        negative = true;
        body.remove_prefix(1);
    }
    const std::size_t dot = body.find('.');
    std::string_view int_digits = body.substr(0, dot);
    std::string_view frac_digits =
        dot == std::string_view::npos ? std::string_view() : body.substr(dot + 1);
    while (frac_digits.size() > min_frac && frac_digits.back() == '0')
        frac_digits.remove_suffix(1);
    if (int_digits == "0" && min_int == 0)
        int_digits = {};

    std::string integer(min_int > int_digits.size() ? min_int - int_digits.size() : 0, '0');
    integer += int_digits;

    std::string out;
    // A negative value that rounds to zero is written as zero.
    if (negative &&
        (integer + std::string(frac_digits)).find_first_not_of('0') != std::string::npos)
        out += '-';
    if (grouping) {
        for (std::size_t i = 0; i < integer.size(); ++i) {
            if (i > 0 && (integer.size() - i) % 3 == 0)
                out += ',';
            out += integer[i];
        }
    } else {
        out += integer;
    }
    if (!frac_digits.empty()) {
        out += '.';
        out += frac_digits;
    }
    return out;
}

AbbreviatedValue abbreviated_single(float value) {
    const std::string plain = general_text(value, Precision::Single);
    const double a = leading_number(plain);
    const double v = value;
    if (a >= 1e9)
        return {pattern_text(v / 1e9, "##0.0"), Prefix::Giga};
    if (a >= 1e6)
        return {pattern_text(v / 1e6, "##0.0"), Prefix::Mega};
    if (a >= 1e3)
        return {pattern_text(static_cast<float>(v / 1e3), "##0.0"), Prefix::Kilo};
    return {plain, Prefix::None};
}

} // namespace bands
