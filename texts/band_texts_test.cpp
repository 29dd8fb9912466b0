/*
 * Checks that the texts marked for translation agree with the texts the bands functions hand out,
 * and that lookups by text, by band index and by typed word give the right results. One helper
 * gathers the English texts into a set, which is compared with the marked list and then passed
 * through bands_text(). Installed translators are state shared by the whole application, so the
 * tests that expect English need none left behind by another test. A small recording translator
 * shows which lookups reach Qt, while the typed-word test installs the program's own translations.
 */
#include "bands/palette.h"
#include "bands/standard_values.h"
#include "texts/band_texts.h"
#include "translations/translations.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace chromohm {
namespace {

// Every text bands/ hands out for the user to read.
std::set<std::string> texts_from_bands() {
    std::set<std::string> texts;
    for (const auto& entry : bands::palette())
        texts.emplace(entry.colour);
    // Pink is looked up by its index, so it is gathered whether or not the palette loop yields it;
    // the set absorbs a repeat.
    texts.emplace(bands::colour_entry(bands::kPink)->colour);
    for (std::string_view item : bands::digit_items())
        texts.emplace(item);
    for (std::string_view item : bands::multiplier_items())
        texts.emplace(item);
    for (const auto& items :
         {bands::colour_named_tolerance_items(), bands::percent_named_tolerance_items()}) {
        for (const auto& item : items) {
            texts.emplace(item.text);
            // An item without a separate shown text leaves this empty. Adding it would demand that
            // the empty string be marked too.
            if (!item.shown.empty())
                texts.emplace(item.shown);
        }
    }
    return texts;
}

TEST(BandsTexts, MarkedAreExactlyTheTextsOfBands) {
    const std::set<std::string> from_bands = texts_from_bands();
    std::set<std::string> marked;
    // The set would hide a repeated mark, so the result of each insertion is checked.
    for (const char* text : marked_bands_texts())
        EXPECT_TRUE(marked.emplace(text).second) << "marked twice: " << text;
    // Comparing in both directions names each offending text: first those missing a mark, then
    // marks left over after a text changed in bands.
    for (const std::string& text : from_bands)
        EXPECT_TRUE(marked.contains(text)) << "not marked for translation: " << text;
    for (const std::string& text : marked)
        EXPECT_TRUE(from_bands.contains(text)) << "marked, but bands has no such text: " << text;
}

TEST(BandsTexts, MarkedAreExactlyTheLetteredToleranceAndCoefficientItems) {
    std::set<std::string> items;
    for (const auto& item : bands::lettered_tolerance_items())
        items.emplace(item.text);
    for (const auto& item : bands::temperature_coefficient_items())
        items.emplace(item.text);
    // Unlike the test above, a text marked twice passes here, because both sides are compared as
    // sets.
    std::set<std::string> marked;
    for (const char* text : marked_lettered_tolerance_and_coefficient_texts())
        marked.emplace(text);
    EXPECT_EQ(marked, items);
    for (const std::string& text : items)
        EXPECT_EQ(bands_text(text).toStdString(), text);
}

TEST(BandsTexts, EnglishWithoutATranslation) {
    for (const std::string& text : texts_from_bands())
        EXPECT_EQ(bands_text(text).toStdString(), text);
}

// Answers for two texts, and records what it was asked.
class TwoWords : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        static_cast<void>(disambiguation);
        static_cast<void>(n);
        // Recorded before the context is checked, so lookups from other contexts are kept too,
        // under keys such as "bands|Red".
        asked.emplace(std::string(context) + '|' + source);
        if (std::string_view(context) != "bands")
            return {};
        if (std::string_view(source) == "Brown")
            return QStringLiteral("Braun");
        if (std::string_view(source) == "0.1 - Gold")
            return QStringLiteral("0.1 - Or");
        // A null string tells Qt that this translator has no answer, and Qt then falls back to the
        // source text.
        return {};
    }
    // A QTranslator with no file loaded counts as empty, and installTranslator() returns false for
    // an empty one, which would stop the test at its ASSERT.
    bool isEmpty() const override { return false; }
    // Mutable because translate() is const and still has to record.
    mutable std::set<std::string> asked;
};

