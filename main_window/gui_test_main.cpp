// main() of the GUI test programs.
#include <QApplication>
#include <gtest/gtest.h>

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
    chromohm::test::install_modal_watchdog();
    return RUN_ALL_TESTS();
}
