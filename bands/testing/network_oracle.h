// The best networks by brute force: every binary series or parallel join of up to four
// parts, built up from smaller joins (one part with one, one with a pair, pair with
// pair, one with one joined to a pair), with no knowledge of the shapes the search
// uses. Ranked as the search ranks them (bands::ranks_before). Shared by the
// combination tests and the benchmark.
#pragma once

#include "bands/combinations.h"
#include "bands/network.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace oracle {

// A pool of candidates for one count of parts. offer() sifts by approximate error, and shrink()
// now and then removes repeats and tightens the bound that offer() tests against. What remains is
// a superset to be ranked exactly afterwards, not the final list.
class BestNetworks {
public:
    // best must be at least 1, since shrink() looks up the error at place best - 1, and target
    // must be above zero, since errors are divided by it.
    BestNetworks(std::size_t best, double target) : best_(best), target_(target) {}

    // Keeps the network make() builds when its value may be among the best.
    template <class Make> void offer(double value, const Make& make) {
        // The value is tested before make() is called, so the many candidates that fail cost no
        // network. Writing the test as a negated <= also turns away a NaN error.
        const double err = std::abs(value - target_) / target_;
        if (!(err <= admit_))
            return;
        items_.push_back({err, make()});
        if (items_.size() >= limit_)
            shrink();
    }

    // Empties the pool into a list in canonical order, not by rank. Ties and near ties can make it
    // longer than best.
    std::vector<bands::Network> take() {
        shrink();
        std::vector<bands::Network> out;
        for (auto& item : items_)
            out.push_back(std::move(item.network));
        return out;
    }

private:
    struct Item {
        double err;
        bands::Network network;
    };
    void shrink() {
        // Sorting puts equal networks side by side, which std::unique needs in order to drop them.
        std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
            return bands::canonical_order(a.network, b.network) < 0;
        });
        // Repeats must go before the errors are counted; otherwise copies of one network could
        // fill the best places and pull the bound below others that belong.
        items_.erase(
            std::unique(items_.begin(), items_.end(),
                        [](const Item& a, const Item& b) { return a.network == b.network; }),
            items_.end());
        // With fewer than best distinct networks there is no bound to set yet, so everything is
        // kept.
        if (items_.size() >= best_) {
            std::vector<double> errs;
            for (const Item& i : items_)
                errs.push_back(i.err);
            std::nth_element(errs.begin(), errs.begin() + static_cast<std::ptrdiff_t>(best_ - 1),
                             errs.end());
            const double tau = errs[best_ - 1];
            // The slack keeps exact ties whose doubles differ by rounding. It grows with 1 + tau
            // because a value with error tau can be up to (1 + tau) times the target; for tau =
            // 0.02 it is 1.02e-10.
            admit_ = tau + (1 + tau) * 1e-10;
            std::erase_if(items_, [&](const Item& i) { return !(i.err <= admit_); });
        }
        // At least twice the survivors, so that a large group of ties does not trigger a sort on
        // every offer. With best = 10 the limit is 104, but 80 survivors raise it to 160.
        limit_ = std::max<std::size_t>(4 * best_ + 64, 2 * items_.size());
    }

    std::size_t best_;
    double target_;
    double admit_ = std::numeric_limits<double>::infinity();
    // Initialised from best_, which therefore has to be declared before it.
    std::size_t limit_ = 4 * best_ + 64;
    std::vector<Item> items_;
};

