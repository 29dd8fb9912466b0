// From picked band colours to the resistance, as a full and an abbreviated text.
#pragma once

#include "abbreviated_value.h"
#include "band_code.h"
#include "palette.h"

#include <array>
#include <optional>
#include <string>

namespace bands {

struct ColourPicks {
    int digit_count = kFourBand.digit_count; // digit bands that count: 2, or 3 in 5-band mode
    // The digit picked for each digit band, 0..9 (0 until picked); bands beyond
    // digit_count keep their pick but do not count.
    std::array<int, kMostDigitBands> digits{};
    std::optional<double> multiplier; // the band's factor (multiplier_of); none until picked
};

struct ColourValue {
    double resistance = 0;        // ohms
    std::string full_text;        // "47,000.0"
    AbbreviatedValue abbreviated; // "47", Kilo: shown without a unit ("47 Kilo")
};

ColourValue colours_to_value(const ColourPicks& picks);
// The value a code carries (its tolerance and temperature coefficient aside).
ColourValue colours_to_value(const ColourCode& code);

} // namespace bands
