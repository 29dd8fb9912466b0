// The results of the band arithmetic in words: English exactly as the pages show
// it, and whole sentences translated.
#include "bands/colours_to_value.h"
#include "bands/number_text.h"
#include "bands/read_backwards.h"
#include "bands/standard_values.h"
#include "bands/value_to_colours.h"
#include "texts/result_texts.h"
#include "translations/translations.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace chromohm {
namespace {

// The enumerators count from 0, so a digit band's name is also its digit: {Br, Bk, Bk} with
// multiplier Rd is 100 x 10^2, 10 kΩ. Au and Ag follow as 10 and 11, and the tables below expect
// them to be worded as gold and silver, so the order must not change. The enum is unscoped so that
// the names go straight into a ColourCode as ints.
enum : int { Bk, Br, Rd, Or, Ye, Gn, Bl, Vi, Gy, Wh, Au, Ag, None = bands::kNoBand };

using bands::ColourCode;
using bands::Series;
using bands::StandardValuesAnswer;
using bands::StandardValuesQuery;

// Item indices by their text, so a table reads as the page does.
int tolerance(std::string_view text) {
    // Looked up by the whole text, so a test keeps its meaning when items are added or reordered,
    // and fails by name when an item is reworded.
    const auto items = bands::lettered_tolerance_items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].text == text)
            return int(i);
    // ADD_FAILURE records the failure and carries on, where FAIL() would not compile in a function
    // that returns a value. The -1 then goes into the query, so further failures after this
    // message are only its consequences.
    ADD_FAILURE() << "no tolerance item " << text;
    return -1;
}

// The same lookup for the series list: the index returned is what StandardValuesQuery::series
// expects, not the number in the series' name.
int series(std::string_view name) {
    const auto items = bands::series_items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == name)
            return int(i);
    ADD_FAILURE() << "no series item " << name;
    return -1;
}

// Asks as the page would, with the two choices given by their item texts. Picked bands and the
// temperature coefficient stay at the query's defaults; a test that needs them fills a
// StandardValuesQuery itself.
StandardValuesAnswer ask(std::string_view value, std::string_view series_name = "E24",
                         std::string_view tolerance_text = "±5 % J - Gold",
                         std::string_view marking = "") {
    StandardValuesQuery q;
    q.value_text = value;
    q.series = series(series_name);
    q.tolerance_item = tolerance(tolerance_text);
    q.smd_marking = marking;
    return bands::answer(q);
}

// Words one neighbour alone, so that the table can check below and above separately;
// ShownAnswer::nearest has both in one sentence. An absent member becomes "none" to match the
// table.
std::string nearest(const std::optional<bands::NearestMember>& member) {
    return member ? bands::nearest_text(*member) : "none";
}

// The answer holds both readings in one text with a line break between them. Section 0 to 0 is the
// part before the break, the 4-band reading.
std::string backwards_4(const StandardValuesAnswer& a) {
    return shown_answer(a).backwards.section(u'\n', 0, 0).toStdString();
}
// With no end given, the section runs from after the first line break to the end of the text, so
// an unexpected third line would make the comparison fail rather than go unnoticed.
std::string backwards_5(const StandardValuesAnswer& a) {
    return shown_answer(a).backwards.section(u'\n', 1).toStdString();
}

