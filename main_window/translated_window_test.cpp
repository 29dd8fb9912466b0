// The whole window in another language: what it shows and says is translated,
// the pages work with translated items, and the numbers keep the program's own
// format.
#include "about/about_box.h"
#include "main_window/colors_to_value_page.h"
#include "main_window/main_window.h"
#include "main_window/tab_control.h"
#include "main_window/value_to_colors_page.h"
#include "testing/gui_test.h"
#include "translations/translations.h"
#include "ui/shape.h"
#include "ui/testing/drawn.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <gtest/gtest.h>

namespace chromohm {
namespace {

// Each test gets a fresh translation and a fresh window. Items are picked by their English data
// while the expectations are on the German text, so a test fails if translating an item also
// changes what the code looks it up by.
class InGerman : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so a missing German translation shows
    // up as one clear failure and not as many wrong texts.
    void SetUp() override {
        ASSERT_EQ(german.language(), "de");
        ASSERT_TRUE(test::show_and_activate(&window));
    }
    // The index of the item whose English text (its data) is english.
    static int item(const QComboBox* picker, const char* english) {
        // findData gives -1 when no item carries the text; the check reports which one, but
        // doesn't stop the test.
        const int index = picker->findData(QString::fromUtf8(english));
        EXPECT_GE(index, 0) << english;
        return index;
    }
    static QString spoken(QWidget* page, const char* band) {
        return test::drawn(page, band)->accessibleName();
    }

