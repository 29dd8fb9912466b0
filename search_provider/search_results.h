// What the desktop's search shows for a query: the bands of a typed value, or the
// value of typed band colours, as results to list and to open the window on.
//
// A query is read whole, or not at all: "4k7", "4.7 kΩ", "4700" (a value, read as the
// Value to Colors entry reads it), 3 to 6 colour names from the first band
// ("yellow violet red gold", "gelb, violett, rot, gold" in German), or a request for
// parts ("combine 1k234", "1k234 from E24", "12V to 3.3V": combination_results.h).
// Anything else ("2023 tax return", "yellow submarine") gives no results, so the
// provider keeps out of searches that are not meant for it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

namespace chromohm {

struct SearchResult {
    // Names the result to the shell and back: the query is in it, so that a result
    // is found again from its id alone ("value:4:4k7", "bands:yellow violet red gold").
    QString id;
    QString name;        // "yellow, violet, red, gold"; "4.7 kΩ ±5 %"
    QString description; // "4-band code of 4.7 kΩ ±5 %"; "yellow, violet, red, gold"
    // What the result says, to copy: the bands, or the value.
    QString clipboard_text;
    // How "chromohm open" shows the result: its options, all of the provider's own
    // making (a query's text only ever after an option's "="), then after "--" its
    // arguments: the typed value or target, or the bands' English names in the order
    // read (a 6-band code's first five).
    QStringList open_options;
    QStringList open_arguments;
    // A bare number ("4700", "47"): a value, but maybe not meant as one.
    bool bare_number = false;

    bool operator==(const SearchResult&) const = default;
};

// The results for a query, best first; none where the query is neither a value
// with a 4-band or 5-band code, nor a colour code that reads as a value from either
// end, nor a request for parts with an answer. A value gets each code that carries it
// exactly (gold, 5 %, as its tolerance); colour names get their value as read from the
// first band and, where the code reads from the other end too, that reading after it.
// A request for parts searches for at most budget (on a thread of its own), and
// leaves out what it has not found by then. Never throws.
inline constexpr std::chrono::milliseconds kSearchBudget{30};
QList<SearchResult> search(const QString& query, std::chrono::milliseconds budget = kSearchBudget);

// The result an id names, as search() gives it for the query in the id; none for
// an id search() never gives.
std::optional<SearchResult> result_for_id(const QString& id,
                                          std::chrono::milliseconds budget = kSearchBudget);

} // namespace chromohm
