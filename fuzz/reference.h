// Reference models for the fuzz targets: small, deliberately plain re-statements of
// how text is read, checked against the band arithmetic. They lean on the C library
// (strtod, strtof, printf) for conversions, so a fault in the arithmetic's own
// decimal handling shows up as a disagreement.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace fuzzref {

// Stops the run with a message: libFuzzer records the input that led here.
[[noreturn]] inline void fail(const char* what, std::string_view detail) {
    std::fprintf(stderr, "property failed: %s\n  %.*s\n", what,
                 static_cast<int>(detail.size() > 400 ? 400 : detail.size()), detail.data());
    std::abort();
}
#define FUZZ_CHECK(cond, detail)                                                                   \
    do {                                                                                           \
        if (!(cond))                                                                               \
            ::fuzzref::fail(#cond, (detail));                                                      \
    } while (false)

// The double in the first eight bytes of a fuzz input (zero bytes where it is shorter).
inline double double_of_input(const std::uint8_t* data, std::size_t size) {
    std::uint8_t bytes[8] = {};
    std::memcpy(bytes, data, size < 8 ? size : 8);
    double x;
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

// A non-negative decimal 0.digits x 10^exponent; digits has no leading or trailing
// zeros and is empty for zero.
struct Dec {
    std::string digits;
    std::int64_t exponent = 0;
};
Dec dec_of_integer(std::uint64_t n, std::int64_t power_of_ten); // n x 10^power_of_ten
int compare(const Dec& a, const Dec& b);                        // -1, 0, 1

// The number that begins the text, as leading_number reads it: the accepted
// characters (no blanks before them), or empty when no number begins the text.
std::string_view leading_number_span(std::string_view text);

// The entry read as a value in ohms: the number with grouping or a decimal comma,
// then blanks and an SI prefix or multiplier letter (or the letter in place of the
// point), as the Value to Colors entry reads it.
struct Entry {
    bool has_number = false;
    bool negative = false;
    Dec magnitude;      // exponent saturated far beyond any floating range
    std::string c_text; // "-0.47e3": the same value for strtod and strtof
};
Entry read_entry(std::string_view text);

// Characters of UTF-8 text: one per well-formed sequence, one per other byte.
std::size_t utf8_characters(std::string_view text);

// The C library's conversions, on a NUL-terminated copy.
double c_strtod(std::string_view text);
float c_strtof(std::string_view text);
// printf("%.*e") and printf("%.*f") of a double.
std::string c_scientific(double x, int fraction_digits);
std::string c_fixed(double x, int fraction_digits);

bool same_bits(double a, double b);
bool same_bits(float a, float b);

// Text for a failure message: bytes outside printable ASCII as \xNN.
std::string printable(std::string_view text);
std::string show(double x); // "%.17g"

// The shape a digit pattern gives and the value it keeps: integer digits (grouped in
// threes when the pattern has a ","), fraction digits between the pattern's minimum
// and maximum with no trailing zero beyond the minimum, and the value rounded to the
// maximum count of fraction digits. For any pattern; full checks need at least one
// "0" before the point, as every pattern the program uses has.
void check_pattern_text(double x, std::string_view pattern, const std::string& text);

} // namespace fuzzref
