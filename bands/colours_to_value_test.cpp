/*
 * Checks the resistance and both texts that come from picked colours. One table runs from nothing
 * picked to 999 Giga, through picks_of and a single call for each case; a second test changes the
 * digit count on the same picks to show that a digit left out is kept and can count again.
 */
#include "bands/colours_to_value.h"
#include "bands/testing/abbreviated_words.h"

#include <gtest/gtest.h>
#include <string>

namespace bands {
namespace {

struct Case {
    std::string name;
    bool five_band;
    int digit1, digit2, digit3;
    // Empty means not picked yet, which differs from index 0: that is black, a factor of 1.
    std::optional<int> multiplier; // palette index
    double resistance;
    std::string full, abbreviated;
};

ColourPicks picks_of(const Case& c) {
    ColourPicks picks;
    picks.digit_count = c.five_band ? 3 : 2;
    // All three digits are stored even for four bands, so that the case with a 9 in third place
    // shows it is ignored.
    picks.digits = {c.digit1, c.digit2, c.digit3};
    if (c.multiplier)
        picks.multiplier = multiplier_of(*c.multiplier);
    return picks;
}

TEST(ColoursToValue, ResistanceAndItsTexts) {
    const Case cases[] = {
        {"nothing picked", false, 0, 0, 0, std::nullopt, 0, "0.0", "0.0"},
        {"digits but no multiplier", false, 4, 7, 0, std::nullopt, 0, "0.0", "0.0"},
        {"brown black red", false, 1, 0, 0, 2, 1000, "1,000.0", "1 Kilo"},
        {"yellow violet orange", false, 4, 7, 0, 3, 47000, "47,000.0", "47 Kilo"},
        {"yellow violet gold", false, 4, 7, 0, kGold, 47 * 0.1, "4.7", "4.7"},
        {"brown black silver", false, 1, 0, 0, kSilver, 10 * 0.01, "0.1", "0.1"},
        {"black black black", false, 0, 0, 0, 0, 0, "0.0", "0.0"},
        {"leading black vanishes", false, 0, 7, 0, 0, 7, "7.0", "7.0"},
        {"black violet silver", false, 0, 7, 0, kSilver, 0.07, "0.07", "0.07"},
        {"yellow violet black", false, 4, 7, 0, 0, 47, "47.0", "47.0"},
        {"below a thousand", false, 9, 9, 0, 1, 990, "990.0", "990.0"},
        {"white white white", false, 9, 9, 0, 9, 99e9, "99,000,000,000.0", "99 Giga"},
        {"white x4 five-band", true, 9, 9, 9, 9, 999e9, "999,000,000,000.0", "999 Giga"},
        {"five-band 1 0 0 brown", true, 1, 0, 0, 1, 1000, "1,000.0", "1 Kilo"},
        {"five-band 4 7 5 orange", true, 4, 7, 5, 3, 475000, "475,000.0", "475 Kilo"},
        {"five-band 0 0 5 silver", true, 0, 0, 5, kSilver, 0.05, "0.05", "0.05"},
        {"five-band 2 2 0 green", true, 2, 2, 0, 5, 22e6, "22,000,000.0", "22 Mega"},
        {"five-band 4 7 0 gold", true, 4, 7, 0, kGold, 47, "47.0", "47.0"},
        {"one mega", false, 1, 0, 0, 5, 1e6, "1,000,000.0", "1 Mega"},
        {"one giga", false, 1, 0, 0, 8, 1e9, "1,000,000,000.0", "1 Giga"},
        {"4.7 mega", false, 4, 7, 0, 5, 4.7e6, "4,700,000.0", "4.7 Mega"},
        {"third digit ignored in four-band", false, 4, 7, 9, 1, 470, "470.0", "470.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ColourValue value = colours_to_value(picks_of(c));
        // Doubles are compared exactly. The gold and silver cases therefore repeat the product,
        // such as 47 * 0.1, which need not be the same double as the literal 4.7.
        EXPECT_EQ(value.resistance, c.resistance);
        EXPECT_EQ(value.full_text, c.full);
        EXPECT_EQ(testing_words::prefixed(value.abbreviated), c.abbreviated);
    }
}

TEST(ColoursToValue, ThirdDigitCountsOnlyInFiveBandMode) {
    ColourPicks picks;
    picks.digits = {4, 7, 5};
    picks.multiplier = multiplier_of(2);
    picks.digit_count = 3;
    // Three digits give 475 x 100 = 47,500; with two, the 5 drops out and 47 x 100 = 4,700 is
    // left.
    EXPECT_EQ(colours_to_value(picks).full_text, "47,500.0");
    picks.digit_count = 2;
    EXPECT_EQ(colours_to_value(picks).full_text, "4,700.0");
    picks.digit_count = 3; // the stored third digit is used again
    EXPECT_EQ(testing_words::prefixed(colours_to_value(picks).abbreviated), "47.5 Kilo");
}

} // namespace
} // namespace bands
