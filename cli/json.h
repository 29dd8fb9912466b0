// The pieces of the command line's JSON: numbers as exact decimal strings, colours
// as lower-case English names. Scripts read these, so they never depend on the
// language or on a number's binary approximation.
#pragma once

#include "bands/magnitude.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <span>

namespace chromohm::cli {

// The exact decimal, without an exponent or trailing zeros: "4700", "0.47", "0".
QString decimal_text(const bands::Magnitude& value);
// Tenths as a decimal with one digit after the point: -21 "-2.1", 63 "6.3", 0 "0.0".
QString tenths_text(long long tenths);

// The bands' colour_key()s: "black" .. "white", "gold", "silver"; "none" for kNoBand.
QJsonArray colour_keys(std::span<const int> palette_indices);

// The object as one line of compact JSON and a newline.
QString json_line(const QJsonObject& object);

} // namespace chromohm::cli
