// The desktop search's answers to a query that asks for parts: the networks of an E
// series' parts nearest a resistance, or the voltage dividers nearest an output.
//
// The forms read, each whole (English words, and the words of the program's language):
//   "combine 1k234", "make 1.234 kΩ"            a resistance, from E24
//   "1k234 from E96", "combine 1k234 E12"       a resistance, from the series named
//   "12V to 3.3V", "divider 12 3.3", "divider 12V 3.3V from E12"
//                                               a divider, Vin to Vout
// The parts are the series' from 1 Ω to 10 MΩ, as the Combinations window starts, and
// dividers total 1 kΩ to 1 MΩ, as the window's divider tab starts.
#pragma once

#include "search_results.h"

#include <QList>
#include <QString>
#include <chrono>
#include <optional>

namespace chromohm {

// The results for a query in one of these forms: for each count of parts, fewest
// first, the best network where it comes nearer than fewer parts do, or the best
// divider of two parts and, where nearer, of three or four. None where the query is
// not in one of the forms; an empty list where it is but nothing is found. The search
// runs on a thread of its own for at most budget; what it has not found by then (the
// networks or dividers of the most parts) is left out: E24 networks of four parts take
// a few milliseconds, a divider's two parts are always found.
std::optional<QList<SearchResult>> combination_results(const QString& query,
                                                       std::chrono::milliseconds budget);

} // namespace chromohm
