// A band code read from the wrong end: the same bands in the opposite order, read
// by the same tables (first the digits, then the multiplier, then the tolerance).
#pragma once

#include "band_code.h"
#include "code_reading.h"
#include "magnitude.h"
#include "series.h"

#include <optional>
#include <vector>

namespace bands {

struct BackwardsReading {
    // The bands as met from the other end, palette indices; kNoBand where the code
    // has no tolerance band (kNoBand, or no tolerance given), which now comes first.
    std::vector<int> bands;
    // The code those bands make, or none when a band has no meaning in its new
    // place: gold, silver or no band as a digit, black or white as a tolerance.
    std::optional<ColourCode> code;
    Magnitude value; // the value of code (zero when there is none)
    // The first band without a meaning in its place, when there is no code: its
    // place among the bands as read, its colour (kNoBand too) and the role it fails.
    std::optional<MisplacedBand> problem;
};

// Reads the 4-band or 5-band code (2 or 3 digits) backwards. A temperature-coefficient
// band, if any, is left out: only 4- and 5-band codes are read backwards.
BackwardsReading read_backwards(const ColourCode& code);

// A backwards reading set against a series: whether the value read is in it.
struct SeriesReading {
    BackwardsReading reading;
    Series series = Series::E24;
    bool in_series = false; // false too where nothing could be read
};
SeriesReading read_backwards(const ColourCode& code, Series series);

} // namespace bands
