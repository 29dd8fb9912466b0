// A band code read from the wrong end: the same bands in the opposite order, read
// by the same tables (first the digits, then the multiplier, then the tolerance).
#pragma once

#include "band_code.h"
#include "magnitude.h"
#include "series.h"

#include <optional>
#include <string>
#include <vector>

namespace bands {

struct BackwardsReading {
    // The bands as met from the other end, palette indices; kNoBand where the code
    // has no tolerance band (kNoBand, or no tolerance given), which now comes first.
    std::vector<int> bands;
    // The code those bands make, or none when a band has no meaning in its new
    // place: gold, silver or no band as a digit, black or white as a tolerance.
    std::optional<ColourCode> code;
    Magnitude value;     // the value of code (zero when there is none)
    std::string problem; // why there is no code: "gold as a digit", "black as a tolerance"
};

// Reads the 4-band or 5-band code (2 or 3 digits) backwards. A temperature-coefficient
// band, if any, is left out: only 4- and 5-band codes are read backwards.
BackwardsReading read_backwards(const ColourCode& code);

// The reading as the Standard Values page shows it: the bands read backwards in
// lower case, then what they mean and whether that is in the series:
//   "brown, red, black, black, brown: 120 Ω, in E24"
//   "brown, red, black, brown: 1.2 kΩ, not in E96"
//   "gold, red, violet, yellow: cannot be read backwards (gold as a digit)"
std::string backwards_text(const ColourCode& code, Series series);

// "black" .. "white", "gold", "silver", "no band" (kNoBand).
std::string band_name(int index);

} // namespace bands
