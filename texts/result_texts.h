// Every result of the band arithmetic in words, in the program's language.
//
// bands/ (no Qt) returns its results as data: magnitudes, series, markings, band
// codes. Each sentence here is one translatable text in the context
// "StandardValuesResults" (or "bands" for the abbreviated values), whole, with
// numbered placeholders for the parts it is built of ("%1 is in %2, also %3"), so a
// translator sees the sentence and a reword is one change here. Values go in as
// the program writes numbers, whatever the language: a point, the ohm sign.
//
// QtCore only: the window, the command line and the desktop search all word their
// results here.
#pragma once

#include "bands/abbreviated_value.h"
#include "bands/entry.h"
#include "bands/magnitude.h"
#include "bands/read_backwards.h"
#include "bands/series.h"
#include "bands/standard_values.h"

#include <QString>
#include <optional>
#include <span>
#include <string_view>

namespace chromohm {

// A resistance in SI form, as bands::ohms_text writes it: "4.7 kΩ", "−4.7 kΩ".
QString resistance_text(const bands::Magnitude& value, bool negative = false);

// An abbreviated value with its prefix, as the Colors to Value page shows it:
// "47 Kilo", "4.7 Mega", "470" (no unit).
QString prefixed_value_text(const bands::AbbreviatedValue& value);
// An abbreviated value with the unit written out, as the Value to Colors page
// shows it: "4.7 Kilo ohms", "330 ohms". Both are empty for a value without a
// number (none derived yet).
QString value_in_ohms_text(const bands::AbbreviatedValue& value);

// Series names in order, joined: "E3, E6, E12".
QString series_list_text(std::span<const bands::Series> series);

// Whether the value is in the chosen series and which others hold it:
// "4.7 kΩ is in E24, also E3, E6, E12, E192", "4.87 kΩ is not in E24, but in E48,
// E96, E192", "0 Ω is in no E series", "−4.7 kΩ is below zero: not a resistance".
QString membership_text(const bands::StandardValuesAnswer& answer);

// A colour code's value and tolerance, with the temperature coefficient of a 6-band
// code: "4.7 kΩ ±5 %", "47.5 kΩ ±1 %, 50 ppm/K"; a code without a tolerance band is
// ±20 %.
QString colour_code_text(const bands::ColourCode& code);

// A marking in one SMD code, or "none".
QString marking_text(const std::optional<std::string>& marking);

// A code read from the other end: "brown, red, black, black, brown: 120 Ω, in E24",
// "brown, red, black, brown: 1.2 kΩ, not in E96", "gold, red, violet, yellow:
// cannot be read backwards (gold as a digit)".
QString backwards_text(const bands::SeriesReading& reading);

// What the Standard Values page shows of an answer. Empty texts where the entry
// holds no value (the typed marking's value aside, which depends on the marking).
struct ShownAnswer {
    // membership_text
    QString membership;
    // The nearest members below and above: "4.7 kΩ (−2.1 %) and 5.1 kΩ (+6.3 %)";
    // "none" where there are none (zero, negative values).
    QString nearest;
    // "4.56 kΩ to 5.04 kΩ"; "none" for negative values.
    QString range;
    // "3-digit: 482, 4-digit: 4801, EIA-96: none"
    QString markings;
    // The 4-band reading, a new line, the 5-band reading; "no 4-band code" ("no
    // 5-band code") where the value has none.
    QString backwards;
    // The marking typed: "4.7 kΩ (3-digit)", "10 kΩ (EIA-96)", "not a marking";
    // empty when nothing is typed.
    QString smd_value;
};
ShownAnswer shown_answer(const bands::StandardValuesAnswer& answer);

// What an entry was read as, for the line beside it, from the text typed and
// what read_entry made of it:
//   "read as 4.7 kΩ"
//   "read as 4.7 kΩ; “k” after 4k7 was not read"
//   "not a number"
//   "−5 Ω: a resistance cannot be negative", "… negative; “x” not read"
//   "0.001 Ω is below the smallest 4-band code, 0.01 Ω" (below_smallest_code: the
//   value has a code only of black digits, which means 0 Ω)
// The parts of the text quoted are cut to kQuotedCharacters characters ("…").
// Empty for an empty or blank entry.
inline constexpr int kQuotedCharacters = 8;

// Which band that counts is not picked yet on the Colors to Value page: a digit
// band by its position from 0 ("Band 1 is not picked yet"), or the multiplier when
// position is the count of digit bands ("The multiplier is not picked yet").
QString unpicked_band_text(int position, int digit_count);
QString entry_reading_text(std::string_view text, const bands::EntryValue& entry,
                           bool below_smallest_code = false);

} // namespace chromohm
