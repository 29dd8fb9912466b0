// The page models without any widget: edits leave them pending, a refresh
// derives what the pages show.
#include "bands/number_text.h"
#include "main_window/page_models.h"
#include "texts/result_texts.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimer>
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
    const auto items = bands::colour_named_tolerance_items();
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
    EXPECT_EQ(value_in_ohms_text(bands::abbreviated_single(*model.value())).toStdString(),
              "4.7 Kilo ohms");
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

TEST(StandardValuesModel, EditsAnswerAtTheRefreshThatFollows) {
    StandardValuesModel model;
    EXPECT_TRUE(model.pending());
    model.refresh();
    EXPECT_FALSE(model.answer().has_value); // nothing typed yet
    model.set_entry("4.8k");
    model.pick_series(5); // E96
    model.set_marking("01C");
    EXPECT_TRUE(model.pending());
    EXPECT_FALSE(model.answer().has_value);
    model.refresh();
    EXPECT_FALSE(model.pending());
    EXPECT_EQ(membership_text(model.answer()).toStdString(),
              "4.8 kΩ is not in E96 or any other E series");
    EXPECT_EQ(shown_answer(model.answer()).smd_value.toStdString(), "10 kΩ (EIA-96)");
    // The same text again is no edit.
    model.set_entry("4.8k");
    EXPECT_FALSE(model.pending());
}

// Arriving from Colors to Value takes the picked bands and their exact value, once
// every band that counts is picked; a value typed afterwards lets go of the bands,
// as does arriving from Value to Colors.
TEST(StandardValuesModel, TakesTheValueOfThePageItComesFrom) {
    StandardValuesModel model;
    ColorsToValueModel colours;
    model.set_entry("33");
    model.take_value(colours); // nothing picked: no value to take
    EXPECT_EQ(model.entry(), "");
    EXPECT_FALSE(model.picked());
    EXPECT_EQ(colours.first_unpicked(), 0);

    colours.pick_digit(0, 4);
    colours.pick_digit(1, 7);
    EXPECT_EQ(colours.first_unpicked(), 2); // the multiplier
    model.take_value(colours);
    EXPECT_EQ(model.entry(), "");
    colours.pick_multiplier(bands::kGold);
    EXPECT_EQ(colours.first_unpicked(), std::nullopt);
    model.take_value(colours);
    EXPECT_EQ(model.entry(), "4.7 Ω");
    ASSERT_TRUE(model.picked());
    EXPECT_EQ(*model.picked(), (bands::ColourCode{{4, 7}, bands::kGold, std::nullopt, {}}));

    colours.set_digit_count(ColorsToValueModel::kMostDigits);
    EXPECT_EQ(colours.first_unpicked(), 2); // the third digit
    model.take_value(colours);
    EXPECT_EQ(model.entry(), "");
    EXPECT_FALSE(model.picked());
    colours.pick_digit(2, 0);
    colours.pick_tolerance(0); // "Brown"
    model.refresh();
    model.take_value(colours);
    EXPECT_TRUE(model.pending());
    EXPECT_EQ(model.entry(), "47 Ω");
    EXPECT_EQ(*model.picked(), (bands::ColourCode{{4, 7, 0}, bands::kGold, 1, {}}));
    model.refresh();
    ASSERT_TRUE(model.answer().backwards_5);
    EXPECT_EQ(backwards_text(*model.answer().backwards_5).toStdString(),
              "brown, gold, black, violet, yellow: cannot be read backwards (gold as a digit)");

    // The same bands again: nothing to refresh.
    model.take_value(colours);
    EXPECT_FALSE(model.pending());

    model.set_entry("47");
    EXPECT_FALSE(model.picked());

    model.take_value(colours);
    ValueToColorsModel typed;
    typed.set_entry("4k7");
    model.take_value(typed);
    EXPECT_EQ(model.entry(), "4k7");
    EXPECT_FALSE(model.picked());
}

// An edit says so at once and starts the refresh timer; the refresh says so
// and stops it. Out of sight, edits start no timer until the window is back;
// held, a refresh does nothing and leaves the model pending.
TEST(PageModel, EditsAndRefreshesDriveTheTimer) {
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    ValueToColorsModel model;
    QTimer timer;
    model.set_refresh_timer(&timer);
    model.refresh();
    QSignalSpy changed(&model, &PageModel::changed);
    QSignalSpy refreshed(&model, &PageModel::refreshed);

    model.set_entry_text(QStringLiteral("4k7"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(model.entry(), "4k7");
    model.refresh();
    EXPECT_EQ(refreshed.count(), 1);
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(model.entry_read(), "4k7");

    model.set_asleep(true);
    model.pick_tolerance(2);
    EXPECT_FALSE(timer.isActive());
    model.set_asleep(false);
    EXPECT_TRUE(timer.isActive());

    model.set_held(true);
    model.refresh();
    EXPECT_EQ(refreshed.count(), 1);
    EXPECT_TRUE(model.pending());
    model.set_held(false);
    model.refresh();
    EXPECT_FALSE(model.pending());

    // Which digit labels show is the model's too, and shows at once.
    EXPECT_FALSE(model.digit_labels_shown());
    model.show_digit_labels(true);
    EXPECT_TRUE(model.digit_labels_shown());
    EXPECT_EQ(changed.count(), 3);
}

} // namespace
} // namespace chromohm
