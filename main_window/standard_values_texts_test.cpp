// The Standard Values results in the program's language: every form bands::answer
// writes is known, English comes back exactly, German reads as German.
#include "app/translations.h"
#include "bands/standard_values.h"
#include "main_window/standard_values_texts.h"
#include "testing/gui_test.h"
#include "ui/controls.h"

#include <gtest/gtest.h>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace chromohm {
namespace {

// Finds a tolerance by its exact text, because the query carries the item's index and not its
// text. A miss is recorded with ADD_FAILURE, which doesn't end the test, so the run goes on with
// item 0.
int item(std::span<const bands::StandardToleranceItem> items, std::string_view text) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].text == text)
            return int(i);
    ADD_FAILURE() << "no tolerance item " << text;
    return 0;
}

int series(std::string_view name) {
    const auto items = bands::series_items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == name)
            return int(i);
    ADD_FAILURE() << "no series " << name;
    return 0;
}

// Builds the query as the item and series indexes that bands::answer takes. The tolerance and
// series texts must match bands' own lists character for character, "±" and the blank before "%"
// included.
bands::StandardValuesAnswer answer(const char* value, const char* tolerance, const char* in,
                                   const char* marking = "") {
    bands::StandardValuesQuery q;
    q.value_text = value;
    q.tolerance_item = item(bands::standard_tolerance_items(), tolerance);
    q.series = series(in);
    q.smd_marking = marking;
    return bands::answer(q);
}

// Answers over values, tolerances, series and markings that bring every form.
std::vector<bands::StandardValuesAnswer> answers() {
    std::vector<bands::StandardValuesAnswer> out;
    // The full product of the lists: 12 values × 3 tolerances × 3 series × 5 markings make 540
    // answers. The odd entries are there for the rarer forms, such as zero, a negative value, text
    // that is no number and an empty marking.
    for (const char* value : {"4.7k", "4.8k", "4.87k", "9.2", "0", "-4.7k", "10k", "0.47", "999G",
                              "1.5e-4", "123456", "x"})
        for (const char* tolerance : {"±5 % J - Gold", "±1 % F - Brown", "±20 % M - No Band"})
            for (const char* in : {"E24", "E192", "E3"})
                for (const char* marking : {"", "472", "4701", "01C", "99Z"})
                    out.push_back(answer(value, tolerance, in, marking));
    return out;
}

// smd_markings is left out because it is put together from the three marking texts; the test
// compares it through shown_answer instead.
std::vector<std::string> result_texts(const bands::StandardValuesAnswer& a) {
    return {a.membership, a.nearest_below, a.nearest_above, a.tolerance_range, a.smd_three,
            a.smd_four,   a.smd_eia96,     a.smd_value,     a.backwards_4,     a.backwards_5};
}

TEST(StandardValuesTexts, EveryFormIsKnownAndEnglishStaysExact) {
    const char* const forms[] = {
        " is in no E series",
        " is below zero",
        ", also ",
        " is in E",
        " or any other E series",
        ", but in ",
        " to ",
        "none",
        "not a marking",
        "no 4-band code",
        "no 5-band code",
        "(3-digit)",
        "(4-digit)",
        "(EIA-96)",
        "cannot be read backwards",
        ", in E",
        ", not in E",
        " as a digit",
    };
    // Collects the fragments met in the answers, so that the last loop can tell when the inputs no
    // longer bring one of them.
    std::set<std::string> seen;
    for (const bands::StandardValuesAnswer& a : answers()) {
        for (const std::string& text : result_texts(a)) {
            if (text.empty())
                continue;
            const std::optional<QString> shown = translated_result(text);
            // Fatal, because the next line dereferences the optional.
            ASSERT_TRUE(shown) << "a result of no known form: " << text;
            // This test installs no translation, so taking a text apart and putting it together
            // again must give back every character.
            EXPECT_EQ(shown->toStdString(), text);
            for (const char* form : forms)
                if (text.find(form) != std::string::npos)
                    seen.insert(form);
        }
        // As the page puts them together.
        const ShownAnswer shown = shown_answer(a);
        EXPECT_EQ(shown.markings.toStdString(), a.smd_markings);
        EXPECT_EQ(shown.range.toStdString(), a.tolerance_range);
    }
    for (const char* form : forms)
        EXPECT_TRUE(seen.contains(form)) << "no answer brought the form \"" << form << '"';
}

TEST(StandardValuesTexts, InGerman) {
    // Installed before the first shown_answer call, which returns finished strings.
    const InstalledTranslation german("de");
    ASSERT_EQ(german.language(), "de");
    const ShownAnswer off = shown_answer(answer("4.8k", "±5 % J - Gold", "E24"));
    EXPECT_EQ(off.membership, "4.8 kΩ ist weder in E24 noch in einer anderen E-Reihe");
    // Deviations are relative to the wanted value: (4.7 − 4.8) / 4.8 is −2.1 % and (5.1 − 4.8) /
    // 4.8 is +6.3 %.
    EXPECT_EQ(off.nearest, "4.7 kΩ (−2.1 %) und 5.1 kΩ (+6.3 %)");
    // 5 % either side: 4.8 × 0.95 = 4.56 and 4.8 × 1.05 = 5.04.
    EXPECT_EQ(off.range, "4.56 kΩ bis 5.04 kΩ");
    EXPECT_EQ(off.backwards.section(u'\n', 0, 0),
              "gold, rot, grau, gelb: rückwärts nicht lesbar (gold als Ziffer)");
    const ShownAnswer negative = shown_answer(answer("-4.7k", "±5 % J - Gold", "E24", "99Z"));
    EXPECT_EQ(negative.membership, "−4.7 kΩ ist kleiner als null: kein Widerstand");
    EXPECT_EQ(negative.markings, "3-stellig: keine, 4-stellig: keine, EIA-96: keine");
    EXPECT_EQ(negative.backwards, "kein Code mit 4 Ringen\nkein Code mit 5 Ringen");
    EXPECT_EQ(negative.smd_value, "kein SMD-Code");
    // A marking is read even with no value entered: 472 is 47 × 10², or 4.7 kΩ.
    EXPECT_EQ(shown_answer(answer("", "±5 % J - Gold", "E24", "472")).smd_value,
              "4.7 kΩ (3-stellig)");
}

} // namespace
} // namespace chromohm
