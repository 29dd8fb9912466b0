// The Colors to Value page driven as a user drives it.
#include "main_window/colors_to_value_page.h"
#include "main_window/main_window.h"
#include "main_window/tab_control.h"
#include "testing/gui_test.h"
#include "ui/testing/drawn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace chromohm {
namespace {

using test::grab_image;
using test::pick_item;

const QColor kBodyColour(255, 255, 192);
const QColor kEndCapColour(255, 255, 128);
const QColor kBlackColour(0, 0, 0);

class ColorsToValue : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::show_and_activate(&window));
        page = window.colors_to_value_page();
    }
    template <class T = QWidget> T* get(const char* name) const { return control<T>(page, name); }
    // A control or a piece of the drawn resistor.
    test::Drawn piece(const char* name) const { return test::drawn(page, name); }
    QComboBox* picker(const char* name) const { return get<QComboBox>(name); }
    QLineEdit* box(const char* name) const { return get<QLineEdit>(name); }
    // The colour a user sees at the centre of a drawn shape.
    QColor seen_at_centre(const char* name) const {
        return grab_image(page).pixelColor(piece(name)->geometry().center());
    }
    // Waits the time of one tick of tmrVal and until no refresh is pending, so
    // the page has refreshed after everything done before.
    void wait_for_refresh() const {
        auto* tmrVal = window.findChild<QTimer*>("tmrVal");
        QTest::qWait(tmrVal->interval() + 50);
        EXPECT_EVENTUALLY(!tmrVal->isActive());
    }
    void click_five_band() const {
        auto* chk = get<QCheckBox>("chk5band");
        QTest::mouseClick(chk, Qt::LeftButton, {}, chk->rect().center());
    }

    MainWindow window;
    ColorsToValuePage* page = nullptr;
};

TEST_F(ColorsToValue, StartsInFourBandModeWithNothingPicked) {
    EXPECT_EVENTUALLY_EQ(box("txtVal")->text(), QString("0.0"));
    EXPECT_EVENTUALLY_EQ(box("txttemp")->text(), QString("0.0"));
    for (const char* name : {"band1", "band2", "band3", "cbotol"}) {
        EXPECT_EQ(picker(name)->currentText(), "Select") << name;
        EXPECT_EQ(picker(name)->currentIndex(), -1) << name;
    }
    EXPECT_EQ(picker("band1")->count(), 10);
    EXPECT_EQ(picker("band3")->count(), 12);
    EXPECT_EQ(picker("cbotol")->count(), 11);
    EXPECT_EQ(picker("cbotol")->itemText(4), "No Band");
    EXPECT_EQ(picker("cbotol")->itemText(10), "Grey");
    EXPECT_EQ(picker("band3")->itemText(11), "0.01 - Silver");

    const QImage image = grab_image(page);
    for (const char* band : {"bnd1fill", "bnd2fill", "bnd3fill"})
        EXPECT_EQ(image.pixelColor(piece(band)->geometry().center()), kEndCapColour) << band;
    EXPECT_EQ(image.pixelColor(piece("bndtolfill")->geometry().center()), kBodyColour);

    for (const char* name : {"cboif5", "s5", "l51", "l52", "l53"})
        EXPECT_FALSE(piece(name)->isVisible()) << name;
    EXPECT_FALSE(get("lbl5")->isEnabled());
    EXPECT_EQ(get<QLabel>("lbl5")->text(), "4 Band Mode Enabled");
    EXPECT_FALSE(get<QCheckBox>("chk5band")->isChecked());
}

// Each pick paints its band; the drawing's pieces lie in their order: bands on
// the body, end caps on the body's ends and the leads' inner ends.
TEST_F(ColorsToValue, PicksPaintTheBandsInTheirStackingOrder) {
    pick_item(picker("band1"), "4 - Yellow");
    pick_item(picker("band2"), "7 - Violet");
    pick_item(picker("band3"), "0.1 - Gold");
    pick_item(picker("cbotol"), "Silver");

    const QImage image = grab_image(page);
    const test::PixelCase cases[] = {
        {piece("bnd1fill")->geometry().center(), QColor(255, 255, 0), "band 1 yellow"},
        {piece("bnd2fill")->geometry().center(), QColor(255, 0, 255), "band 2 violet"},
        {piece("bnd3fill")->geometry().center(), QColor(181, 166, 66), "multiplier gold"},
        {piece("bndtolfill")->geometry().center(), QColor(230, 232, 250), "tolerance silver"},
        {{290, 128}, kBodyColour, "body between the bands"},
        {{124, 128}, kEndCapColour, "left cap over the body"},
        {{340, 128}, kEndCapColour, "right cap over the body"},
        {{108, 128}, kEndCapColour, "left cap over the lead"},
        {{356, 128}, kEndCapColour, "right cap over the lead"},
        {{68, 128}, kBlackColour, "left lead"},
        {{400, 128}, kBlackColour, "right lead"},
        {{116, 100}, kEndCapColour, "left cap above the body"},
    };
    test::expect_pixels(image, cases);

    EXPECT_EQ(get<QLabel>("lbltol")->text(), "10% Tolerance");
    EXPECT_EVENTUALLY_EQ(box("txtVal")->text(), QString("4.7"));
    EXPECT_EQ(window.colors_to_value_model().digit(0), 4);
    EXPECT_EQ(window.colors_to_value_model().digit(1), 7);
}

