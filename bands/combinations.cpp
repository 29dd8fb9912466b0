// The combination and divider searches.
//
// Every series-parallel network of n parts is one of a few shapes (1, 2, 4 and 10
// of them for n = 1 to 4). Each shape is searched as an outer choice (nothing, one
// part, a two-part network, or two parts) and one inner two-part network or part
// looked up in a table sorted by value: with the outer choice fixed, the network's
// value rises with the inner one, so the inner values that fit lie around one
// position and the search walks outwards from it until the error exceeds the worst
// the pool of candidates still admits. The outer loops stop where no inner choice
// can bring the value back within that bound.
//
// The doubles only choose candidates: the pool keeps every network whose error in
// doubles lies within a slack far wider than their rounding of the best ones it
// holds, and the candidates are ranked at the end by their exact values.
#include "combinations.h"

#include "entry.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <mutex>
#include <numeric>

namespace bands {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

double approx(const Magnitude& m) {
    return exact(m).get_d();
}

double par(double a, double b) {
    return a * b / (a + b);
}

// The inner value x for which outer + x (series) or outer ∥ x (parallel) is `want`:
// 0 when any x overshoots, infinity when none reaches it.
double need_series(double want, double outer) {
    return want > outer ? want - outer : 0;
}
double need_parallel(double want, double outer) {
    if (!(want > 0))
        return 0;
    return outer > want ? want * outer / (outer - want) : kInfinity;
}

// lower_bound over an ascending array for keys that never increase from one call to
// the next: gallops down from the last position.
class DescendingCursor {
public:
    DescendingCursor(const double* values, std::size_t size) : v_(values), pos_(size) {}
    std::size_t seek(double key) {
        if (pos_ == 0 || v_[pos_ - 1] < key)
            return pos_;
        std::size_t hi = pos_ - 1; // v_[hi] >= key
        std::size_t step = 1;
        while (step <= hi && v_[hi - step] >= key) {
            hi -= step;
            step *= 2;
        }
        const std::size_t lo = step <= hi ? hi - step : 0;
        pos_ = static_cast<std::size_t>(std::lower_bound(v_ + lo, v_ + hi, key) - v_);
        return pos_;
    }

private:
    const double* v_;
    std::size_t pos_;
};

// The shapes, each with the positions of its parts p[0..3] and the order those keep.
enum Shape : std::uint8_t {
    kOne,            // p0
    kSeries2,        // p0 + p1
    kParallel2,      // p0 ∥ p1
    kSeries3,        // p0 + p1 + p2
    kParallel3,      // p0 ∥ p1 ∥ p2
    kPartPlusPar,    // p0 + (p1 ∥ p2)
    kPartParSer,     // p0 ∥ (p1 + p2)
    kSeries4,        // p0 + p1 + p2 + p3
    kParallel4,      // p0 ∥ p1 ∥ p2 ∥ p3
    kSer2PlusPar,    // p0 + p1 + (p2 ∥ p3)
    kPar2ParSer,     // p0 ∥ p1 ∥ (p2 + p3)
    kParPlusPar,     // (p0 ∥ p1) + (p2 ∥ p3)
    kSerParSer,      // (p0 + p1) ∥ (p2 + p3)
    kPartPlusPar3,   // p0 + (p1 ∥ p2 ∥ p3)
    kPartParSer3,    // p0 ∥ (p1 + p2 + p3)
    kPartPlusParSer, // p0 + (p1 ∥ (p2 + p3))
    kPartParSerPar,  // p0 ∥ (p1 + (p2 ∥ p3))
};

using Parts = std::array<std::uint16_t, 4>;

struct Candidate {
    double err = 0;
    std::uint8_t shape = 0;
    Parts p{};
};

void sort_range(Parts& p, int from, int to) {
    std::sort(p.begin() + from, p.begin() + to);
}
void order_pairs(Parts& p) {
    sort_range(p, 0, 2);
    sort_range(p, 2, 4);
    if (std::pair(p[2], p[3]) < std::pair(p[0], p[1])) {
        std::swap(p[0], p[2]);
        std::swap(p[1], p[3]);
    }
}

// The one order of a shape's parts for each network, so that a network found twice is
// recognised as one.
void canonicalise(std::uint8_t shape, Parts& p) {
    switch (shape) {
    case kSeries2:
    case kParallel2:
        sort_range(p, 0, 2);
        break;
    case kSeries3:
    case kParallel3:
        sort_range(p, 0, 3);
        break;
    case kPartPlusPar:
    case kPartParSer:
        sort_range(p, 1, 3);
        break;
    case kSeries4:
    case kParallel4:
        sort_range(p, 0, 4);
        break;
    case kSer2PlusPar:
    case kPar2ParSer:
        sort_range(p, 0, 2);
        sort_range(p, 2, 4);
        break;
    case kParPlusPar:
    case kSerParSer:
        order_pairs(p);
        break;
    case kPartPlusPar3:
    case kPartParSer3:
        sort_range(p, 1, 4);
        break;
    case kPartPlusParSer:
    case kPartParSerPar:
        sort_range(p, 2, 4);
        break;
    default:
        break;
    }
}

bool same_network(const Candidate& a, const Candidate& b) {
    return a.shape == b.shape && a.p == b.p;
}
bool key_less(const Candidate& a, const Candidate& b) {
    return std::tie(a.shape, a.p) < std::tie(b.shape, b.p);
}

// The candidates for one list of results. It admits every network whose error is
// at most the best-th smallest error it holds plus a slack (far above the rounding of
// a few double operations), so that the exact ranking at the end sees every network
// that can belong to the best. Should more than kMostNearTies networks lie within the
// slack of each other, the pool keeps those first in doubles (and then by shape).
class Pool {
public:
    explicit Pool(std::size_t best) : best_(std::max<std::size_t>(best, 1)) {}

