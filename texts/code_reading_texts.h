// Any colour code read from both ends (bands/code_reading.h), in words, in the
// program's language: each text is whole, in the context "CodeReadingTexts", with
// numbered placeholders. Values as the program writes numbers: a point, the ohm
// sign. QtCore only, like the other texts.
#pragma once

#include "bands/code_reading.h"

#include <QString>
#include <vector>

namespace chromohm {

// A colour's name, pink included: "Brown", "Pink"; empty for no colour.
QString colour_text(int colour);
// What a colour means in a place: "1", "× 100", "±1 %", "100 ppm/K", "0 Ω".
QString band_meaning_text(bands::BandRole role, int colour);
// A picker item or swatch of a colour in a place: "Brown (1)", "Gold (× 0.1)".
QString colour_item_text(bands::BandRole role, int colour);
// The places of the bands of a code of band_count bands, from its first band:
// "first digit", "second digit", "multiplier", "tolerance".
std::vector<QString> band_place_texts(int band_count);

// A code's value with its tolerance: "10 kΩ ±1 %"; "0 Ω" for a zero-ohm link.
QString code_text(const bands::CodeValue& code);
// "±1 %: 9.9 kΩ to 10.1 kΩ"; "none (a zero-ohm link)".
QString tolerance_range_text(const bands::CodeValue& code);
// "50 ppm/K"; "not given (no temperature-coefficient band)".
QString coefficient_text(const bands::CodeValue& code);
// One reading: "10 kΩ ±1 %, a value of E96", "120 Ω ±1 %, not a value of E96",
// "no code: band 4, White, cannot be the tolerance".
QString reading_text(const bands::CodeReading& reading);
// Which readings are codes and which is likelier, and where the bands cannot tell,
// what to look at on the part: "Read from the left, 10 kΩ ±1 % is a value of E96;
// read from the right, 120 Ω ±1 % is not a value of E96. The reading from the left
// is likelier."
QString verdict_text(const bands::BothEnds& reading);

} // namespace chromohm
