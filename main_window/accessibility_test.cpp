// What the accessibility tree says about the windows, the bands' spoken names
// and tooltips, and working the program from the keyboard alone.
#include "about/about_box.h"
#include "bands/palette.h"
#include "main_window/accessibility.h"
#include "main_window/colors_to_value_page.h"
#include "main_window/main_window.h"
#include "main_window/tab_control.h"
#include "main_window/value_to_colors_page.h"
#include "testing/gui_test.h"
#include "ui/link_label.h"
#include "ui/resistor_drawing.h"
#include "ui/shape.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace chromohm {
namespace {

std::string name_of(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name).toStdString() : std::string("<none>");
}

// The whole text, as a screen reader reads it.
QString text_of(QAccessibleInterface* iface) {
    QAccessibleTextInterface* text = iface->textInterface();
    return text ? text->text(0, text->characterCount()) : QString("<no text>");
}

// What a screen reader says a control is: the label it is labelled by, as for
// the pickers on Linux, or else its name.
std::string caption_of(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        return "<none>";
    const auto labels = iface->relations(QAccessible::Label);
    if (!labels.isEmpty())
        return labels.front().first->text(QAccessible::Name).toStdString();
    return iface->text(QAccessible::Name).toStdString();
}

TEST(DescribeBand, SaysRoleColourAndMeaning) {
    struct Case {
        std::string_view title;
        BandRole role;
        std::optional<int> shown;
        const char* expected;
    };
    const Case cases[] = {
        {"Band 1", BandRole::Digit, 4, "Band 1: Yellow, 4"},
        {"Band 2", BandRole::Digit, 0, "Band 2: Black, 0"},
        {"Band 3", BandRole::Digit, 9, "Band 3: White, 9"},
        {"Band 1", BandRole::Digit, std::nullopt, "Band 1: not picked"},
        {"Multiplier", BandRole::Multiplier, bands::kGold, "Multiplier: Gold, × 0.1"},
        {"Multiplier", BandRole::Multiplier, bands::kSilver, "Multiplier: Silver, × 0.01"},
        {"Multiplier", BandRole::Multiplier, 0, "Multiplier: Black, × 1"},
        {"Multiplier", BandRole::Multiplier, 3, "Multiplier: Orange, × 1,000"},
        {"Multiplier", BandRole::Multiplier, 9, "Multiplier: White, × 1,000,000,000"},
        {"Multiplier", BandRole::Multiplier, std::nullopt, "Multiplier: not picked"},
        {"Tolerance", BandRole::Tolerance, bands::kGold, "Tolerance: Gold, 5 %"},
        {"Tolerance", BandRole::Tolerance, 1, "Tolerance: Brown, 1 %"},
        {"Tolerance", BandRole::Tolerance, 2, "Tolerance: Red, 2 %"},
        {"Tolerance", BandRole::Tolerance, bands::kSilver, "Tolerance: Silver, 10 %"},
        // The precision tolerances, and grey's meaning before IEC 60062:2016.
        {"Tolerance", BandRole::Tolerance, 5, "Tolerance: Green, 0.5 %"},
        {"Tolerance", BandRole::Tolerance, 6, "Tolerance: Blue, 0.25 %"},
        {"Tolerance", BandRole::Tolerance, 7, "Tolerance: Violet, 0.1 %"},
        {"Tolerance", BandRole::Tolerance, 3, "Tolerance: Orange, 0.05 %"},
        {"Tolerance", BandRole::Tolerance, 4, "Tolerance: Yellow, 0.02 %"},
        {"Tolerance", BandRole::Tolerance, 8,
         "Tolerance: Grey, 0.01 % (IEC 60062:2016; ±0.05 % in older editions)"},
        {"Tolerance", BandRole::Tolerance, 0, "Tolerance: Black"},
        // Not picked, "No Band" and "20% - No Band".
        {"Tolerance", BandRole::Tolerance, std::nullopt, "Tolerance: no band, 20 %"},
        {"Tolerance", BandRole::Tolerance, kNoBand, "Tolerance: no band, 20 %"},
        // The 6-band code's temperature-coefficient band.
        {"6-band, temperature coefficient", BandRole::TemperatureCoefficient, 1,
         "6-band, temperature coefficient: Brown, 100 ppm/K"},
        {"6-band, temperature coefficient", BandRole::TemperatureCoefficient, 4,
         "6-band, temperature coefficient: Yellow, 25 ppm/K"},
        {"6-band, temperature coefficient", BandRole::TemperatureCoefficient, 8,
         "6-band, temperature coefficient: Grey, 1 ppm/K"},
        {"6-band, temperature coefficient", BandRole::TemperatureCoefficient, bands::kGold,
         "6-band, temperature coefficient: Gold"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe_band(qstr(c.title), c.role, c.shown).toStdString(), c.expected)
            << c.shown.value_or(-1);
}

TEST(DescribeSwatch, SaysDigitAndMultiplier) {
    EXPECT_EQ(describe_swatch(0).toStdString(), "Black: 0, × 1");
    EXPECT_EQ(describe_swatch(4).toStdString(), "Yellow: 4, × 10,000");
    EXPECT_EQ(describe_swatch(bands::kGold).toStdString(), "Gold: × 0.1");
    EXPECT_EQ(describe_swatch(bands::kSilver).toStdString(), "Silver: × 0.01");
}

class Accessibility : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(test::show_and_activate(&window)); }
    QWidget* page() { return window.colors_to_value_page(); }
    template <class T> T* find(const char* name) {
        T* w = window.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    std::string band_name(const char* name) { return name_of(find<ResistorPart>(name)); }
    MainWindow window;
};

