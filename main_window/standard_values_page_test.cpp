#include "main_window/gui_test.h"
#include "main_window/main_window.h"
#include "main_window/standard_values_page.h"

#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace chromohm {
namespace {

TEST(StandardValues, Shot) {
    MainWindow window;
    ASSERT_TRUE(test::show_and_activate(&window));
    window.tab_control()->set_current_index(2);
    control<QLineEdit>(window.standard_values_page(), "stdv_value")->setText(qgetenv("SV_VALUE"));
    control<QLineEdit>(window.standard_values_page(), "stdv_marking")->setText("4R7");
    test::wait_for_posted_events();
    QTest::qWait(500);
    window.grab().save(qgetenv("SV_OUT"));
}

} // namespace
} // namespace chromohm
