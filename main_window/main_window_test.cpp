// The main window: frame, tab control, menus, timers, closing and the credit line.
#include "about/about_box.h"
#include "combinations/combinations_window.h"
#include "main_window/colors_to_value_page.h"
#include "main_window/main_window.h"
#include "main_window/tab_control.h"
#include "main_window/value_to_colors_page.h"
#include "read_resistor/read_resistor_window.h"
#include "testing/gui_test.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace chromohm {
namespace {

QAction* action(const MainWindow& w, const char* name) {
    auto* a = w.findChild<QAction*>(name);
    EXPECT_NE(a, nullptr) << name;
    return a;
}

TEST(MainWindow, FrameTabsMenusAndTimers) {
    MainWindow window;
    ASSERT_TRUE(test::show_and_activate(&window));
    EXPECT_EQ(window.windowTitle(), "Chromohm");
    EXPECT_EQ(window.client_area()->size(), QSize(484, 420));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);

    TabControl* tabs = window.tab_control();
    EXPECT_EQ(tabs->objectName(), "SSTab1");
    EXPECT_EQ(tabs->geometry(), QRect(0, 8, 481, 401));
    QTabBar* strip = tabs->tab_bar();
    ASSERT_EQ(strip->count(), 3);
    EXPECT_EQ(strip->tabText(0), "Colors to Value");
    EXPECT_EQ(strip->tabText(1), "Value to Colors");
    EXPECT_EQ(strip->tabText(2), "Standard Values");
    EXPECT_EQ(strip->tabRect(0), QRect(0, 0, 160, TabControl::kStripHeight));
    EXPECT_EQ(strip->tabRect(1), QRect(160, 0, 160, TabControl::kStripHeight));
    EXPECT_EQ(strip->tabRect(2), QRect(320, 0, 160, TabControl::kStripHeight));
    EXPECT_EQ(tabs->current_index(), 0);
    // Pages cover the whole control, tab strip included.
    EXPECT_EQ(window.colors_to_value_page()->geometry(), QRect(0, 0, 481, 401));
    // Resizing the window moves nothing.
    window.resize(700, 600);
    EXPECT_EVENTUALLY_EQ(window.client_area()->width(), 700);
    EXPECT_EQ(tabs->geometry(), QRect(0, 8, 481, 401));
    EXPECT_EQ(strip->tabRect(1), QRect(160, 0, 160, TabControl::kStripHeight));

    const QList<QAction*> bar = window.menuBar()->actions();
    ASSERT_EQ(bar.size(), 3);
    EXPECT_EQ(bar[0]->text(), "&Exit");
    EXPECT_EQ(bar[0]->menu(), nullptr);
    EXPECT_EQ(bar[1]->text(), "&Tools");
    EXPECT_EQ(bar[2]->text(), "&Help");
    const QList<QAction*> help = bar[2]->menu()->actions();
    ASSERT_EQ(help.size(), 3);
    EXPECT_EQ(help[0]->text(), "Visit Chromohm on the Web");
    EXPECT_TRUE(help[1]->isSeparator());
    EXPECT_EQ(help[2]->text(), "&About This Program...");

    const struct {
        const char* name;
        int interval;
    } timers[] = {{"tmrVal", 200}, {"Vtoc_tmr", 200}, {"stdv_tmr", 200}, {"Timer1", 250}};
    for (const auto& t : timers) {
        auto* timer = window.findChild<QTimer*>(t.name);
        ASSERT_NE(timer, nullptr) << t.name;
        EXPECT_EQ(timer->interval(), t.interval) << t.name;
    }
    EXPECT_TRUE(window.findChild<QTimer*>("Timer1")->isActive());
}

TEST(MainWindow, OpensCentredWithTheTabStripFocused) {
    MainWindow window;
    ASSERT_TRUE(test::show_and_activate(&window));
    EXPECT_EQ(window.frameGeometry().center(), window.screen()->availableGeometry().center());
    EXPECT_EQ(QApplication::focusWidget(), window.tab_control()->tab_bar());
    EXPECT_TRUE(window.colors_to_value_page()->isVisible());
    EXPECT_FALSE(window.value_to_colors_page()->isVisible());
}

