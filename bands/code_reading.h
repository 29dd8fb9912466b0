// Any resistor colour code, read from both ends: the colours each band's place
// may take, what a row of bands means read from either end, and which of the two
// readings is the likelier. Everything is data: palette indices, exact decimals and
// enums; the window words them.
//
// A code of 1 band is a zero-ohm link (one black band). The others, in reading
// order:
//   3 bands  digit, digit, multiplier                  (no tolerance band: ±20 %)
//   4 bands  digit, digit, multiplier, tolerance
//   5 bands  digit, digit, digit, multiplier, tolerance
//   6 bands  digit, digit, digit, multiplier, tolerance, temperature coefficient
#pragma once

#include "magnitude.h"
#include "palette.h"
#include "series.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace bands {

enum class BandRole { ZeroOhm, Digit, Multiplier, Tolerance, TemperatureCoefficient };

// The counts of bands a code can have.
inline constexpr std::array<int, 5> kBandCounts{1, 3, 4, 5, 6};

// The role of each band of a code of band_count bands, in reading order; empty for a
// count no code has.
std::span<const BandRole> band_roles(int band_count);
// How many of those are digits: 2 for 3 and 4 bands, 3 for 5 and 6, none otherwise.
int digit_bands(int band_count);

// The colours (palette indices, kPink) a band may take in a role, in colour-code order:
//   zero-ohm link            black
//   digit                    black .. white (no gold, silver or pink)
//   multiplier               black .. white, gold, silver, pink
//   tolerance                brown .. grey, gold, silver (no black, no white)
//   temperature coefficient  black .. grey (no white, gold, silver or pink)
std::span<const int> legal_colours(BandRole role);
bool is_legal(BandRole role, int colour);

// The E series a tolerance's parts are made in (IEC 60063): ±20 % (kNoBand) E6,
// ±10 % E12, ±5 % E24, ±2 % E48, ±1 % E96, ±0.5 % and closer E192; none for a band
// that is no tolerance.
std::optional<Series> series_of_tolerance(int tolerance_band);

// What a row of bands means when it is a code.
struct CodeValue {
    Magnitude value;
    // The tolerance band: a palette index, kNoBand for a 3-band code (±20 %); none for
    // a zero-ohm link, which has no tolerance.
    std::optional<int> tolerance_band;
    std::optional<Tolerance> tolerance;
    // The temperature-coefficient band (6 bands only) and its ppm/K.
    std::optional<int> temperature_coefficient_band;
    std::optional<int> ppm_per_kelvin;
    // value x (1 -+ tolerance), exact; the value itself for a zero-ohm link.
    Magnitude lowest, highest;
    // The series of the tolerance, and whether the value is one of its members.
    std::optional<Series> series;
    bool in_series = false;
    bool operator==(const CodeValue&) const = default;
};

// The first band whose colour has no meaning in its place.
struct MisplacedBand {
    int place = 0;  // 0-based, in reading order
    int colour = 0; // palette index, kPink, or any other number it was given
    BandRole role = BandRole::Digit;
    bool operator==(const MisplacedBand&) const = default;
};

struct CodeReading {
    std::vector<int> bands; // as read, first band first
    // The code, or none; then misplaced names the band that has no meaning in its
    // place, or is none when no code has this count of bands.
    std::optional<CodeValue> code;
    std::optional<MisplacedBand> misplaced;
};

// Reads bands first to last.
CodeReading read_code(std::span<const int> bands);

enum class Direction { AsGiven, Reversed };

// Why one reading ranks above the other, or why the bands alone cannot tell.
enum class Ranking {
    NoCode,          // neither reading is a code
    Same,            // both ends read the same code: the bands are symmetric
    EndBand,         // the band at one end (gold, silver, pink) cannot begin a code:
                     // that end is the last, and only the other reading is a code
    OnlyOne,         // only one reading is a code (the other's misplaced band says why)
    InSeries,        // both are codes; only the likelier one's value is in its series
    BothInSeries,    // both are codes in their series: look at the gap before the
                     // tolerance band and at the tolerance band's colour
    NeitherInSeries, // both are codes, neither in its series: the same things to look at
};

struct BothEnds {
    CodeReading as_given; // the bands in the order given
    CodeReading reversed; // the same bands from the other end
    Ranking ranking = Ranking::NoCode;
    // The likelier reading where the ranking decides (EndBand, OnlyOne, InSeries).
    std::optional<Direction> likelier;
    // The reading to show first: the likelier one, else the one as given.
    const CodeReading& first() const {
        return likelier == Direction::Reversed ? reversed : as_given;
    }
    const CodeReading& reading(Direction d) const {
        return d == Direction::Reversed ? reversed : as_given;
    }
};

BothEnds read_both_ends(std::span<const int> bands);

// The bands that carry a value in a code of band_count bands, with the tolerance and
// temperature-coefficient bands given (ignored where the code has no such band):
// the value's digits under the smallest multiplier, from pink (x 0.001) up, that
// leaves at most the code's digits before the point, so the first digit is black only
// where no multiplier can do without. None where no multiplier carries the value
// exactly, for a zero-ohm link of any value but zero, and for a count no code has.
std::optional<std::vector<int>>
bands_for_value(const Magnitude& value, int band_count, int tolerance_band = kNoBand,
                std::optional<int> temperature_coefficient_band = {});

} // namespace bands