    double bound() const { return admit_; }
    void offer(double err, std::uint8_t shape, Parts p) {
        if (!(err <= admit_) || (capped_ && !(err < admit_)))
            return;
        canonicalise(shape, p);
        items_.push_back({err, shape, p});
        if (items_.size() >= limit_)
            shrink();
    }
    std::vector<Candidate> take() {
        shrink();
        return std::move(items_);
    }

private:
    static constexpr std::size_t kMostNearTies = 4096;

    void shrink() {
        std::sort(items_.begin(), items_.end(), key_less);
        items_.erase(std::unique(items_.begin(), items_.end(), same_network), items_.end());
        if (items_.size() >= best_) {
            auto nth = items_.begin() + static_cast<std::ptrdiff_t>(best_ - 1);
            std::nth_element(items_.begin(), nth, items_.end(),
                             [](const Candidate& a, const Candidate& b) { return a.err < b.err; });
            const double tau = nth->err;
            admit_ = std::min(admit_, tau + (1 + tau) * 1e-11);
            std::erase_if(items_, [&](const Candidate& c) { return !(c.err <= admit_); });
        }
        if (items_.size() > kMostNearTies) {
            std::sort(items_.begin(), items_.end(), [](const Candidate& a, const Candidate& b) {
                return a.err != b.err ? a.err < b.err : key_less(a, b);
            });
            items_.resize(kMostNearTies);
            admit_ = items_.back().err;
            capped_ = true;
        }
        limit_ = std::max(2 * best_ + 32, 2 * items_.size());
    }

    std::size_t best_;
    std::size_t limit_ = 2 * best_ + 32;
    double admit_ = kInfinity;
    bool capped_ = false;
    std::vector<Candidate> items_;
};

// Where each bucket of an ascending array of values above zero begins: a lookup is
// then a search within one bucket, a few entries, instead of over the whole array.
// The bits of a double above zero order as the doubles do; a bucket holds the values
// between two neighbouring powers of two split in up to 2^12, fewer where the values
// span so many powers that the buckets would outnumber the values.
struct BucketIndex {
    int shift = 40;
    std::uint64_t base = 0;
    std::vector<std::uint32_t> start; // start[k]: first value of bucket base + k or later

    std::uint64_t bucket_of(double x) const { return std::bit_cast<std::uint64_t>(x) >> shift; }
    void build(const std::vector<double>& values) {
        start.clear();
        if (values.empty())
            return;
        const std::uint64_t limit = std::max<std::uint64_t>(1024, 2 * values.size());
        for (shift = 52 - 12; shift < 63; ++shift) {
            if (bucket_of(values.back()) - bucket_of(values.front()) < limit)
                break;
        }
        base = bucket_of(values.front());
        const std::uint64_t buckets = bucket_of(values.back()) - base + 1;
        start.assign(buckets + 1, static_cast<std::uint32_t>(values.size()));
        std::uint64_t next = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const std::uint64_t b = bucket_of(values[i]) - base;
            while (next <= b)
                start[next++] = static_cast<std::uint32_t>(i);
        }
    }
    std::size_t bytes() const { return start.capacity() * sizeof(std::uint32_t); }
};

// A table of values in ascending order, each with the parts that make it (two for
// the tables of pairs, packed as first << 16 | second with first <= second).
struct TableView {
    const double* value = nullptr;
    const std::uint32_t* pair = nullptr; // none for the parts themselves
    std::size_t size = 0;
    const BucketIndex* index = nullptr;
    std::uint16_t first(std::size_t i) const {
        return pair ? static_cast<std::uint16_t>(pair[i] >> 16) : static_cast<std::uint16_t>(i);
    }
    std::uint16_t second(std::size_t i) const { return static_cast<std::uint16_t>(pair[i]); }
};

// Walks a table outwards from the position where `inner` fits, for as long as the
// error of value_of(inner) against the target stays within the pool's bound.
template <class ValueOf, class Emit>
void walk(const TableView& t, std::size_t pos, double target, const Pool& pool,
          const ValueOf& value_of, const Emit& emit) {
    for (std::size_t i = pos; i < t.size; ++i) {
        const double err = std::abs(value_of(t.value[i]) - target) / target;
        if (!(err <= pool.bound()))
            break;
        emit(i, err);
    }
    for (std::size_t i = pos; i-- > 0;) {
        const double err = std::abs(value_of(t.value[i]) - target) / target;
        if (!(err <= pool.bound()))
            break;
        emit(i, err);
    }
}