    // Must stay declared before window: members are constructed in this order, so the window's
    // texts are made with German already installed, and the window is destroyed first.
    const InstalledTranslation german{"de"};
    MainWindow window;
};

TEST_F(InGerman, MenusTabsAndCaptions) {
    QStringList menus;
    for (QAction* action : window.menuBar()->actions())
        menus << action->text();
    EXPECT_EQ(menus, (QStringList{"&Beenden", "E&xtras", "&Hilfe"}));
    QTabBar* strip = window.tab_control()->tab_bar();
    EXPECT_EQ(strip->tabText(0), "Farben zu Wert");
    EXPECT_EQ(strip->tabText(1), "Wert zu Farben");
    QWidget* page = window.colors_to_value_page();
    EXPECT_EQ(page->accessibleName(), "Farben zu Wert");
    EXPECT_EQ(control<QLabel>(page, "lblBand1")->text(), "Wert Ring 1");
    EXPECT_EQ(control<QComboBox>(page, "band1")->accessibleName(), "Wert Ring 1");
    EXPECT_EQ(control<QComboBox>(page, "band1")->currentText(), "Auswählen");
    EXPECT_EQ(control<QComboBox>(page, "band1")->itemText(4), "4 - Gelb");
    EXPECT_EQ(control<QPushButton>(page, "cmdexit")->text(), "Beenden");
    EXPECT_EQ(spoken(page, "bnd1fill"), "Ring 1: nicht gewählt");
    EXPECT_EQ(spoken(page, "bndtolfill"), "Toleranz: kein Ring, 20 %");
    // The name is German but the number keeps the comma as its thousands separator, where German
    // would write 10.000.
    EXPECT_EQ(control<Shape>(page, "yellow")->accessibleName(), "Gelb: 4, × 10,000");
}

TEST_F(InGerman, ColorsToValuePicksReadTheValue) {
    QWidget* page = window.colors_to_value_page();
    auto* band1 = control<QComboBox>(page, "band1");
    auto* band2 = control<QComboBox>(page, "band2");
    auto* multiplier = control<QComboBox>(page, "band3");
    auto* tolerance = control<QComboBox>(page, "cbotol");
    // Digits 4 and 7 with multiplier 10³ give 47 × 1,000 = 47,000.
    test::pick_item(band1, item(band1, "4 - Yellow"));
    test::pick_item(band2, item(band2, "7 - Violet"));
    test::pick_item(multiplier, item(multiplier, "3 - Orange"));
    test::pick_item(tolerance, item(tolerance, "Gold"));
    EXPECT_EVENTUALLY_EQ(control<QLineEdit>(page, "txtVal")->text(), QString("47,000.0"));
    EXPECT_EVENTUALLY_EQ(control<QLineEdit>(page, "txttemp")->text(), QString("47 Kilo"));
    EXPECT_EQ(spoken(page, "bnd1fill"), "Ring 1: Gelb, 4");
    EXPECT_EQ(test::drawn(page, "bnd1fill")->toolTip(), "Ring 1: Gelb, 4");
    EXPECT_EQ(spoken(page, "bnd3fill"), "Multiplikator: Orange, × 1,000");
    EXPECT_EQ(spoken(page, "bndtolfill"), "Toleranz: Gold, 5 %");
    EXPECT_EQ(control<QLabel>(page, "lbltol")->text(), "5% Toleranz");

    // Switches to five bands, which adds a third digit. Bands 1 and 2 are not picked again, so 4,
    // 7 and the new 2 with × 0.1 give 472 × 0.1 = 47.2.
    control<QCheckBox>(page, "chk5band")->click();
    EXPECT_EQ(control<QLabel>(page, "lbl5")->text(), "Wert Ring 3");
    auto* band3 = control<QComboBox>(page, "cboif5");
    test::pick_item(band3, item(band3, "2 - Red"));
    test::pick_item(multiplier, item(multiplier, "0.1 - Gold"));
    EXPECT_EVENTUALLY_EQ(control<QLineEdit>(page, "txtVal")->text(), QString("47.2"));
    EXPECT_EQ(spoken(page, "s5"), "Ring 3: Rot, 2");
}

TEST_F(InGerman, ValueToColorsAndItsWarning) {
    // Choosing the tab also builds its page if that has not happened yet.
    window.tab_control()->set_current_index(1);
    QWidget* page = window.value_to_colors_page();
    auto* entry = control<QLineEdit>(page, "VtoC_entval");
    auto* tolerance = control<QComboBox>(page, "vtoc_toldbox");
    EXPECT_EQ(entry->accessibleName(), "Gewünschter Wert in Ohm");
    // Setting the text only hands it to the model, which refreshes on a timer tick, so the first
    // check after it has to wait. The spoken names can then be read at once, as the same repaint
    // sets them.
    entry->setText("4700");
    EXPECT_EVENTUALLY_EQ(control<QLabel>(page, "vtoc_abbrev")->text(), QString("4.7 Kiloohm"));
    EXPECT_EQ(spoken(page, "vtoc_4b1"), "4 Ringe, Ring 1: Gelb, 4");
    // Five bands carry three digits, so 4700 is 470 × 10 and the multiplier is brown; with four
    // bands it would be 47 × 100.
    EXPECT_EQ(spoken(page, "vtoc_5b4"), "5 Ringe, Multiplikator: Braun, × 10");
    test::pick_item(tolerance, item(tolerance, "0.01% - Grey"));
    EXPECT_EQ(tolerance->currentText(), "0.01% - Grau");
    EXPECT_EQ(spoken(page, "vtoc_4b4"),
              "4 Ringe, Toleranz: Grau, 0.01 % (IEC 60062:2016; ±0.05 % in älteren Ausgaben)");

    const test::ExpectModal expected;
    // Set up before the long entry is typed: the page shows its warning with exec(), which does
    // not return until the box is closed, so the checks and the accept() have to run from inside
    // that loop.
    test::when_modal_appears([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "So hoch kann ich nicht zählen! 8-}");
        // The carriage returns are part of the message and must survive translation, as they
        // separate its lines in the box.
        EXPECT_EQ(box->text(), "Immer langsam mit den jungen Pferden!\rDas ist ein riesiger "
                               "Widerstand!\rNoch größer, und das Programm stürzt ab!!");
        box->accept();
    });
    // Twelve digits are too long for the page. Once the box is accepted it replaces the entry with
    // "1", which also shows that the code after the warning ran.
    entry->setText("123456789012");
    EXPECT_EVENTUALLY_EQ(entry->text(), QString("1"));
}

TEST_F(InGerman, AboutBox) {
    // Created on its own and not through the menu; it needs only the fixture's translation, which
    // is installed by now.
    AboutBox box;
    EXPECT_EQ(box.windowTitle(), "Über Chromohm");
    EXPECT_EQ(control<QLabel>(&box, "lblVersion")->text(), "Version 1.4.7");
    EXPECT_EQ(control<QLabel>(&box, "Label5")->text(), "E-Mail an:");
    EXPECT_EQ(control<QPushButton>(&box, "cmdSysInfo")->text(), "&Systeminfo...");
}

} // namespace
} // namespace chromohm