// Every control a user can reach is named in the accessibility tree, pickers
// and text boxes by their captions rather than their current text.
TEST_F(Accessibility, EveryControlHasAName) {
    int checked = 0;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w) ||
                             qobject_cast<QTabBar*>(w) || qobject_cast<QLineEdit*>(w);
        // The menu bar's own button for menus that do not fit.
        if (!control || w->objectName().startsWith("qt_"))
            continue;
        ++checked;
        EXPECT_FALSE(caption_of(w).empty()) << w->objectName().toStdString();
    }
    EXPECT_GT(checked, 0);
    EXPECT_EQ(caption_of(find<QComboBox>("band1")), "Band 1 Value");
    EXPECT_EQ(caption_of(find<QComboBox>("band2")), "Band 2 Value");
    EXPECT_EQ(caption_of(find<QComboBox>("band3")), "Multiplier");
    EXPECT_EQ(caption_of(find<QComboBox>("cbotol")), "Tolerance %");
    EXPECT_EQ(find<QComboBox>("band1")->accessibleName(), "Band 1 Value");
    // The picker's text field, which has the focus while typing, says it too.
    EXPECT_EQ(name_of(find<QComboBox>("band1")->lineEdit()), "Band 1 Value");
    // The third digit's caption follows the mode.
    EXPECT_EQ(find<QComboBox>("cboif5")->accessibleName(), "Band 3 Value");
    QTest::mouseClick(find<QCheckBox>("chk5band"), Qt::LeftButton);
    EXPECT_EQ(caption_of(find<QComboBox>("cboif5")), "Band 3 Value");
    EXPECT_EQ(name_of(find<QLineEdit>("txtVal")), "Value in ohms");
    EXPECT_EQ(name_of(find<QLineEdit>("txttemp")), "Abbreviated value in ohms");
    EXPECT_EQ(name_of(find<QPushButton>("cmdexit")), "Exit");
    EXPECT_EQ(name_of(find<QCheckBox>("chk5band")),
              "Check this box if you want to calculate 5 band resistors.");
}

// The value boxes keep their caption as name and give the value as their text.
TEST_F(Accessibility, ValueBoxesReadTheirValue) {
    QAccessibleInterface* full = QAccessible::queryAccessibleInterface(find<QLineEdit>("txtVal"));
    QAccessibleInterface* abbrv = QAccessible::queryAccessibleInterface(find<QLineEdit>("txttemp"));
    ASSERT_TRUE(full && full->textInterface() && abbrv && abbrv->textInterface());
    test::pick_item(find<QComboBox>("band1"), "4 - Yellow");
    test::pick_item(find<QComboBox>("band2"), "7 - Violet");
    test::pick_item(find<QComboBox>("band3"), "3 - Orange");
    EXPECT_EVENTUALLY_EQ(text_of(full), QString("47,000.0"));
    EXPECT_EVENTUALLY_EQ(text_of(abbrv), QString("47 Kilo"));
    EXPECT_EQ(full->text(QAccessible::Name), "Value in ohms");
}