// Each row takes one typed value through the whole answer. The last rows are the edges: zero, a
// value too small for a marking, a negative one, and "-0", which must lose its sign. 1e400 is past
// the largest double, about 1.8e308, so that row cannot pass if the value goes through a double on
// its way.
TEST(ResultTexts, AnswersForTypedValues) {
    struct Case {
        const char* value;
        const char* series;
        const char* tolerance;
        const char* shown;
        const char* membership;
        // The percentages are relative to the value typed, not to the member: for 4.8k, 4.7 is 0.1
        // / 4.8 = 2.1 % below and 5.1 is 0.3 / 4.8 = 6.3 % above. The minus is the sign U+2212,
        // not a hyphen, so copy it when adding rows.
        const char* below;
        const char* above;
        // The value less and plus its tolerance, unrounded: 3.3 kΩ at 0.01 % moves by 0.00033 kΩ,
        // giving 3.29967 and 3.30033.
        const char* range;
        // A marking is "none" when that code cannot hold the value exactly. 4.87 kΩ has three
        // significant digits, so the 3-digit code has no room for it, while 4871 is 487 x 10^1;
        // 4.8 kΩ has no EIA-96 code because 480 is not in E96.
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
        const ShownAnswer shown = shown_answer(a);
        // True for the zero and negative rows as well: a negative entry is a value that was read,
        // and only its results are "none".
        EXPECT_TRUE(a.has_value);
        EXPECT_EQ(resistance_text(a.value, a.negative).toStdString(), c.shown);
        EXPECT_EQ(shown.membership.toStdString(), c.membership);
        EXPECT_EQ(nearest(a.nearest_below), c.below);
        EXPECT_EQ(nearest(a.nearest_above), c.above);
        EXPECT_EQ(shown.range.toStdString(), c.range);
        EXPECT_EQ(shown.markings.toStdString(), c.markings);
    }
}

// Every digit of a range, with no exponent, however large the value.
TEST(ResultTexts, RangesAreWrittenOutInFull) {
    // 99999999999999 x 0.95 is 94999999999999.05, and x 1.05 is 104999999999998.95. The two ends
    // have 16 and 17 significant digits, more than the 15 a double is sure to keep, so rounding
    // anywhere on the way shows here.
    EXPECT_EQ(shown_answer(ask("99999999999999", "E24", "±5 % J - Gold")).range.toStdString(),
              "94999.99999999905 GΩ to 104999.99999999895 GΩ");
}

// The nearest line is both members, or "none" once where there are none.
TEST(ResultTexts, NearestMembersOnOneLine) {
    EXPECT_EQ(shown_answer(ask("4.8k")).nearest.toStdString(),
              "4.7 kΩ (−2.1 %) and 5.1 kΩ (+6.3 %)");
    EXPECT_EQ(shown_answer(ask("0")).nearest.toStdString(), "none");
    EXPECT_EQ(shown_answer(ask("-4.7k")).nearest.toStdString(), "none");
}

TEST(ResultTexts, ReadBackwardsInTheAnswer) {
    // 10 kΩ ±1 % is brown, black, black, red, brown on five bands. From the other end the digits
    // are brown, red, black, the multiplier black and the tolerance brown: 120 x 1. On four bands,
    // brown, black, orange, brown turns into 13 x 1.
    const StandardValuesAnswer a = ask("10k", "E24", "±1 % F - Brown");
    EXPECT_EQ(backwards_5(a), "brown, red, black, black, brown: 120 Ω, in E24");
    EXPECT_EQ(backwards_4(a), "brown, orange, black, brown: 13 Ω, in E24");

    // Only the value and the temperature coefficient are set. The expected readings start with
    // gold, the query's default tolerance, and show that the coefficient adds no band to either of
    // them.
    StandardValuesQuery q;
    q.value_text = "4.7k";
    q.tc_item = 8; // "1 ppm/K - Grey"
    const StandardValuesAnswer b = bands::answer(q);
    EXPECT_EQ(backwards_4(b),
              "gold, red, violet, yellow: cannot be read backwards (gold as a digit)");
    EXPECT_EQ(backwards_5(b),
              "gold, brown, black, violet, yellow: cannot be read backwards (gold as a digit)");

    // Below the silver band's reach: black digits under silver, which read backwards
    // puts silver among the digits.
    const StandardValuesAnswer small = ask("0.005", "E24", "±1 % F - Brown");
    EXPECT_EQ(backwards_4(small),
              "brown, silver, black, black: cannot be read backwards (silver as a digit)");
    EXPECT_EQ(shown_answer(small).markings.toStdString(),
              "3-digit: none, 4-digit: none, EIA-96: none");

    // Beyond the codes: no band codes at all.
    for (const char* value : {"1e400", "-4.7k", "1e12"}) {
        // 1e12 lies just past the codes: the highest multiplier is white, 10^9, so five bands end
        // at 999 GΩ and four at 99 GΩ.
        SCOPED_TRACE(value);
        const StandardValuesAnswer c = ask(value);
        EXPECT_EQ(backwards_4(c), "no 4-band code");
        EXPECT_EQ(backwards_5(c), "no 5-band code");
    }
}