std::size_t lower(const TableView& t, double key) {
    if (t.size == 0 || !(key > t.value[0]))
        return 0;
    if (key > t.value[t.size - 1])
        return t.size;
    if (!t.index)
        return static_cast<std::size_t>(std::lower_bound(t.value, t.value + t.size, key) - t.value);
    const std::uint64_t b = t.index->bucket_of(key) - t.index->base;
    const double* from = t.value + t.index->start[b];
    const double* to = t.value + t.index->start[b + 1];
    return static_cast<std::size_t>(std::lower_bound(from, to, key) - t.value);
}

// The values the pool still admits: [low, high] around the target.
struct Window {
    double low, high;
};
Window window(double target, const Pool& pool) {
    return {target * (1 - pool.bound()), target * (1 + pool.bound())};
}

} // namespace

struct CombinationSearch::Tables {
    std::once_flag once;
    std::vector<double> sum_value, par_value;
    std::vector<std::uint32_t> sum_pair, par_pair;
    BucketIndex sum_index, par_index;
};

namespace {

// A stable radix sort of the values' bits, 16 at a time (values above zero order as
// their bits do): equal values keep the order of their pairs.
template <class Entry> void radix_sort(std::vector<Entry>& entries) {
    std::vector<Entry> other(entries.size());
    for (int shift = 0; shift < 64; shift += 16) {
        std::vector<std::uint32_t> count(65537, 0);
        const auto digit = [&](const Entry& e) {
            return static_cast<std::size_t>(std::bit_cast<std::uint64_t>(e.value) >> shift &
                                            0xffff);
        };
        for (const Entry& e : entries)
            ++count[digit(e) + 1];
        if (count[digit(entries.front()) + 1] == entries.size())
            continue; // every value has the same digit here
        std::partial_sum(count.begin(), count.end(), count.begin());
        for (const Entry& e : entries)
            other[count[digit(e)]++] = e;
        entries.swap(other);
    }
}

void build_table(const std::vector<double>& parts, bool parallel, std::vector<double>& values,
                 std::vector<std::uint32_t>& pairs) {
    const std::size_t m = parts.size();
    struct Entry {
        double value;
        std::uint32_t pair;
    };
    std::vector<Entry> entries;
    entries.reserve(m * (m + 1) / 2);
    for (std::size_t i = 0; i < m; ++i) {
        for (std::size_t j = i; j < m; ++j) {
            const double v = parallel ? par(parts[i], parts[j]) : parts[i] + parts[j];
            entries.push_back({v, static_cast<std::uint32_t>(i << 16 | j)});
        }
    }
    if (entries.size() < 65536) {
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            return a.value != b.value ? a.value < b.value : a.pair < b.pair;
        });
    } else {
        radix_sort(entries);
    }
    values.resize(entries.size());
    pairs.resize(entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k) {
        values[k] = entries[k].value;
        pairs[k] = entries[k].pair;
    }
}

} // namespace

bool within_searchable_range(const Magnitude& value) {
    // 0.digits x 10^exponent from 10^-6 (0.1 x 10^-5) to 10^15 (0.1 x 10^16).
    if (value.digits.empty() || value.exponent < -5)
        return false;
    return value.exponent < 16 || (value.exponent == 16 && value.digits == "1");
}

Magnitude usual_tolerance_percent(Series s) {
    switch (s) {
    case Series::E3:
        return {"4", 2};
    case Series::E6:
        return {"2", 2};
    case Series::E12:
        return {"1", 2};
    case Series::E24:
        return {"5", 1};
    case Series::E48:
        return {"2", 1};
    case Series::E96:
        return {"1", 1};
    case Series::E192:
        return {"5", 0};
    }
    return {};
}

std::vector<Magnitude> series_parts(Series s, const Magnitude& low, const Magnitude& high) {
    std::vector<Magnitude> out;
    if (low.digits.empty() && high.digits.empty())
        return out;
    if (compare(low, high) > 0)
        return out;
    // Decades from the one holding low (or the least searchable) to the one holding high.
    const std::int64_t first = low.digits.empty() ? -5 : std::max<std::int64_t>(low.exponent, -5);
    const std::int64_t last = std::min<std::int64_t>(high.exponent, 16);
    for (std::int64_t e = first; e <= last; ++e) {
        for (int t : series_table(s)) {
            Magnitude m = magnitude_of_digits(std::to_string(t), 0);
            m.exponent = e;
            if (compare(m, low) >= 0 && compare(m, high) <= 0)
                out.push_back(std::move(m));
        }
    }
    return out;
}

namespace {

std::string_view trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// The first field of a CSV line, without its quotes.
std::string first_field(std::string_view line) {
    const char separator = line.find(';') != std::string_view::npos ? ';' : ',';
    std::string out;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                out.push_back('"');
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                out.push_back(c);
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            break;
        } else {
            out.push_back(c);
        }
    }
    return std::string(trimmed(out));
}

} // namespace

