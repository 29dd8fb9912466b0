#include "bands/combinations.h"
#include "testing/network_oracle.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>

namespace bands {
namespace {

Magnitude m(std::string_view entry) {
    return magnitude_of(read_entry(entry));
}

std::string text(const Magnitude& v) {
    return ohms_text(v);
}

std::string describe(const Network& n) {
    if (n.kind == Network::Kind::Part)
        return text(n.part);
    std::string out = "(";
    for (const Network& c : n.children) {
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
        const auto got = search.find({target, 4, 10, {"5", 1}});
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
    std::mt19937 random(seed);
    std::vector<Magnitude> out = extra;
    for (int i = 0; i < count; ++i) {
        const int digits = std::uniform_int_distribution(1, 6)(random);
        const int first = std::uniform_int_distribution(1, 9)(random);
        std::string d = std::to_string(first);
        for (int k = 1; k < digits; ++k)
            d += static_cast<char>('0' + std::uniform_int_distribution(0, 9)(random));
        out.push_back(magnitude_of_digits(
            d, std::uniform_int_distribution(low_exponent, high_exponent)(random) - digits));
    }
    return out;
}

TEST(Combinations, AgreeWithTheBruteForceOverE6InThreeDecades) {
    expect_agrees_with_brute_force(
        Series::E6, m("1"), m("1k"),
        targets(6, 40, -1, 4, {m("1"), m("33"), m("1k"), m("0.01"), m("1M"), m("1234"), m("0.3")}));
}

TEST(Combinations, AgreeWithTheBruteForceOverE12InTwoDecades) {
    expect_agrees_with_brute_force(Series::E12, m("10"), m("1k"),
                                   targets(12, 40, 0, 4, {m("82"), m("100"), m("5"), m("4321")}));
}

// Every result is the network it shows: its value and error recomputed from the
// network, its parts from the chosen ones and never an excluded value, its range the
// tolerance either side, the counts of parts as labelled.
TEST(Combinations, ResultsAreTheirNetworksFromTheChosenPartsOnly) {
    std::vector<Magnitude> parts = series_parts(Series::E24, m("10"), m("100k"));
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
    for (std::size_t n = 1; n < 4; ++n)
        EXPECT_LE(abs(r[n].best[0].error), abs(r[n - 1].best[0].error));
    // 2 kΩ as two parts: 1 kΩ + 1 kΩ (one value) comes before 1 kΩ-odd pairs and the
    // exact parallel pairs of two values.
    const auto two = search.find({m("2k"), 2, 10, {}})[1].best;
    EXPECT_EQ(two[0].error, 0);
    EXPECT_EQ(two[0].distinct, 1);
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
    for (const char* target : {"0", "1e16", "1e-7"})
        EXPECT_TRUE(some.find({m(target), 4, 10, {}}).empty()) << target;
    // Parts out of range are dropped, repeats count once.
    const CombinationSearch odd({m("0"), m("1e20"), m("10"), m("10.0"), m("1e-9")});
    EXPECT_EQ(odd.parts(), std::vector<Magnitude>{m("10")});
    const auto fours = odd.find({m("25"), 4, 10, {}});
    EXPECT_EQ(fours[3].best.size(), 10u) << "ten four-part networks of one value";
    // One part can stand for a list of one value: 4 x 10 Ω in series for 40 Ω.
    EXPECT_EQ(odd.find({m("40"), 4, 1, {}})[3].best[0].error, 0);

    // Beyond the tables' size only one and two parts are searched.
    std::vector<Magnitude> many;
    for (int i = 1; i <= static_cast<int>(kMostTableParts) + 1; ++i)
        many.push_back(magnitude_of_digits(std::to_string(i), 0));
    const CombinationSearch big(many);
    const auto r = big.find({m("1234.5"), 4, 3, {}});
    EXPECT_EQ(r[0].outcome, SearchOutcome::Found);
    EXPECT_EQ(r[1].outcome, SearchOutcome::Found);
    EXPECT_EQ(r[1].best.size(), 3u);
    EXPECT_EQ(r[2].outcome, SearchOutcome::TooManyParts);
    EXPECT_EQ(r[3].outcome, SearchOutcome::TooManyParts);
    EXPECT_EQ(big.table_bytes(), 0u);

    std::stop_source stop;
    stop.request_stop();
    for (const auto& count : some.find({m("1k"), 4, 10, {}}, stop.get_token()))
        EXPECT_EQ(count.outcome, SearchOutcome::Cancelled);
}

TEST(Combinations, SeriesPartsWithinTheirRange) {
    const auto parts = series_parts(Series::E12, m("3.3"), m("150"));
    std::vector<std::string> shown;
    for (const auto& p : parts)
        shown.push_back(text(p));
    EXPECT_EQ(shown.front(), "3.3 Ω");
    EXPECT_EQ(shown.back(), "150 Ω");
    EXPECT_EQ(shown.size(), 21u); // 3.3 to 8.2, 10 to 82, 100 to 150
}

TEST(Combinations, PartsListsNameEveryBadLineAndKeepTheRest) {
    const PartsList list =
        read_parts_list("4k7\n\n# drawer 2\nabc\n 10 kΩ \n0\n-5\n1e20\n2,2k\n", ListFormat::Lines);
    EXPECT_EQ(list.values, (std::vector<Magnitude>{m("4k7"), m("10k"), m("2.2k")}));
    using K = PartsListProblem::Kind;
    EXPECT_EQ(list.problems, (std::vector<PartsListProblem>{{4, "abc", K::NotAValue},
                                                            {6, "0", K::NotAboveZero},
                                                            {7, "-5", K::NotAboveZero},
                                                            {8, "1e20", K::OutOfRange}}));

    const PartsList csv =
        read_parts_list("value;count\r\n4,7k;10\r\n\"1,000\";2\r\nx;1\r\n", ListFormat::Csv);
    EXPECT_EQ(csv.values, (std::vector<Magnitude>{m("4.7k"), m("1000")}));
    EXPECT_EQ(csv.problems, (std::vector<PartsListProblem>{{4, "x", K::NotAValue}}));
    const PartsList commas = read_parts_list("470,5\n\"4,7\",x\n,3\n", ListFormat::Csv);
    EXPECT_EQ(commas.values, (std::vector<Magnitude>{m("470"), m("4.7")}));
    EXPECT_EQ(commas.problems, (std::vector<PartsListProblem>{{3, "", K::NotAValue}}));
}

} // namespace
} // namespace bands