TEST(ResultTexts, PickedBandsAreReadInPlaceOfTheValuesCode) {
    StandardValuesQuery q;
    q.value_text = "10k";
    // Three digits make this a 5-band code, so it replaces only the 5-band reading. Its own brown
    // tolerance counts there, not the query's gold.
    q.picked = ColourCode{{Br, Bk, Bk}, Rd, Br, {}};
    const StandardValuesAnswer a = bands::answer(q);
    EXPECT_EQ(backwards_5(a), "brown, red, black, black, brown: 120 Ω, in E24");
    // The other band count is the value's own code with the chosen tolerance, gold.
    EXPECT_EQ(backwards_4(a),
              "gold, orange, black, brown: cannot be read backwards (gold as a digit)");

    // Picked without a tolerance: the chosen one.
    q.picked = ColourCode{{Br, Bk}, Or, std::nullopt, {}};
    // The two picked digits now replace the 4-band code, and the chosen red fills the missing
    // tolerance: brown, black, orange, red. Read backwards that is 23 x 1, and E24 goes from 22 to
    // 24.
    q.tolerance_item = tolerance("±2 % G - Red");
    EXPECT_EQ(backwards_4(bands::answer(q)), "red, orange, black, brown: 23 Ω, not in E24");
}

TEST(ResultTexts, NoValueNoResults) {
    for (const char* value : {"", "abc", "-", ".", "k", "Ω"}) {
        SCOPED_TRACE(value);
        // A valid marking goes along with each unreadable value, to show that the marking is read
        // on its own and does not fill in for the missing value.
        const ShownAnswer shown = shown_answer(ask(value, "E24", "±5 % J - Gold", "472"));
        for (const QString* text :
             {&shown.membership, &shown.nearest, &shown.range, &shown.markings, &shown.backwards})
            EXPECT_EQ(text->toStdString(), "");
        EXPECT_EQ(shown.smd_value.toStdString(), "4.7 kΩ (3-digit)"); // the marking alone
    }
}

TEST(ResultTexts, TheTypedMarking) {
    // 472 is 47 x 10^2 and 1002 is 100 x 10^2. In EIA-96 the two digits are a position in E96: 01C
    // is 100 x 100, and 10R is 124 x 0.01, not 10 Ω. 97A fails because the positions end at 96.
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
        EXPECT_EQ(shown_answer(bands::answer(q)).smd_value.toStdString(), c.text);
    }
}