PartsList read_parts_list(std::string_view text, ListFormat format) {
    PartsList out;
    std::size_t number = 0;
    bool first_content = true;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        const std::string_view line = trimmed(raw);
        if (line.empty() || line.front() == '#')
            continue;
        // A '#' begins a comment, on a line of its own or after the value.
        const std::string field = format == ListFormat::Csv
                                      ? first_field(line)
                                      : std::string(trimmed(line.substr(0, line.find('#'))));
        const bool header = format == ListFormat::Csv && first_content &&
                            field.find_first_of("0123456789") == std::string::npos;
        first_content = false;
        if (header)
            continue;
        if (field.empty()) {
            out.problems.push_back({number, field, PartsListProblem::Kind::NotAValue});
            continue;
        }
        const EntryValue read = read_entry(field);
        const Magnitude& m = read.magnitude;
        // Text after the value is a typing slip, not a note ("1O0" is not 1 Ω).
        if (!read.has_number || !read.rest.empty())
            out.problems.push_back({number, field, PartsListProblem::Kind::NotAValue});
        else if (read.negative || m.digits.empty())
            out.problems.push_back({number, field, PartsListProblem::Kind::NotAboveZero});
        else if (!within_searchable_range(m))
            out.problems.push_back({number, field, PartsListProblem::Kind::OutOfRange});
        else
            out.values.push_back(m);
    }
    return out;
}

CombinationSearch::CombinationSearch(std::vector<Magnitude> parts)
    : tables_(std::make_unique<Tables>()) {
    std::erase_if(parts, [](const Magnitude& m) { return !within_searchable_range(m); });
    const auto less = [](const Magnitude& a, const Magnitude& b) { return compare(a, b) < 0; };
    std::sort(parts.begin(), parts.end(), less);
    parts.erase(std::unique(parts.begin(), parts.end()), parts.end());
    parts_ = std::move(parts);
    approx_.reserve(parts_.size());
    for (const Magnitude& m : parts_)
        approx_.push_back(approx(m));
}

CombinationSearch::~CombinationSearch() = default;

const std::vector<Magnitude>& CombinationSearch::parts() const {
    return parts_;
}

const CombinationSearch::Tables* CombinationSearch::tables(std::stop_token) const {
    if (parts_.size() > kMostTableParts || parts_.empty())
        return nullptr;
    std::call_once(tables_->once, [&] {
        build_table(approx_, false, tables_->sum_value, tables_->sum_pair);
        build_table(approx_, true, tables_->par_value, tables_->par_pair);
        tables_->sum_index.build(tables_->sum_value);
        tables_->par_index.build(tables_->par_value);
    });
    return tables_.get();
}

std::size_t CombinationSearch::table_bytes() const {
    const Tables& t = *tables_;
    return t.sum_value.capacity() * sizeof(double) + t.par_value.capacity() * sizeof(double) +
           (t.sum_pair.capacity() + t.par_pair.capacity()) * sizeof(std::uint32_t) +
           t.sum_index.bytes() + t.par_index.bytes();
}

namespace {

Network leaf(const std::vector<Magnitude>& parts, std::uint16_t i) {
    return part_network(parts[i]);
}

Network network_of(std::uint8_t shape, const Parts& p, const std::vector<Magnitude>& parts) {
    const auto L = [&](int k) { return leaf(parts, p[static_cast<std::size_t>(k)]); };
    const auto S = [](std::vector<Network> c) { return series_of(std::move(c)); };
    const auto P = [](std::vector<Network> c) { return parallel_of(std::move(c)); };
    switch (shape) {
    case kOne:
        return L(0);
    case kSeries2:
        return S({L(0), L(1)});
    case kParallel2:
        return P({L(0), L(1)});
    case kSeries3:
        return S({L(0), L(1), L(2)});
    case kParallel3:
        return P({L(0), L(1), L(2)});
    case kPartPlusPar:
        return S({L(0), P({L(1), L(2)})});
    case kPartParSer:
        return P({L(0), S({L(1), L(2)})});
    case kSeries4:
        return S({L(0), L(1), L(2), L(3)});
    case kParallel4:
        return P({L(0), L(1), L(2), L(3)});
    case kSer2PlusPar:
        return S({L(0), L(1), P({L(2), L(3)})});
    case kPar2ParSer:
        return P({L(0), L(1), S({L(2), L(3)})});
    case kParPlusPar:
        return S({P({L(0), L(1)}), P({L(2), L(3)})});
    case kSerParSer:
        return P({S({L(0), L(1)}), S({L(2), L(3)})});
    case kPartPlusPar3:
        return S({L(0), P({L(1), L(2), L(3)})});
    case kPartParSer3:
        return P({L(0), S({L(1), L(2), L(3)})});
    case kPartPlusParSer:
        return S({L(0), P({L(1), S({L(2), L(3)})})});
    case kPartParSerPar:
        return P({L(0), S({L(1), P({L(2), L(3)})})});
    default:
        return {};
    }
}

int shape_parts(std::uint8_t shape) {
    return shape == kOne ? 1 : shape <= kParallel2 ? 2 : shape <= kPartParSer ? 3 : 4;
}

int distinct_of(std::uint8_t shape, Parts p) {
    const int n = shape_parts(shape);
    std::sort(p.begin(), p.begin() + n);
    return static_cast<int>(std::unique(p.begin(), p.begin() + n) - p.begin());
}

// The searches of one count of parts, over the parts and the tables of pairs.
class Searcher {
public:
    Searcher(const std::vector<double>& parts, const CombinationSearch::Tables* tables,
             double target, std::stop_token stop)
        : target_(target), stop_(std::move(stop)) {
        one_ = {parts.data(), nullptr, parts.size()};
        if (tables) {
            sum_ = {tables->sum_value.data(), tables->sum_pair.data(), tables->sum_value.size(),
                    &tables->sum_index};
            par_ = {tables->par_value.data(), tables->par_pair.data(), tables->par_value.size(),
                    &tables->par_index};
        }
    }

