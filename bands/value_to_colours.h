// From a typed resistance to the bands of the codes the Value to Colors page draws
// (a 4-band and a 5-band resistor), with an abbreviated text of the value and its
// unit. Pure: the multiplier bands of the previous run are passed in and the new
// ones returned.
#pragma once

#include "abbreviated_value.h"
#include "band_code.h"
#include "entry.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bands {

// The codes drawn, in drawing order, by their count of digit bands: the 4-band code,
// then the 5-band one. Every array below indexed by code follows this table.
inline constexpr std::array<int, 2> kDrawnDigitCounts{kFourBand.digit_count, kFiveBand.digit_count};
inline constexpr std::size_t kDrawnCodes = kDrawnDigitCounts.size();

// The multiplier band of each drawn code as painted: a palette index, or none while
// never painted.
using MultiplierBands = std::array<std::optional<int>, kDrawnCodes>;

struct BandCode {
    EntryValue entry; // the entry as read: what was read, and what was not
    float value = 0;  // the entry's value in single precision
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
    AbbreviatedValue abbreviated; // "4.7", Kilo: shown with the unit ("4.7 Kilo ohms")
};

// text is UTF-8; its length is counted in Unicode code points (not UTF-16 units),
// each byte outside a well-formed sequence counting as one.
BandCode value_to_colours(std::string_view text, const MultiplierBands& previous);

} // namespace bands