TEST(ResultTexts, BackwardsReadings) {
    // The codes go straight to read_backwards, without a query, so the table can hold codes that
    // no typed value would give. Reversed, the tolerance and the multiplier become the first two
    // digits and the first digit becomes the tolerance, which is why the failures name gold,
    // silver or no band as a digit, and black or white as a tolerance.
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
        // Bands with no meaning in their new place.
        {{{Ye, Vi}, Rd, Au, {}},
         Series::E24,
         "gold, red, violet, yellow: cannot be read backwards (gold as a digit)"},
        {{{Ye, Vi, Bk}, Br, Ag, {}},
         Series::E24,
         "silver, brown, black, violet, yellow: cannot be read backwards (silver as a digit)"},
        {{{Ye, Vi}, Rd, None, {}},
         Series::E24,
         "no band, red, violet, yellow: cannot be read backwards (no band as a digit)"},
        // No tolerance given: no band at that end either.
        {{{Ye, Vi}, Rd, std::nullopt, {}},
         Series::E24,
         "no band, red, violet, yellow: cannot be read backwards (no band as a digit)"},
        // The multiplier becomes a digit: gold, silver cannot.
        {{{Ye, Vi}, Au, Br, {}},
         Series::E24,
         "brown, gold, violet, yellow: cannot be read backwards (gold as a digit)"},
        // The first digit becomes the tolerance: black and white are none.
        {{{Bk, Ye}, Rd, Rd, {}},
         Series::E24,
         "red, red, yellow, black: cannot be read backwards (black as a tolerance)"},
        {{{Wh, Wh, Wh}, Wh, Br, {}},
         Series::E24,
         "brown, white, white, white, white: cannot be read backwards (white as a tolerance)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(backwards_text(bands::read_backwards(c.code, c.series)).toStdString(), c.text);
    }
}

// The abbreviated values of both pages, with each prefix: the number as the
// arithmetic wrote it, the words around it translated as one text.
TEST(ResultTexts, AbbreviatedValues) {
    struct Case {
        int multiplier;
        const char* prefixed;
    } const colours[] = {
        {bands::kSilver, "0.47"}, {0, "47.0"}, {3, "47 Kilo"}, {6, "47 Mega"}, {9, "47 Giga"},
    };
    for (const auto& c : colours) {
        SCOPED_TRACE(c.prefixed);
        // The third digit is there but must be ignored with a digit count of 2: 4, 7 with
        // multiplier 0 is 47.0, not 470. Silver multiplies by 0.01, hence 0.47.
        const bands::ColourValue value =
            bands::colours_to_value({.digit_count = 2,
                                     .digits = {4, 7, 0},
                                     .multiplier = bands::multiplier_of(c.multiplier)});
        EXPECT_EQ(prefixed_value_text(value.abbreviated).toStdString(), c.prefixed);
    }
    const struct {
        const char* entry;
        const char* shown;
    } entries[] = {
        {"4.7", "4.7 ohms"},       {"4700", "4.7 Kilo ohms"}, {"4.7M", "4.7 Mega ohms"},
        {"4.7G", "4.7 Giga ohms"}, {"1e6", "1.0 Mega ohms"},
    };
    for (const auto& c : entries) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(value_in_ohms_text(
                      bands::abbreviated_single(bands::value_to_colours(c.entry, {}).value))
                      .toStdString(),
                  c.shown);
    }

    // A translator that knows a single text. For any other it returns a null string, which Qt
    // takes as not found, and the English source is used.
    class Units : public QTranslator {
    public:
        QString translate(const char* context, const char* source, const char*,
                          int) const override {
            if (std::string_view(context) == "bands" && std::string_view(source) == "%1 Kilo ohms")
                return QStringLiteral("%1 Kiloohm");
            return {};
        }
        // QTranslator counts as empty until a file is loaded, and installTranslator returns false
        // for an empty one, which would stop the test at the ASSERT.
        bool isEmpty() const override { return false; }
    } units;
    ASSERT_TRUE(QCoreApplication::installTranslator(&units));
    EXPECT_EQ(value_in_ohms_text({"4.7", bands::Prefix::Kilo}), QStringLiteral("4.7 Kiloohm"));
    // The number is put in as it stands, comma included; only the words around it come from the
    // translation.
    EXPECT_EQ(value_in_ohms_text({"1,000", bands::Prefix::Kilo}), QStringLiteral("1,000 Kiloohm"));
    EXPECT_EQ(value_in_ohms_text({"47.2", bands::Prefix::None}), QStringLiteral("47.2 ohms"));
    EXPECT_EQ(prefixed_value_text({"47", bands::Prefix::Kilo}), QStringLiteral("47 Kilo"));
    // The translator is installed for the whole application, so it has to go before the next test
    // expects English.
    QCoreApplication::removeTranslator(&units);
}