    bool stopped() const { return stop_.stop_requested(); }

    void one(Pool& pool) const {
        walk(
            one_, lower(one_, target_), target_, pool, [](double x) { return x; },
            [&](std::size_t i, double err) {
                pool.offer(err, kOne, {static_cast<std::uint16_t>(i)});
            });
    }

    void two(Pool& pool) const {
        // a + b with a <= b, so a is at most half the value; a ∥ b with a <= b, so a
        // lies between the value and twice it.
        DescendingCursor series(one_.value, one_.size);
        for (std::size_t a = 0; a < one_.size && one_.value[a] <= window(target_, pool).high / 2;
             ++a) {
            const double va = one_.value[a];
            walk(
                one_, series.seek(need_series(target_, va)), target_, pool,
                [&](double x) { return va + x; },
                [&](std::size_t i, double err) {
                    pool.offer(err, kSeries2, {u16(a), u16(i)});
                });
        }
        DescendingCursor parallel(one_.value, one_.size);
        for (std::size_t a = lower_above(one_, window(target_, pool).low);
             a < one_.size && one_.value[a] <= 2 * window(target_, pool).high; ++a) {
            const double va = one_.value[a];
            walk(
                one_, parallel.seek(need_parallel(target_, va)), target_, pool,
                [&](double x) { return par(va, x); },
                [&](std::size_t i, double err) {
                    pool.offer(err, kParallel2, {u16(a), u16(i)});
                });
        }
    }

    void three(Pool& pool) const {
        // One part a joined to a pair from a table.
        for (std::size_t a = 0; a < one_.size && !stopped(); ++a) {
            const double va = one_.value[a];
            const Window w = window(target_, pool);
            if (va < w.high) {
                if (va >= w.low / 3) // a + b + c with a the largest
                    series_part(pool, sum_, va, a, kSeries3);
                series_part(pool, par_, va, a, kPartPlusPar);
            }
            if (va > w.low) {
                if (va <= 3 * w.high) // a ∥ b ∥ c with a the least
                    parallel_part(pool, par_, va, a, kParallel3);
                parallel_part(pool, sum_, va, a, kPartParSer);
            }
        }
    }

    void four(Pool& pool) const {
        // Two pairs from the tables first: they are quick and leave a tight bound for
        // the shapes of a part joined to a part joined to a pair.
        pairs_series(pool, sum_, sum_, kSeries4, true);
        pairs_series(pool, par_, par_, kParPlusPar, true);
        pairs_series(pool, sum_, par_, kSer2PlusPar, false);
        pairs_parallel(pool, par_, par_, kParallel4, true);
        pairs_parallel(pool, sum_, sum_, kSerParSer, true);
        pairs_parallel(pool, par_, sum_, kPar2ParSer, false);
        for (std::size_t a = 0; a < one_.size && !stopped(); ++a) {
            const double va = one_.value[a];
            if (va < window(target_, pool).high) {
                // a + (b ∥ X): b ∥ X lies in [low - a, high - a], and b ∥ X < b.
                nested(pool, a, kPartPlusPar3, par_, [&](double b, const Window& w) {
                    // b the least of the three in parallel: b ∥ c ∥ d >= b / 3
                    return b > w.low - va && b <= 3 * (w.high - va);
                });
                nested(pool, a, kPartPlusParSer, sum_,
                       [&](double b, const Window& w) { return b > w.low - va; });
            }
            if (va > window(target_, pool).low) {
                // a ∥ (b + X): b + X lies in [w(low), w(high)], the value that joined to
                // a in parallel gives low or high; and b + X > b.
                nested(pool, a, kPartParSer3, sum_, [&](double b, const Window& w) {
                    // b the greatest of the three in series: b >= (b + c + d) / 3
                    return b >= need_parallel(w.low, va) / 3 && b < need_parallel(w.high, va);
                });
                nested(pool, a, kPartParSerPar, par_,
                       [&](double b, const Window& w) { return b < need_parallel(w.high, va); });
            }
        }
    }

private:
    static std::uint16_t u16(std::size_t i) { return static_cast<std::uint16_t>(i); }