// Each band's name and tooltip follow its colour.
TEST_F(Accessibility, BandsSayTheirColourAndMeaning) {
    EXPECT_EQ(band_name("bnd1fill"), "Band 1: not picked");
    EXPECT_EQ(band_name("bnd3fill"), "Multiplier: not picked");
    EXPECT_EQ(band_name("bndtolfill"), "Tolerance: no band, 20 %");

    test::pick_item(find<QComboBox>("band1"), "4 - Yellow");
    test::pick_item(find<QComboBox>("band3"), "0.1 - Gold");
    test::pick_item(find<QComboBox>("cbotol"), "Gold");
    EXPECT_EQ(band_name("bnd1fill"), "Band 1: Yellow, 4");
    EXPECT_EQ(band_name("bnd3fill"), "Multiplier: Gold, × 0.1");
    EXPECT_EQ(band_name("bndtolfill"), "Tolerance: Gold, 5 %");
    EXPECT_EQ(find<ResistorPart>("bnd1fill")->spoken(), "Band 1: Yellow, 4");

    test::pick_item(find<QComboBox>("cbotol"), "No Band");
    EXPECT_EQ(band_name("bndtolfill"), "Tolerance: no band, 20 %");

    // The third band, once 5-band mode shows it, is black: digit 0.
    QTest::mouseClick(find<QCheckBox>("chk5band"), Qt::LeftButton);
    ASSERT_TRUE(find<ResistorPart>("s5")->is_visible());
    EXPECT_EQ(band_name("s5"), "Band 3: Black, 0");
    test::pick_item(find<QComboBox>("cboif5"), "9 - White");
    EXPECT_EQ(band_name("s5"), "Band 3: White, 9");

    QAccessibleInterface* band =
        QAccessible::queryAccessibleInterface(find<ResistorPart>("bnd1fill"));
    EXPECT_EQ(band->role(), QAccessible::Graphic);
    EXPECT_EQ(band->text(QAccessible::Description), "Colour band");
    // Drawn parts are not for the ear.
    EXPECT_TRUE(
        QAccessible::queryAccessibleInterface(find<ResistorPart>("Shape1"))->state().invisible);
    EXPECT_FALSE(band->state().invisible);
}

// The pointer over a band shows its tooltip, though the band lets the mouse
// through to the page; elsewhere on the page no tooltip shows.
TEST_F(Accessibility, HoveringABandShowsItsTooltip) {
    test::pick_item(find<QComboBox>("band2"), "2 - Red");
    const auto hover = [&](QPoint p) {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, p, page()->mapToGlobal(p));
        QApplication::sendEvent(page(), &help);
    };
    hover(find<ResistorPart>("bnd2fill")->geometry().center());
    EXPECT_EVENTUALLY(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Band 2: Red, 2");

    hover(find<ResistorPart>("bndtolfill")->geometry().center());
    EXPECT_EVENTUALLY_EQ(QToolTip::text(), QString("Tolerance: no band, 20 %"));

    // A legend swatch says what its colour stands for.
    hover(find<Shape>("yellow")->geometry().center());
    EXPECT_EVENTUALLY_EQ(QToolTip::text(), QString("Yellow: 4, × 10,000"));

    // The hidden third band shows nothing: the body beneath has no tooltip.
    hover(find<ResistorPart>("s5")->geometry().center());
    test::wait_for_posted_events();
    EXPECT_FALSE(QToolTip::isVisible());
    QToolTip::hideText();
}

// The tree shows the bands and swatches but not the purely drawn parts.
TEST_F(Accessibility, TreeLeavesOutDrawnParts) {
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(page());
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->text(QAccessible::Name), "Colors to Value");
    QStringList children;
    for (int i = 0; i < tree->childCount(); ++i) {
        QAccessibleInterface* child = tree->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(tree->indexOfChild(child), i);
        children << child->object()->objectName();
    }
    for (const char* heard : {"bnd1fill", "bndtolfill", "s5", "yellow", "Silver", "band1", "txtVal",
                              "lbltol", "cmdexit"})
        EXPECT_TRUE(children.contains(heard)) << heard;
    for (const char* drawn : {"Shape1", "Shape2", "l11", "lnAccent", "lblOhm1", "lblHms2"})
        EXPECT_FALSE(children.contains(drawn)) << drawn;
}

