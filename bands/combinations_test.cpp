/*
 * Checks the network and divider searches by comparing them, rank by rank, with slow enumerations
 * that try every candidate, and then checks edge cases, single results and the reading of parts
 * lists. Expected networks come from oracle::brute_force, expected dividers from
 * brute_force_dividers in the second half. Networks are compared as text, values and errors as
 * exact rationals, so equality needs no rounding margin. One search object usually answers several
 * queries in a row, so tables kept from an earlier query are exercised too.
 */
#include "bands/combinations.h"
#include "bands/entry.h"
#include "bands/testing/network_oracle.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>

namespace bands {
namespace {

// Takes the magnitude without checking that the entry was read, so the literals passed here must
// be valid entries.
Magnitude m(std::string_view entry) {
    return read_entry(entry).magnitude;
}

std::string text(const Magnitude& v) {
    return ohms_text(v);
}

// Every group gets its own brackets and children keep their stored order, so the text tells both
// nesting and order apart: 10 Ω in series with 20 Ω and 30 Ω in parallel gives "(10 Ω + (20 Ω | 30
// Ω))". Comparing two of these texts therefore also compares the canonical arrangement.
std::string describe(const Network& n) {
    if (n.kind == Network::Kind::Part)
        return text(n.part);
    std::string out = "(";
    for (const Network& c : n.children) {
        // Anything longer than the opening bracket means a child is already written, so a
        // separator is due.
        if (out.size() > 1)
            out += n.kind == Network::Kind::Series ? " + " : " | ";
        out += describe(c);
    }
    return out + ")";
}

// The search against the brute force over every network of up to four parts, for
// many targets: the same best networks in the same order, with the same exact values.
void expect_agrees_with_brute_force(Series s, const Magnitude& low, const Magnitude& high,
                                    const std::vector<Magnitude>& targets) {
    const std::vector<Magnitude> parts = series_parts(s, low, high);
    const CombinationSearch search(parts);
    for (const Magnitude& target : targets) {
        SCOPED_TRACE(std::string(series_name(s)) + " target " + text(target));
        const auto want = oracle::brute_force(parts, target, 4, 10);
        // The tolerance is written as digits and exponent: 0.5 x 10^1, or 5 per cent.
        const auto got = search.find({target, 4, 10, {"5", 1}});
        // These sizes are asserted, not just expected, because the indexing below would run past
        // the end of a shorter list.
        ASSERT_EQ(got.size(), 4u);
        for (std::size_t n = 0; n < 4; ++n) {
            SCOPED_TRACE(std::to_string(n + 1) + " parts");
            ASSERT_EQ(got[n].outcome, SearchOutcome::Found);
            ASSERT_EQ(got[n].best.size(), want[n].size());
            for (std::size_t i = 0; i < want[n].size(); ++i) {
                EXPECT_EQ(describe(got[n].best[i].network), describe(want[n][i].network))
                    << "rank " << i;
                EXPECT_EQ(got[n].best[i].value, want[n][i].value);
                EXPECT_EQ(got[n].best[i].error, want[n][i].error);
            }
        }
    }
}

// Random targets with up to six significant digits across the parts' decades, the
// parts themselves, and targets beyond either end of them.
std::vector<Magnitude> targets(unsigned seed, int count, int low_exponent, int high_exponent,
                               const std::vector<Magnitude>& extra) {
    // A fixed seed repeats the same targets on each run with one standard library. The
    // distributions may map the engine's numbers differently in another library, so no test may
    // rely on a particular random target.
    std::mt19937 random(seed);
    std::vector<Magnitude> out = extra;
    for (int i = 0; i < count; ++i) {
        const int digits = std::uniform_int_distribution(1, 6)(random);
        // The first digit is never 0, so the number of digits drawn is also the number before the
        // decimal point when the digits are read as an integer.
        const int first = std::uniform_int_distribution(1, 9)(random);
        std::string d = std::to_string(first);
        for (int k = 1; k < digits; ++k)
            d += static_cast<char>('0' + std::uniform_int_distribution(0, 9)(random));
        // Subtracting the digit count makes the drawn exponent e set the decade whatever the
        // length: the target lies from 10^(e-1) up to, but not including, 10^e. For example, "472"
        // with e = 2 becomes 472 x 10^-1 = 47.2 Ω.
        out.push_back(magnitude_of_digits(
            d, std::uniform_int_distribution(low_exponent, high_exponent)(random) - digits));
    }
    return out;
}

TEST(Combinations, AgreeWithTheBruteForceOverE6InThreeDecades) {
    // Four parts from 1 Ω to 1 kΩ reach from 0.25 Ω (four of 1 Ω in parallel) to 4 kΩ (four of 1
    // kΩ in series), so 0.01 Ω and 1 MΩ test targets beyond both ends, while 0.3 Ω lies just
    // inside.
    expect_agrees_with_brute_force(
        Series::E6, m("1"), m("1k"),
        targets(6, 40, -1, 4, {m("1"), m("33"), m("1k"), m("0.01"), m("1M"), m("1234"), m("0.3")}));
}

TEST(Combinations, AgreeWithTheBruteForceOverE12InTwoDecades) {
    // 82 Ω and 100 Ω are parts themselves, 5 Ω is two of 10 Ω in parallel, and 4321 Ω lies above
    // the 4 kΩ that four of the largest part can make.
    expect_agrees_with_brute_force(Series::E12, m("10"), m("1k"),
                                   targets(12, 40, 0, 4, {m("82"), m("100"), m("5"), m("4321")}));
}

// Every result is the network it shows: its value and error recomputed from the
// network, its parts from the chosen ones and never an excluded value, its range the
// tolerance either side, the counts of parts as labelled.
TEST(Combinations, ResultsAreTheirNetworksFromTheChosenPartsOnly) {
    std::vector<Magnitude> parts = series_parts(Series::E24, m("10"), m("100k"));
    // These values are also used as targets below, where a search that still held them would put
    // them first among the single parts.
    const std::set<std::string> excluded{text(m("4k7")), text(m("1k")), text(m("12k"))};
    std::erase_if(parts, [&](const Magnitude& p) { return excluded.count(text(p)) > 0; });
    const std::set<std::string> allowed = [&] {
        std::set<std::string> s;
        for (const auto& p : parts)
            s.insert(text(p));
        return s;
    }();
    const CombinationSearch search(parts);
    for (const char* target : {"4k7", "1k", "12k", "1k234", "9.99", "250k", "3.14159"}) {
        SCOPED_TRACE(target);
        const auto results = search.find({m(target), 4, 10, {"5", 1}});
        for (const CountResults& count : results) {
            EXPECT_EQ(count.best.size(), 10u);
            for (const Combination& c : count.best) {
                EXPECT_EQ(c.parts, count.parts);
                EXPECT_EQ(part_count(c.network), c.parts);
                EXPECT_EQ(c.distinct, distinct_values(c.network));
                EXPECT_EQ(c.value, exact_value(c.network));
                EXPECT_EQ(c.error, (c.value - exact(m(target))) / exact(m(target)));
                // With 5 per cent parts, all of them low scale the network by 0.95 = 19/20, and
                // all high by 1.05 = 21/20, whatever its shape.
                EXPECT_EQ(c.low, c.value * mpq_class(19, 20));
                EXPECT_EQ(c.high, c.value * mpq_class(21, 20));
                for (const Magnitude& p : parts_of(c.network))
                    EXPECT_TRUE(allowed.count(text(p))) << text(p) << " in " << describe(c.network);
            }
        }
    }
    // With 4.7 kΩ itself left out, no single part makes 4.7 kΩ exactly; with it, one does.
    EXPECT_NE(search.find({m("4k7"), 1, 10, {}})[0].best[0].error, 0);
    const CombinationSearch all(series_parts(Series::E24, m("10"), m("100k")));
    EXPECT_EQ(all.find({m("4k7"), 1, 10, {}})[0].best[0].error, 0);
}

// Four parts of E24 over 1 Ω to 10 MΩ find networks no worse than those of fewer
// parts, ties going to fewer distinct values.
TEST(Combinations, MorePartsComeNearerAndTiesPreferFewerValues) {
    const CombinationSearch search(series_parts(Series::E24, m("1"), m("10M")));
    const auto r = search.find({m("1k234"), 4, 10, {"5", 1}});
    ASSERT_EQ(r.size(), 4u);
    // This holds for so dense a series but is no general rule: a single 10 Ω part meets a 10 Ω
    // target exactly, while two of them make only 20 Ω or 5 Ω.
    for (std::size_t n = 1; n < 4; ++n)
        EXPECT_LE(abs(r[n].best[0].error), abs(r[n - 1].best[0].error));
    // 2 kΩ as two parts: 1 kΩ + 1 kΩ (one value) comes before 1 kΩ-odd pairs and the
    // exact parallel pairs of two values.
    const auto two = search.find({m("2k"), 2, 10, {}})[1].best;
    EXPECT_EQ(two[0].error, 0);
    EXPECT_EQ(two[0].distinct, 1);
    // Checks each neighbouring pair: the size of the error may not shrink down the list, and where
    // it stays equal the number of distinct values may not drop.
    for (std::size_t i = 1; i < two.size(); ++i) {
        const int c = cmp(mpq_class(abs(two[i - 1].error)), mpq_class(abs(two[i].error)));
        EXPECT_TRUE(c < 0 || (c == 0 && two[i - 1].distinct <= two[i].distinct)) << i;
    }
}

TEST(Combinations, EdgesOfTheInput) {
    // No parts: every count searched, nothing found.
    const CombinationSearch none({});
    const auto empty = none.find({m("1k"), 4, 10, {}});
    ASSERT_EQ(empty.size(), 4u);
    for (const auto& count : empty) {
        EXPECT_EQ(count.outcome, SearchOutcome::Found);
        EXPECT_TRUE(count.best.empty());
    }
    // Targets not above zero or beyond the searchable range are no query.
    const CombinationSearch some(series_parts(Series::E12, m("1"), m("1M")));
    // Zero, then one value past each limit: 1e16 is above 1e15 and 1e-7 below 1e-6. Such a target
    // gives an empty result, unlike the empty parts list above, which still gives one entry for
    // each count.
    for (const char* target : {"0", "1e16", "1e-7"})
        EXPECT_TRUE(some.find({m(target), 4, 10, {}}).empty()) << target;
    // Parts out of range are dropped, repeats count once.
    const CombinationSearch odd({m("0"), m("1e20"), m("10"), m("10.0"), m("1e-9")});
    // Only 10 Ω survives: 0, 1e20 and 1e-9 are outside the range, and 10 and 10.0 are the same
    // value.
    EXPECT_EQ(odd.parts(), std::vector<Magnitude>{m("10")});
    const auto fours = odd.find({m("25"), 4, 10, {}});
    // Four equal parts can be joined in ten series-parallel shapes, which is just the number asked
    // for, so the list is full without cutting any off.
    EXPECT_EQ(fours[3].best.size(), 10u) << "ten four-part networks of one value";
    // One part can stand for a list of one value: 4 x 10 Ω in series for 40 Ω.
    EXPECT_EQ(odd.find({m("40"), 4, 1, {}})[3].best[0].error, 0);

    // Beyond the tables' size only one and two parts are searched.
    std::vector<Magnitude> many;
    // One distinct value more than the tables accept, 2049 in all, so the test follows
    // kMostTableParts if that changes.
    for (int i = 1; i <= static_cast<int>(kMostTableParts) + 1; ++i)
        many.push_back(magnitude_of_digits(std::to_string(i), 0));
    const CombinationSearch big(many);
    const auto r = big.find({m("1234.5"), 4, 3, {}});
    EXPECT_EQ(r[0].outcome, SearchOutcome::Found);
    EXPECT_EQ(r[1].outcome, SearchOutcome::Found);
    EXPECT_EQ(r[1].best.size(), 3u);
    EXPECT_EQ(r[2].outcome, SearchOutcome::TooManyParts);
    EXPECT_EQ(r[3].outcome, SearchOutcome::TooManyParts);
    // The refused counts leave no table behind, and the searches of one and two parts need none.
    EXPECT_EQ(big.table_bytes(), 0u);

    // The stop is requested before the search starts, so even the short counts of one and two
    // parts must report it.
    std::stop_source stop;
    stop.request_stop();
    for (const auto& count : some.find({m("1k"), 4, 10, {}}, stop.get_token()))
        EXPECT_EQ(count.outcome, SearchOutcome::Cancelled);
    DividerQuery divider;
    divider.vin = m("12");
    divider.vout = m("3.3");
    const DividerResults stopped = some.dividers(divider, stop.get_token());
    EXPECT_EQ(stopped.two_parts_outcome, SearchOutcome::Cancelled);
    EXPECT_EQ(stopped.three_or_four_outcome, SearchOutcome::Cancelled);
    EXPECT_TRUE(stopped.two_parts.empty() && stopped.three_or_four.empty());
}

TEST(Combinations, SeriesPartsWithinTheirRange) {
    const auto parts = series_parts(Series::E12, m("3.3"), m("150"));
    std::vector<std::string> shown;
    for (const auto& p : parts)
        shown.push_back(text(p));
    EXPECT_EQ(shown.front(), "3.3 Ω");
    EXPECT_EQ(shown.back(), "150 Ω");
    // That is 6 values in the first decade, 12 in the second and 3 in the third.
    EXPECT_EQ(shown.size(), 21u); // 3.3 to 8.2, 10 to 82, 100 to 150
}

TEST(Combinations, PartsListsNameEveryBadLineAndKeepTheRest) {
    const PartsList list =
        read_parts_list("4k7\n\n# drawer 2\nabc\n 10 kΩ \n0\n-5\n1e20\n2,2k\n1O0\n220 # spare\n",
                        ListFormat::Lines);
    EXPECT_EQ(list.values, (std::vector<Magnitude>{m("4k7"), m("10k"), m("2.2k"), m("220")}));
    using K = PartsListProblem::Kind;
    EXPECT_EQ(list.problems, (std::vector<PartsListProblem>{{4, "abc", K::NotAValue},
                                                            {6, "0", K::NotAboveZero},
                                                            {7, "-5", K::NotAboveZero},
                                                            {8, "1e20", K::OutOfRange},
                                                            {10, "1O0", K::NotAValue}}));

    const PartsList csv =
        read_parts_list("value;count\r\n4,7k;10\r\n\"1,000\";2\r\nx;1\r\n", ListFormat::Csv);
    EXPECT_EQ(csv.values, (std::vector<Magnitude>{m("4.7k"), m("1000")}));
    EXPECT_EQ(csv.problems, (std::vector<PartsListProblem>{{4, "x", K::NotAValue}}));
    // Without a ';' the comma separates the fields, so "470,5" is 470 with a second field of 5,
    // while the quotes keep "4,7" together. The first line contains digits and so is data, not a
    // header. An empty first field is a problem with empty text.
    const PartsList commas = read_parts_list("470,5\n\"4,7\",x\n,3\n", ListFormat::Csv);
    EXPECT_EQ(commas.values, (std::vector<Magnitude>{m("470"), m("4.7")}));
    EXPECT_EQ(commas.problems, (std::vector<PartsListProblem>{{3, "", K::NotAValue}}));
}

} // namespace
} // namespace bands

