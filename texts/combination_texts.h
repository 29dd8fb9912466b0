// The combination and divider searches' results in words and symbols: networks as
// text ("4.7 kΩ + (10 kΩ ∥ 22 kΩ)"), exact fractions rounded for showing, per cent
// errors, worst-case ranges, and the problems of a parts list. QtCore only: the
// Combinations window and the command line both write their results here.
#pragma once

#include "bands/combinations.h"
#include "bands/network.h"

#include <QString>

namespace chromohm {

// A network as text: parts in SI form, "+" between parts in series and "∥" (U+2225)
// between parts in parallel. ∥ binds more tightly than +, and every join inside
// another stands in parentheses, so that the reader never has to weigh the two:
// "1.2 kΩ + (68 Ω ∥ 82 Ω)", "4.7 kΩ ∥ (1 kΩ + 2.2 kΩ)", "100 Ω + 220 Ω".
QString network_text(const bands::Network& network);

// How many significant digits values and errors are shown with.
inline constexpr int kShownSignificant = 9;

// A resistance as a fraction, in SI form, rounded to `significant` digits: an exact
// decimal shows as written ("1.2 kΩ"), a parallel join rounded ("37.1733333 Ω").
QString fraction_ohms_text(const mpq_class& ohms, int significant = kShownSignificant);
// A fraction as a plain decimal rounded to `significant` digits, without an exponent
// or unit: "1237.17333", "0.00257", "-3.5", "0".
QString fraction_decimal_text(const mpq_class& value, int significant = kShownSignificant);
// A relative error as per cent with its sign: "+0.2572 %", "−1.5 %", "0 %".
QString error_percent_text(const mpq_class& relative, int significant = 4);

// A range of values: "1.14 kΩ to 1.26 kΩ" (each as fraction_ohms_text).
QString ohms_range_text(const mpq_class& low, const mpq_class& high, int significant = 4);

// A number with a unit, rounded: "3.3 V", "1.25 mA", "0.25 W" (SI prefixes from
// pico to tera; the unit is not translated).
QString si_text(const mpq_class& value, const QString& unit, int significant = 4);

// A problem of a parts list, named by its line: "line 17: 'abc' is not a value".
QString parts_problem_text(const bands::PartsListProblem& problem);

} // namespace chromohm
