// The loader: which translation the desktop's languages select, and what is
// installed for it. What the program speaks under a desktop's environment is tested
// with the program (app/desktop_language_test.cpp).
#include "translations/translations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <gtest/gtest.h>
#include <ostream>

// Readable failures.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '{' << list.join(QStringLiteral(", ")).toStdString() << '}';
}

namespace chromohm {
namespace {

// A text of the program's own translation, looked up in its context as the window
// does (texts/band_texts.h).
QString bands_text(const char* english) {
    return QCoreApplication::translate("bands", english);
}

TEST(Translations, AllThreeAreBuiltIn) {
    EXPECT_EQ(available_languages(), (QStringList{"de", "es", "fr"}));
}

TEST(Translations, PickLanguage) {
    const struct {
        QStringList ui_languages;
        QString expected;
    } cases[] = {
        {{"de"}, "de"},
        {{"de-DE", "de-Latn-DE", "de"}, "de"},
        {{"de-AT", "de-Latn-AT"}, "de"}, // region and script fall back
        {{"fr_CA"}, "fr"},
        {{"es-419"}, "es"},
        {{"xx", "fr"}, "fr"}, // an unknown language is passed over
        {{"pt-BR", "es"}, "es"},
        {{"en-GB", "de"}, ""}, // English preferred: English
        {{"en"}, ""},
        {{"C"}, ""},
        {{"POSIX", "de"}, ""},
        {{"xx", "C"}, ""},
        {{"xx", "C", "fr"}, "fr"}, // Qt's list for LANGUAGE=xx:fr
        {{"C", "de"}, ""},
        {{"xx"}, ""},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pick_language(c.ui_languages).toStdString(), c.expected.toStdString())
            << c.ui_languages.join(u',').toStdString();
}

TEST(Translations, InstalledWhileItLives) {
    {
        const InstalledTranslation german("de");
        EXPECT_EQ(german.language(), "de");
        EXPECT_TRUE(german.has_qt_translation())
            << "qtbase_de.qm not found (qt6-translations-l10n)";
        EXPECT_EQ(bands_text("Brown"), "Braun");
        EXPECT_EQ(bands_text("0.1 - Gold"), "0.1 - Gold");
        EXPECT_EQ(
            QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(),
            "Abbrechen");
    }
    EXPECT_EQ(bands_text("Brown"), "Brown");
    for (const QString& none : {QString(), QStringLiteral("xx"), QStringLiteral("en")}) {
        const InstalledTranslation english(none);
        EXPECT_TRUE(english.language().isEmpty());
        EXPECT_FALSE(english.has_qt_translation());
        EXPECT_EQ(bands_text("Brown"), "Brown");
        EXPECT_EQ(
            QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(),
            "Cancel");
    }
}

} // namespace
} // namespace chromohm

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as the build does to discover them) needs no display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
