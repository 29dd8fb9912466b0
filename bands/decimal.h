// Scanning numbers out of text into exact decimals (Magnitude), so that nothing is
// lost to a binary approximation before the caller decides what to do with them.
// Internal to the band arithmetic: shared by number_text.cpp and entry.cpp.
#pragma once

#include "magnitude.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace bands::detail {

// The magnitude of a scanned number. The mantissa digits are given as they were
// written (leading and trailing zeros allowed); int_digits of them stand before the
// decimal point. scale is a further power of ten (the written exponent plus any
// multiplier). The exponent is kept within +-kExponentLimit.
Magnitude make_magnitude(std::string_view mantissa, std::size_t int_digits, std::int64_t scale);

// The number that begins a text: blanks (spaces, tabs), an optional sign,
// digits, optionally a point and more digits, then, after at least one digit,
// optionally an exponent ("E" or "e", an optional sign, at least one digit).
// There is no number when mantissa is empty.
//
// With Commas::Read a comma after the whole-number digits is read too, in one of
// two ways:
// - Grouping, as the program writes numbers ("4,700", "47,000.0", "1,000,000"): the
//   digits before the first comma are 1 to 3 and do not begin with 0, and each comma
//   is followed by exactly three digits and then not a digit. Every such group
//   belongs to the whole number; a point and fraction may follow. A comma after the
//   last group ends the number ("1,000,5" is 1000).
// - Otherwise a comma followed by a digit is a decimal comma, read as a point would
//   be ("0,47", "12,5", "1,2345", "0,470", ",5"); no point is read after it ("1,5.3"
//   is 1.5). A comma followed by anything else ends the number.
// With Commas::End the number ends at any comma.
struct ScannedNumber {
    bool negative = false;
    std::string mantissa;       // the digits before and after the point, as written
    std::size_t int_digits = 0; // how many of them stand before the point
    std::size_t int_end = 0;    // the position after the whole-number digits (and groups)
    std::size_t end = 0;        // the position after the whole number
    std::int64_t exponent = 0;  // the written exponent; 0 when there is none
};
enum class Commas { End, Read };
ScannedNumber scan_number(std::string_view text, Commas commas = Commas::End);

// Appends the run of ASCII digits at `pos` to `out`; returns the position after it.
std::size_t take_digits(std::string_view text, std::size_t pos, std::string& out);

// Magnitudes far beyond either floating range are all alike: exponents are kept
// within this bound so sums of them never overflow.
inline constexpr std::int64_t kExponentLimit = 1'000'000'000;

// The nearest double and float to the value, negative where asked: +-infinity
// beyond the range, +-0 below it.
double to_double(const Magnitude& m, bool negative = false);
float to_float(const Magnitude& m, bool negative = false);

} // namespace bands::detail
