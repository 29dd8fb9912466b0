// The core's one number type: an exact decimal, scanned out of text, written in SI
// form ("4.7 kΩ") and, where a page computes as it always has, approximated in
// binary. What the entry reads, the series, markings, ranges and codes all work on
// it, so nothing passes through a binary fraction: 4.7 stays the digits 4, 7. A
// sign, where a value has one, is kept beside it (EntryValue::negative). Doubles and
// floats appear only where a page computes as it always has (the Colors to Value sum
// and the single-precision value of the Value to Colors entry).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace bands {

// A non-negative value 0.digits x 10^exponent: digits has no leading and no trailing
// zeros and is empty for zero (exponent is then 0). 4.7 kΩ is {"47", 4}.
struct Magnitude {
    std::string digits;
    std::int64_t exponent = 0;
    bool operator==(const Magnitude&) const = default;
};

// value = digits x 10^power_of_ten, the digits as written (leading and trailing zeros
// allowed, nothing but '0'..'9'): magnitude_of_digits("0470", -1) is 47.
Magnitude magnitude_of_digits(std::string_view digits, std::int64_t power_of_ten);

// -1, 0 or 1 as a is below, equal to or above b.
int compare(const Magnitude& a, const Magnitude& b);

// a x factor x 10^power_of_ten, exactly.
Magnitude times(const Magnitude& a, std::uint32_t factor, std::int64_t power_of_ten);
// a + b and |a - b|, exactly. Both must lie within a few thousand decades of each
// other: the result is written out to the lower of their last digits.
Magnitude sum(const Magnitude& a, const Magnitude& b);
Magnitude difference(const Magnitude& a, const Magnitude& b);

// value x (1 - percent / 100) and value x (1 + percent / 100), exactly: the ends of a
// tolerance range. percent is a plain decimal ("5", "0.25").
struct Bounds {
    Magnitude lowest, highest;
    bool operator==(const Bounds&) const = default;
};
Bounds tolerance_bounds(const Magnitude& value, std::string_view percent);

// The value in ohms in SI form, every significant digit it has:
//   0                    "0 Ω"
//   1 mΩ up to below 1 Ω  a plain decimal: "0.47 Ω", "0.0047 Ω", "0.001 Ω"
//   1 Ω up to below 1 TΩ  the prefix that leaves 1 to 999 before the point:
//                         "470 Ω", "4.7 kΩ", "4.87 kΩ", "10 kΩ", "2.2 MΩ", "1 GΩ", "999 GΩ"
//   beyond either end     one digit before the point and an exponent: "4.7E-4 Ω", "1E+12 Ω"
// so that read_entry reads every such text back as the same value (it knows no T).
// Values with more than kShownDigits significant digits show the first kShownDigits
// of them and "…" (U+2026): cut off, not rounded. A negative value begins with "−"
// (U+2212). The ohm sign is U+03A9, the form Unicode normalises the ohm to.
inline constexpr std::size_t kShownDigits = 40;
std::string ohms_text(const Magnitude& value, bool negative = false);

// The value as ohms_text writes it, but with no exponent as far as kShownDigits
// places either side of the point: beyond 999 GΩ in GΩ ("94999.99999999905 GΩ"),
// below 1 mΩ a plain decimal ("0.00095 Ω"). Farther out, as ohms_text. read_entry
// reads it back as the same value.
std::string plain_ohms_text(const Magnitude& value);

} // namespace bands

// Scanning numbers out of text into magnitudes, so that nothing is lost to a binary
// approximation before the caller decides what to do with them, and the binary
// approximations themselves. Internal to the band arithmetic: used by the entry
// reader (entry.cpp) and the number text (number_text.cpp).
namespace bands::detail {

// The magnitude of a scanned number. The mantissa digits are given as they were
// written (leading and trailing zeros allowed); int_digits of them stand before the
// decimal point. scale is a further power of ten (the written exponent plus any
// multiplier). The exponent is kept within +-10^9: magnitudes far beyond either
// floating range are all alike, and sums of such exponents never overflow.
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

// The nearest double to the value, and the nearest double and float, negative where
// asked: +-infinity beyond the range, +-0 below it. nearest spells the decimal out
// for both conversions once.
double to_double(const Magnitude& m, bool negative = false);
struct Nearest {
    double double_value;
    float float_value;
};
Nearest nearest(const Magnitude& m, bool negative = false);

} // namespace bands::detail