namespace bands {
namespace {

// Every divider of one part or pair a side, by brute force, ranked as the search ranks.
std::vector<std::vector<Divider>> brute_force_dividers(const std::vector<Magnitude>& parts,
                                                       const DividerQuery& q) {
    // Holds each single part and each series and parallel pair. For n parts that makes n + n(n +
    // 1) sides: the 25 parts used below give 675 sides, hence 455,625 dividers to try.
    std::vector<Network> sides;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        sides.push_back(part_network(parts[i]));
        // Starting at i takes each unordered pair once and includes a part paired with itself.
        for (std::size_t j = i; j < parts.size(); ++j) {
            sides.push_back(series_of({part_network(parts[i]), part_network(parts[j])}));
            sides.push_back(parallel_of({part_network(parts[i]), part_network(parts[j])}));
        }
    }
    // All the dividers are first ranked in doubles, because exact rationals for each of them would
    // be slow. Only the nearest candidates are then worked out exactly.
    std::vector<double> value;
    for (const Network& s : sides)
        value.push_back(exact_value(s).get_d());
    const double vin = exact(q.vin).get_d(), want = exact(q.vout).get_d();
    // Index 0 holds dividers of two parts, index 1 those of three or four. The indices of the
    // sides are kept with the error, so the networks need not be copied for each candidate.
    std::vector<std::vector<std::tuple<double, std::size_t, std::size_t>>> near(2);
    for (std::size_t a = 0; a < sides.size(); ++a) {
        for (std::size_t b = 0; b < sides.size(); ++b) {
            const double total = value[a] + value[b];
            // The bounds are loosened by 0.1 per cent here, so that rounding cannot lose a divider
            // lying right on one. The exact test further down decides.
            if ((q.total_low && total < exact(*q.total_low).get_d() * 0.999) ||
                (q.total_high && total > exact(*q.total_high).get_d() * 1.001))
                continue;
            const double err = std::abs(vin * value[b] / total - want) / want;
            const int n = part_count(sides[a]) + part_count(sides[b]);
            near[n == 2 ? 0 : 1].emplace_back(err, a, b);
        }
    }
    std::vector<std::vector<Divider>> out(2);
    const mpq_class exact_vin = exact(q.vin), exact_want = exact(q.vout);
    for (int k = 0; k < 2; ++k) {
        auto& list = near[static_cast<std::size_t>(k)];
        std::sort(list.begin(), list.end());
        // Many more than the ten results wanted, because the exact bounds may still remove some
        // candidates and the exact ranking may reorder those whose doubles are almost equal.
        std::size_t keep = std::min<std::size_t>(list.size(), 400);
        // Equal exact errors can differ slightly as doubles, and the tie rules decide their final
        // order. Cutting inside such a group could drop the one that ranks first, so the list
        // grows until the next error is more than 1e-9 above the last one kept.
        while (keep > 0 && keep < list.size() &&
               std::get<0>(list[keep]) <= std::get<0>(list[keep - 1]) + 1e-9)
            ++keep; // and whatever ties with the last
        for (std::size_t i = 0; i < keep; ++i) {
            Divider d;
            d.r1 = sides[std::get<1>(list[i])];
            d.r2 = sides[std::get<2>(list[i])];
            const mpq_class total = exact_value(d.r1) + exact_value(d.r2);
            // The same bounds without the margin, in exact arithmetic: a total equal to a bound is
            // accepted.
            if ((q.total_low && total < exact(*q.total_low)) ||
                (q.total_high && total > exact(*q.total_high)))
                continue;
            d.parts = part_count(d.r1) + part_count(d.r2);
            // Both sides are joined in a series network just to count their values together, so a
            // part value used in R1 and again in R2 counts once.
            d.distinct = distinct_values(series_of({d.r1, d.r2}));
            d.vout = exact_vin * exact_value(d.r2) / total;
            d.error = (d.vout - exact_want) / exact_want;
            out[static_cast<std::size_t>(k)].push_back(std::move(d));
        }
        auto& ranked = out[static_cast<std::size_t>(k)];
        // Uses the library's own ranks_before, so the tie rules are not stated a second time here.
        // A change to them alters the expected lists as well.
        std::sort(ranked.begin(), ranked.end(),
                  [](const Divider& x, const Divider& y) { return ranks_before(x, y); });
        if (ranked.size() > q.best)
            ranked.resize(q.best);
    }
    return out;
}

TEST(Dividers, AgreeWithTheBruteForceAndAddUp) {
    const auto parts = series_parts(Series::E12, m("10"), m("1k"));
    const CombinationSearch search(parts);
    // The tolerance {"1", 2} is 0.1 x 10^2 = 10 per cent. Two of these outputs are out of reach,
    // and the nearest dividers must still be found: the best ratio for 3 V is 2000/2005, or about
    // 2.993 V, and with at most 500 Ω in total R2 is at least 5 Ω, giving 0.24 V or more from 24
    // V.
    const DividerQuery queries[] = {
        {m("12"), m("3.3"), {}, {}, {}, 10, {"1", 2}},
        {m("5"), m("3.3"), m("100"), m("1k"), {}, 10, {"1", 2}},
        {m("1"), m("0.5"), {}, {}, m("10m"), 10, {"1", 2}}, // at most 10 mA: 100 Ω or more
        {m("24"), m("0.123"), {}, m("500"), {}, 10, {"1", 2}},
        {m("3"), m("2.9999"), {}, {}, {}, 10, {"1", 2}},
    };
    for (const DividerQuery& q : queries) {
        SCOPED_TRACE(text(q.vin) + " to " + text(q.vout));
        // The brute force does not look at max_current, so its copy of the query gets the equal
        // bound on R1 + R2: 1 V / 10 mA = 100 Ω. That number fits just the one query with a
        // current limit; another would need its own bound. The search itself receives the
        // unchanged query.
        DividerQuery bounded = q;
        if (q.max_current)
            bounded.total_low = m("100");
        const auto want = brute_force_dividers(parts, bounded);
        const DividerResults got = search.dividers(q);
        ASSERT_EQ(got.two_parts_outcome, SearchOutcome::Found);
        ASSERT_EQ(got.three_or_four_outcome, SearchOutcome::Found);
        // In the same order as the brute force's two lists.
        const std::vector<Divider>* lists[] = {&got.two_parts, &got.three_or_four};
        for (std::size_t k = 0; k < 2; ++k) {
            const std::vector<Divider>& list = *lists[k];
            ASSERT_EQ(list.size(), want[k].size()) << k;
            for (std::size_t i = 0; i < list.size(); ++i) {
                const Divider& d = list[i];
                EXPECT_EQ(describe(d.r1) + " / " + describe(d.r2),
                          describe(want[k][i].r1) + " / " + describe(want[k][i].r2))
                    << "rank " << i;
                EXPECT_EQ(d.error, want[k][i].error);
                // What is reported is the circuit's: the current through both sides, the
                // power of the parts adding up to what the source gives, the worst case
                // around the output.
                const mpq_class r1 = exact_value(d.r1), r2 = exact_value(d.r2);
                EXPECT_EQ(d.current, exact(q.vin) / (r1 + r2));
                EXPECT_EQ(d.vout, d.current * r2);
                mpq_class power = 0;
                for (const auto& p : d.r1_power)
                    power += p;
                for (const auto& p : d.r2_power)
                    power += p;
                // Exact equality is possible because all the quantities are rationals. It fails if
                // a part is left out, counted twice or given the wrong share of voltage or
                // current.
                EXPECT_EQ(power, exact(q.vin) * d.current);
                EXPECT_EQ(d.r1_power.size(), parts_of(d.r1).size());
                // Strict, because each query has a tolerance above zero.
                EXPECT_LT(d.vout_low, d.vout);
                EXPECT_GT(d.vout_high, d.vout);
            }
        }
    }
    // A 1 kΩ / 1 kΩ divider with 1 % parts: 0.5 V of 1 V, worst 0.495 to 0.505.
    const auto half = search.dividers({m("1"), m("0.5"), m("2k"), m("2k"), {}, 1, {"1", 1}});
    // With no part above 1 kΩ, a total of exactly 2 kΩ leaves 1 kΩ on each side as the single
    // choice of two parts.
    ASSERT_EQ(half.two_parts.size(), 1u);
    // The lowest output has R1 high and R2 low: 990 / (1010 + 990) = 0.495. The opposite case
    // gives 1010 / 2000 = 0.505.
    EXPECT_EQ(half.two_parts[0].vout_low, mpq_class(99, 200));
    EXPECT_EQ(half.two_parts[0].vout_high, mpq_class(101, 200));
    // The current is 1 V / 2 kΩ = 0.5 mA, and its square times 1 kΩ is 0.25 mW.
    EXPECT_EQ(half.two_parts[0].r1_power[0], mpq_class(1, 4000));
    // No room: Vout not below Vin, bounds the wrong way round.
    EXPECT_TRUE(search.dividers({m("5"), m("5"), {}, {}, {}, 10, {}}).two_parts.empty());
    EXPECT_TRUE(search.dividers({m("5"), m("1"), m("2k"), m("1k"), {}, 10, {}}).two_parts.empty());
}

} // namespace
} // namespace bands
