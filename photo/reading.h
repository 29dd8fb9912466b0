// What the photo reader finds in a photo of a resistor, as data: where the body lies,
// each band it found with its colour and how sure it is of it, the readings of those
// bands from either end, and the codes they may be, likeliest first. Nothing here is
// worded: the window and the command line say it in their own words.
#pragma once

#include "bands/code_reading.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace photo {

// A point in the photo's pixels (x to the right, y down), as given to the reader.
struct Point {
    float x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// Why a photo gave no reading, or none.
enum class Problem {
    None,
    Empty,            // no bytes, or an image of no pixels
    NotAnImage,       // the bytes are no image format that can be read
    Damaged,          // an image format, but its data could not be decoded
    TooLarge,         // more pixels than the reader decodes (a decompression bomb included)
    NoResistor,       // nothing in the photo looks like a resistor's body
    SeveralResistors, // more than one body, and no line saying which is meant
    NoBands,          // a body, but not 3 to 6 bands on it that make a code
    Cancelled,        // the caller cancelled the reading
};

// One colour a band may be, and how likely (0..1).
struct ColourChance {
    int colour = 0; // palette index (bands/palette.h)
    float chance = 0;
    bool operator==(const ColourChance&) const = default;
};

// A band as found on the body.
struct Band {
    Point from, to;             // the band's line across the body, in the photo's pixels
    float along = 0;            // its middle, 0 at the outline's first end to 1 at the other
    float width = 0;            // along the body, as a fraction of the body's length
    int colour = 0;             // the likeliest colour, a palette index
    float confidence = 0;       // how likely that colour is, 0..1
    std::array<float, 3> lab{}; // its colour in CIELAB, corrected for the light
    std::vector<ColourChance> alternatives; // every colour worth offering, likeliest first
                                            // (the first is `colour`)
};

// A code the bands may be: its bands in reading order, the value they give, and how
// likely it is among the candidates.
struct Candidate {
    std::vector<int> bands;       // palette indices in reading order
    bands::Magnitude value;       // the value in ohms
    std::string value_ohms;       // the same, written exactly ("4700", "0.47")
    int digits = 2;               // digit bands: 2 (3- and 4-band codes) or 3
    bool from_second_end = false; // read from the outline's second end towards the first
    std::vector<int> found;       // the found band (index into Reading::bands) of each band
    float chance = 0;             // 0..1; the candidates' chances add up to at most 1
};

// The likeliest colours read from both ends by the core (bands/code_reading.h), as the
// bands lie from the outline's first end to its second, with the core's ranking of the
// two from the colours alone; second_end_first is the reader's judgement, which also
// weighs the gap before the tolerance band (the way its answer reads, where the answer
// is the likeliest colours; else the core's).
struct EndsReading {
    bands::BothEnds both;
    bool second_end_first = false;
};

struct Reading {
    Problem problem = Problem::None;
    std::vector<Point> outline;        // the body's outline, corners in order (empty: none)
    Point first_end, second_end;       // the ends of the body's axis
    std::vector<Band> bands;           // from the first end to the second
    std::optional<EndsReading> ends;   // none where the bands make no code either way
    std::vector<Candidate> candidates; // likeliest first; the first is the answer
    bool sure = false;                 // the first candidate may be taken as read
};

} // namespace photo
