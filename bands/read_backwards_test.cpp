#include "bands/palette.h"
#include "bands/read_backwards.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace bands {
namespace {

enum : int { Bk, Br, Rd, Or, Ye, Gn, Bl, Vi, Gy, Wh, Au, Ag, None = kNoBand };

// The words of each reading are texts/'s (result_texts_test holds them).
TEST(ReadBackwards, TheSameBandsFromTheOtherEnd) {
    const BackwardsReading r = read_backwards({{Br, Bk, Bk}, Rd, Br, {}});
    EXPECT_EQ(r.bands, (std::vector<int>{Br, Rd, Bk, Bk, Br}));
    ASSERT_TRUE(r.code);
    EXPECT_EQ(r.code->digits, (std::vector<int>{Br, Rd, Bk}));
    EXPECT_EQ(r.code->multiplier, Bk);
    EXPECT_EQ(r.code->tolerance, Br);
    EXPECT_EQ(r.value, magnitude_of_digits("120", 0));
    EXPECT_FALSE(r.problem);
    // The temperature-coefficient band takes no part.
    EXPECT_EQ(read_backwards({{Br, Bk, Bk}, Rd, Br, Rd}).bands, r.bands);

    // 4.87 kΩ ±1 %: 117 x 10^8, in E192 but not E24.
    const ColourCode code{{Ye, Gy, Vi}, Br, Br, {}};
    EXPECT_FALSE(read_backwards(code, Series::E24).in_series);
    const SeriesReading in = read_backwards(code, Series::E192);
    EXPECT_TRUE(in.in_series);
    EXPECT_EQ(in.series, Series::E192);
    EXPECT_EQ(in.reading.value, magnitude_of_digits("117", 8));
}

TEST(ReadBackwards, BandsWithNoMeaningInTheirNewPlace) {
    struct Case {
        ColourCode code;
        MisplacedBand problem;
    } const cases[] = {
        {{{Ye, Vi}, Rd, Au, {}}, {0, Au, BandRole::Digit}},
        {{{Ye, Vi, Bk}, Br, Ag, {}}, {0, Ag, BandRole::Digit}},
        {{{Ye, Vi}, Rd, None, {}}, {0, None, BandRole::Digit}},
        // No tolerance given: no band at that end either.
        {{{Ye, Vi}, Rd, std::nullopt, {}}, {0, None, BandRole::Digit}},
        // The multiplier becomes a digit: gold, silver cannot.
        {{{Ye, Vi}, Au, Br, {}}, {1, Au, BandRole::Digit}},
        // The first digit becomes the tolerance: black and white are none.
        {{{Bk, Ye}, Rd, Rd, {}}, {3, Bk, BandRole::Tolerance}},
        {{{Wh, Wh, Wh}, Wh, Br, {}}, {4, Wh, BandRole::Tolerance}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.code.digits));
        const SeriesReading r = read_backwards(c.code, Series::E24);
        EXPECT_FALSE(r.reading.code);
        EXPECT_EQ(r.reading.problem, c.problem);
        EXPECT_FALSE(r.in_series);
    }
}

} // namespace
} // namespace bands
