// The loader: which translation the desktop's languages select, and what is
// installed for it. The cases with an environment start this program again with
// --speak under that environment, so that QLocale::system() reads it from scratch.
#include "app/translations.h"
#include "bands/colours_to_value.h"
#include "texts/band_texts.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <cstdio>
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

// What the program says under the desktop's languages, on one line: the chosen
// language ("-" for English), a colour name, a standard button and the value
// text of yellow, violet, orange.
QString speak() {
    const InstalledTranslation translation(desktop_language());
    const bands::ColourValue value = bands::colours_to_value(
        {.digit_count = 2, .digits = {4, 7, 0}, .multiplier = bands::multiplier_of(3)});
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    return QStringList{translation.language().isEmpty() ? QStringLiteral("-")
                                                        : translation.language(),
                       bands_text("Brown"), buttons.button(QDialogButtonBox::Cancel)->text(),
                       QString::fromStdString(value.full_text)}
        .join(u'|');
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

TEST(Translations, ChosenFromTheEnvironment) {
    const struct {
        QStringList environment;
        QString expected;
    } cases[] = {
        {{"LANGUAGE=de", "LANG=C.UTF-8"}, "de|Braun|Abbrechen|47,000.0"},
        {{"LANGUAGE=de", "LC_ALL=C.UTF-8"}, "de|Braun|Abbrechen|47,000.0"},
        // The C library's locale German too (decimal comma): the value keeps its text.
        {{"LC_ALL=de_DE.UTF-8", "LOCPATH=" CHROMOHM_TEST_LOCALES}, "de|Braun|Abbrechen|47,000.0"},
        {{"LANGUAGE=fr", "LANG=C.UTF-8"}, "fr|Marron|Annuler|47,000.0"},
        {{"LANGUAGE=es", "LANG=C.UTF-8"}, "es|Marrón|Cancelar|47,000.0"},
        {{"LANG=es_ES.UTF-8"}, "es|Marrón|Cancelar|47,000.0"},
        {{"LC_MESSAGES=de_AT.UTF-8", "LANG=C.UTF-8"}, "de|Braun|Abbrechen|47,000.0"},
        {{"LANGUAGE=xx:fr:de", "LANG=C.UTF-8"}, "fr|Marron|Annuler|47,000.0"},
        {{"LANGUAGE=en_GB:de", "LANG=de_DE.UTF-8"}, "-|Brown|Cancel|47,000.0"},
        {{"LANGUAGE=C", "LANG=de_DE.UTF-8"}, "-|Brown|Cancel|47,000.0"},
        {{"LANGUAGE=xx", "LANG=C.UTF-8"}, "-|Brown|Cancel|47,000.0"},
        {{"LANG=C.UTF-8"}, "-|Brown|Cancel|47,000.0"},
        {{}, "-|Brown|Cancel|47,000.0"},
    };
    for (const auto& c : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(QString::fromLatin1(name));
        for (const QString& setting : c.environment)
            environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {"--speak"});
        ASSERT_TRUE(child.waitForFinished(30000)) << c.environment.join(u' ').toStdString();
        EXPECT_EQ(child.readAllStandardOutput().trimmed().toStdString(), c.expected.toStdString())
            << c.environment.join(u' ').toStdString() << "\n"
            << child.readAllStandardError().toStdString();
    }
}

} // namespace
} // namespace chromohm

int main(int argc, char** argv) {
    if (argc == 2 && qstrcmp(argv[1], "--speak") == 0) {
        QApplication app(argc, argv);
        std::puts(chromohm::speak().toUtf8().constData());
        return 0;
    }
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as the build does to discover them) needs no display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