TEST(MainWindow, ThickBlackLineAcrossTheTop) {
    MainWindow window;
    const QImage image = test::grab_image(window.client_area());
    for (int x : {0, 200, 483}) {
        EXPECT_EQ(image.pixelColor(x, 0), QColor(Qt::black)) << x;
        EXPECT_EQ(image.pixelColor(x, 1), QColor(Qt::black)) << x;
        EXPECT_NE(image.pixelColor(x, 2), QColor(Qt::black)) << x;
    }
}

TEST(MainWindow, BothRefreshesRunWhicheverPageIsShown) {
    MainWindow window;
    ASSERT_TRUE(test::show_and_activate(&window));
    ColorsToValuePage* page = window.colors_to_value_page();
    test::pick_item(control<QComboBox>(page, "band1"), "4 - Yellow");
    test::pick_item(control<QComboBox>(page, "band2"), "7 - Violet");
    window.tab_control()->set_current_index(1);
    ASSERT_FALSE(page->isVisible());
    // The hidden page's picker cannot be clicked; choose its item directly.
    QComboBox* band3 = control<QComboBox>(page, "band3");
    band3->setCurrentIndex(0);
    emit band3->activated(0);
    EXPECT_EVENTUALLY_EQ(control<QLineEdit>(page, "txtVal")->text(), QString("47.0"));

    window.tab_control()->set_current_index(0);
    ValueToColorsPage* value_page = window.value_to_colors_page();
    ASSERT_FALSE(value_page->isVisible());
    // The hidden page's entry cannot be typed into; set its text directly.
    control<QLineEdit>(value_page, "VtoC_entval")->setText("4700");
    EXPECT_EVENTUALLY_EQ(control<QLabel>(value_page, "vtoc_abbrev")->text(),
                         QString("4.7 Kilo ohms"));
}

// Counts paint events of a widget tree.
class PaintCounter : public QObject {
public:
    int paints = 0;
    QStringList painted;
    bool eventFilter(QObject* o, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted << o->objectName();
        }
        return false;
    }
};

QTimer* timer(const MainWindow& w, const char* name) {
    auto* t = w.findChild<QTimer*>(name);
    EXPECT_NE(t, nullptr) << name;
    return t;
}

// With the marquee held, an idle window repaints nothing and no refresh timer
// runs: the first refreshes ran and nothing is pending.
TEST(MainWindow, IdleRefreshesRepaintNothing) {
    MainWindow window;
    window.findChild<QTimer*>("Timer1")->stop();
    ASSERT_TRUE(test::show_and_activate(&window));
    EXPECT_EVENTUALLY(!timer(window, "tmrVal")->isActive());
    EXPECT_EVENTUALLY(!timer(window, "Vtoc_tmr")->isActive());
    QTest::qWait(100); // what the first refreshes wrote is painted

    PaintCounter counter;
    window.installEventFilter(&counter);
    for (QWidget* w : window.findChildren<QWidget*>())
        w->installEventFilter(&counter);
    QTest::qWait(3 * 200 + 50);
    EXPECT_EQ(counter.paints, 0) << counter.painted.join(' ').toStdString();
    EXPECT_FALSE(timer(window, "tmrVal")->isActive());
    EXPECT_FALSE(timer(window, "Vtoc_tmr")->isActive());
}

