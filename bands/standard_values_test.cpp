/*
 * Checks the Standard Values answer as plain data, from the picker lists to the nearest members,
 * markings and band codes. Most tests fill a StandardValuesQuery, directly or through ask(), call
 * answer() and compare fields with values worked out by hand. Picker positions are looked up by
 * item text, so a reordered list shows up as a failed default or a mismatched table and not as a
 * silently different query. Expected bands are written with the short palette indices, in the
 * order they are read. The remaining tests compare item texts with the colour tables and take
 * picked bands through their entry text and back.
 */
#include "bands/palette.h"
#include "bands/standard_values.h"

#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace bands {
namespace {

// Values 0 to 11 in palette order, so they compare directly with the band numbers in a code; as
// multipliers, Bk to Wh are also the power of ten.
enum : int { Bk, Br, Rd, Or, Ye, Gn, Bl, Vi, Gy, Wh, Au, Ag };

// Item indices by their text, so a table reads as the page does.
int tolerance(std::string_view text) {
    const auto items = lettered_tolerance_items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].text == text)
            return static_cast<int>(i);
    // The failure has to be recorded here: answer() treats -1 as the default item, so a misspelt
    // text would otherwise quietly test ±5 %.
    ADD_FAILURE() << "no tolerance item " << text;
    return -1;
}

int series(std::string_view name) {
    const auto items = series_items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == name)
            return static_cast<int>(i);
    // Recorded for the same reason as in tolerance(): -1 would pass for E24.
    ADD_FAILURE() << "no series item " << name;
    return -1;
}

// Leaves the temperature coefficient at its default, the marking empty and no bands picked; tests
// that need those build their own query.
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
    // Ties the picker's order to kAllSeries, which answer() indexes with the same number.
    for (std::size_t i = 0; i < s.size(); ++i)
        EXPECT_EQ(series_name(kAllSeries[i]), s[i]);
    EXPECT_EQ(series_items()[kDefaultSeriesItem], "E24");
    EXPECT_EQ(lettered_tolerance_items()[kDefaultToleranceItem].text, "±5 % J - Gold");
    EXPECT_EQ(temperature_coefficient_items()[kDefaultTcItem].text, "100 ppm/K - Brown");
    // Only the lookup matters here: tolerance() reports a failure for a text that is no longer in
    // the list.
    for (const char* fixed :
         {"±5 % J - Gold", "±1 % F - Brown", "±0.1 % B - Violet", "±20 % M - No Band"})
        tolerance(fixed);
}

// Each item's text says what the colour tables say of its band.
TEST(StandardValues, ItemTextsAgreeWithTheColourTables) {
    // kNoBand is handled first because it stands for the absence of a band and must not be used as
    // a palette index.
    const auto colour = [](int band) {
        return band == kNoBand ? std::string("No Band")
                               : std::string(palette()[static_cast<std::size_t>(band)].colour);
    };
    for (const ToleranceItem& item : lettered_tolerance_items()) {
        SCOPED_TRACE(std::string(item.text));
        const std::optional<Tolerance> t = tolerance_of(item.colour);
        ASSERT_TRUE(t);
        EXPECT_EQ(item.text,
                  "±" + std::string(t->percent) + " % " + t->letter + " - " + colour(item.colour));
    }
    // ItemsOutOfRangeCountAsTheDefaults uses 11 as the first index past this list, so a longer
    // list needs a new number there.
    EXPECT_EQ(lettered_tolerance_items().size(), 11u);
    int band = 0;
    for (const TemperatureCoefficientItem& item : temperature_coefficient_items()) {
        SCOPED_TRACE(std::string(item.text));
        EXPECT_EQ(item.band, band++); // palette order, black to grey
        const std::optional<int> ppm = temperature_coefficient_of(item.band);
        ASSERT_TRUE(ppm);
        EXPECT_EQ(item.text, std::to_string(*ppm) + " ppm/K - " + colour(item.band));
    }
    // The loop counted the items from black, so ending one past grey shows that none is missing at
    // the end.
    EXPECT_EQ(band, Gy + 1);
}