TEST(BandsTexts, TranslatedInTheBandsContext) {
    TwoWords translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    EXPECT_EQ(bands_text("Brown"), QStringLiteral("Braun"));
    EXPECT_EQ(bands_text("0.1 - Gold"), QStringLiteral("0.1 - Or"));
    // Marked but not translated: English.
    EXPECT_EQ(bands_text("Red"), QStringLiteral("Red"));
    EXPECT_TRUE(translator.asked.contains("bands|Red"));
    // Not marked: English, and no translation asked for.
    EXPECT_EQ(bands_text("Mauve"), QStringLiteral("Mauve"));
    // The returned text alone proves nothing, since this translator would leave "Mauve" in English
    // anyway; only the record shows that no lookup was made.
    EXPECT_FALSE(translator.asked.contains("bands|Mauve"));
    // The last check needs the translator gone: "Brown" must be English again, so bands_text() may
    // not keep an earlier translation.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(bands_text("Brown"), QStringLiteral("Brown"));
}

// Lower case, as a list of bands names them.
TEST(BandsTexts, BandNames) {
    EXPECT_EQ(band_name_text(0).toStdString(), "black");
    EXPECT_EQ(band_name_text(8).toStdString(), "grey");
    EXPECT_EQ(band_name_text(bands::kGold).toStdString(), "gold");
    EXPECT_EQ(band_name_text(bands::kSilver).toStdString(), "silver");
    EXPECT_EQ(band_name_text(bands::kNoBand).toStdString(), "no band");
    EXPECT_EQ(band_name_text(-1).toStdString(), "no band");
}

// Typed names: English always, the program's language where one is installed.
TEST(BandsTexts, ReadBandNames) {
    // Only whole names count, so "yel" and "yellowish" give nothing. "pink" has a palette entry
    // and "no band" is a text of band_name_text(), yet neither can be typed as a band.
    const std::vector<std::pair<const char*, std::optional<int>>> english{
        {"black", 0},
        {"Yellow", 4},
        {"GOLD", bands::kGold},
        {"silver", bands::kSilver},
        {"grey", 8},
        {"gray", 8},
        {"purple", std::nullopt},
        {"violet", 7},
        {"", std::nullopt},
        {"gelb", std::nullopt},
        {"no band", std::nullopt},
        {"yel", std::nullopt},
        {"yellowish", std::nullopt},
        {"pink", std::nullopt}};
    for (const auto& [word, index] : english)
        EXPECT_EQ(read_band_name(QString::fromUtf8(word)), index) << word;

    // "GRÜN" and "grun" both give 5, so case and accents are ignored; "yellow" still gives 4 under
    // German.
    const std::vector<std::tuple<const char*, const char*, int>> translated{
        {"de", "Gelb", 4},
        {"de", "GRÜN", 5},
        {"de", "grun", 5},
        {"de", "weiß", 9},
        {"de", "yellow", 4},
        {"fr", "marron", 1},
        {"fr", "Or", bands::kGold},
        {"fr", "gris", 8},
        {"es", "marrón", 1},
        {"es", "marron", 1},
        {"es", "plata", bands::kSilver},
    };
    for (const auto& [language, word, index] : translated) {
        // Lives for one row only, so each word is read under its own language and none remains for
        // the check after the loop.
        const InstalledTranslation translation{QString::fromLatin1(language)};
        // Stops here if the language did not load, rather than reporting the word as misread.
        ASSERT_EQ(translation.language(), QString::fromLatin1(language));
        EXPECT_EQ(read_band_name(QString::fromUtf8(word)), index) << language << " " << word;
    }
    // Without the translation, a translated name is no name.
    EXPECT_EQ(read_band_name(u"gelb"), std::nullopt);
}

} // namespace
} // namespace chromohm
