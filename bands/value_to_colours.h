// From a value to the bands that carry it: the cutting of an exact value into digit
// bands and a multiplier for any count of digit bands (code_for_value), and the
// whole way from a typed resistance to the bands of the codes the Value to Colors
// page draws, a 4-band and a 5-band resistor (value_to_colours). Pure: the
// multiplier bands of the previous run are passed in and the new ones returned.
#pragma once

#include "band_code.h"
#include "entry.h"
#include "magnitude.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bands {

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

// The codes drawn, in drawing order, by their count of digit bands: the 4-band code,
// then the 5-band one. Every array below indexed by code follows this table.
inline constexpr std::array<int, 2> kDrawnDigitCounts{kFourBand.digit_count, kFiveBand.digit_count};
inline constexpr std::size_t kDrawnCodes = kDrawnDigitCounts.size();

// The multiplier band of each drawn code as painted: a palette index, or none while
// never painted.
using MultiplierBands = std::array<std::optional<int>, kDrawnCodes>;

struct BandCode {
    EntryValue entry; // the entry as read: what was read, and what was not
    float value = 0;  // the entry's value in single precision (entry.single)
    // Palette indices of each drawn code's digit bands, kDrawnDigitCounts[i] of them.
    std::array<std::vector<int>, kDrawnCodes> digits;
    MultiplierBands multipliers; // after this run
    bool too_long = false;       // 12 or more characters, or too large to code
    // The value is below zero: a resistance cannot be, and no code carries it.
    // digits and multipliers are those of its size, for a page to draw or not.
    bool negative = false;
    // Above zero but below the smallest value a drawn code carries
    // (smallest_code_value(), 0.01 Ω): its code of black digits means 0 Ω.
    bool below_smallest_code = false;
};

// text is UTF-8; its length is counted in Unicode code points (not UTF-16 units),
// each byte outside a well-formed sequence counting as one.
BandCode value_to_colours(std::string_view text, const MultiplierBands& previous);

} // namespace bands