    static std::size_t lower_above(const TableView& t, double key) {
        return static_cast<std::size_t>(std::upper_bound(t.value, t.value + t.size, key) - t.value);
    }

    void series_part(Pool& pool, const TableView& t, double va, std::size_t a,
                     std::uint8_t shape) const {
        walk(
            t, lower(t, need_series(target_, va)), target_, pool, [&](double x) { return va + x; },
            [&](std::size_t i, double err) {
                pool.offer(err, shape, {u16(a), t.first(i), t.second(i)});
            });
    }
    void parallel_part(Pool& pool, const TableView& t, double va, std::size_t a,
                       std::uint8_t shape) const {
        walk(
            t, lower(t, need_parallel(target_, va)), target_, pool,
            [&](double x) { return par(va, x); },
            [&](std::size_t i, double err) {
                pool.offer(err, shape, {u16(a), t.first(i), t.second(i)});
            });
    }

    // A + B over pairs A of one table and B of another; with one table, A <= B.
    void pairs_series(Pool& pool, const TableView& ta, const TableView& tb, std::uint8_t shape,
                      bool ordered) const {
        DescendingCursor cursor(tb.value, tb.size);
        for (std::size_t i = 0; i < ta.size && !(i % 1024 == 0 && stopped()); ++i) {
            const double va = ta.value[i];
            const double high = window(target_, pool).high;
            if (!(va < (ordered ? high / 2 : high)))
                break;
            walk(
                tb, cursor.seek(need_series(target_, va)), target_, pool,
                [&](double x) { return va + x; },
                [&](std::size_t j, double err) {
                    pool.offer(err, shape, {ta.first(i), ta.second(i), tb.first(j), tb.second(j)});
                });
        }
    }
    // A ∥ B over pairs A of one table and B of another; with one table, A <= B.
    void pairs_parallel(Pool& pool, const TableView& ta, const TableView& tb, std::uint8_t shape,
                        bool ordered) const {
        DescendingCursor cursor(tb.value, tb.size);
        for (std::size_t i = lower_above(ta, window(target_, pool).low);
             i < ta.size && !(i % 1024 == 0 && stopped()); ++i) {
            const double va = ta.value[i];
            if (ordered && !(va <= 2 * window(target_, pool).high))
                break;
            walk(
                tb, cursor.seek(need_parallel(target_, va)), target_, pool,
                [&](double x) { return par(va, x); },
                [&](std::size_t j, double err) {
                    pool.offer(err, shape, {ta.first(i), ta.second(i), tb.first(j), tb.second(j)});
                });
        }
    }

    // Part a joined to part b joined to a pair X of table t, for every b that
    // `may_fit` the window; b ascending, so the inner value wanted never rises.
    template <class MayFit>
    void nested(Pool& pool, std::size_t a, std::uint8_t shape, const TableView& t,
                const MayFit& may_fit) const {
        const double va = one_.value[a];
        const bool top_series = shape == kPartPlusPar3 || shape == kPartPlusParSer;
        const bool inner_series = shape == kPartParSer3 || shape == kPartParSerPar;
        // The value the join of b and X must have.
        const double want = top_series ? need_series(target_, va) : need_parallel(target_, va);
        for (std::size_t b = 0; b < one_.size; ++b) {
            const double vb = one_.value[b];
            if (!may_fit(vb, window(target_, pool)))
                continue;
            const double key = inner_series ? need_series(want, vb) : need_parallel(want, vb);
            const auto value_of = [&](double x) {
                const double inner = inner_series ? vb + x : par(vb, x);
                return top_series ? va + inner : par(va, inner);
            };
            walk(t, lower(t, key), target_, pool, value_of, [&](std::size_t i, double err) {
                pool.offer(err, shape, {u16(a), u16(b), t.first(i), t.second(i)});
            });
        }
    }

    double target_;
    std::stop_token stop_;
    TableView one_, sum_, par_;
};

mpq_class percent_fraction(const Magnitude& percent) {
    return exact(percent) / 100;
}

} // namespace