// The answer as data: the words are texts/'s (result_texts_test holds the English).
TEST(StandardValues, AnswersForTypedValues) {
    const StandardValuesAnswer a = ask("4.8k", "E24", "±5 % J - Gold");
    EXPECT_TRUE(a.has_value);
    EXPECT_FALSE(a.negative);
    EXPECT_EQ(a.value, magnitude_of_digits("48", 2));
    EXPECT_EQ(a.series, Series::E24);
    EXPECT_FALSE(a.in_series);
    EXPECT_TRUE(a.other_series.empty());
    // Deviations are in tenths of a percent: -100 / 4800 is -2.08 %, rounded to -21, and 300 /
    // 4800 is 6.25 %, rounded to 63.
    EXPECT_EQ(a.nearest_below, (NearestMember{magnitude_of_digits("47", 2), -21, false}));
    EXPECT_EQ(a.nearest_above, (NearestMember{magnitude_of_digits("51", 2), 63, true}));
    // 5 % of 4800 is 240, which gives 4560 and 5040.
    EXPECT_EQ(a.tolerance_range,
              (Bounds{magnitude_of_digits("456", 1), magnitude_of_digits("504", 1)}));
    // "482" is 48 x 10^2 and "4801" is 480 x 10^1; EIA-96 has no code for 4.8 kΩ because 480 is
    // not an E96 value.
    EXPECT_EQ(a.markings, (SmdMarkings{"482", "4801", std::nullopt}));

    const StandardValuesAnswer member = ask("4700", "E96");
    EXPECT_EQ(member.series, Series::E96);
    EXPECT_FALSE(member.in_series);
    // The chosen series is left out of this list whether or not it holds the value, and the rest
    // keep the order of kAllSeries.
    EXPECT_EQ(member.other_series, (std::vector<Series>{Series::E3, Series::E6, Series::E12,
                                                        Series::E24, Series::E192}));
    EXPECT_TRUE(ask("4.7k", "E24").in_series);

    // Zero: in no series, no nearest members, a range of zero.
    const StandardValuesAnswer zero = ask("-0");
    EXPECT_FALSE(zero.negative);
    EXPECT_FALSE(zero.in_series);
    EXPECT_TRUE(zero.other_series.empty());
    EXPECT_FALSE(zero.nearest_below || zero.nearest_above);
    EXPECT_EQ(zero.tolerance_range, (Bounds{}));
    EXPECT_EQ(zero.markings, (SmdMarkings{"000", "0000", std::nullopt}));

    // Below zero: no results at all but the value.
    const StandardValuesAnswer negative = ask("-4.7k");
    // A negative entry still counts as a number, so has_value alone does not promise results;
    // negative has to be looked at too.
    EXPECT_TRUE(negative.has_value);
    EXPECT_TRUE(negative.negative);
    EXPECT_EQ(negative.value, magnitude_of_digits("47", 2));
    EXPECT_FALSE(negative.nearest_below || negative.nearest_above || negative.tolerance_range);
    EXPECT_EQ(negative.markings, SmdMarkings{});
    EXPECT_FALSE(negative.backwards_4 || negative.backwards_5 || negative.six_band);
}

