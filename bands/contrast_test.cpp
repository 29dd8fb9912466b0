#include "bands/contrast.h"

#include <gtest/gtest.h>

namespace bands {
namespace {

constexpr Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255};
constexpr Rgb kLightGrey{239, 239, 239}, kNearBlack{53, 53, 53};

TEST(Contrast, RatiosOfKnownPairs) {
    EXPECT_NEAR(contrast_ratio(kBlack, kWhite), 21.0, 1e-9);
    EXPECT_NEAR(contrast_ratio(kWhite, kBlack), 21.0, 1e-9);
    EXPECT_NEAR(contrast_ratio(kLightGrey, kLightGrey), 1.0, 1e-9);
    // Published values: blue on white 8.59, red on white 4.00, #767676 on white 4.54.
    EXPECT_NEAR(contrast_ratio({0, 0, 255}, kWhite), 8.59, 0.005);
    EXPECT_NEAR(contrast_ratio({255, 0, 0}, kWhite), 4.00, 0.005);
    EXPECT_NEAR(contrast_ratio({118, 118, 118}, kWhite), 4.54, 0.005);
}

TEST(Contrast, TextColourOnAFillIsBlackOrWhite) {
    const struct {
        Rgb fill, text;
    } cases[] = {
        {{230, 232, 250}, kBlack}, // silver
        {{181, 166, 66}, kBlack},  // gold
        {{255, 192, 128}, kBlack}, // the mode box
        {{0, 0, 255}, kWhite},     {kNearBlack, kWhite},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text_colour_on(c.fill), c.text) << int(c.fill.r) << "," << int(c.fill.g);
}

// A colour that reads is kept; one that does not keeps its hue and moves only
// as far as the ratio needs, lighter on dark backgrounds, darker on light ones.
TEST(Contrast, ReadableColoursKeepTheirHue) {
    EXPECT_EQ(readable_on({0, 0, 255}, kLightGrey), (Rgb{0, 0, 255}));
    EXPECT_EQ(readable_on(kBlack, kLightGrey), kBlack);

    const struct {
        Rgb wanted, background;
        bool lighter;
    } cases[] = {
        {{0, 0, 255}, kNearBlack, true},   // blue text on a dark scheme
        {{0, 0, 255}, {30, 30, 30}, true}, //
        {{255, 0, 0}, kLightGrey, false},  // red on a light scheme
        {{255, 0, 0}, kNearBlack, true},   //
        {kBlack, kNearBlack, true},        // black on a dark scheme turns grey
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.wanted.r) << "," << int(c.wanted.g) << ","
                                        << int(c.wanted.b) << " on " << int(c.background.r));
        const Rgb got = readable_on(c.wanted, c.background);
        const double ratio = contrast_ratio(got, c.background);
        EXPECT_GE(ratio, kChosenTextContrast);
        EXPECT_LT(ratio, kChosenTextContrast + 0.25) << "changed more than needed";
        const double before = relative_luminance(c.wanted), after = relative_luminance(got);
        EXPECT_EQ(after > before, c.lighter);
        // The same hue: the strongest channel stays the strongest, equal ones equal.
        if (c.wanted.b == 255 && c.wanted.r == 0) {
            EXPECT_TRUE(got.b > got.r && got.r == got.g);
        } else if (c.wanted.r == 255 && c.wanted.g == 0) {
            EXPECT_TRUE(got.r > got.g && got.g == got.b);
        } else {
            EXPECT_TRUE(got.r == got.g && got.g == got.b);
        }
    }
}

} // namespace
} // namespace bands