std::vector<CountResults> CombinationSearch::find(const CombinationQuery& query,
                                                  std::stop_token stop) const {
    std::vector<CountResults> out;
    if (!within_searchable_range(query.target) || query.best == 0)
        return out;
    const int max_parts = std::clamp(query.max_parts, 1, 4);
    const double target = approx(query.target);
    const mpq_class exact_target = exact(query.target);
    const mpq_class tolerance = percent_fraction(query.tolerance_percent);
    const Tables* t = max_parts >= 3 ? tables(stop) : nullptr;
    const Searcher searcher(approx_, t, target, stop);
    for (int n = 1; n <= max_parts; ++n) {
        CountResults results;
        results.parts = n;
        if (stop.stop_requested()) {
            results.outcome = SearchOutcome::Cancelled;
            out.push_back(std::move(results));
            continue;
        }
        if (n >= 3 && !t && !parts_.empty()) {
            results.outcome = SearchOutcome::TooManyParts;
            out.push_back(std::move(results));
            continue;
        }
        Pool pool(query.best);
        if (!parts_.empty()) {
            switch (n) {
            case 1:
                searcher.one(pool);
                break;
            case 2:
                searcher.two(pool);
                break;
            case 3:
                searcher.three(pool);
                break;
            default:
                searcher.four(pool);
                break;
            }
        }
        if (stop.stop_requested()) {
            results.outcome = SearchOutcome::Cancelled;
            out.push_back(std::move(results));
            continue;
        }
        for (const Candidate& c : pool.take()) {
            Combination combination;
            combination.network = network_of(c.shape, c.p, parts_);
            combination.parts = n;
            combination.distinct = distinct_of(c.shape, c.p);
            combination.value = exact_value(combination.network);
            combination.error = (combination.value - exact_target) / exact_target;
            combination.low = combination.value * (1 - tolerance);
            combination.high = combination.value * (1 + tolerance);
            results.best.push_back(std::move(combination));
        }
        std::sort(results.best.begin(), results.best.end(),
                  [](const Combination& x, const Combination& y) { return ranks_before(x, y); });
        if (results.best.size() > query.best)
            results.best.resize(query.best);
        out.push_back(std::move(results));
    }
    return out;
}

namespace {

// The sides of a divider: one part, or a series or parallel pair.
enum Side : std::uint8_t { kSidePart, kSideSeries, kSideParallel };
// Divider candidates are shapes of their own, past the networks' (nothing to reorder:
// the tables keep each pair's parts in order): kDivider + r1 side x 3 + r2 side, the
// parts of R1 in p0, p1 and of R2 in p2, p3.
constexpr std::uint8_t kDivider = 32;

Network side_network(Side side, std::uint16_t first, std::uint16_t second,
                     const std::vector<Magnitude>& parts) {
    switch (side) {
    case kSideSeries:
        return series_of({leaf(parts, first), leaf(parts, second)});
    case kSideParallel:
        return parallel_of({leaf(parts, first), leaf(parts, second)});
    default:
        return leaf(parts, first);
    }
}

// The power in each part of a network carrying `current`, in the order of parts_of.
void powers(const Network& n, const mpq_class& current, std::vector<mpq_class>& out) {
    switch (n.kind) {
    case Network::Kind::Part:
        out.push_back(current * current * exact(n.part));
        break;
    case Network::Kind::Series:
        for (const Network& child : n.children)
            powers(child, current, out);
        break;
    case Network::Kind::Parallel: {
        const mpq_class voltage = current * exact_value(n);
        for (const Network& child : n.children)
            powers(child, voltage / exact_value(child), out);
        break;
    }
    }
}

} // namespace