TEST_F(ColorsToValue, ValueFollowsThePicksAtTheNextRefresh) {
    pick_item(picker("band1"), "4 - Yellow");
    pick_item(picker("band2"), "7 - Violet");
    // No multiplier yet: still nothing.
    wait_for_refresh();
    EXPECT_EQ(box("txtVal")->text(), "0.0");
    pick_item(picker("band3"), "3 - Orange");
    EXPECT_EVENTUALLY_EQ(box("txtVal")->text(), QString("47,000.0"));
    EXPECT_EVENTUALLY_EQ(box("txttemp")->text(), QString("47 Kilo"));
    EXPECT_DOUBLE_EQ(window.colors_to_value_model().value().resistance, 47000.0);
}

TEST_F(ColorsToValue, FiveBandModeKeepsTheThirdDigitWhenSwitchedOff) {
    click_five_band();
    ASSERT_TRUE(get<QCheckBox>("chk5band")->isChecked());
    for (const char* name : {"cboif5", "s5", "l51", "l52", "l53"})
        EXPECT_TRUE(piece(name)->isVisible()) << name;
    EXPECT_TRUE(get("lbl5")->isEnabled());
    EXPECT_EQ(get<QLabel>("lbl5")->text(), "Band 3 Value");
    // The stored third digit is 0, and s5 shows it.
    EXPECT_EQ(seen_at_centre("s5"), kBlackColour);

    pick_item(picker("band1"), "1 - Brown");
    pick_item(picker("band2"), "0 - Black");
    pick_item(picker("cboif5"), "3 - Orange");
    pick_item(picker("band3"), "1 - Brown");
    EXPECT_EQ(seen_at_centre("s5"), QColor(255, 128, 0));
    EXPECT_EVENTUALLY_EQ(box("txtVal")->text(), QString("1,030.0"));

    click_five_band();
    EXPECT_FALSE(piece("s5")->isVisible());
    EXPECT_FALSE(get("lbl5")->isEnabled());
    EXPECT_EQ(get<QLabel>("lbl5")->text(), "4 Band Mode Enabled");
    EXPECT_EVENTUALLY_EQ(box("txtVal")->text(), QString("100.0"));
    EXPECT_EQ(window.colors_to_value_model().digit(2), 3);
    EXPECT_EQ(picker("cboif5")->currentText(), "3 - Orange");

    click_five_band();
    EXPECT_EVENTUALLY_EQ(box("txtVal")->text(), QString("1,030.0"));
    EXPECT_EQ(seen_at_centre("s5"), QColor(255, 128, 0));
}

// The caption wraps over three lines beside the box; a click on any of them,
// or on the box, switches the mode.
TEST_F(ColorsToValue, ClickAnywhereOnTheCheckBoxSwitchesTheMode) {
    auto* chk = get<QCheckBox>("chk5band");
    const QRect r = chk->rect();
    const QPoint places[] = {{r.width() / 3, 8},               // first line of the caption
                             {r.width() / 3, r.height() / 2},  // second line
                             {r.width() / 3, r.height() - 8},  // third line
                             {r.width() - 8, r.height() / 2}}; // the box
    for (const QPoint& at : places) {
        const bool before = chk->isChecked();
        QTest::mouseClick(chk, Qt::LeftButton, {}, at);
        EXPECT_NE(chk->isChecked(), before) << at.x() << ", " << at.y();
        EXPECT_EQ(get("cboif5")->isVisible(), chk->isChecked());
    }
}

