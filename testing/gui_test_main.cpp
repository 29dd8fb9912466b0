// main() of the GUI test programs. CHROMOHM_TEST_LANGUAGE=de runs the tests with
// the program's German translation installed (the layout tests run so for every
// language).
#include "testing/test_language.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace chromohm::test {
void install_modal_watchdog();
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as the build does to discover them) needs no display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The settings a test writes (the colour-blind aid) go to a folder of the run's
    // own, never to the user's, and every run starts from none.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    std::optional<chromohm::InstalledTranslation> translation;
    if (!chromohm::test::install_test_language(translation))
        return 1;
    chromohm::test::install_modal_watchdog();
    return RUN_ALL_TESTS();
}