// The check box's accessible toggle switches the mode, as a click does.
TEST_F(Accessibility, CheckBoxToggleSwitchesTheMode) {
    auto* box = find<QCheckBox>("chk5band");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
    ASSERT_TRUE(iface && iface->actionInterface());
    EXPECT_EQ(iface->role(), QAccessible::CheckBox);
    EXPECT_TRUE(iface->state().checkable);
    EXPECT_FALSE(iface->state().checked);
    iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(iface->state().checked);
    EXPECT_TRUE(find<QComboBox>("cboif5")->isVisible());
    EXPECT_TRUE(find<ResistorPart>("s5")->is_visible());
    EXPECT_EQ(find<QLabel>("lbl5")->text(), "Band 3 Value");
    iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(find<QComboBox>("cboif5")->isVisible());
    EXPECT_EQ(find<QLabel>("lbl5")->text(), "4 Band Mode Enabled");
}

// An item chosen through the list's accessible action is a pick, as a click
// in the list is: the first item too, on which the list opens while nothing is
// picked yet, and an item of a picker that holds a pick already.
TEST_F(Accessibility, ListItemActionChoosesTheItem) {
    const struct {
        const char* picker;
        int row;
        const char* item;
        const char* band;
        const char* spoken;
        int digit;
    } cases[] = {
        {"band1", 4, "4 - Yellow", "bnd1fill", "Band 1: Yellow, 4", 4},
        {"band2", 0, "0 - Black", "bnd2fill", "Band 2: Black, 0", 0},
        {"band1", 0, "0 - Black", "bnd1fill", "Band 1: Black, 0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picker + std::string(" row ") + std::to_string(c.row));
        auto* combo = find<QComboBox>(c.picker);
        QAccessibleInterface* picker = QAccessible::queryAccessibleInterface(combo);
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(picker->actionInterface());
        picker->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        ASSERT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible(); }));

        QAccessibleInterface* list = picker->child(0);
        ASSERT_TRUE(list && list->role() == QAccessible::List);
        QAccessibleInterface* item = list->child(c.row);
        ASSERT_TRUE(item && item->actionInterface());
        EXPECT_EQ(item->text(QAccessible::Name), c.item);
        item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());

        EXPECT_EVENTUALLY(!combo->view()->isVisible());
        EXPECT_EVENTUALLY_EQ(band_name(c.band), std::string(c.spoken));
        EXPECT_EQ(combo->currentText(), c.item);
        const int band = c.picker[4] - '1';
        EXPECT_EQ(window.colors_to_value_model().digit(band), c.digit);
    }
}

// Moving over the open list, by pointer or arrow keys, only highlights: the
// first item too, the row the list opens on while nothing is picked yet.
TEST_F(Accessibility, HighlightInTheListIsNoPick) {
    auto* band2 = find<QComboBox>("band2");
    band2->setFocus();
    QTest::keyClick(band2, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* view = band2->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }));
    for (int row : {0, 1, 5, 3})
        QTest::mouseMove(view->viewport(),
                         view->visualRect(band2->model()->index(row, 0)).center());
    QTest::keyClick(view, Qt::Key_Down);
    test::wait_for_posted_events();
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(band_name("bnd2fill"), "Band 2: not picked");
    band2->hidePopup();
}

// Pickers open and choose from the keyboard: Alt+Down or F4, arrows, Enter.
TEST_F(Accessibility, PickersWorkFromTheKeyboard) {
    struct Case {
        const char* picker;
        QKeyCombination open;
        int downs;
        const char* band;
        const char* expected;
    };
    const Case cases[] = {
        {"band1", Qt::AltModifier | Qt::Key_Down, 4, "bnd1fill", "Band 1: Yellow, 4"},
        {"band3", QKeyCombination(Qt::Key_F4), 11, "bnd3fill", "Multiplier: Silver, × 0.01"},
        {"cbotol", Qt::AltModifier | Qt::Key_Down, 3, "bndtolfill", "Tolerance: Silver, 10 %"},
    };
    for (const Case& c : cases) {
        auto* picker = find<QComboBox>(c.picker);
        picker->setFocus();
        QTest::keyClick(picker, c.open.key(), c.open.keyboardModifiers());
        QAbstractItemView* view = picker->view();
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); })) << c.picker;
        // The list opens on its first item when nothing is picked yet.
        for (int i = 0; i < c.downs; ++i)
            QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        EXPECT_EVENTUALLY(!view->isVisible());
        EXPECT_EQ(band_name(c.band), c.expected) << c.picker;
    }
}