TEST_F(ColorsToValue, NoBandPaintsTheEndCapColour) {
    pick_item(picker("cbotol"), "Brown");
    EXPECT_EQ(seen_at_centre("bndtolfill"), QColor(128, 64, 0));
    pick_item(picker("cbotol"), "No Band");
    EXPECT_EQ(seen_at_centre("bndtolfill"), kEndCapColour);
    EXPECT_EQ(get<QLabel>("lbltol")->text(), "20% Tolerance");
}

// The precision tolerances after the original items: each paints the tolerance
// band, shows its tolerance under the drawing and says it, by mouse and by keys.
TEST_F(ColorsToValue, PrecisionTolerancesPaintShowAndSpeak) {
    const struct {
        const char* item;
        QColor colour;
        const char* shown;
        const char* spoken;
    } cases[] = {
        {"Green", QColor(0, 255, 0), "0.5% Tolerance", "Tolerance: Green, 0.5 %"},
        {"Blue", QColor(0, 0, 255), "0.25% Tolerance", "Tolerance: Blue, 0.25 %"},
        {"Violet", QColor(255, 0, 255), "0.1% Tolerance", "Tolerance: Violet, 0.1 %"},
        {"Orange", QColor(255, 128, 0), "0.05% Tolerance", "Tolerance: Orange, 0.05 %"},
        {"Yellow", QColor(255, 255, 0), "0.02% Tolerance", "Tolerance: Yellow, 0.02 %"},
        {"Grey", QColor(128, 128, 128), "0.01% Tolerance",
         "Tolerance: Grey, 0.01 % (IEC 60062:2016; ±0.05 % in older editions)"},
    };
    for (const bool keys : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.item) + (keys ? " by keys" : " by mouse"));
            // From an original item, so every pick changes the band and the text.
            pick_item(picker("cbotol"), "Gold");
            if (keys)
                test::pick_item_with_keys(picker("cbotol"), c.item);
            else
                pick_item(picker("cbotol"), c.item);
            EXPECT_EQ(picker("cbotol")->currentText(), c.item);
            EXPECT_EQ(seen_at_centre("bndtolfill"), c.colour);
            EXPECT_EQ(get<QLabel>("lbltol")->text(), c.shown);
            EXPECT_EQ(piece("bndtolfill")->accessibleName(), c.spoken);
            EXPECT_EQ(piece("bndtolfill")->toolTip(), c.spoken);
        }
    }
}

// Enter on text typed into a picker's field picks the item it names, as a click
// would: the band is painted and the value read. Other text is refused and the
// pick stays.
TEST_F(ColorsToValue, EnterOnTypedPickerTextPicksTheItemItNames) {
    pick_item(picker("band3"), "2 - Red");
    EXPECT_EVENTUALLY_EQ(box("txtVal")->text(), QString("0.0"));
    QComboBox* band1 = picker("band1");
    const auto enter = [&](const char* typed) {
        band1->lineEdit()->selectAll();
        QTest::keyClicks(band1->lineEdit(), typed);
        QTest::keyClick(band1->lineEdit(), Qt::Key_Return);
    };
    enter("junk");
    EXPECT_EQ(window.colors_to_value_model().digit(0), std::nullopt);
    EXPECT_EQ(seen_at_centre("bnd1fill"), kEndCapColour);
    EXPECT_EQ(band1->lineEdit()->text(), "Select");
    for (const auto& [typed, digit] : {std::pair{"4 - Yellow", 4}, std::pair{"1 - brown", 1},
                                       std::pair{"YEL", 4}, std::pair{"7", 7}}) {
        SCOPED_TRACE(typed);
        enter(typed);
        EXPECT_EQ(band1->count(), 10);
        EXPECT_EQ(window.colors_to_value_model().digit(0), digit);
        EXPECT_EQ(seen_at_centre("bnd1fill"), to_qcolor(bands::palette_colour(digit)));
    }
    enter("junk"); // refused: the pick stays
    EXPECT_EQ(band1->lineEdit()->text(), "7 - Violet");
    EXPECT_EQ(window.colors_to_value_model().digit(0), 7);
    EXPECT_EVENTUALLY_EQ(box("txtVal")->text(), QString("7,000.0"));
}