DividerResults CombinationSearch::dividers(const DividerQuery& query, std::stop_token stop) const {
    DividerResults out;
    if (!within_searchable_range(query.vin) || !within_searchable_range(query.vout) ||
        compare(query.vout, query.vin) >= 0 || query.best == 0)
        return out;
    const mpq_class vin = exact(query.vin);
    const mpq_class want = exact(query.vout);
    // Bounds on R1 + R2, exactly and in doubles (a little wider, the exact ones decide).
    mpq_class low = 0;
    std::optional<mpq_class> high;
    if (query.total_low)
        low = exact(*query.total_low);
    if (query.max_current && !query.max_current->digits.empty())
        low = std::max(low, mpq_class(vin / exact(*query.max_current)));
    if (query.total_high)
        high = exact(*query.total_high);
    if (high && *high < low)
        return out;
    const double low_d = low.get_d() * (1 - 1e-12);
    const double high_d = high ? high->get_d() * (1 + 1e-12) : kInfinity;

    const double wanted = want.get_d();
    const double vin_d = vin.get_d();
    const bool more_parts = query.max_parts >= 3;
    const Tables* t = more_parts ? tables(stop) : nullptr;
    const TableView one{approx_.data(), nullptr, approx_.size(), nullptr};
    TableView sum, parallel;
    if (t) {
        sum = {t->sum_value.data(), t->sum_pair.data(), t->sum_value.size(), &t->sum_index};
        parallel = {t->par_value.data(), t->par_pair.data(), t->par_value.size(), &t->par_index};
    }
    const auto view = [&](Side side) -> const TableView& {
        return side == kSidePart ? one : side == kSideSeries ? sum : parallel;
    };

    Pool two(query.best), more(query.best);
    const auto search = [&](Side r1_side, Side r2_side, Pool& pool) {
        const TableView& r1 = view(r1_side);
        const TableView& r2 = view(r2_side);
        const std::uint8_t shape = static_cast<std::uint8_t>(kDivider + r1_side * 3 + r2_side);
        // R2 = (R1 + R2) x Vout / Vin, both factors within their bounds.
        for (std::size_t j = 0; j < r2.size; ++j) {
            // Each R2 may walk many R1s: looked at often, so that a stop is soon obeyed
            // (the desktop search gives a divider a budget of time).
            if (j % 64 == 0 && stop.stop_requested())
                return;
            const double ratio_low = std::max(0.0, wanted * (1 - pool.bound()) / vin_d);
            const double ratio_high = std::min(1.0, wanted * (1 + pool.bound()) / vin_d);
            if (r2.value[j] > ratio_high * high_d * (1 + 1e-9))
                break;
            if (r2.value[j] < ratio_low * low_d * (1 - 1e-9))
                continue;
            const double b = r2.value[j];
            const auto vout_of = [&](double a) { return vin_d * b / (a + b); };
            const std::uint16_t b1 = r2.first(j);
            const std::uint16_t b2 = r2_side == kSidePart ? 0 : r2.second(j);
            walk(r1, lower(r1, b * (vin_d - wanted) / wanted), wanted, pool, vout_of,
                 [&](std::size_t i, double err) {
                     const double total = r1.value[i] + b;
                     if (total < low_d || total > high_d)
                         return;
                     const std::uint16_t a2 = r1_side == kSidePart ? 0 : r1.second(i);
                     // Next to a bound the doubles cannot tell: the exact total decides.
                     if (total < low_d * (1 + 1e-9) || total > high_d * (1 - 1e-9)) {
                         const mpq_class exact_total =
                             exact_value(side_network(r1_side, r1.first(i), a2, parts_)) +
                             exact_value(side_network(r2_side, b1, b2, parts_));
                         if (exact_total < low || (high && exact_total > *high))
                             return;
                     }
                     pool.offer(err, shape, {r1.first(i), a2, b1, b2});
                 });
        }
    };
    search(kSidePart, kSidePart, two);
    if (more_parts && !t) {
        out.three_or_four_outcome = SearchOutcome::TooManyParts;
    } else if (more_parts) {
        for (Side a : {kSidePart, kSideSeries, kSideParallel}) {
            for (Side b : {kSidePart, kSideSeries, kSideParallel}) {
                if (a != kSidePart || b != kSidePart)
                    search(a, b, more);
            }
        }
    }
    if (stop.stop_requested()) {
        out.two_parts_outcome = out.three_or_four_outcome = SearchOutcome::Cancelled;
        return out;
    }

    const mpq_class tolerance = percent_fraction(query.tolerance_percent);
    const auto finish = [&](Pool& pool, std::vector<Divider>& results, SearchOutcome& outcome) {
        std::size_t worked = 0;
        for (const Candidate& c : pool.take()) {
            // Up to kMostNearTies candidates are each worked out exactly: a stop is
            // obeyed here too.
            if (++worked % 64 == 0 && stop.stop_requested()) {
                results.clear();
                outcome = SearchOutcome::Cancelled;
                return;
            }
            const int sides = c.shape - kDivider;
            const Side r1_side = static_cast<Side>(sides / 3);
            const Side r2_side = static_cast<Side>(sides % 3);
            Divider d;
            d.r1 = side_network(r1_side, c.p[0], c.p[1], parts_);
            d.r2 = side_network(r2_side, c.p[2], c.p[3], parts_);
            const mpq_class r1 = exact_value(d.r1);
            const mpq_class r2 = exact_value(d.r2);
            const mpq_class total = r1 + r2;
            if (total < low || (high && total > *high))
                continue;
            d.parts = part_count(d.r1) + part_count(d.r2);
            d.distinct = distinct_values(series_of({d.r1, d.r2}));
            d.vout = vin * r2 / total;
            d.error = (d.vout - want) / want;
            const mpq_class r1_high = r1 * (1 + tolerance), r1_low = r1 * (1 - tolerance);
            const mpq_class r2_high = r2 * (1 + tolerance), r2_low = r2 * (1 - tolerance);
            d.vout_low = vin * r2_low / (r1_high + r2_low);
            d.vout_high = vin * r2_high / (r1_low + r2_high);
            d.current = vin / total;
            powers(d.r1, d.current, d.r1_power);
            powers(d.r2, d.current, d.r2_power);
            results.push_back(std::move(d));
        }
        std::sort(results.begin(), results.end(),
                  [](const Divider& x, const Divider& y) { return ranks_before(x, y); });
        if (results.size() > query.best)
            results.resize(query.best);
    };
    finish(two, out.two_parts, out.two_parts_outcome);
    finish(more, out.three_or_four, out.three_or_four_outcome);
    return out;
}

bool ranks_before(const Combination& a, const Combination& b) {
    if (const int c = cmp(mpq_class(abs(a.error)), mpq_class(abs(b.error))); c != 0)
        return c < 0;
    if (a.parts != b.parts)
        return a.parts < b.parts;
    if (a.distinct != b.distinct)
        return a.distinct < b.distinct;
    return canonical_order(a.network, b.network) < 0;
}

bool ranks_before(const Divider& a, const Divider& b) {
    if (const int c = cmp(mpq_class(abs(a.error)), mpq_class(abs(b.error))); c != 0)
        return c < 0;
    if (a.parts != b.parts)
        return a.parts < b.parts;
    if (a.distinct != b.distinct)
        return a.distinct < b.distinct;
    if (const auto c = canonical_order(a.r1, b.r1); c != 0)
        return c < 0;
    return canonical_order(a.r2, b.r2) < 0;
}

} // namespace bands