TEST(StandardValues, ReadBackwardsAndTheSixBandCode) {
    const StandardValuesAnswer a = ask("10k", "E24", "±1 % F - Brown");
    ASSERT_TRUE(a.backwards_5 && a.backwards_4);
    // 10 kΩ is brown, black, black, red with a brown tolerance. Reversed, the digits are 1, 2, 0
    // and the multiplier is black, so it reads 120 x 1.
    EXPECT_EQ(a.backwards_5->reading.bands, (std::vector<int>{Br, Rd, Bk, Bk, Br}));
    EXPECT_EQ(a.backwards_5->reading.value, magnitude_of_digits("120", 0));
    EXPECT_TRUE(a.backwards_5->in_series);
    // With two digits the code is brown, black, orange, brown, which reversed reads as 13 x 1.
    EXPECT_EQ(a.backwards_4->reading.bands, (std::vector<int>{Br, Or, Bk, Br}));
    ASSERT_TRUE(a.six_band);
    EXPECT_EQ(a.six_band->digits, (std::vector<int>{Br, Bk, Bk}));
    EXPECT_EQ(a.six_band->multiplier, Rd);
    EXPECT_EQ(a.six_band->tolerance, Br);
    EXPECT_EQ(a.six_band->temperature_coefficient, Br); // 100 ppm/K at start

    StandardValuesQuery q;
    q.value_text = "4.7k";
    q.tc_item = 8; // "1 ppm/K - Grey"
    const StandardValuesAnswer b = answer(q);
    ASSERT_TRUE(b.backwards_4);
    // The default gold tolerance comes first when reversed, at position 0, where a digit is
    // needed, so there is no value to look for in the series.
    EXPECT_EQ(b.backwards_4->reading.problem, (MisplacedBand{0, Au, BandRole::Digit}));
    EXPECT_FALSE(b.backwards_4->in_series);
    ASSERT_TRUE(b.six_band);
    // 4.7 kΩ with three digits is 470 x 10^1, hence the black third digit and the brown
    // multiplier.
    EXPECT_EQ(b.six_band->digits, (std::vector<int>{Ye, Vi, Bk}));
    EXPECT_EQ(b.six_band->multiplier, Br);
    EXPECT_EQ(b.six_band->tolerance, Au);
    EXPECT_EQ(b.six_band->temperature_coefficient, Gy);

    // Below the silver band's reach: black digits under silver.
    const StandardValuesAnswer small = ask("0.005", "E24", "±1 % F - Brown");
    ASSERT_TRUE(small.six_band);
    // 0.005 is 0.5 x 10^-2. The multiplier stops at silver, 10^-2, which leaves no integer digit
    // to show.
    EXPECT_EQ(small.six_band->digits, (std::vector<int>{Bk, Bk, Bk}));
    EXPECT_EQ(small.six_band->multiplier, Ag);

    // Beyond the codes: no band codes at all.
    for (const char* value : {"1e400", "-4.7k", "1e12"}) {
        SCOPED_TRACE(value);
        // 1e12 would need 100 x 10^10 with three digits, one power above white; the negative value
        // returns before any code is cut.
        const StandardValuesAnswer c = ask(value);
        EXPECT_FALSE(c.backwards_4);
        EXPECT_FALSE(c.backwards_5);
        EXPECT_FALSE(c.six_band);
    }
}

TEST(StandardValues, PickedBandsAreReadInPlaceOfTheValuesCode) {
    StandardValuesQuery q;
    q.value_text = "10k";
    q.picked = ColourCode{{Br, Bk, Bk}, Rd, Br, {}};
    const StandardValuesAnswer a = answer(q);
    ASSERT_TRUE(a.backwards_5 && a.backwards_4);
    // The leading brown is the picked tolerance. The query's own choice is still gold, so this
    // shows that a picked tolerance is kept.
    EXPECT_EQ(a.backwards_5->reading.bands, (std::vector<int>{Br, Rd, Bk, Bk, Br}));
    // The other band count is the value's own code with the chosen tolerance, gold.
    EXPECT_EQ(a.backwards_4->reading.bands, (std::vector<int>{Au, Or, Bk, Br}));

    // Picked without a tolerance: the chosen one.
    q.picked = ColourCode{{Br, Bk}, Or, std::nullopt, {}};
    q.tolerance_item = tolerance("±2 % G - Red");
    const StandardValuesAnswer b = answer(q);
    ASSERT_TRUE(b.backwards_4);
    // Red, the chosen tolerance, now leads: 2, 3 and black make 23, which lies between the E24
    // members 22 and 24.
    EXPECT_EQ(b.backwards_4->reading.bands, (std::vector<int>{Rd, Or, Bk, Br}));
    EXPECT_EQ(b.backwards_4->reading.value, magnitude_of_digits("23", 0));
    EXPECT_FALSE(b.backwards_4->in_series);
}

