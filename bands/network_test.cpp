#include "bands/entry.h"
#include "bands/network.h"

#include <gtest/gtest.h>

namespace bands {
namespace {

Magnitude m(std::string_view entry) {
    return read_entry(entry).magnitude;
}
Network p(std::string_view entry) {
    return part_network(m(entry));
}

// The same circuit written in different orders and nestings is one network; a
// different circuit of the same parts is not.
TEST(Network, CanonicalFormIsTheSameForTheSameCircuitOnly) {
    const Network a = series_of({parallel_of({p("22k"), p("10k")}), p("4k7")});
    const Network b = series_of({p("4k7"), parallel_of({p("10k"), p("22k")})});
    EXPECT_EQ(a, b);
    // Parts first, ascending, then the joined children.
    ASSERT_EQ(a.children.size(), 2u);
    EXPECT_EQ(a.children[0], p("4k7"));
    EXPECT_EQ(a.children[1].children[0], p("10k"));

    // (a + b) + c flattens to a + b + c.
    const Network nested = series_of({series_of({p("3"), p("1")}), p("2")});
    EXPECT_EQ(nested, series_of({p("1"), p("2"), p("3")}));
    EXPECT_EQ(nested.children.size(), 3u);

    EXPECT_NE(a, parallel_of({p("4k7"), series_of({p("10k"), p("22k")})}));
    EXPECT_TRUE(canonical_order(a, parallel_of({p("4k7"), p("10k"), p("22k")})) != 0);
}

TEST(Network, ExactValuesAndCounts) {
    // 1.2 kΩ + (68 Ω ∥ 82 Ω) = 1200 + 5576/150 = 92788/75
    const Network n = series_of({p("1k2"), parallel_of({p("68"), p("82")})});
    EXPECT_EQ(exact_value(n), mpq_class(92788, 75));
    EXPECT_EQ(part_count(n), 3);
    EXPECT_EQ(distinct_values(n), 3);
    EXPECT_EQ(distinct_values(parallel_of({p("1k"), p("1k"), series_of({p("1k"), p("2k")})})), 2);
    // Decimals below one ohm and far above stay exact.
    EXPECT_EQ(exact_value(series_of({p("0.47"), p("1G")})), mpq_class(100000000047, 100));
    EXPECT_EQ(exact_value(parallel_of({p("1"), p("1"), p("1")})), mpq_class(1, 3));
}

TEST(Network, RoundingToSignificantDigits) {
    struct Case {
        mpq_class value;
        int digits;
        bool negative;
        Magnitude want;
    } const cases[] = {
        {mpq_class(92788, 75), 9, false, {"123717333", 4}}, // 1237.17333…
        {mpq_class(2, 3), 3, false, {"667", 0}},            // 0.667, half up
        {mpq_class(-1, 8), 2, true, {"13", 0}},             // −0.125: away from zero
        {mpq_class(9995, 10), 3, false, {"1", 4}},          // 999.5 carries into 1000
        {mpq_class(1000), 5, false, {"1", 4}},              // exactly a power of ten
        {mpq_class(1, 1000), 1, false, {"1", -2}},
        {mpq_class(0), 4, false, {}},
    };
    for (const Case& c : cases) {
        const RoundedDecimal r = round_significant(c.value, c.digits);
        EXPECT_EQ(r.negative, c.negative) << c.value;
        EXPECT_EQ(r.magnitude, c.want) << c.value;
    }
}

} // namespace
} // namespace bands