// The menus open with their access keys.
TEST_F(Accessibility, MenusOpenWithAccessKeys) {
    QTest::keyClick(&window, Qt::Key_H, Qt::AltModifier);
    EXPECT_EVENTUALLY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    auto* help = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->objectName(), "mnuHelp");
    QTest::keyClick(help, Qt::Key_A);
    EXPECT_EVENTUALLY(AboutBox::instance() && AboutBox::instance()->isVisible());
    ASSERT_NE(AboutBox::instance(), nullptr);
    // Escape closes it again.
    ASSERT_TRUE(test::show_and_activate(AboutBox::instance()));
    QTest::keyClick(AboutBox::instance(), Qt::Key_Escape);
    EXPECT_EVENTUALLY(!AboutBox::instance());

    ASSERT_TRUE(test::show_and_activate(&window));
    QTest::keyClick(&window, Qt::Key_E, Qt::AltModifier);
    EXPECT_EVENTUALLY(!window.isVisible());
}

// The Value to Colors page: the entry and the tolerance picker named by their
// captions, the abbreviation read as it changes, both drawings' bands spoken.
TEST_F(Accessibility, ValueToColorsPageSaysWhatItShows) {
    window.tab_control()->set_current_index(1);
    auto* entry = find<QLineEdit>("VtoC_entval");
    EXPECT_EQ(name_of(entry), "Enter Required Value in Ohms");
    EXPECT_EQ(caption_of(find<QComboBox>("vtoc_toldbox")), "Choose Tolerance %");

    entry->selectAll();
    QTest::keyClicks(entry, "4700");
    auto* abbrev = find<QLabel>("vtoc_abbrev");
    QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(abbrev);
    EXPECT_EVENTUALLY_EQ(reading->text(QAccessible::Name), QString("4.7 Kilo ohms"));
    EXPECT_EQ(reading->text(QAccessible::Description), "Abbreviated value");
    const std::pair<const char*, const char*> bands[] = {
        {"vtoc_4b1", "4-band, band 1: Yellow, 4"},
        {"vtoc_4b2", "4-band, band 2: Violet, 7"},
        {"vtoc_4b3", "4-band, multiplier: Red, × 100"},
        {"vtoc_5b1", "5-band, band 1: Yellow, 4"},
        {"vtoc_5b2", "5-band, band 2: Violet, 7"},
        {"vtoc_5b3", "5-band, band 3: Black, 0"},
        {"vtoc_5b4", "5-band, multiplier: Brown, × 10"},
        {"vtoc_4b4", "4-band, tolerance: no band, 20 %"},
        {"vtoc_5b5", "5-band, tolerance: no band, 20 %"},
    };
    for (const auto& [band, spoken] : bands) {
        EXPECT_EQ(band_name(band), spoken);
        EXPECT_EQ(find<ResistorPart>(band)->spoken(), spoken);
    }

    test::pick_item(find<QComboBox>("vtoc_toldbox"), "2% - Red");
    EXPECT_EQ(band_name("vtoc_4b4"), "4-band, tolerance: Red, 2 %");
    EXPECT_EQ(band_name("vtoc_5b5"), "5-band, tolerance: Red, 2 %");
    test::pick_item(find<QComboBox>("vtoc_toldbox"), "20% - No Band");
    EXPECT_EQ(band_name("vtoc_5b5"), "5-band, tolerance: no band, 20 %");

    // Hovering a band of the second page shows its tooltip too.
    QWidget* page = window.value_to_colors_page();
    const QPoint p = find<ResistorPart>("vtoc_5b4")->geometry().center();
    QHelpEvent help(QEvent::ToolTip, p, page->mapToGlobal(p));
    QApplication::sendEvent(page, &help);
    EXPECT_EVENTUALLY_EQ(QToolTip::text(), QString("5-band, multiplier: Brown, × 10"));
    QToolTip::hideText();

    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(page);
    QStringList children;
    for (int i = 0; i < tree->childCount(); ++i)
        children << tree->child(i)->object()->objectName();
    EXPECT_TRUE(children.contains("vtoc_4b1"));
    EXPECT_TRUE(children.contains("Shape27")); // the gold swatch
    EXPECT_FALSE(children.contains("vtoc_lblohm"));
    EXPECT_FALSE(children.contains("resistor_bgcolor"));
    EXPECT_EQ(name_of(find<Shape>("Shape27")), "Gold: × 0.1");
}

