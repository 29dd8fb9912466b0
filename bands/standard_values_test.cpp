#include "bands/palette.h"
#include "bands/standard_values.h"

#include <gtest/gtest.h>
#include <string>

namespace bands {
namespace {

enum : int { Bk, Br, Rd, Or, Ye, Gn, Bl, Vi, Gy, Wh, Au, Ag };

// Item indices by their text, so a table reads as the page does.
int tolerance(std::string_view text) {
    const auto items = standard_tolerance_items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].text == text)
            return static_cast<int>(i);
    ADD_FAILURE() << "no tolerance item " << text;
    return -1;
}

int series(std::string_view name) {
    const auto items = series_items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == name)
            return static_cast<int>(i);
    ADD_FAILURE() << "no series item " << name;
    return -1;
}

StandardValuesAnswer ask(std::string_view value, std::string_view series_name = "E24",
                         std::string_view tolerance_text = "±5 % J - Gold") {
    StandardValuesQuery q;
    q.value_text = value;
    q.series = series(series_name);
    q.tolerance_item = tolerance(tolerance_text);
    return answer(q);
}

TEST(StandardValues, PickerItemsAndDefaults) {
    const std::vector<std::string_view> s(series_items().begin(), series_items().end());
    EXPECT_EQ(s, (std::vector<std::string_view>{"E3", "E6", "E12", "E24", "E48", "E96", "E192"}));
    for (std::size_t i = 0; i < s.size(); ++i)
        EXPECT_EQ(series_name(kAllSeries[i]), s[i]);
    EXPECT_EQ(series_items()[kDefaultSeriesItem], "E24");
    EXPECT_EQ(standard_tolerance_items()[kDefaultToleranceItem].text, "±5 % J - Gold");
    EXPECT_EQ(temperature_coefficient_items()[kDefaultTcItem].text, "100 ppm/K - Brown");
    for (const char* fixed :
         {"±5 % J - Gold", "±1 % F - Brown", "±0.1 % B - Violet", "±20 % M - No Band"})
        tolerance(fixed);
}

// Each item's text says what the colour tables say of its band.
TEST(StandardValues, ItemTextsAgreeWithTheColourTables) {
    const auto colour = [](int band) {
        return band == kNoBand ? std::string("No Band")
                               : std::string(palette()[static_cast<std::size_t>(band)].colour);
    };
    for (const StandardToleranceItem& item : standard_tolerance_items()) {
        SCOPED_TRACE(std::string(item.text));
        const std::optional<Tolerance> t = tolerance_of(item.band);
        ASSERT_TRUE(t);
        EXPECT_EQ(item.percent, t->percent);
        EXPECT_EQ(item.text,
                  "±" + std::string(t->percent) + " % " + t->letter + " - " + colour(item.band));
    }
    EXPECT_EQ(standard_tolerance_items().size(), 11u);
    int band = 0;
    for (const TemperatureCoefficientItem& item : temperature_coefficient_items()) {
        SCOPED_TRACE(std::string(item.text));
        EXPECT_EQ(item.band, band++); // palette order, black to grey
        const std::optional<int> ppm = temperature_coefficient_of(item.band);
        ASSERT_TRUE(ppm);
        EXPECT_EQ(item.text, std::to_string(*ppm) + " ppm/K - " + colour(item.band));
    }
    EXPECT_EQ(band, Gy + 1);
}

