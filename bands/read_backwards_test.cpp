#include "bands/palette.h"
#include "bands/read_backwards.h"

#include <gtest/gtest.h>
#include <string>

namespace bands {
namespace {

enum : int { Bk, Br, Rd, Or, Ye, Gn, Bl, Vi, Gy, Wh, Au, Ag, None = kNoBand };

TEST(ReadBackwards, TheSameBandsFromTheOtherEnd) {
    struct Case {
        ColourCode code;
        Series series;
        const char* text;
    } const cases[] = {
        // 10 kΩ ±1 % on five bands and on four.
        {{{Br, Bk, Bk}, Rd, Br, {}}, Series::E24, "brown, red, black, black, brown: 120 Ω, in E24"},
        {{{Br, Bk}, Or, Br, {}}, Series::E24, "brown, orange, black, brown: 13 Ω, in E24"},
        {{{Br, Bk}, Or, Br, {}}, Series::E3, "brown, orange, black, brown: 13 Ω, not in E3"},
        // 4.87 kΩ ±1 %: 117 x 10^8 is three digits, in E192 but not E24.
        {{{Ye, Gy, Vi}, Br, Br, {}},
         Series::E24,
         "brown, brown, violet, grey, yellow: 11.7 GΩ, not in E24"},
        {{{Ye, Gy, Vi}, Br, Br, {}},
         Series::E192,
         "brown, brown, violet, grey, yellow: 11.7 GΩ, in E192"},
        // A grey (0.01 %) tolerance band leads: 82 x 10^7, yellow now a 0.02 % tolerance.
        {{{Ye, Vi}, Rd, Gy, {}}, Series::E24, "grey, red, violet, yellow: 820 MΩ, in E24"},
        // The temperature-coefficient band takes no part.
        {{{Br, Bk, Bk}, Rd, Br, Rd}, Series::E24, "brown, red, black, black, brown: 120 Ω, in E24"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(backwards_text(c.code, c.series), c.text);
    }
    const BackwardsReading r = read_backwards({{Br, Bk, Bk}, Rd, Br, {}});
    ASSERT_TRUE(r.code);
    EXPECT_EQ(r.code->digits, (std::vector<int>{Br, Rd, Bk}));
    EXPECT_EQ(r.code->multiplier, Bk);
    EXPECT_EQ(r.code->tolerance, Br);
    EXPECT_EQ(r.value, magnitude_of_digits("120", 0));
}

TEST(ReadBackwards, BandsWithNoMeaningInTheirNewPlace) {
    struct Case {
        ColourCode code;
        const char* text;
    } const cases[] = {
        {{{Ye, Vi}, Rd, Au, {}},
         "gold, red, violet, yellow: cannot be read backwards (gold as a digit)"},
        {{{Ye, Vi, Bk}, Br, Ag, {}},
         "silver, brown, black, violet, yellow: cannot be read backwards (silver as a digit)"},
        {{{Ye, Vi}, Rd, None, {}},
         "no band, red, violet, yellow: cannot be read backwards (no band as a digit)"},
        // No tolerance given: no band at that end either.
        {{{Ye, Vi}, Rd, std::nullopt, {}},
         "no band, red, violet, yellow: cannot be read backwards (no band as a digit)"},
        // The multiplier becomes a digit: gold, silver cannot.
        {{{Ye, Vi}, Au, Br, {}},
         "brown, gold, violet, yellow: cannot be read backwards (gold as a digit)"},
        // The first digit becomes the tolerance: black and white are none.
        {{{Bk, Ye}, Rd, Rd, {}},
         "red, red, yellow, black: cannot be read backwards (black as a tolerance)"},
        {{{Wh, Wh, Wh}, Wh, Br, {}},
         "brown, white, white, white, white: cannot be read backwards (white as a tolerance)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(backwards_text(c.code, Series::E24), c.text);
        EXPECT_FALSE(read_backwards(c.code).code);
    }
}

TEST(ReadBackwards, BandNames) {
    EXPECT_EQ(band_name(Bk), "black");
    EXPECT_EQ(band_name(Gy), "grey");
    EXPECT_EQ(band_name(Au), "gold");
    EXPECT_EQ(band_name(Ag), "silver");
    EXPECT_EQ(band_name(kNoBand), "no band");
    EXPECT_EQ(band_name(-1), "no band");
}

} // namespace
} // namespace bands
