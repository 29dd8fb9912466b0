/*
 * Checks the series code on exact decimals written as text, which read_entry turns into magnitudes
 * before they reach the functions under test. The tables are compared with a geometric formula and
 * with one another, so a wrong entry is caught by a source other than the table itself. Membership
 * and percentages are compared case by case, while the neighbour cases run search, percentage and
 * formatting as one chain and compare the final text. The tests share no state and do not depend
 * on their order.
 */
#include "bands/entry.h"
#include "bands/series.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace bands {
namespace {

// Text keeps values that a double cannot hold, such as 1e400 or a decimal of some thirty digits,
// exact on their way into the tests.
Magnitude m(std::string_view entry) {
    return read_entry(entry).magnitude;
}

// Each table against 10^(i/n) rounded to its digits, apart from the entries IEC 60063
// sets otherwise: E24's 2.7 to 4.7 and 8.2 (E12, E6 and E3 take theirs from E24), and
// E192's 9.20. The tables of fewer values are every second entry of the next.
TEST(Series, TablesFollowTheGeometricRuleWithTheStandardsExceptions) {
    // Keys are positions in E24, counted from 0. At 10 the rule gives 10 x 10^(10/24) = 26.1, so
    // 26, where the table holds 27; at 22 it gives 82.5, so 83, against 82.
    const std::map<int, int> e24_exceptions{{10, 27}, {11, 30}, {12, 33}, {13, 36},
                                            {14, 39}, {15, 43}, {16, 47}, {22, 82}};
    // Position 185 is odd, while E96 and E48 hold only even positions of E192, so the lookup below
    // never meets it for them.
    const std::map<int, int> e192_exceptions{{185, 920}};
    for (Series s : {Series::E24, Series::E192, Series::E96, Series::E48}) {
        SCOPED_TRACE(std::string(series_name(s)));
        const auto table = series_table(s);
        const int n = static_cast<int>(table.size());
        const bool two_digits = series_digits(s) == 2;
        for (int i = 0; i < n; ++i) {
            // E192's exception sits in E96 and E48 at their own positions (none there).
            const auto& exceptions = two_digits ? e24_exceptions : e192_exceptions;
            // Scales a position to E192's numbering: entry 3 of E48 is looked up as 3 x (192 / 48)
            // = 12.
            const auto special = exceptions.find(two_digits ? i : i * (192 / n));
            // The factor 1.0 keeps i / n from being an integer division, which would give 0 for
            // each i here. For E24 and i = 1 the result is 10 x 10^(1/24) = 11.007, rounded to 11.
            const int want = special != exceptions.end()
                                 ? special->second
                                 : static_cast<int>(std::lround((two_digits ? 10 : 100) *
                                                                std::pow(10.0, 1.0 * i / n)));
            EXPECT_EQ(table[static_cast<std::size_t>(i)], want) << "entry " << i;
        }
    }
    // E24 and E48 are not paired: 12 in E24 has no 120 in E48, which goes from 115 to 121.
    const std::pair<Series, Series> halves[] = {{Series::E3, Series::E6},
                                                {Series::E6, Series::E12},
                                                {Series::E12, Series::E24},
                                                {Series::E48, Series::E96},
                                                {Series::E96, Series::E192}};
    for (auto [fewer, more] : halves) {
        SCOPED_TRACE(std::string(series_name(fewer)));
        const auto a = series_table(fewer);
        const auto b = series_table(more);
        // Stops here on a mismatch, because the loop reads b[2 * i] without a bounds check.
        ASSERT_EQ(a.size() * 2, b.size());
        for (std::size_t i = 0; i < a.size(); ++i)
            EXPECT_EQ(a[i], b[2 * i]);
    }
    // Together with the doubling above, 3 entries here fix 6, 12 and 24 for the next three tables.
    EXPECT_EQ(series_table(Series::E3).size(), 3u);
    EXPECT_EQ(series_table(Series::E192).back(), 988);
}

// A value can skip a series between two that hold it: 4.7k is in E24 and, as 470, in E192, but E96
// goes from 464 to 475.
TEST(Series, MembershipByTheSignificantDigits) {
    using S = Series;
    // The set is complete: a series left out of it must answer false.
    struct Case {
        const char* entry;
        std::set<Series> in;
    } const cases[] = {
        {"4.7k", {S::E3, S::E6, S::E12, S::E24, S::E192}},
        {"4.70k", {S::E3, S::E6, S::E12, S::E24, S::E192}},
        {"4700.000", {S::E3, S::E6, S::E12, S::E24, S::E192}},
        {"0.47", {S::E3, S::E6, S::E12, S::E24, S::E192}},
        {"4.75k", {S::E96, S::E192}},
        {"4.87k", {S::E48, S::E96, S::E192}},
        {"4.8k", {}},
        {"4.71k", {}},
        {"4.7001k", {}},
        {"9.2", {S::E192}},
        {"9.19", {}},
        {"9.1", {S::E24}},
        {"1", {S::E3, S::E6, S::E12, S::E24, S::E48, S::E96, S::E192}},
        {"1e400", {S::E3, S::E6, S::E12, S::E24, S::E48, S::E96, S::E192}},
        {"2.2e-400", {S::E3, S::E6, S::E12, S::E24}}, // E192 has 2.18, 2.21
        {"9.88", {S::E192}},
        {"0", {}},
    };
    for (const Case& c : cases) {
        for (Series s : kAllSeries) {
            SCOPED_TRACE(std::string(c.entry) + " in " + std::string(series_name(s)));
            EXPECT_EQ(is_member(m(c.entry), s), c.in.contains(s));
        }
    }
}

// For 9.5 in E24 the greatest smaller entry is 91, giving 9.1 and -0.4 / 9.5 = -4.2 %. No entry
// exceeds 95, so the search moves on to 10 in the next decade, +0.5 / 9.5 = +5.3 %.
TEST(Series, NearestOnEitherSideCrossingDecades) {
    struct Case {
        Series series;
        const char* entry;
        const char* below;
        const char* above;
    } const cases[] = {
        {Series::E24, "4.8k", "4.7 kΩ (−2.1 %)", "5.1 kΩ (+6.3 %)"},
        {Series::E24, "4.7k", "4.3 kΩ (−8.5 %)", "5.1 kΩ (+8.5 %)"},
        {Series::E24, "1", "0.91 Ω (−9.0 %)", "1.1 Ω (+10.0 %)"},
        {Series::E24, "9.1", "8.2 Ω (−9.9 %)", "10 Ω (+9.9 %)"},
        {Series::E24, "9.5", "9.1 Ω (−4.2 %)", "10 Ω (+5.3 %)"},
        {Series::E24, "0.95", "0.91 Ω (−4.2 %)", "1 Ω (+5.3 %)"},
        {Series::E96, "9.76", "9.53 Ω (−2.4 %)", "10 Ω (+2.5 %)"},
        {Series::E96, "10", "9.76 Ω (−2.4 %)", "10.2 Ω (+2.0 %)"},
        {Series::E96, "4.87k", "4.75 kΩ (−2.5 %)", "4.99 kΩ (+2.5 %)"},
        {Series::E192, "9.19", "9.09 Ω (−1.1 %)", "9.2 Ω (+0.1 %)"},
        {Series::E192, "9.88", "9.76 Ω (−1.2 %)", "10 Ω (+1.2 %)"},
        {Series::E3, "1", "0.47 Ω (−53.0 %)", "2.2 Ω (+120.0 %)"},
        {Series::E3, "9.9M", "4.7 MΩ (−52.5 %)", "10 MΩ (+1.0 %)"},
        // Next to a member: the difference rounds to zero, its side shows.
        {Series::E24, "4.70001k", "4.7 kΩ (−0.0 %)", "5.1 kΩ (+8.5 %)"},
        {Series::E24, "1e400", "9.1E+399 Ω (−9.0 %)", "1.1E+400 Ω (+10.0 %)"},
        {Series::E24, "1e-400", "9.1E-401 Ω (−9.0 %)", "1.1E-400 Ω (+10.0 %)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " in " + std::string(series_name(c.series)));
        const Magnitude v = m(c.entry);
        const auto below = nearest_below(v, c.series);
        const auto above = nearest_above(v, c.series);
        // Both are dereferenced below, so an absent neighbour must end the test here.
        ASSERT_TRUE(below && above);
        // The value, not the member, is the base of the percentage. The printed sign comes from
        // the side and not from the number, which is how 4.70001k gets −0.0.
        EXPECT_EQ(nearest_text(nearest_member(v, *below)), c.below);
        EXPECT_EQ(nearest_text(nearest_member(v, *above)), c.above);
    }
    EXPECT_FALSE(nearest_below(Magnitude{}, Series::E24));
    EXPECT_FALSE(nearest_above(Magnitude{}, Series::E24));
}

// From 3 to 3.0015 is exactly half a tenth, a tie that goes up to 1. A far decimal added to the 3
// brings the ratio just under the tie and the result to 0; as doubles the two starting values
// would be the same.
TEST(Series, PercentRoundsHalvesAwayFromZero) {
    struct Case {
        const char* from;
        const char* to;
        long long tenths;
    } const cases[] = {
        {"4.8", "5.1", 63},  // +6.25 %
        {"4.8", "4.7", -21}, // -2.083 %
        {"4", "4.01", 3},    // +0.25 %
        {"4", "3.99", -3},   // -0.25 %
        {"8", "7.99", -1},   // -0.125 %
        {"8", "8.01", 1},    // +0.125 %
        {"4.7", "4.7", 0},
        {"1", "2.2", 1200},
        {"3", "3.0015", 1},                               // +0.05 % exactly
        {"3.00000000000000000000000000001", "3.0015", 0}, // +0.04999...
        {"2.9999999999999999999999999999", "3.0015", 1},  // +0.05000...1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        EXPECT_EQ(percent_tenths(m(c.from), m(c.to)), c.tenths);
    }
}

} // namespace
} // namespace bands