// The line beside an entry: what was read and what was not.
TEST(ResultTexts, WhatAnEntryWasReadAs) {
    const struct {
        const char* typed;
        const char* line;
    } cases[] = {
        {"4k7", "read as 4.7 kΩ"},
        {" 4.7 kΩ ", "read as 4.7 kΩ"},
        {"4k7k", "read as 4.7 kΩ; “k” after 4k7 was not read"},
        {"1T", "read as 1 Ω; “T” after 1 was not read"},
        {"4.7.1k", "read as 4.7 Ω; “.1k” after 4.7 was not read"},
        {"4 7", "read as 4 Ω; “7” after 4 was not read"},
        {"1.000.000", "read as 1 Ω; “.000” after 1.000 was not read"},
        {"-5", "−5 Ω: a resistance cannot be negative"},
        {"-5x", "−5 Ω: a resistance cannot be negative; “x” not read"},
        {"abc", "not a number"},
        {"\uFF14\uFF17", "not a number"},
        {"", ""},
        {"  ", ""},
        // Long parts are cut when quoted.
        {"47 and a long rest", "read as 47 Ω; “and a lo…” after 47 was not read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The typed text is passed a second time because the line quotes from it the part that was
        // read and the part that was not. In the last row the rest is cut after the 8 characters
        // "and a lo".
        EXPECT_EQ(entry_reading_text(c.typed, bands::read_entry(c.typed)),
                  QString::fromUtf8(c.line));
    }
    // Below the smallest code, as the Value to Colors page draws its codes.
    const bands::BandCode small = bands::value_to_colours("0.001", {});
    // The limit comes from the code black, brown, silver: 01 x 0.01 is 0.01 Ω.
    EXPECT_EQ(entry_reading_text("0.001", small.entry, small.below_smallest_code),
              "0.001 Ω is below the smallest 4-band code, 0.01 Ω");
}

TEST(ResultTexts, InGerman) {
    const InstalledTranslation german("de");
    // Stops here if German is not loaded; otherwise every comparison below would fail against
    // English text and hide the cause.
    ASSERT_EQ(german.language(), "de");
    const ShownAnswer off = shown_answer(ask("4.8k", "E24", "±5 % J - Gold"));
    // The number keeps its decimal point, although German text would have a comma: values are
    // written alike in every language.
    EXPECT_EQ(off.membership, "4.8 kΩ ist weder in E24 noch in einer anderen E-Reihe");
    EXPECT_EQ(off.nearest, "4.7 kΩ (−2.1 %) und 5.1 kΩ (+6.3 %)");
    EXPECT_EQ(off.range, "4.56 kΩ bis 5.04 kΩ");
    EXPECT_EQ(off.backwards.section(u'\n', 0, 0),
              "gold, rot, grau, gelb: rückwärts nicht lesbar (gold als Ziffer)");
    // One negative value with an unreadable marking brings out the German words for "none", for
    // both missing codes and for a text that is not a marking.
    const ShownAnswer negative = shown_answer(ask("-4.7k", "E24", "±5 % J - Gold", "99Z"));
    EXPECT_EQ(negative.membership, "−4.7 kΩ ist kleiner als null: kein Widerstand");
    EXPECT_EQ(negative.markings, "3-stellig: keine, 4-stellig: keine, EIA-96: keine");
    EXPECT_EQ(negative.backwards, "kein Code mit 4 Ringen\nkein Code mit 5 Ringen");
    EXPECT_EQ(negative.smd_value, "kein SMD-Code");
    EXPECT_EQ(shown_answer(ask("", "E24", "±5 % J - Gold", "472")).smd_value, "4.7 kΩ (3-stellig)");
    EXPECT_EQ(value_in_ohms_text({"4.7", bands::Prefix::Kilo}), "4.7 Kiloohm");
}

} // namespace
} // namespace chromohm
