// Runs the GoogleTest tests of Qt widgets inside a QApplication. When only
// listing the tests (as the build does) no application is made.
// CHROMOHM_TEST_LANGUAGE=de runs them with the program's German translation
// installed.
#include "testing/test_language.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <optional>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    std::optional<chromohm::InstalledTranslation> translation;
    if (!chromohm::test::install_test_language(translation))
        return 1;
    return RUN_ALL_TESTS();
}