// For each count of parts from 1 to max_parts, the best networks in the search's order.
// A benchmark may run a slice of the work alone: the outermost loops of three and four
// parts over `slice` of the parts' share of them (0: all).
inline std::vector<std::vector<bands::Combination>> brute_force(std::vector<bands::Magnitude> parts,
                                                                const bands::Magnitude& target,
                                                                int max_parts, std::size_t best,
                                                                std::size_t slice = 0) {
    using bands::Network;
    // Sorted so that equal values meet and are dropped. Each remaining value may be used any
    // number of times in a network.
    std::sort(parts.begin(), parts.end(), [](const bands::Magnitude& a, const bands::Magnitude& b) {
        return bands::compare(a, b) < 0;
    });
    parts.erase(std::unique(parts.begin(), parts.end()), parts.end());
    const std::size_t m = parts.size();
    std::vector<double> v;
    for (const auto& p : parts)
        v.push_back(bands::exact(p).get_d());
    // The target is kept as an exact fraction for the final errors; its double serves only the
    // sifting in the pools.
    const mpq_class exact_target = bands::exact(target);
    const double t = exact_target.get_d();
    const auto par = [](double a, double b) { return 1 / (1 / a + 1 / b); };
    const auto leaf = [&](std::size_t i) { return bands::part_network(parts[i]); };
    const auto join = [](bool parallel, Network a, Network b) {
        return parallel ? bands::parallel_of({std::move(a), std::move(b)})
                        : bands::series_of({std::move(a), std::move(b)});
    };
    struct Pair {
        double value;
        std::size_t i, j;
        bool parallel;
    };
    std::vector<Pair> pairs;
    for (std::size_t i = 0; i < m; ++i) {
        // Starting at i takes each unordered pair once, including a value with itself. Both joins
        // are stored, so m values give m(m + 1) entries.
        for (std::size_t j = i; j < m; ++j) {
            pairs.push_back({v[i] + v[j], i, j, false});
            pairs.push_back({par(v[i], v[j]), i, j, true});
        }
    }
    const auto pair_network = [&](const Pair& p) { return join(p.parallel, leaf(p.i), leaf(p.j)); };
    const std::size_t outer = slice ? std::min(slice, m) : m;
    // The pair rows shrink in the same proportion as the parts: a slice of 2 out of 10 parts takes
    // 22 of the 110 pairs. Testing m avoids a division by zero when there are no parts.
    const std::size_t pair_rows = slice && m ? pairs.size() * outer / m : pairs.size();

    std::vector<std::vector<Network>> found;
    // max_parts may be at most 4, as the last branch builds four-part networks.
    for (int n = 1; n <= max_parts; ++n) {
        BestNetworks pool(best, t);
        if (n == 1) {
            for (std::size_t a = 0; a < m; ++a)
                pool.offer(v[a], [&] { return leaf(a); });
        } else if (n == 2) {
            for (const Pair& p : pairs)
                pool.offer(p.value, [&] { return pair_network(p); });
        } else if (n == 3) {
            for (std::size_t a = 0; a < outer; ++a) {
                for (const Pair& p : pairs) {
                    // This outer is the kind of the outermost join, false for series and true for
                    // parallel; it hides the loop bound of the same name.
                    for (bool outer : {false, true})
                        pool.offer(outer ? par(v[a], p.value) : v[a] + p.value,
                                   [&] { return join(outer, leaf(a), pair_network(p)); });
                }
            }
        } else {
            // First four-part shape: a joined to b, which is joined to a pair. Its value x is
            // built from the inside out, in the same nesting as the network.
            for (std::size_t a = 0; a < outer; ++a) {
                for (std::size_t b = 0; b < m; ++b) {
                    for (const Pair& p : pairs) {
                        for (bool inner : {false, true}) {
                            const double x = inner ? par(v[b], p.value) : v[b] + p.value;
                            for (bool outer : {false, true})
                                pool.offer(outer ? par(v[a], x) : v[a] + x, [&] {
                                    return join(outer, leaf(a),
                                                join(inner, leaf(b), pair_network(p)));
                                });
                        }
                    }
                }
            }
            // Second shape: two pairs joined. The order of the two does not change the value, so j
            // starts at i, which also allows a pair with itself.
            for (std::size_t i = 0; i < pair_rows; ++i) {
                for (std::size_t j = i; j < pairs.size(); ++j) {
                    for (bool outer : {false, true})
                        pool.offer(outer ? par(pairs[i].value, pairs[j].value)
                                         : pairs[i].value + pairs[j].value,
                                   [&] {
                                       return join(outer, pair_network(pairs[i]),
                                                   pair_network(pairs[j]));
                                   });
                }
            }
        }
        found.push_back(pool.take());
    }

    std::vector<std::vector<bands::Combination>> out;
    for (auto& networks : found) {
        std::vector<bands::Combination> ranked;
        for (Network& network : networks) {
            bands::Combination c;
            // Value and error are recomputed as exact fractions, so rounding in the doubles cannot
            // affect the ranking. The error is signed, negative below the target.
            c.value = bands::exact_value(network);
            c.error = (c.value - exact_target) / exact_target;
            c.parts = bands::part_count(network);
            c.distinct = bands::distinct_values(network);
            // Moved last, because the value and both counts are read from the network.
            c.network = std::move(network);
            ranked.push_back(std::move(c));
        }
        std::sort(ranked.begin(), ranked.end(),
                  [](const bands::Combination& x, const bands::Combination& y) {
                      return bands::ranks_before(x, y);
                  });
        // Cut only after the exact ranking, since the pool may hand over more than best networks.
        if (ranked.size() > best)
            ranked.resize(best);
        out.push_back(std::move(ranked));
    }
    return out;
}

} // namespace oracle
