// general_text on arbitrary doubles: leading_number reads the text back as the value
// rounded to the precision's significant digits, and the text has the plain form
// when the decimal exponent allows it, the exponent form otherwise.
#include "bands/number_text.h"
#include "reference.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

bool digits_only(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

void check(double x, bands::Precision precision) {
    const int digits = precision == bands::Precision::Double ? 15 : 7;
    const std::string text = bands::general_text(x, precision);
    const std::string detail = "x=" + fuzzref::show(x) + " digits=" + std::to_string(digits) +
                               " text=\"" + fuzzref::printable(text) + "\"";
    if (!std::isfinite(x)) {
        FUZZ_CHECK(text == (std::isnan(x) ? "NaN" : x < 0 ? "-Infinity" : "Infinity"), detail);
        FUZZ_CHECK(bands::leading_number(text) == 0, detail);
        return;
    }
    // printf rounds the exact binary value correctly, ties to even.
    const std::string sci = fuzzref::c_scientific(x, digits - 1);
    const double rounded = fuzzref::c_strtod(sci);
    FUZZ_CHECK(bands::leading_number(text) == rounded, detail + " printf=" + sci);
    if (x == 0) {
        FUZZ_CHECK(text == "0", detail);
        return;
    }
    const int exponent = std::atoi(sci.c_str() + sci.find('e') + 1);

    std::string_view body = text;
    FUZZ_CHECK((body.front() == '-') == (x < 0), detail);
    if (x < 0)
        body.remove_prefix(1);
    const std::size_t e = body.find('E');
    const bool plain = exponent > -5 && exponent < digits;
    FUZZ_CHECK(plain == (e == std::string_view::npos), detail);
    std::string_view number = body.substr(0, e);
    if (!plain) {
        // d[.ddd]E+XX: a sign and at least two digits, the exponent printf found.
        const std::string_view exp_text = body.substr(e + 1);
        FUZZ_CHECK(exp_text.size() >= 3 && (exp_text[0] == '+' || exp_text[0] == '-'), detail);
        FUZZ_CHECK(digits_only(exp_text.substr(1)), detail);
        FUZZ_CHECK(std::atoi(std::string(exp_text).c_str()) == exponent, detail);
        FUZZ_CHECK(number.size() == 1 || number[1] == '.', detail);
    }
    const std::size_t dot = number.find('.');
    const std::string_view int_part = number.substr(0, dot);
    FUZZ_CHECK(digits_only(int_part), detail);
    FUZZ_CHECK(int_part.size() == 1 || int_part.front() != '0', detail);
    std::string significant(int_part);
    if (dot != std::string_view::npos) {
        const std::string_view frac = number.substr(dot + 1);
        FUZZ_CHECK(digits_only(frac) && frac.back() != '0', detail);
        significant += frac;
    }
    const std::size_t first = significant.find_first_not_of('0');
    FUZZ_CHECK(first != std::string::npos, detail);
    // Trailing zeros of a whole number are places, not significant digits.
    const std::size_t last =
        dot == std::string_view::npos ? significant.find_last_not_of('0') : significant.size() - 1;
    FUZZ_CHECK(last - first + 1 <= static_cast<std::size_t>(digits), detail);
}

} // namespace

// Input: eight bytes of a double, then an optional byte whose low bit picks single
// precision and whose next bit rounds the double to a float first, as the program
// does with a value held in single precision.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double x = fuzzref::double_of_input(data, size);
    const std::uint8_t mode = size > 8 ? data[8] : 0;
    if (mode & 2)
        x = static_cast<float>(x);
    check(x, mode & 1 ? bands::Precision::Single : bands::Precision::Double);
    return 0;
}
