// The networks of standard parts that come nearest a wanted resistance, and the
// voltage dividers nearest a wanted ratio: exhaustive searches over every series-
// parallel network of up to four parts, ranked in binary doubles and reported exactly.
#pragma once

#include "magnitude.h"
#include "network.h"
#include "series.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace bands {

// Parts and targets lie from 1 µΩ to 1 PΩ: wide enough for any resistor, narrow
// enough that the doubles of the search neither overflow nor lose their digits.
inline constexpr double kLeastOhms = 1e-6;
inline constexpr double kGreatestOhms = 1e15;
bool within_searchable_range(const Magnitude& value);

// The tolerance parts of a series usually have, in per cent (IEC 60063): E3 40,
// E6 20, E12 10, E24 5, E48 2, E96 1, E192 0.5.
Magnitude usual_tolerance_percent(Series s);

// The members of a series from low to high, both included, ascending.
std::vector<Magnitude> series_parts(Series s, const Magnitude& low, const Magnitude& high);

// A list of parts as typed or loaded: one value a line, read by read_entry, and
// nothing else on the line but a comment after '#'. Blank lines and comments are
// skipped. In CSV the value is the first field
// of each line (fields separated by ';' where a line has one, else by ','; double
// quotes around a field are removed), and a first line without a digit is a header.
// Every other line that is not a value is a problem, named by its line number; the
// other lines are read all the same.
struct PartsListProblem {
    enum class Kind { NotAValue, NotAboveZero, OutOfRange };
    std::size_t line = 0; // from 1
    std::string text;     // the line's value text, blanks trimmed
    Kind kind = Kind::NotAValue;
    bool operator==(const PartsListProblem&) const = default;
};
struct PartsList {
    std::vector<Magnitude> values; // as listed, repeats included
    std::vector<PartsListProblem> problems;
};
enum class ListFormat { Lines, Csv };
PartsList read_parts_list(std::string_view text, ListFormat format = ListFormat::Lines);

// A network found: its parts, its exact value and its error (value - target) / target
// as a fraction (x 100 for per cent), and its worst-case range when every part lies
// at the low or high end of its tolerance (a network's value scales with its parts').
struct Combination {
    Network network;
    int parts = 0;
    int distinct = 0;
    mpq_class value;
    mpq_class error;
    mpq_class low, high;
};

enum class SearchOutcome {
    Found,        // the best networks of this count of parts (possibly none)
    TooManyParts, // more parts than the tables of three- and four-part networks allow
    Cancelled,
};

struct CountResults {
    int parts = 0;
    SearchOutcome outcome = SearchOutcome::Found;
    std::vector<Combination> best; // best first
};

struct CombinationQuery {
    Magnitude target;
    int max_parts = 4;     // 1 to 4
    std::size_t best = 10; // per count of parts
    Magnitude tolerance_percent;
};

// Voltage dividers: Vout = Vin x R2 / (R1 + R2), R1 from the input to the output and
// R2 from the output to ground, each side one part or a series or parallel pair.
struct DividerQuery {
    Magnitude vin;
    Magnitude vout;                                 // below vin
    std::optional<Magnitude> total_low, total_high; // bounds on R1 + R2
    std::optional<Magnitude> max_current;           // the current through both, at most
    std::size_t best = 10;
    Magnitude tolerance_percent;
    int max_parts = 4; // 2: no dividers of three or four parts
};

struct Divider {
    Network r1, r2;
    int parts = 0;
    int distinct = 0;
    mpq_class vout;
    mpq_class error; // (vout - wanted) / wanted
    mpq_class vout_low, vout_high;
    mpq_class current;
    // The power in each part, in the order parts_of lists each side's parts.
    std::vector<mpq_class> r1_power, r2_power;
};

struct DividerResults {
    SearchOutcome two_parts_outcome = SearchOutcome::Found;
    SearchOutcome three_or_four_outcome = SearchOutcome::Found;
    std::vector<Divider> two_parts; // best first
    std::vector<Divider> three_or_four;
};

// The order of results: the smaller exact error first (its size), then fewer parts,
// then fewer distinct values, then the canonical order of the networks (of R1, then
// of R2).
bool ranks_before(const Combination& a, const Combination& b);
bool ranks_before(const Divider& a, const Divider& b);

// The three- and four-part searches join tables of all two-part networks; these
// hold at most this many distinct parts (about 50 MB for both tables).
inline constexpr std::size_t kMostTableParts = 2048;

// A search over one set of parts. The tables of two-part networks are built by the
// first search that needs them and kept, for the searches that follow, as long as
// the object lives. find may run on any thread, several at once.
class CombinationSearch {
public:
    // Parts out of the searchable range or not above zero are dropped; repeats count once.
    explicit CombinationSearch(std::vector<Magnitude> parts);
    ~CombinationSearch();
    CombinationSearch(const CombinationSearch&) = delete;
    CombinationSearch& operator=(const CombinationSearch&) = delete;

    const std::vector<Magnitude>& parts() const;
    // For each count of parts from 1 to query.max_parts, the query.best networks nearest
    // the target, ranked by their exact error, then fewer distinct values, then the
    // canonical order of networks. Nothing when the target is not above zero or out of
    // the searchable range.
    std::vector<CountResults> find(const CombinationQuery& query, std::stop_token stop = {}) const;
    // The best dividers of two parts and of three or four from these parts, ranked by
    // their exact error, then fewer parts, then fewer distinct values, then the canonical
    // order of R1 and of R2. Nothing when vout is not between zero and vin (both
    // excluded) or the bounds on R1 + R2 leave no room.
    DividerResults dividers(const DividerQuery& query, std::stop_token stop = {}) const;
    // Memory the tables hold now, in bytes.
    std::size_t table_bytes() const;

    struct Tables;

private:
    const Tables* tables(std::stop_token stop) const;
    std::vector<Magnitude> parts_;
    std::vector<double> approx_;
    std::unique_ptr<Tables> tables_;
};

} // namespace bands
