// The language the program speaks under the desktop's settings, and the number
// format it keeps in all of them. Each case starts this program again with --speak
// under that environment, so that QLocale::system() and the C library's locale read
// it from scratch, as at the program's start.
#include "bands/colours_to_value.h"
#include "texts/band_texts.h"
#include "translations/translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QProcess>
#include <QPushButton>
#include <cstdio>
#include <gtest/gtest.h>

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
