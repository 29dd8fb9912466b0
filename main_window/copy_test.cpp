// Copying from every page, as a user does it: a right click on a result or a drawn
// resistor and a pick from its menu, or Ctrl+C on the result that has the focus;
// what was copied read back from the clipboard.
#include "main_window/colors_to_value_page.h"
#include "main_window/main_window.h"
#include "main_window/standard_values_page.h"
#include "main_window/tab_control.h"
#include "main_window/value_to_colors_page.h"
#include "testing/gui_test.h"
#include "translations/translations.h"
#include "ui/copy_offer.h"
#include "ui/resistor_drawing.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace chromohm {
namespace {

using test::pick_item;

QString clipboard() {
    return QGuiApplication::clipboard()->text();
}

// The menu a right click at the centre of target opens (target: a result, or a
// drawing, whose parent opens its menu); null when none opens. The click goes to
// the window, which turns it into the context menu event a desktop's click brings.
QMenu* right_click(QWidget* target) {
    QWidget* window = target->window();
    const QPoint at = target->mapTo(window, target->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, at);
    QWidget* opener = qobject_cast<ResistorDrawing*>(target) ? target->parentWidget() : target;
    return open_copy_menu(opener);
}

// The texts of a menu's actions, " (off)" after those greyed.
QStringList texts_of(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text() + (action->isEnabled() ? "" : " (off)");
    }
    return texts;
}

// Right-clicks target and chooses the item; what the clipboard then holds.
QString copied_from_menu(QWidget* target, const QString& item) {
    QGuiApplication::clipboard()->clear();
    QMenu* menu = right_click(target);
    if (!menu) {
        ADD_FAILURE() << "no menu";
        return {};
    }
    for (QAction* action : menu->actions()) {
        if (action->text() == item) {
            EXPECT_TRUE(action->isEnabled()) << item.toStdString();
            action->trigger();
        }
    }
    menu->close();
    return clipboard();
}

// Clicks the result (it takes the focus) and presses Ctrl+C; what was copied.
QString copied_with_keys(QWidget* result) {
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(result, Qt::LeftButton, {}, result->rect().center());
    EXPECT_TRUE(result->hasFocus());
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    return clipboard();
}

class Copy : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(test::show_and_activate(&window)); }
    void show_page(int index) {
        QTabBar* strip = window.tab_control()->tab_bar();
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(index).center());
    }
    void type(QLineEdit* entry, const QString& text) {
        entry->setFocus();
        QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(entry, text);
    }
    template <class T = QWidget> T* get(QWidget* page, const char* name) {
        return control<T>(page, name);
    }

    MainWindow window;
};

TEST_F(Copy, ColorsToValueCopiesTheValueAndThePickedBands) {
    QWidget* page = window.colors_to_value_page();
    auto* drawing = get<ResistorDrawing>(page, "ctov_resistor");
    // Nothing picked: the zero the boxes show, no bands yet.
    QMenu* menu = right_click(drawing);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(texts_of(menu), QStringList({"Copy value", "Copy bands (off)"}));
    menu->close();
    EXPECT_EQ(copied_from_menu(drawing, "Copy value"), u"0 Ω");

    pick_item(get<QComboBox>(page, "band1"), "4 - Yellow");
    pick_item(get<QComboBox>(page, "band2"), "7 - Violet");
    pick_item(get<QComboBox>(page, "band3"), "2 - Red");
    EXPECT_EQ(copied_from_menu(drawing, "Copy bands"), u"yellow, violet, red");
    pick_item(get<QComboBox>(page, "cbotol"), "Gold");
    EXPECT_EQ(copied_from_menu(drawing, "Copy bands"), u"yellow, violet, red, gold");
    EXPECT_EQ(copied_from_menu(drawing, "Copy value"), u"4.7 kΩ");

    // The value boxes: Ctrl+C copies the value with its unit, their menus offer both.
    for (const char* box : {"txtVal", "txttemp"}) {
        auto* shown = get<QLineEdit>(page, box);
        EXPECT_EQ(copied_with_keys(shown), u"4.7 kΩ") << box;
        EXPECT_EQ(copied_from_menu(shown, "Copy bands"), u"yellow, violet, red, gold") << box;
    }
}