// Pages switch from the keyboard: the tab strip has the first focus, and the
// arrow keys move between its tabs.
TEST_F(Accessibility, PagesSwitchFromTheKeyboard) {
    QTabBar* strip = window.tab_control()->tab_bar();
    EXPECT_EVENTUALLY(strip->hasFocus());
    QTest::keyClick(strip, Qt::Key_Right);
    EXPECT_EQ(window.tab_control()->current_index(), 1);
    EXPECT_EVENTUALLY(window.value_to_colors_page()->isVisible());
    QTest::keyClick(strip, Qt::Key_Left);
    EXPECT_EQ(window.tab_control()->current_index(), 0);
}

// Every row that names a caption has that label as its control's buddy, and
// every band row is built as a shape that knows its role: a table and its
// controls cannot drift apart.
TEST_F(Accessibility, TableRowsNameRealControls) {
    AboutMe();
    AboutBox* box = AboutBox::instance();
    ASSERT_NE(box, nullptr);
    const std::pair<QWidget*, std::span<const ControlRow>> tables[] = {
        {window.colors_to_value_page(), ColorsToValuePage::table()},
        {window.value_to_colors_page(), ValueToColorsPage::table()},
        {box, AboutBox::controls()},
    };
    for (const auto& [parent, table] : tables) {
        for (const ControlRow& row : table) {
            QWidget* w = control<QWidget>(parent, row.name);
            if (!row.accessible_description.empty()) {
                EXPECT_EQ(w->accessibleDescription(), qstr(row.accessible_description)) << row.name;
            }
            if (!row.caption.empty()) {
                auto* label = control<QLabel>(parent, row.caption);
                EXPECT_EQ(label->buddy(), w) << row.caption;
            }
            if (row.band != BandRole::None) {
                auto* shape = qobject_cast<Shape*>(w);
                ASSERT_NE(shape, nullptr) << row.name;
                EXPECT_EQ(shape->band_role(), row.band) << row.name;
                EXPECT_FALSE(shape->accessibleName().isEmpty()) << row.name;
            }
            if (row.kind == Kind::Resistor) {
                auto* drawing = qobject_cast<ResistorDrawing*>(w);
                ASSERT_NE(drawing, nullptr) << row.name;
                for (const BandRow& band_row : row.resistor->bands) {
                    ResistorPart* band = drawing->band(band_row.name);
                    ASSERT_NE(band, nullptr) << band_row.name;
                    EXPECT_EQ(band->band_role(), band_row.role) << band_row.name;
                    EXPECT_FALSE(band->spoken().isEmpty()) << band_row.name;
                }
            }
        }
    }
    box->close();
}

// A link's accessible press activates it, as Enter does.
TEST(LinkAccessibility, PressActivatesTheLink) {
    MainWindow window; // installs the accessibility layer
    LinkLabel link;
    link.setText("https://example.org/");
    QSignalSpy activated(&link, &LinkLabel::activated);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&link);
    ASSERT_TRUE(iface && iface->actionInterface());
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(activated.count(), 1);
    link.setEnabled(false);
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(activated.count(), 1);
}

// The About box: every control named, its version readable.
TEST(AboutBoxAccessibility, ControlsAreNamed) {
    MainWindow window; // the program's windows are named from here on
    AboutMe();
    AboutBox* box = AboutBox::instance();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    for (const ControlRow& control : AboutBox::controls()) {
        QWidget* w = chromohm::control<QWidget>(box, control.name);
        EXPECT_FALSE(name_of(w).empty()) << control.name;
    }
    EXPECT_EQ(name_of(box->findChild<QLabel*>("picIcon")), "Chromohm icon");
    EXPECT_EQ(name_of(box->findChild<QLabel*>("lblVersion")), "Version 1.4.7");
    EXPECT_EQ(name_of(box->findChild<QPushButton*>("cmdSysInfo")), "System Info...");
    EXPECT_EQ(name_of(box), "About Chromohm");
    for (const char* name : {"Label1", "Label6"}) {
        QAccessibleInterface* link =
            QAccessible::queryAccessibleInterface(box->findChild<LinkLabel*>(name));
        ASSERT_NE(link, nullptr) << name;
        EXPECT_EQ(link->role(), QAccessible::Link) << name;
        EXPECT_EQ(link->text(QAccessible::Name), box->findChild<LinkLabel*>(name)->text());
        ASSERT_TRUE(link->actionInterface()) << name;
        EXPECT_TRUE(link->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
    box->close();
}

} // namespace
} // namespace chromohm