// A refresh timer runs from an edit of its page until the refresh after it,
// whichever page is shown; while the window is minimised or hidden no timer
// runs, and shown again the pending refreshes and the sweep go on.
TEST(MainWindow, TimersRunOnlyWhileSomethingIsPendingAndTheWindowIsSeen) {
    MainWindow window;
    ASSERT_TRUE(test::show_and_activate(&window));
    QTimer* tmrVal = timer(window, "tmrVal");
    QTimer* Vtoc_tmr = timer(window, "Vtoc_tmr");
    QTimer* Timer1 = timer(window, "Timer1");
    EXPECT_EVENTUALLY(!tmrVal->isActive() && !Vtoc_tmr->isActive());
    EXPECT_TRUE(Timer1->isActive());

    test::pick_item(control<QComboBox>(window.colors_to_value_page(), "band1"), "4 - Yellow");
    EXPECT_TRUE(tmrVal->isActive());
    EXPECT_FALSE(Vtoc_tmr->isActive());
    EXPECT_EVENTUALLY(!tmrVal->isActive());

    // The entry of the page not shown.
    QLineEdit* entry = control<QLineEdit>(window.value_to_colors_page(), "VtoC_entval");
    entry->setText("4700");
    EXPECT_TRUE(Vtoc_tmr->isActive());
    EXPECT_EVENTUALLY_EQ(control<QLabel>(window.value_to_colors_page(), "vtoc_abbrev")->text(),
                         QString("4.7 Kilo ohms"));
    EXPECT_EVENTUALLY(!Vtoc_tmr->isActive());

    const std::pair<const char*, std::function<void()>> ways_out[] = {
        {"minimised", [&] { window.showMinimized(); }},
        {"hidden", [&] { window.hide(); }},
    };
    for (const auto& [how, leave] : ways_out) {
        SCOPED_TRACE(how);
        leave();
        EXPECT_EVENTUALLY(!Timer1->isActive());
        // An edit while unseen waits for the window to be seen again.
        entry->setText(entry->text() == "330" ? "470" : "330");
        EXPECT_FALSE(Vtoc_tmr->isActive());
        EXPECT_FALSE(tmrVal->isActive());
        window.showNormal();
        EXPECT_EVENTUALLY(Timer1->isActive());
        EXPECT_EVENTUALLY_EQ(window.value_to_colors_model().entry_read(),
                             entry->text().toStdString());
        EXPECT_EVENTUALLY(!Vtoc_tmr->isActive());
    }
}

// Each tick of the sweep repaints only the character cells that change, not the
// whole credit line.
TEST(MainWindow, SweepRepaintsOnlyTheCellsThatChange) {
    MainWindow window;
    window.findChild<QTimer*>("Timer1")->stop();
    ASSERT_TRUE(test::show_and_activate(&window));
    QLabel* walk2 = window.findChild<QLabel*>("walk2");
    struct Regions : QObject {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    } regions;
    walk2->installEventFilter(&regions);
    const int cell = QFontMetrics(walk2->font()).horizontalAdvance(' ');
    for (int tick = 1; tick <= 5; ++tick) {
        QCoreApplication::processEvents();
        regions.painted = QRegion();
        window.Timer1_tick();
        EXPECT_EVENTUALLY(!regions.painted.isEmpty());
        // The cell left and the cell reached, a pixel wider on either side.
        EXPECT_LE(regions.painted.boundingRect().width(), 2 * cell + 2) << tick;
        EXPECT_LT(regions.painted.boundingRect().width(), walk2->width() / 4) << tick;
    }
}

// Read a Resistor is made when first opened, never at start, and Ctrl+R or the
// Tools menu brings back the one window.
TEST(MainWindow, ReadResistorIsMadeWhenFirstOpened) {
    MainWindow window;
    ASSERT_TRUE(test::show_and_activate(&window));
    EXPECT_EQ(window.findChild<ReadResistorWindow*>(), nullptr);
    EXPECT_EQ(window.read_resistor_window(), nullptr);
    const QList<QAction*> tools = window.findChild<QMenu*>("mnuTools")->actions();
    ASSERT_EQ(tools.size(), 4);
    EXPECT_EQ(tools[0]->text(), "&Read a Resistor...");
    EXPECT_EQ(tools[0]->shortcut(), QKeySequence("Ctrl+R"));
    EXPECT_EQ(tools[1]->text(), "&Combinations...");
    EXPECT_EQ(tools[1]->shortcut(), QKeySequence("Ctrl+K"));
    EXPECT_TRUE(tools[2]->isSeparator());
    EXPECT_EQ(tools[3]->text(), "Write &Digits on Bands");
    EXPECT_TRUE(tools[3]->isCheckable());

    QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
    ReadResistorWindow* reader = window.read_resistor_window();
    ASSERT_NE(reader, nullptr);
    EXPECT_EVENTUALLY(reader->isActiveWindow());
    EXPECT_TRUE(reader->isWindow());
    EXPECT_EQ(reader->windowTitle(), "Read a Resistor");
    reader->close();
    ASSERT_TRUE(test::show_and_activate(&window));
    tools[0]->trigger();
    EXPECT_EQ(window.read_resistor_window(), reader);
    EXPECT_TRUE(reader->isVisible());
    EXPECT_EQ(window.findChildren<ReadResistorWindow*>().size(), 1);
}

