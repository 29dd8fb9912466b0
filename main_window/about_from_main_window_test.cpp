// The About box and the launchers as the main window reaches them: the Help
// menu, the credit line, and the program's life when the main window closes.
#include "about/about_box.h"
#include "about/addresses.h"
#include "about/test_support.h"
#include "main_window/main_window.h"
#include "main_window/tab_control.h"
#include "testing/gui_test.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace chromohm {
namespace {

// Each test gets its own shown and active main window. The About box is a separate top-level
// window found through AboutBox::instance(), so it has to be cleaned up separately.
class AboutFromMainWindow : public testing::Test {
protected:
    void SetUp() override {
        window = new MainWindow;
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(test::show_and_activate(window));
    }
    void TearDown() override {
        // Deleting null does nothing, so tests that open no box need no special case.
        delete AboutBox::instance();
        delete window;
        QApplication::processEvents();
    }

    // Chooses an item of the Help menu with the mouse, as a user does.
    void choose_from_help(const char* action_name) {
        QMenuBar* bar = window->menuBar();
        auto* help = window->findChild<QMenu*>("mnuHelp");
        auto* item = window->findChild<QAction*>(action_name);
        // A fatal assertion leaves only this helper; the calling test goes on, so it has to check
        // the outcome itself.
        ASSERT_TRUE(help && item) << action_name;
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(help->menuAction()).center());
        EXPECT_EVENTUALLY(help->isVisible());
        // A menu ignores the pointer until it has moved since the menu opened.
        const QPoint at = help->actionGeometry(item).center();
        // Two different points, so the second move is a real movement wherever the pointer was
        // before.
        QTest::mouseMove(help, at - QPoint(30, 0));
        QTest::mouseMove(help, at);
        EXPECT_EVENTUALLY(help->activeAction() == item);
        QTest::mouseClick(help, Qt::LeftButton, {}, at);
        EXPECT_EVENTUALLY(!help->isVisible());
    }

    // Walks all top-level widgets instead of asking instance(), so a second box that instance()
    // does not return would be counted too.
    static int about_boxes_shown() {
        int count = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            count += qobject_cast<AboutBox*>(top) != nullptr && top->isVisible();
        }
        return count;
    }

    // Becomes null if the window is deleted, which keeps TearDown's delete valid and lets the
    // closing test ask whether the window still exists.
    QPointer<MainWindow> window;
};

TEST_F(AboutFromMainWindow, HelpMenuOpensTheWebPage) {
    // Has to exist before the item is chosen, so that the opened address is in its list.
    UrlRecorder urls;
    choose_from_help("mnuWeb");
    ASSERT_EQ(urls.urls.size(), 1u);
    EXPECT_EQ(urls.urls[0], QUrl(QString::fromStdString(platform::web_address())));
    EXPECT_EQ(AboutBox::instance(), nullptr);
}

TEST_F(AboutFromMainWindow, HelpMenuOpensOneAboutBox) {
    choose_from_help("mnuAbout");
    AboutBox* box = AboutBox::instance();
    ASSERT_NE(box, nullptr);
    EXPECT_EVENTUALLY(box->isVisible());
    EXPECT_EQ(box->findChild<QLabel*>("lblVersion")->text(), "Version 1.4.7");
    // Without a parent the box is neither hidden nor deleted along with the main window.
    EXPECT_EQ(box->parentWidget(), nullptr);

    // Takes activation away from the box, so the last check shows that the second choice brought
    // the existing box forward.
    window->activateWindow();
    EXPECT_EVENTUALLY(QApplication::activeWindow() == window);
    choose_from_help("mnuAbout");
    EXPECT_EQ(AboutBox::instance(), box);
    EXPECT_EQ(about_boxes_shown(), 1);
    EXPECT_EVENTUALLY(QApplication::activeWindow() == box);
}

TEST_F(AboutFromMainWindow, ClickOnTheCreditLineOpensTheAboutBox) {
    auto* credit = window->findChild<QLabel*>("walk2");
    ASSERT_NE(credit, nullptr);
    // Only the middle rows of the line show: click there.
    QTest::mouseClick(credit, Qt::LeftButton, {}, QPoint(40, credit->height() / 2));
    ASSERT_NE(AboutBox::instance(), nullptr);
    EXPECT_EVENTUALLY(AboutBox::instance()->isVisible());
    EXPECT_EQ(about_boxes_shown(), 1);
}

TEST_F(AboutFromMainWindow, MainWindowStaysUsableWhileTheBoxIsOpen) {
    // A modal exec() would not return here until the box closed.
    AboutMe();
    ASSERT_NE(AboutBox::instance(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    window->activateWindow();
    EXPECT_EVENTUALLY(QApplication::activeWindow() == window);
    QTabBar* strip = window->tab_control()->tab_bar();
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(1).center());
    EXPECT_EQ(window->tab_control()->current_index(), 1);
    EXPECT_NE(AboutBox::instance(), nullptr);
}

TEST_F(AboutFromMainWindow, ClosingTheMainWindowLeavesTheBoxOpenUntilItCloses) {
    choose_from_help("mnuAbout");
    ASSERT_NE(AboutBox::instance(), nullptr);

    // The timer callbacks set these by reference; they stay alive because the event loop runs
    // inside this function, and they are checked once it has ended.
    bool box_open_after_exit = false;
    bool main_window_closed = false;
    // Queued before the loop starts, so the exit action is triggered with the loop already
    // running.
    QTimer::singleShot(0, window, [&] {
        window->findChild<QAction*>("mnuExit")->trigger();
        // A second zero timer looks only after the exit action has returned, on a later turn of
        // the loop.
        QTimer::singleShot(0, [&] {
            // Tests the pointer first: the window must still exist and merely be hidden.
            main_window_closed = window && !window->isVisible();
            box_open_after_exit =
                AboutBox::instance() != nullptr && AboutBox::instance()->isVisible();
            // Escape closes the last window still open, which ends the loop. If the box had
            // already gone with the main window, there would be nothing to press, and the flag
            // above would report it.
            if (AboutBox::instance()) {
                QTest::keyClick(AboutBox::instance(), Qt::Key_Escape);
            }
        });
    });
    EXPECT_EQ(run_until_last_window_closes(), 0);
    EXPECT_TRUE(main_window_closed);
    EXPECT_TRUE(box_open_after_exit);
    EXPECT_EQ(AboutBox::instance(), nullptr);
}

} // namespace
} // namespace chromohm
