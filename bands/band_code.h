// Resistor colour codes as data: one code type for any count of digit bands.
//
// A code is its digit bands (2 on the 4-band resistor, 3 on the 5- and 6-band ones),
// a multiplier band, a tolerance band and, on the 6-band resistor, a temperature-
// coefficient band; each band is a palette index (palette.h says what it means).
#pragma once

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