// Tools, Combinations (Ctrl+K) opens a new window each time; closing the main window
// closes them all. None is made before.
TEST(MainWindow, CombinationsOpenedFromTheToolsMenuAndClosedWithIt) {
    MainWindow main;
    ASSERT_TRUE(test::show_and_activate(&main));
    EXPECT_TRUE(main.findChildren<CombinationsWindow*>().isEmpty());
    QMenu* tools = main.findChild<QMenu*>("mnuTools");
    ASSERT_NE(tools, nullptr);
    QAction* open = main.findChild<QAction*>("mnuCombinations");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->shortcut(), QKeySequence("Ctrl+K"));
    QTest::keyClick(&main, Qt::Key_K, Qt::ControlModifier);
    open->trigger();
    const auto windows = main.findChildren<CombinationsWindow*>();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_TRUE(windows[0]->isVisible());
    EXPECT_TRUE(windows[1]->isVisible());
    QPointer<CombinationsWindow> first = windows[0], second = windows[1];
    main.close();
    EXPECT_EVENTUALLY(!first && !second);
}

// Each way of closing the window closes it at once, with no question.
TEST(MainWindow, ExitButtonMenuAndCloseBoxCloseTheWindow) {
    const std::pair<const char*, std::function<void(MainWindow&)>> ways[] = {
        {"Exit button",
         [](MainWindow& w) {
             auto* exit = control<QPushButton>(w.colors_to_value_page(), "cmdexit");
             QTest::mouseClick(exit, Qt::LeftButton);
         }},
        {"&Exit menu",
         [](MainWindow& w) {
             QMenuBar* bar = w.menuBar();
             QTest::mouseClick(bar, Qt::LeftButton, {},
                               bar->actionGeometry(action(w, "mnuExit")).center());
         }},
        {"close box",
         [](MainWindow& w) {
             QCloseEvent close;
             QApplication::sendEvent(w.windowHandle(), &close);
         }},
    };
    for (const auto& [what, close] : ways) {
        SCOPED_TRACE(what);
        MainWindow window;
        ASSERT_TRUE(test::show_and_activate(&window));
        // Closing the last such window ends the program.
        EXPECT_TRUE(window.testAttribute(Qt::WA_QuitOnClose));
        close(window);
        EXPECT_EVENTUALLY(!window.isVisible());
    }
}

// Runs open() and reports whether an About box showed up; closes it.
bool opens_about_box(const std::function<void()>& open) {
    test::ExpectModal about_may_be_modal;
    bool seen = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == "About Chromohm") {
                seen = true;
                w->close();
            }
    });
    poll.start();
    open();
    return QTest::qWaitFor([&] { return seen; }, 3000);
}

TEST(MainWindow, CreditLineAndAboutMenuOpenTheAboutBox) {
    MainWindow window;
    ASSERT_TRUE(test::show_and_activate(&window));
    auto* walk2 = window.findChild<QLabel*>("walk2");
    // Only the middle of the credit labels shows, between the tab control and
    // the bottom of the window.
    EXPECT_TRUE(opens_about_box([&] { QTest::mouseClick(walk2, Qt::LeftButton, {}, {40, 6}); }));
    EXPECT_TRUE(opens_about_box([&] { action(window, "mnuAbout")->trigger(); }));
}

// The About box has no owner: closing the main window leaves it open, and it
// keeps the program running.
TEST(MainWindow, ClosingLeavesAnOpenAboutBoxOpen) {
    MainWindow window;
    ASSERT_TRUE(test::show_and_activate(&window));
    {
        test::ExpectModal about_may_be_modal;
        action(window, "mnuAbout")->trigger();
    }
    AboutBox* about = AboutBox::instance();
    ASSERT_NE(about, nullptr);
    EXPECT_EVENTUALLY(about->isVisible());
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(about->testAttribute(Qt::WA_QuitOnClose));
    about->close();
}

