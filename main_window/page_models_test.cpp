// The page models without any widget: edits leave them pending, a refresh
// derives what the pages show.
#include "main_window/page_models.h"

#include <gtest/gtest.h>

namespace chromohm {
namespace {

TEST(ColorsToValueModel, PicksReadAtTheRefreshThatFollows) {
    ColorsToValueModel model;
    EXPECT_TRUE(model.pending()); // the first refresh after start-up runs
    model.refresh();
    EXPECT_FALSE(model.pending());
    EXPECT_EQ(model.value().full_text, "0.0");
    EXPECT_EQ(model.digit(0), std::nullopt);
    EXPECT_EQ(model.tolerance(), kNoBand);

    model.pick_digit(0, 4);
    model.pick_digit(1, 7);
    model.pick_multiplier(3);
    EXPECT_TRUE(model.pending());
    EXPECT_EQ(model.value().full_text, "0.0"); // not before the refresh
    model.refresh();
    EXPECT_EQ(model.value().full_text, "47,000.0");
    EXPECT_DOUBLE_EQ(model.value().resistance, 47000.0);

    // The third digit counts only in 5-band mode, and is kept across switches.
    model.pick_digit(2, 1);
    model.refresh();
    EXPECT_EQ(model.value().full_text, "47,000.0");
    model.set_digit_count(ColorsToValueModel::kMostDigits);
    model.refresh();
    EXPECT_EQ(model.value().full_text, "471,000.0");
    model.set_digit_count(ColorsToValueModel::kFewestDigits);
    model.refresh();
    EXPECT_EQ(model.value().full_text, "47,000.0");
    EXPECT_EQ(model.digit(2), 1);
}

TEST(ColorsToValueModel, ToleranceItemsNameTheirBand) {
    ColorsToValueModel model;
    const auto items = bands::colours_page_tolerance_items();
    for (int i = 0; i < int(items.size()); ++i) {
        model.pick_tolerance(i);
        const BandShown band = model.tolerance();
        ASSERT_TRUE(band.has_value());
        if (*band == kNoBand)
            EXPECT_EQ(items[std::size_t(i)].text, "No Band");
        else
            EXPECT_EQ(bands::palette_colour(*band), items[std::size_t(i)].band);
    }
}

TEST(ValueToColorsModel, EntryCodedForEveryDrawing) {
    ValueToColorsModel model;
    EXPECT_EQ(model.entry(), "0");
    EXPECT_TRUE(model.pending());
    model.refresh();
    EXPECT_FALSE(model.pending());

    model.set_entry("4k7");
    EXPECT_TRUE(model.pending());
    model.refresh();
    EXPECT_EQ(model.entry_read(), "4k7");
    EXPECT_EQ(model.abbreviated_text(), "4.7 Kilo ohms");
    const auto& four = model.drawing(0);
    ASSERT_EQ(four.digits.size(), 2u);
    EXPECT_EQ(four.digits[0], 4);
    EXPECT_EQ(four.digits[1], 7);
    EXPECT_EQ(four.multiplier, 2);
    const auto& five = model.drawing(1);
    ASSERT_EQ(five.digits.size(), 3u);
    EXPECT_EQ(five.digits[2], 0);
    EXPECT_EQ(five.multiplier, 1);

    // The same text again is no edit.
    model.set_entry("4k7");
    EXPECT_FALSE(model.pending());
}

TEST(ValueToColorsModel, TooLongKeepsTheMultipliers) {
    ValueToColorsModel model;
    model.set_entry("12345678901");
    model.refresh();
    ASSERT_FALSE(model.too_long());
    const BandShown four = model.drawing(0).multiplier;
    const BandShown five = model.drawing(1).multiplier;
    model.set_entry("123456789012");
    model.refresh();
    EXPECT_TRUE(model.too_long());
    EXPECT_EQ(model.drawing(0).multiplier, four);
    EXPECT_EQ(model.drawing(1).multiplier, five);
    EXPECT_EQ(model.drawing(1).digits[2], 3);
}

} // namespace
} // namespace chromohm