// The entry text of picked bands reads back as their value, and asked with those
// bands picked, the page reads the same code backwards.
TEST(StandardValues, PickedBandsGiveAnEntryOfTheirExactValue) {
    struct Case {
        ColourCode code;
        const char* text;
    };
    // Black, violet, red covers a leading zero, 07 x 100. The last three cases have no value: gold
    // as a digit, no multiplier band, and no digits at all.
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
        // A code without a value gives no entry text, so there is nothing to ask.
        if (text.empty())
            continue;
        StandardValuesQuery q;
        q.value_text = text;
        q.picked = c.code;
        const StandardValuesAnswer a = answer(q);
        EXPECT_TRUE(a.has_value);
        // Comparing the texts shows that the prefix and the Ω sign were read back to the same
        // value.
        EXPECT_EQ(ohms_text(a.value), text);
    }
}

TEST(StandardValues, NoValueNoResults) {
    // None of these holds a digit, so read_entry finds no number.
    for (const char* value : {"", "abc", "-", ".", "k", "Ω"}) {
        SCOPED_TRACE(value);
        StandardValuesQuery q;
        q.value_text = value;
        q.smd_marking = "472";
        const StandardValuesAnswer a = answer(q);
        EXPECT_FALSE(a.has_value);
        EXPECT_EQ(a.value, Magnitude{});
        EXPECT_FALSE(a.nearest_below || a.nearest_above || a.tolerance_range);
        EXPECT_EQ(a.markings, SmdMarkings{});
        EXPECT_FALSE(a.backwards_4 || a.backwards_5 || a.six_band);
        // The marking stands on its own.
        const auto* read = std::get_if<SmdReading>(&a.typed_marking);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->value, magnitude_of_digits("47", 2));
        EXPECT_EQ(read->code, SmdCode::ThreeDigit);
    }
}

TEST(StandardValues, TheTypedMarking) {
    const auto typed = [](const char* marking) {
        StandardValuesQuery q;
        q.smd_marking = marking;
        return answer(q).typed_marking;
    };
    for (const char* blank : {"", "  ", "\t"})
        EXPECT_TRUE(std::holds_alternative<NoMarkingTyped>(typed(blank))) << '"' << blank << '"';
    // EIA-96 numbers its values 01 to 96, so 97 names none.
    for (const char* bad : {"97A", "R", "4.7k"})
        EXPECT_TRUE(std::holds_alternative<NotAMarking>(typed(bad))) << bad;
    // The spaces reach read_smd_marking as typed. Code 10 stands for 124 and R for a factor of
    // 0.01, which makes 1.24 Ω.
    const TypedMarking eia = typed(" 10R ");
    ASSERT_TRUE(std::holds_alternative<SmdReading>(eia));
    EXPECT_EQ(std::get<SmdReading>(eia).value, magnitude_of_digits("124", -2));
    EXPECT_EQ(std::get<SmdReading>(eia).code, SmdCode::Eia96);
}

TEST(StandardValues, ItemsOutOfRangeCountAsTheDefaults) {
    StandardValuesQuery q;
    q.value_text = "4.8k";
    const StandardValuesAnswer want = answer(q);
    // 11 is just past the tolerance list, the longest of the three. The lowest int is written as a
    // subtraction because 2147483648 does not fit an int.
    for (int bad : {-1, 11, 1000, -2147483647 - 1}) {
        q.series = q.tolerance_item = q.tc_item = bad;
        const StandardValuesAnswer a = answer(q);
        EXPECT_EQ(a.series, want.series);
        EXPECT_EQ(a.other_series, want.other_series);
        EXPECT_EQ(a.tolerance_range, want.tolerance_range);
        EXPECT_EQ(a.six_band, want.six_band);
    }
}

} // namespace
} // namespace bands