TEST(StandardValues, AnswersForTypedValues) {
    struct Case {
        const char* value;
        const char* series;
        const char* tolerance;
        const char* shown;
        const char* membership;
        const char* below;
        const char* above;
        const char* range;
        const char* markings;
    } const cases[] = {
        {"4.8k", "E24", "±5 % J - Gold", "4.8 kΩ", "4.8 kΩ is not in E24 or any other E series",
         "4.7 kΩ (−2.1 %)", "5.1 kΩ (+6.3 %)", "4.56 kΩ to 5.04 kΩ",
         "3-digit: 482, 4-digit: 4801, EIA-96: none"},
        {"4.7k", "E24", "±5 % J - Gold", "4.7 kΩ", "4.7 kΩ is in E24, also E3, E6, E12, E192",
         "4.3 kΩ (−8.5 %)", "5.1 kΩ (+8.5 %)", "4.465 kΩ to 4.935 kΩ",
         "3-digit: 472, 4-digit: 4701, EIA-96: none"},
        {"4700", "E96", "±5 % J - Gold", "4.7 kΩ",
         "4.7 kΩ is not in E96, but in E3, E6, E12, E24, E192", "4.64 kΩ (−1.3 %)",
         "4.75 kΩ (+1.1 %)", "4.465 kΩ to 4.935 kΩ", "3-digit: 472, 4-digit: 4701, EIA-96: none"},
        {"4.87k", "E24", "±5 % J - Gold", "4.87 kΩ", "4.87 kΩ is not in E24, but in E48, E96, E192",
         "4.7 kΩ (−3.5 %)", "5.1 kΩ (+4.7 %)", "4.6265 kΩ to 5.1135 kΩ",
         "3-digit: none, 4-digit: 4871, EIA-96: 67B"},
        {"3k3", "E12", "±0.01 % L - Grey", "3.3 kΩ", "3.3 kΩ is in E12, also E6, E24",
         "2.7 kΩ (−18.2 %)", "3.9 kΩ (+18.2 %)", "3.29967 kΩ to 3.30033 kΩ",
         "3-digit: 332, 4-digit: 3301, EIA-96: none"},
        {"9.2", "E192", "±1 % F - Brown", "9.2 Ω", "9.2 Ω is in E192", "9.09 Ω (−1.2 %)",
         "9.31 Ω (+1.2 %)", "9.108 Ω to 9.292 Ω", "3-digit: 9R2, 4-digit: 9R20, EIA-96: none"},
        {"49.9", "E96", "±0.5 % D - Green", "49.9 Ω", "49.9 Ω is in E96, also E192",
         "48.7 Ω (−2.4 %)", "51.1 Ω (+2.4 %)", "49.6505 Ω to 50.1495 Ω",
         "3-digit: none, 4-digit: 49R9, EIA-96: 68X"},
        {"0.47", "E24", "±20 % M - No Band", "0.47 Ω", "0.47 Ω is in E24, also E3, E6, E12, E192",
         "0.43 Ω (−8.5 %)", "0.51 Ω (+8.5 %)", "0.376 Ω to 0.564 Ω",
         "3-digit: R47, 4-digit: R470, EIA-96: none"},
        {"2.2M", "E6", "±10 % K - Silver", "2.2 MΩ", "2.2 MΩ is in E6, also E3, E12, E24",
         "1.5 MΩ (−31.8 %)", "3.3 MΩ (+50.0 %)", "1.98 MΩ to 2.42 MΩ",
         "3-digit: 225, 4-digit: 2204, EIA-96: none"},
        {"1G", "E24", "±5 % J - Gold", "1 GΩ", "1 GΩ is in E24, also E3, E6, E12, E48, E96, E192",
         "910 MΩ (−9.0 %)", "1.1 GΩ (+10.0 %)", "950 MΩ to 1.05 GΩ",
         "3-digit: 108, 4-digit: 1007, EIA-96: none"},
        {"0", "E24", "±5 % J - Gold", "0 Ω", "0 Ω is in no E series", "none", "none", "0 Ω to 0 Ω",
         "3-digit: 000, 4-digit: 0000, EIA-96: none"},
        {"0.001", "E24", "±5 % J - Gold", "0.001 Ω",
         "0.001 Ω is in E24, also E3, E6, E12, E48, E96, E192", "9.1E-4 Ω (−9.0 %)",
         "0.0011 Ω (+10.0 %)", "0.00095 Ω to 0.00105 Ω",
         "3-digit: none, 4-digit: none, EIA-96: none"},
        {"1e400", "E24", "±5 % J - Gold", "1E+400 Ω",
         "1E+400 Ω is in E24, also E3, E6, E12, E48, E96, E192", "9.1E+399 Ω (−9.0 %)",
         "1.1E+400 Ω (+10.0 %)", "9.5E+399 Ω to 1.05E+400 Ω",
         "3-digit: none, 4-digit: none, EIA-96: none"},
        {"-4.7k", "E24", "±5 % J - Gold", "−4.7 kΩ", "−4.7 kΩ is below zero: not a resistance",
         "none", "none", "none", "3-digit: none, 4-digit: none, EIA-96: none"},
        {"-0", "E24", "±5 % J - Gold", "0 Ω", "0 Ω is in no E series", "none", "none", "0 Ω to 0 Ω",
         "3-digit: 000, 4-digit: 0000, EIA-96: none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.series + " " + c.tolerance);
        const StandardValuesAnswer a = ask(c.value, c.series, c.tolerance);
        EXPECT_TRUE(a.has_value);
        EXPECT_EQ(a.value, c.shown);
        EXPECT_EQ(a.membership, c.membership);
        EXPECT_EQ(a.nearest_below, c.below);
        EXPECT_EQ(a.nearest_above, c.above);
        EXPECT_EQ(a.tolerance_range, c.range);
        EXPECT_EQ(a.smd_markings, c.markings);
        EXPECT_EQ(a.smd_markings, "3-digit: " + a.smd_three + ", 4-digit: " + a.smd_four +
                                      ", EIA-96: " + a.smd_eia96);
    }
}

// Every digit of a range, with no exponent, however large the value.
TEST(StandardValues, RangesAreWrittenOutInFull) {
    EXPECT_EQ(ask("99999999999999", "E24", "±5 % J - Gold").tolerance_range,
              "94999.99999999905 GΩ to 104999.99999999895 GΩ");
}

TEST(StandardValues, ReadBackwardsAndTheSixBandCode) {
    const StandardValuesAnswer a = ask("10k", "E24", "±1 % F - Brown");
    EXPECT_EQ(a.backwards_5, "brown, red, black, black, brown: 120 Ω, in E24");
    EXPECT_EQ(a.backwards_4, "brown, orange, black, brown: 13 Ω, in E24");
    ASSERT_TRUE(a.six_band);
    EXPECT_EQ(a.six_band->digits, (std::vector<int>{Br, Bk, Bk}));
    EXPECT_EQ(a.six_band->multiplier, Rd);
    EXPECT_EQ(a.six_band->tolerance, Br);
    EXPECT_EQ(a.six_band->temperature_coefficient, Br); // 100 ppm/K at start

    StandardValuesQuery q;
    q.value_text = "4.7k";
    q.tc_item = 8; // "1 ppm/K - Grey"
    const StandardValuesAnswer b = answer(q);
    EXPECT_EQ(b.backwards_4,
              "gold, red, violet, yellow: cannot be read backwards (gold as a digit)");
    EXPECT_EQ(b.backwards_5,
              "gold, brown, black, violet, yellow: cannot be read backwards (gold as a digit)");
    ASSERT_TRUE(b.six_band);
    EXPECT_EQ(b.six_band->digits, (std::vector<int>{Ye, Vi, Bk}));
    EXPECT_EQ(b.six_band->multiplier, Br);
    EXPECT_EQ(b.six_band->tolerance, Au);
    EXPECT_EQ(b.six_band->temperature_coefficient, Gy);

    // Below the silver band's reach: black digits under silver, which read backwards
    // puts silver among the digits.
    const StandardValuesAnswer small = ask("0.005", "E24", "±1 % F - Brown");
    EXPECT_EQ(small.backwards_4,
              "brown, silver, black, black: cannot be read backwards (silver as a digit)");
    EXPECT_EQ(small.smd_markings, "3-digit: none, 4-digit: none, EIA-96: none");
    ASSERT_TRUE(small.six_band);
    EXPECT_EQ(small.six_band->digits, (std::vector<int>{Bk, Bk, Bk}));
    EXPECT_EQ(small.six_band->multiplier, Ag);

    // Beyond the codes: no band codes at all.
    for (const char* value : {"1e400", "-4.7k", "1e12"}) {
        SCOPED_TRACE(value);
        const StandardValuesAnswer c = ask(value);
        EXPECT_EQ(c.backwards_4, "no 4-band code");
        EXPECT_EQ(c.backwards_5, "no 5-band code");
        EXPECT_FALSE(c.six_band);
    }
}

TEST(StandardValues, PickedBandsAreReadInPlaceOfTheValuesCode) {
    StandardValuesQuery q;
    q.value_text = "10k";
    q.picked = ColourCode{{Br, Bk, Bk}, Rd, Br, {}};
    const StandardValuesAnswer a = answer(q);
    EXPECT_EQ(a.backwards_5, "brown, red, black, black, brown: 120 Ω, in E24");
    // The other band count is the value's own code with the chosen tolerance, gold.
    EXPECT_EQ(a.backwards_4,
              "gold, orange, black, brown: cannot be read backwards (gold as a digit)");

    // Picked without a tolerance: the chosen one.
    q.picked = ColourCode{{Br, Bk}, Or, std::nullopt, {}};
    q.tolerance_item = tolerance("±2 % G - Red");
    EXPECT_EQ(answer(q).backwards_4, "red, orange, black, brown: 23 Ω, not in E24");
}

// The entry text of picked bands reads back as their value, and asked with those
// bands picked, the page reads the same code backwards.
TEST(StandardValues, PickedBandsGiveAnEntryOfTheirExactValue) {
    struct Case {
        ColourCode code;
        const char* text;
    };
    const Case cases[] = {
        {{{Br, Bk, Bk}, Rd, Br, {}}, "10 kΩ"},   {{{Ye, Vi}, Au, {}, {}}, "4.7 Ω"},
        {{{Ye, Vi}, Ag, {}, {}}, "0.47 Ω"},      {{{Bk, Bk, Bk}, Bk, {}, {}}, "0 Ω"},
        {{{Bk, Vi}, Rd, {}, {}}, "700 Ω"},       {{{Wh, Wh, Wh}, Wh, {}, {}}, "999 GΩ"},
        {{{Ye, Gy, Vi}, Rd, {}, {}}, "48.7 kΩ"}, {{{Au, Vi}, Rd, {}, {}}, ""},
        {{{Ye, Vi}, kNoBand, {}, {}}, ""},       {{{}, Rd, {}, {}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = code_value_text(c.code);
        EXPECT_EQ(text, c.text);
        if (text.empty())
            continue;
        StandardValuesQuery q;
        q.value_text = text;
        q.picked = c.code;
        const StandardValuesAnswer a = answer(q);
        EXPECT_TRUE(a.has_value);
        EXPECT_EQ(a.value, text);
    }
}

TEST(StandardValues, NoValueNoResults) {
    for (const char* value : {"", "abc", "-", ".", "k", "Ω"}) {
        SCOPED_TRACE(value);
        StandardValuesQuery q;
        q.value_text = value;
        q.smd_marking = "472";
        const StandardValuesAnswer a = answer(q);
        EXPECT_FALSE(a.has_value);
        for (const std::string* text : {&a.value, &a.membership, &a.nearest_below, &a.nearest_above,
                                        &a.tolerance_range, &a.smd_three, &a.smd_four, &a.smd_eia96,
                                        &a.smd_markings, &a.backwards_4, &a.backwards_5})
            EXPECT_EQ(*text, "");
        EXPECT_FALSE(a.six_band);
        EXPECT_EQ(a.smd_value, "4.7 kΩ (3-digit)"); // the marking stands on its own
    }
}

TEST(StandardValues, TheTypedMarking) {
    struct Case {
        const char* marking;
        const char* text;
    } const cases[] = {
        {"472", "4.7 kΩ (3-digit)"},
        {"4R7", "4.7 Ω (3-digit)"},
        {"1002", "10 kΩ (4-digit)"},
        {"01C", "10 kΩ (EIA-96)"},
        {"000", "0 Ω (3-digit)"},
        {"10R", "1.24 Ω (EIA-96)"},
        {"", ""},
        {"  ", ""},
        {"97A", "not a marking"},
        {"R", "not a marking"},
        {"4.7k", "not a marking"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marking);
        StandardValuesQuery q;
        q.smd_marking = c.marking;
        EXPECT_EQ(answer(q).smd_value, c.text);
    }
}

TEST(StandardValues, ItemsOutOfRangeCountAsTheDefaults) {
    StandardValuesQuery q;
    q.value_text = "4.8k";
    const StandardValuesAnswer want = answer(q);
    for (int bad : {-1, 11, 1000, -2147483647 - 1}) {
        q.series = q.tolerance_item = q.tc_item = bad;
        const StandardValuesAnswer a = answer(q);
        EXPECT_EQ(a.membership, want.membership);
        EXPECT_EQ(a.tolerance_range, want.tolerance_range);
        EXPECT_EQ(a.six_band, want.six_band);
    }
}

} // namespace
} // namespace bands
