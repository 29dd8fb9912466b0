#include "main_window/main_window.h"
#include "main_window/tab_control.h"
#include "main_window/value_to_colors_page.h"

#include <QTabBar>
#include <gtest/gtest.h>

namespace chromohm {
namespace {

TEST(ValueToColorsPage, IsTheSecondTab) {
    MainWindow window;
    TabControl* tabs = window.tab_control();
    EXPECT_EQ(tabs->tab_bar()->tabText(1), "Value to Colors");
    EXPECT_EQ(tabs->stack()->widget(1), window.value_to_colors_page());
}

} // namespace
} // namespace chromohm
