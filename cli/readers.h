// Reading the command line's arguments: values, colour names, tolerances, series.
// Each reader gives what it read, or none and the message saying why not (in the
// program's language).
#pragma once

#include "bands/band_code.h"
#include "bands/magnitude.h"
#include "bands/series.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace chromohm::cli {

// A resistance as the Value to Colors entry reads it ("4k7", "4.7k", "4,7 kΩ",
// "4700", "0R47"). Refused: text that is no number ("abc"), text with more after the
// value than the entry reads ("4k7k", "10k 5%", "4 7"), values below zero,
// more than kMostDigits significant digits, and values beyond 10^kMostDigits Ω
// either way (their exact decimal would not be a number a script can take).
inline constexpr int kMostDigits = 40;
std::optional<bands::Magnitude> read_value(const QString& text, QString& error);

// Band colours by name, as read_band_name reads them (any case, English or the
// program's language: "red", "Gelb", "gray"): the palette index. Names may be separate arguments or
// one argument, separated by blanks or commas, as they are copied ("yellow,
// violet, red, gold"). Refuses unknown names (saying which) and no names at all.
std::optional<std::vector<int>> read_colours(const QStringList& words, QString& error);

// A code from its bands' colours (read_colours), from the first band: 3 bands are
// two digits and a multiplier (no tolerance band: kNoBand), 4 add a tolerance, 5
// have three digits, 6 add a temperature coefficient; at most `most` bands. Sets
// status to kUsage for too few or too many bands, to kUnreadable for an unknown
// colour or one without a meaning in its place ("gold cannot be a digit").
std::optional<bands::ColourCode> read_code(const QStringList& words, int most, QString& error,
                                           int& status);

// A tolerance in per cent, "5%", "5 %", "±5%" or "5": the palette index of its band
// (kNoBand for 20 %); none given, 5 % (gold). Refuses a percentage no band carries.
std::optional<int> read_tolerance(const std::optional<QString>& text, QString& error);

// "E24", "e24" or "24"; none given, E24.
std::optional<bands::Series> read_series(const std::optional<QString>& text, QString& error);

} // namespace chromohm::cli
