// Reading numbers out of text and writing numbers as text. Independent of the
// C and C++ locale: the decimal point is always "." and the group separator ",".
#pragma once

#include "abbreviated_value.h"

#include <string>
#include <string_view>

namespace bands {

enum class Precision {
    Double, // 15 significant digits
    Single, // 7 significant digits
};

// The value of the number that begins the text: optional blanks, sign, digits,
// point and digits, exponent. 0 when the text does not begin with a number;
// +-infinity beyond the double range. Never throws, takes any bytes.
double leading_number(std::string_view text);

// The plain text of a number rounded to the precision's significant digits,
// without trailing zeros of the fraction: 4.7 -> "4.7", 47 -> "47", 0 -> "0".
// Magnitudes that round to 10^15 or more (10^7 in single precision), or below
// 10^-4, take an exponent form: "1.5E+20", "1E-05". Exact ties round to the even
// digit. Infinities are "Infinity" and "-Infinity", which leading_number reads as 0.
std::string general_text(double x, Precision precision);

// The text of a non-negative number shaped by a digit pattern such as
// "###,###,###,##0.0####", "##0.0#" or "##0.0". Exact ties round to the even digit.
std::string pattern_text(double x, std::string_view pattern);

// A single-precision value written short, as Value to Colors shows it: from 1,000
// up (as its seven-digit text reads) in kilo, mega or giga with one decimal at least
// ("4.7", Kilo for 4700; "##0.0"), below that its seven-digit text ("470", None;
// "-4700", None: a negative value is never abbreviated; "Infinity", None).
AbbreviatedValue abbreviated_single(float value);

} // namespace bands
