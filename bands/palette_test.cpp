/*
 * Compares the palette lookups and picker lists with tables written out by hand, so a changed
 * colour, meaning, text or order in the constant data shows up as a mismatch. The lookups keep no
 * state, so the tests share nothing and can run in any order. The last test takes another route:
 * it rebuilds the expected picker texts from tolerance_of and palette(), which ties the item lists
 * to the colour table.
 */
#include "bands/palette.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace bands {
namespace {

TEST(Palette, ColoursNamesAndMeaningsInIndexOrder) {
    struct Row {
        std::string_view colour;
        Rgb rgb;
        std::optional<int> digit;
        // Compared with == below, not within a margin, so multiplier_of must return exactly the
        // double that the literal here denotes.
        double multiplier;
        int exponent;
        std::optional<Tolerance> tolerance;
        std::optional<int> temperature_coefficient;
    };
    const std::optional<Tolerance> none;
    // IEC 60062:2016.
    const Row rows[kPaletteSize] = {
        {"Black", {0, 0, 0}, 0, 1, 0, none, 250},
        {"Brown", {128, 64, 0}, 1, 10, 1, Tolerance{"1", 'F'}, 100},
        {"Red", {255, 0, 0}, 2, 100, 2, Tolerance{"2", 'G'}, 50},
        {"Orange", {255, 128, 0}, 3, 1000, 3, Tolerance{"0.05", 'W'}, 15},
        {"Yellow", {255, 255, 0}, 4, 10000, 4, Tolerance{"0.02", 'P'}, 25},
        {"Green", {0, 255, 0}, 5, 100000, 5, Tolerance{"0.5", 'D'}, 20},
        {"Blue", {0, 0, 255}, 6, 1000000, 6, Tolerance{"0.25", 'C'}, 10},
        {"Violet", {255, 0, 255}, 7, 10000000, 7, Tolerance{"0.1", 'B'}, 5},
        {"Grey", {128, 128, 128}, 8, 100000000, 8, Tolerance{"0.01", 'L', "0.05"}, 1},
        {"White", {255, 255, 255}, 9, 1000000000, 9, none, std::nullopt},
        {"Gold", {181, 166, 66}, std::nullopt, 0.1, -1, Tolerance{"5", 'J'}, std::nullopt},
        {"Silver", {230, 232, 250}, std::nullopt, 0.01, -2, Tolerance{"10", 'K'}, std::nullopt},
    };
    // The row number doubles as the palette index, so the order of the rows is itself part of what
    // is checked.
    for (int i = 0; i < kPaletteSize; ++i) {
        SCOPED_TRACE(i);
        const Row& row = rows[i];
        EXPECT_EQ(palette()[static_cast<std::size_t>(i)].colour, row.colour);
        EXPECT_EQ(palette()[static_cast<std::size_t>(i)].rgb, row.rgb);
        EXPECT_EQ(palette_colour(i), row.rgb);
        EXPECT_EQ(digit_of(i), row.digit);
        // A failed ASSERT ends the whole test, so the remaining indices and the kNoBand checks
        // after the loop would not run.
        ASSERT_TRUE(multiplier_of(i).has_value());
        // The double nearest each power of ten, and the doubles nearest 0.1 and 0.01.
        EXPECT_EQ(multiplier_of(i), row.multiplier);
        EXPECT_EQ(multiplier_exponent_of(i), row.exponent);
        // Tolerance's equality covers all three fields: grey must also carry the older "0.05", and
        // the other colours must leave older_percent empty.
        EXPECT_EQ(tolerance_of(i), row.tolerance);
        EXPECT_EQ(temperature_coefficient_of(i), row.temperature_coefficient);
    }
    // No band at all: the tolerance of a resistor without a tolerance band.
    EXPECT_EQ(tolerance_of(kNoBand), (Tolerance{"20", 'M'}));
    // kNoBand is 12, one past silver, so colour_entry finds nothing for it; tolerance_of answers
    // only because it tests for kNoBand before that lookup.
    EXPECT_FALSE(digit_of(kNoBand).has_value());
    EXPECT_FALSE(temperature_coefficient_of(kNoBand).has_value());
}

TEST(Palette, IndicesOutsideThePaletteHaveNoMeaning) {
    // 12 is kNoBand, the first index past the palette. 13 is left out because it is kPink, which
    // does have a multiplier.
    for (int i : {-1, 12, 255}) {
        EXPECT_FALSE(digit_of(i).has_value()) << i;
        EXPECT_FALSE(multiplier_of(i).has_value()) << i;
        EXPECT_FALSE(multiplier_exponent_of(i).has_value()) << i;
        EXPECT_FALSE(temperature_coefficient_of(i).has_value()) << i;
    }
    // Here 13 takes the place of 12: tolerance_of(12) is the 20 % of an absent band, while pink
    // has an entry but no tolerance.
    for (int i : {-1, 13, 255})
        EXPECT_FALSE(tolerance_of(i).has_value()) << i;
}

// Every multiplier band is the band of its power, and no other power has a band.
TEST(Palette, MultiplierBandOfItsPower) {
    // A round trip, for example gold: 10 gives exponent -1, which gives 10 again. The exponent is
    // dereferenced unchecked, so list only bands that have one; kNoBand would not qualify.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, kGold, kSilver, kPink})
        EXPECT_EQ(multiplier_band_of(*multiplier_exponent_of(i)), i) << i;
    // The nearest powers on either side of the range -3 to 9 that the bands cover.
    for (int e : {-4, 10})
        EXPECT_FALSE(multiplier_band_of(e).has_value()) << e;
}

// Pink (IEC 60062:2016) is a multiplier and nothing else, and stays out of the twelve.
TEST(Palette, PinkIsTheThousandthMultiplierOnly) {
    // Must be an ASSERT, since the following lines dereference the pointer.
    ASSERT_NE(colour_entry(kPink), nullptr);
    EXPECT_EQ(colour_entry(kPink)->colour, "Pink");
    EXPECT_EQ(palette_colour(kPink), colour_entry(kPink)->rgb);
    // An unknown index falls back to kEndCapColour, so a different colour shows that pink was
    // really looked up.
    EXPECT_NE(palette_colour(kPink), kEndCapColour);
    EXPECT_EQ(multiplier_exponent_of(kPink), -3);
    EXPECT_EQ(multiplier_of(kPink), 0.001);
    EXPECT_FALSE(digit_of(kPink).has_value());
    EXPECT_FALSE(tolerance_of(kPink).has_value());
    EXPECT_FALSE(temperature_coefficient_of(kPink).has_value());
    EXPECT_EQ(colour_entry(kNoBand), nullptr);
    for (const PaletteEntry& entry : palette())
        EXPECT_NE(entry.colour, "Pink");
}

TEST(Palette, ItemListsInPickerOrder) {
    const std::vector<std::string_view> digits = {
        "0 - Black", "1 - Brown", "2 - Red",    "3 - Orange", "4 - Yellow",
        "5 - Green", "6 - Blue",  "7 - Violet", "8 - Grey",   "9 - White"};
    // std::span has no operator==, so the items are copied into a vector to compare length, order
    // and text at once.
    EXPECT_EQ(std::vector<std::string_view>(digit_items().begin(), digit_items().end()), digits);

    std::vector<std::string_view> multipliers = digits;
    multipliers.push_back("0.1 - Gold");
    multipliers.push_back("0.01 - Silver");
    EXPECT_EQ(std::vector<std::string_view>(multiplier_items().begin(), multiplier_items().end()),
              multipliers);
}

TEST(Palette, ToleranceItemsInPickerOrder) {
    struct Row {
        std::string_view text;
        Rgb band;
        std::string_view shown;
    };
    // The band of "No Band" here is kEndCapColour; in value_page below it is kBodyColour, 192
    // instead of 128 in blue.
    const std::vector<Row> colours_page = {
        {"Brown", {128, 64, 0}, "1% Tolerance"},       {"Red", {255, 0, 0}, "2% Tolerance"},
        {"Gold", {181, 166, 66}, "5% Tolerance"},      {"Silver", {230, 232, 250}, "10% Tolerance"},
        {"No Band", {255, 255, 128}, "20% Tolerance"}, {"Green", {0, 255, 0}, "0.5% Tolerance"},
        {"Blue", {0, 0, 255}, "0.25% Tolerance"},      {"Violet", {255, 0, 255}, "0.1% Tolerance"},
        {"Orange", {255, 128, 0}, "0.05% Tolerance"},  {"Yellow", {255, 255, 0}, "0.02% Tolerance"},
        {"Grey", {128, 128, 128}, "0.01% Tolerance"},
    };
    const std::vector<Row> value_page = {
        {"1% - Brown", {128, 64, 0}, ""},       {"2% - Red", {255, 0, 0}, ""},
        {"5% - Gold", {181, 166, 66}, ""},      {"10% - Silver", {230, 232, 250}, ""},
        {"20% - No Band", {255, 255, 192}, ""}, {"0.5% - Green", {0, 255, 0}, ""},
        {"0.25% - Blue", {0, 0, 255}, ""},      {"0.1% - Violet", {255, 0, 255}, ""},
        {"0.05% - Orange", {255, 128, 0}, ""},  {"0.02% - Yellow", {255, 255, 0}, ""},
        {"0.01% - Grey", {128, 128, 128}, ""},
    };
    // Equal sizes are required before the loop, which indexes the span by the row count and would
    // read past the end of a shorter list.
    ASSERT_EQ(colour_named_tolerance_items().size(), colours_page.size());
    for (std::size_t i = 0; i < colours_page.size(); ++i) {
        EXPECT_EQ(colour_named_tolerance_items()[i].text, colours_page[i].text);
        EXPECT_EQ(colour_named_tolerance_items()[i].band, colours_page[i].band);
        EXPECT_EQ(colour_named_tolerance_items()[i].shown, colours_page[i].shown);
    }
    ASSERT_EQ(percent_named_tolerance_items().size(), value_page.size());
    for (std::size_t i = 0; i < value_page.size(); ++i) {
        EXPECT_EQ(percent_named_tolerance_items()[i].text, value_page[i].text);
        EXPECT_EQ(percent_named_tolerance_items()[i].band, value_page[i].band);
    }
}

// Each item names the colour it stands for and shows its tolerance as the colour
// table gives it: "0.5% Tolerance" and "0.5% - Green" for green.
TEST(Palette, ToleranceItemsAgreeWithTheColourTable) {
    for (const ToleranceItem& item : colour_named_tolerance_items()) {
        SCOPED_TRACE(item.text);
        const std::optional<Tolerance> tolerance = tolerance_of(item.colour);
        ASSERT_TRUE(tolerance.has_value());
        EXPECT_EQ(item.shown, std::string(tolerance->percent) + "% Tolerance");
        // The absent band has to be split off first: its index 12 would lie outside the twelve
        // entries of palette().
        if (item.colour == kNoBand) {
            EXPECT_EQ(item.text, "No Band");
        } else {
            EXPECT_EQ(item.text, palette()[static_cast<std::size_t>(item.colour)].colour);
            EXPECT_EQ(item.band, palette_colour(item.colour));
        }
    }
    for (const ToleranceItem& item : percent_named_tolerance_items()) {
        SCOPED_TRACE(item.text);
        const std::optional<Tolerance> tolerance = tolerance_of(item.colour);
        ASSERT_TRUE(tolerance.has_value());
        const std::string_view colour =
            item.colour == kNoBand ? "No Band"
                                   : palette()[static_cast<std::size_t>(item.colour)].colour;
        // For the absent band this builds "20% - No Band", with the 20 coming from
        // tolerance_of(kNoBand).
        EXPECT_EQ(item.text, std::string(tolerance->percent) + "% - " + std::string(colour));
        // The absent band is skipped because palette_colour(kNoBand) returns kEndCapColour,
        // whereas this list draws it in kBodyColour.
        if (item.colour != kNoBand) {
            EXPECT_EQ(item.band, palette_colour(item.colour));
        }
    }
}

} // namespace
} // namespace bands
