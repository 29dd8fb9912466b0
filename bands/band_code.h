// Resistor colour codes as data: one code type for any count of digit bands.
//
// A code is its digit bands (2 on the 4-band resistor, 3 on the 5- and 6-band ones),
// a multiplier band, a tolerance band and, on the 6-band resistor, a temperature-
// coefficient band; each band is a palette index (palette.h says what it means).
#pragma once

#include "entry.h"
#include "magnitude.h"
#include "palette.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace bands {

struct ColourCode {
    std::vector<int> digits;                    // palette indices of the digit bands (2 or 3)
    int multiplier = 0;                         // palette index
    std::optional<int> tolerance;               // palette index or kNoBand; none: not given
    std::optional<int> temperature_coefficient; // palette index; the 6-band code only
    bool operator==(const ColourCode&) const = default;
};

// The kinds of resistor the program knows, by their bands.
struct CodeKind {
    std::string_view name;        // "4-band"
    int digit_count;              // digit bands
    bool temperature_coefficient; // a temperature-coefficient band after the tolerance
};
inline constexpr CodeKind kFourBand{"4-band", 2, false};
inline constexpr CodeKind kFiveBand{"5-band", 3, false};
inline constexpr CodeKind kSixBand{"6-band", 3, true};
// The most digit bands any code has.
inline constexpr int kMostDigitBands = 3;

// The bands of a value exactly as the Value to Colors page derives them: the digits
// as written, truncated (never rounded) to digit_count, under the smallest
// multiplier from silver (x 0.01) up that leaves at most digit_count integer digits;
// a value below the silver band's reach gets black digits under silver; zero is all
// black (as is an entry without a number, whose magnitude is zero). None when the
// value needs a multiplier above white (x 10^9), or digit_count is not 1..3.
std::optional<ColourCode> code_for_value(const Magnitude& value, int digit_count);

// The code of digit_count digit bands that carries the value itself (code_for_value's,
// when its bands read back as the value), with the tolerance band given: 4.7 kΩ has a
// 4-band code, 4.75 kΩ none. None too where code_for_value gives none.
std::optional<ColourCode> exact_code_for_value(const Magnitude& value, int digit_count,
                                               int tolerance);

// The smallest value above zero that a code of any digit count carries: 0.01 Ω
// (black digits and a brown one under silver). code_for_value gives a value below it
// black digits, a code that means 0 Ω.
Magnitude smallest_code_value();

// The value of digit bands (palette indices 0..9), joined as a number: a leading black
// band vanishes as it would on paper (black, violet is 7).
double digits_value(std::span<const int> digits);

// The value of a code's digit and multiplier bands, exactly: brown, black, red is
// 1 kΩ, yellow, violet, silver 0.47 Ω. None where a band has no meaning in its place
// (gold as a digit, no band as a multiplier).
std::optional<Magnitude> value_of(const ColourCode& code);

// The bands of a code in the order they sit on the resistor: digits, multiplier,
// then the tolerance and the temperature coefficient where given.
std::vector<int> bands_of(const ColourCode& code);

// The code of bands in the order they sit on the resistor, by their places alone:
// 3 bands (two digits, a multiplier and no tolerance band, kNoBand), 4 (two digits),
// 5 or 6 (three digits; the sixth band is the temperature coefficient). Whether each
// band means anything in its place is left to value_of, tolerance_of and
// temperature_coefficient_of. None for any other count.
std::optional<ColourCode> code_in_bands(std::span<const int> bands);

} // namespace bands
