// The conventions of tabbed windows on today's desktops: the page keys, open
// lists that show their items whole, and a window that never hides its contents.
#include "main_window/colors_to_value_page.h"
#include "main_window/main_window.h"
#include "main_window/tab_control.h"
#include "main_window/value_to_colors_page.h"
#include "testing/gui_test.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace chromohm {
namespace {

struct PageKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int step;
    const char* name;
};
// Shift+Tab arrives as Backtab, or as Tab with Shift.
const PageKey kPageKeys[] = {
    {Qt::Key_Tab, Qt::ControlModifier, 1, "Ctrl+Tab"},
    {Qt::Key_PageDown, Qt::ControlModifier, 1, "Ctrl+PgDown"},
    {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1, "Ctrl+Shift+Tab"},
    {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, -1, "Ctrl+Shift+Tab as Tab"},
    {Qt::Key_PageUp, Qt::ControlModifier, -1, "Ctrl+PgUp"},
};

void press(const PageKey& k) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << k.name;
    QTest::keyClick(focus, k.key, k.modifiers);
}

// Three pages, so that forward and back differ: each key steps its way from
// every page, round the ends, with the focus on the strip or on a page.
TEST(PageKeys, StepThroughThePagesRoundTheEnds) {
    TabControl tabs;
    tabs.resize(481, 401);
    QLineEdit* fields[3];
    for (int i = 0; i < 3; ++i) {
        auto* page = new TabPage;
        fields[i] = new QLineEdit(page);
        fields[i]->setGeometry(20, 40, 100, 20);
        tabs.add_page([page] { return page; }, QString("Page %1").arg(i));
    }
    ASSERT_TRUE(test::show_and_activate(&tabs));
    for (const PageKey& k : kPageKeys)
        for (int start = 0; start < 3; ++start)
            for (bool on_page : {false, true}) {
                SCOPED_TRACE(testing::Message() << k.name << " from page " << start
                                                << (on_page ? ", in its field" : ", on the strip"));
                tabs.set_current_index(start);
                QWidget* focus = on_page ? static_cast<QWidget*>(fields[start]) : tabs.tab_bar();
                focus->setFocus();
                ASSERT_TRUE(focus->hasFocus());
                press(k);
                EXPECT_EQ(tabs.current_index(), (start + k.step + 3) % 3);
                EXPECT_EQ(tabs.stack()->currentIndex(), tabs.current_index());
                // Still in the control: the next press comes here too.
                EXPECT_TRUE(tabs.isAncestorOf(QApplication::focusWidget()));
                press(k);
                EXPECT_EQ(tabs.current_index(), (start + 2 * k.step + 6) % 3);
            }
}

// In the window the keys work from every kind of control, and the control
// itself does nothing with them: a picker keeps its item, a field its text.
TEST(PageKeys, WorkFromEveryControlOfTheWindow) {
    MainWindow window;
    ASSERT_TRUE(test::show_and_activate(&window));
    TabControl* tabs = window.tab_control();
    const struct {
        int page;
        const char* name;
    } controls[] = {
        {0, "band1"},      {0, "cbotol"},      {0, "txtVal"},       {0, "chk5band"},
        {0, "cmdexit"},    {1, "VtoC_entval"}, {1, "vtoc_toldbox"}, {1, "cmdExit2"},
        {2, "stdv_value"}, {2, "stdv_series"}, {2, "stdv_marking"}, {2, "stdv_exit"},
    };
    const int pages = tabs->count();
    for (const PageKey& k : kPageKeys)
        for (const auto& c : controls) {
            SCOPED_TRACE(testing::Message() << k.name << " in " << c.name);
            tabs->set_current_index(c.page);
            QWidget* page = tabs->stack()->widget(c.page);
            auto* w = control<QWidget>(page, c.name);
            w->setFocus();
            ASSERT_TRUE(w->hasFocus() || w->isAncestorOf(QApplication::focusWidget()));
            auto* picker = qobject_cast<QComboBox*>(w);
            const int item = picker ? picker->currentIndex() : 0;
            press(k);
            EXPECT_EQ(tabs->current_index(), (c.page + k.step + pages) % pages);
            if (picker) {
                EXPECT_EQ(picker->currentIndex(), item);
            }
        }
    EXPECT_EQ(window.value_to_colors_page()->findChild<QLineEdit*>("VtoC_entval")->text(), "0");
}

// Each picker's open list is wide enough for its longest item: nothing there
// is cut short ("3 - Orange" showed as "3 -…nge").
TEST(Pickers, OpenListsShowTheirItemsWhole) {
    MainWindow window;
    ASSERT_TRUE(test::show_and_activate(&window));
    auto* five = control<QCheckBox>(window.colors_to_value_page(), "chk5band");
    QTest::mouseClick(five, Qt::LeftButton, {}, five->rect().center());
    const struct {
        int page;
        const char* name;
    } pickers[] = {{0, "band1"},       {0, "band2"},          {0, "cboif5"},
                   {0, "band3"},       {0, "cbotol"},         {1, "vtoc_toldbox"},
                   {2, "stdv_series"}, {2, "stdv_tolerance"}, {2, "stdv_tc"}};
    for (const auto& p : pickers) {
        window.tab_control()->set_current_index(p.page);
        auto* picker = control<QComboBox>(window.tab_control()->stack()->widget(p.page), p.name);
        picker->showPopup();
        QAbstractItemView* view = picker->view();
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); })) << p.name;
        for (int i = 0; i < picker->count(); ++i) {
            const QModelIndex index = picker->model()->index(i, 0);
            view->scrollTo(index);
            // The item's room as its delegate asks it, all inside the list.
            const QRect item = view->visualRect(index);
            EXPECT_GE(item.width(), view->sizeHintForIndex(index).width())
                << p.name << ": " << picker->itemText(i).toStdString();
            EXPECT_GE(item.left(), 0) << p.name << ": " << picker->itemText(i).toStdString();
            EXPECT_LE(item.left() + view->sizeHintForIndex(index).width(),
                      view->viewport()->width())
                << p.name << ": " << picker->itemText(i).toStdString();
        }
        picker->hidePopup();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isVisible(); })) << p.name;
    }
}

TEST(WindowSize, CannotShrinkBelowItsContents) {
    MainWindow window;
    ASSERT_TRUE(test::show_and_activate(&window));
    const QSize full = window.size();
    EXPECT_EQ(window.minimumSize(), window.sizeHint());
    window.resize(100, 50);
    test::wait_for_posted_events();
    EXPECT_GE(window.width(), full.width());
    EXPECT_GE(window.height(), full.height());
    EXPECT_EQ(window.client_area()->size(),
              QSize(MainWindow::kClientWidth, MainWindow::kClientHeight));
}

} // namespace
} // namespace chromohm