// Until every band that counts is picked, a line under the results says which is
// not picked yet.
TEST_F(ColorsToValue, ALineSaysWhichBandIsNotPickedYet) {
    auto* line = get<QLabel>("lblunpicked");
    const auto says = [&](const char* text) { EXPECT_EVENTUALLY_EQ(line->text(), QString(text)); };
    says("Band 1 is not picked yet");
    EXPECT_TRUE(line->isVisible());
    pick_item(picker("band1"), "4 - Yellow");
    says("Band 2 is not picked yet");
    pick_item(picker("band2"), "7 - Violet");
    says("The multiplier is not picked yet");
    pick_item(picker("band3"), "2 - Red");
    says("");
    EXPECT_FALSE(line->isVisible());
    QCheckBox* five = get<QCheckBox>("chk5band");
    QTest::mouseClick(five, Qt::LeftButton, {}, five->rect().center());
    says("Band 3 is not picked yet");
    QTest::mouseClick(five, Qt::LeftButton, {}, five->rect().center());
    says("");
}

TEST_F(ColorsToValue, TypedValueTextIsReplacedAtTheNextRefresh) {
    EXPECT_EVENTUALLY_EQ(box("txtVal")->text(), QString("0.0"));
    for (const char* name : {"txtVal", "txttemp"}) {
        QLineEdit* edit = box(name);
        edit->selectAll();
        QTest::keyClicks(edit, "123");
        EXPECT_EQ(edit->text(), "123");
        EXPECT_EVENTUALLY_EQ(edit->text(), QString("0.0"));
    }
}

TEST_F(ColorsToValue, PickingByArrowKeysCountsAsAPick) {
    QComboBox* band1 = picker("band1");
    band1->setFocus();
    QTest::keyClick(band1, Qt::Key_Down);
    QTest::keyClick(band1, Qt::Key_Down);
    EXPECT_EQ(band1->currentText(), "1 - Brown");
    EXPECT_EQ(window.colors_to_value_model().digit(0), 1);
    EXPECT_EQ(seen_at_centre("bnd1fill"), QColor(128, 64, 0));
}

// The desktop scheme's colours come from the palette, so a dark scheme reads;
// the drawing's own colours stay fixed, its outlines (black) included.
TEST_F(ColorsToValue, SchemeColoursFollowThePalette) {
    QPalette dark = window.palette();
    const QColor window_colour(32, 32, 40), face(48, 48, 56), text(240, 240, 200);
    dark.setColor(QPalette::Window, window_colour);
    dark.setColor(QPalette::Button, face);
    dark.setColor(QPalette::WindowText, text);
    window.setPalette(dark);

    const QImage image = grab_image(page);
    const test::PixelCase cases[] = {
        {{420, 240}, window_colour, "page background"},
        {{380, 32}, face, "caption label background"},
        {{290, 104}, kBlackColour, "body outline"},
        {{48, 70}, text, "connector line"},
        {{60, 24}, text, "accent line"},
        {{290, 128}, kBodyColour, "body"},
        {{28, 300}, kBlackColour, "black swatch"},
        {{70, 229}, QColor(255, 192, 128), "mode box"},
        {{119, 179}, QColor(255, 192, 128), "check box on the mode box"},
    };
    test::expect_pixels(image, cases);
}

// The longest item texts show whole in their pickers' fields: with the cursor
// after the last character the field has not scrolled.
TEST_F(ColorsToValue, EveryItemShowsWholeInItsPicker) {
    click_five_band();
    for (const char* name : {"band1", "band2", "cboif5", "band3", "cbotol"}) {
        QComboBox* p = picker(name);
        QLineEdit* field = p->lineEdit();
        for (int i = 0; i < p->count(); ++i) {
            p->setEditText(p->itemText(i));
            field->end(false);
            field->repaint(); // the field works out its scrolling as it paints
            EXPECT_EQ(field->cursorPositionAt({3, field->height() / 2}), 0)
                << name << ": " << p->itemText(i).toStdString();
        }
    }
}

QStringList focus_chain(QWidget* start, int steps) {
    QStringList names;
    start->setFocus();
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        names << QApplication::focusWidget()->objectName();
    }
    return names;
}

TEST_F(ColorsToValue, KeyboardOrder) {
    QWidget* strip = window.tab_control()->tab_bar();
    EXPECT_EQ(QApplication::focusWidget(), strip);
    const QStringList four{"band2",  "band3", "cbotol",   "cmdexit",    "txttemp",
                           "txtVal", "band1", "chk5band", "SSTab1_tabs"};
    EXPECT_EQ(focus_chain(strip, int(four.size())), four);

    click_five_band();
    const QStringList five{"band2",   "cboif5", "band3", "cbotol",   "cmdexit",
                           "txttemp", "txtVal", "band1", "chk5band", "SSTab1_tabs"};
    EXPECT_EQ(focus_chain(strip, int(five.size())), five);
}

} // namespace
} // namespace chromohm