// Takes the addresses handed to the desktop instead of opening them.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher() {
        for (const char* scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~UrlCatcher() override {
        for (const char* scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

TEST(MainWindow, HelpMenuOpensTheWebPage) {
    MainWindow window;
    ASSERT_TRUE(test::show_and_activate(&window));
    UrlCatcher desktop;
    QMenuBar* bar = window.menuBar();
    QMenu* help = window.findChild<QMenu*>("mnuHelp");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(help->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return help->isVisible(); }));
    const QPoint item = help->actionGeometry(action(window, "mnuWeb")).center();
    QTest::mouseMove(help, item);
    QTest::mouseClick(help, Qt::LeftButton, {}, item);
    ASSERT_EQ(desktop.urls.size(), 1);
    EXPECT_TRUE(desktop.urls[0].scheme().startsWith("http"));
    EXPECT_EQ(desktop.urls[0].path(), "/Resistor/");
}

class Marquee : public ::testing::Test {
protected:
    void SetUp() override { window.findChild<QTimer*>("Timer1")->stop(); }
    QLabel* label(const char* name) { return window.findChild<QLabel*>(name); }
    MainWindow window;
};

TEST_F(Marquee, CreditLine) {
    const QString credit = label("walk1")->text();
    EXPECT_EQ(credit, "@2026 Chromohm Craftsmen");
    EXPECT_EQ(credit.size(), 24);
    EXPECT_TRUE(credit.startsWith('@'));
    EXPECT_TRUE(credit.endsWith('n'));
    EXPECT_TRUE(credit.contains("Chromohm"));
}

TEST_F(Marquee, SweepsOneCharacterPerTickThenRests) {
    const QString credit = label("walk1")->text();
    for (int tick = 1; tick <= 24; ++tick) {
        window.Timer1_tick();
        ASSERT_EQ(label("walk2")->text(), QString(tick - 1, ' ') + credit[tick - 1]) << tick;
    }
    window.Timer1_tick(); // 25: nothing highlighted, back to the start
    EXPECT_EQ(label("walk2")->text(), QString(24, ' '));
    window.Timer1_tick();
    EXPECT_EQ(label("walk2")->text(), "@");
}

TEST_F(Marquee, EmptyCreditHighlightsNothing) {
    label("walk1")->setText("");
    for (int tick = 1; tick <= 3; ++tick) {
        window.Timer1_tick();
        EXPECT_EQ(label("walk2")->text(), "");
    }
}

// The highlight lies exactly over the character it repeats, above the credit,
// and both lie under the tab control.
TEST_F(Marquee, HighlightOverlaysTheCredit) {
    QLabel* walk1 = label("walk1");
    QLabel* walk2 = label("walk2");
    EXPECT_EQ(walk1->geometry(), QRect(312, 408, 185, 17));
    EXPECT_EQ(walk2->geometry(), QRect(312, 408, 193, 17));
    ASSERT_EQ(walk1->font(), walk2->font());
    const QFontMetrics fm(walk1->font());
    const QString credit = walk1->text();
    for (int n = 1; n <= credit.size(); ++n)
        EXPECT_EQ(fm.horizontalAdvance(QString(n - 1, ' ')),
                  fm.horizontalAdvance(credit.left(n - 1)));
    EXPECT_LE(fm.horizontalAdvance(credit), walk1->width());

    const QObjectList& z = window.client_area()->children();
    EXPECT_LT(z.indexOf(walk1), z.indexOf(walk2));
    EXPECT_LT(z.indexOf(walk2), z.indexOf(window.tab_control()));
    // Blue and red, as light or dark as it takes to read on the scheme's window
    // colour: on the style's light grey the blue as it is, the red a darker red.
    EXPECT_EQ(walk1->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    const QColor red = walk2->palette().color(QPalette::WindowText);
    EXPECT_GT(red.red(), 150);
    EXPECT_EQ(red.green(), 0);
    EXPECT_EQ(red.blue(), 0);
}

} // namespace
} // namespace chromohm

#include "main_window_test.moc"