TEST_F(Copy, ValueToColorsCopiesWhatEachDrawingShows) {
    show_page(1);
    QWidget* page = window.value_to_colors_page();
    auto* entry = get<QLineEdit>(page, "VtoC_entval");
    type(entry, "4k75");
    EXPECT_EVENTUALLY_EQ(window.value_to_colors_page()->entry_read(), u"4k75");
    // The 4-band drawing holds two digits of 4.75 kΩ, the 5-band one all three.
    auto* four = get<ResistorDrawing>(page, "vtoc_resistor4");
    auto* five = get<ResistorDrawing>(page, "vtoc_resistor5");
    EXPECT_EQ(copied_from_menu(four, "Copy bands"), u"yellow, violet, red");
    EXPECT_EQ(copied_from_menu(four, "Copy value"), u"4.7 kΩ");
    EXPECT_EQ(copied_from_menu(five, "Copy bands"), u"yellow, violet, green, brown");
    EXPECT_EQ(copied_from_menu(five, "Copy value"), u"4.75 kΩ");
    pick_item(get<QComboBox>(page, "vtoc_toldbox"), "1% - Brown");
    EXPECT_EQ(copied_from_menu(five, "Copy bands"), u"yellow, violet, green, brown, brown");

    // The abbreviated value: the value read, and the code that carries it.
    auto* abbreviated = get<QLabel>(page, "vtoc_abbrev");
    EXPECT_EQ(copied_with_keys(abbreviated), u"4.75 kΩ");
    EXPECT_EQ(copied_from_menu(abbreviated, "Copy bands"), u"yellow, violet, green, brown, brown");
    // The entry keeps its own Ctrl+C.
    entry->setFocus();
    entry->selectAll();
    QTest::keyClick(entry, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), u"4k75");
}

TEST_F(Copy, StandardValuesCopiesEachResultAsItsLine) {
    show_page(2);
    QWidget* page = window.standard_values_page();
    type(get<QLineEdit>(page, "stdv_value"), "4.8k");
    auto* membership = get<QLabel>(page, "stdv_membership");
    EXPECT_EVENTUALLY_EQ(membership->text(), u"4.8 kΩ is not in E24 or any other E series");
    EXPECT_EQ(copied_with_keys(membership), u"4.8 kΩ is not in E24 or any other E series");
    auto* nearest = get<QLabel>(page, "stdv_nearest");
    EXPECT_EQ(copied_with_keys(nearest), nearest->text());
    QMenu* menu = right_click(get<QLabel>(page, "stdv_range"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(texts_of(menu), QStringList({"Copy", "Copy value", "Copy bands"}));
    menu->close();
    EXPECT_EQ(copied_from_menu(get<QLabel>(page, "stdv_range"), "Copy"), u"4.56 kΩ to 5.04 kΩ");
    // The drawing: its 6-band code, at ±5 % and 100 ppm/K.
    auto* drawing = get<ResistorDrawing>(page, "stdv_resistor");
    EXPECT_EQ(copied_from_menu(drawing, "Copy bands"), u"yellow, grey, black, brown, gold, brown");
    EXPECT_EQ(copied_from_menu(drawing, "Copy value"), u"4.8 kΩ");
}

TEST(CopyInGerman, MenusAndBandsInTheProgramsLanguage) {
    const InstalledTranslation german(QStringLiteral("de"));
    ASSERT_EQ(german.language(), u"de");
    MainWindow window;
    ASSERT_TRUE(test::show_and_activate(&window));
    QWidget* page = window.colors_to_value_page();
    for (const auto& [name, index] : {std::pair{"band1", 4}, {"band2", 7}, {"band3", 2}})
        pick_item(control<QComboBox>(page, name), index);
    auto* drawing = control<ResistorDrawing>(page, "ctov_resistor");
    QMenu* menu = right_click(drawing);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(texts_of(menu), QStringList({"Wert kopieren", "Farbringe kopieren"}));
    menu->close();
    EXPECT_EQ(copied_from_menu(drawing, "Farbringe kopieren"), u"gelb, violett, rot");
}

} // namespace
} // namespace chromohm
