// The Standard Values page driven as a user drives it: typing a value and a
// marking, picking from the three lists by mouse and keys, arriving from the other
// pages, and reading what it shows, drawn and said.
#include "bands/palette.h"
#include "bands/standard_values.h"
#include "main_window/accessibility.h"
#include "main_window/colors_to_value_page.h"
#include "main_window/main_window.h"
#include "main_window/standard_values_page.h"
#include "main_window/tab_control.h"
#include "main_window/value_to_colors_page.h"
#include "testing/gui_test.h"
#include "ui/testing/drawn.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace chromohm {
namespace {

enum : int { Bk, Br, Rd, Or, Ye, Gn, Bl, Vi, Gy, Wh, Au, Ag };

const QColor kBodyColour(255, 255, 192);
const QColor kEndCapColour(255, 255, 128);

QColor palette_colour(int index) {
    return to_qcolor(bands::palette_colour(index));
}

const char* const kResults[] = {"stdv_membership", "stdv_nearest",   "stdv_range",
                                "stdv_markings",   "stdv_backwards", "stdv_smdvalue"};
const char* const kSixBands[] = {"stdv_6b1", "stdv_6b2", "stdv_6b3",
                                 "stdv_6b4", "stdv_6b5", "stdv_6b6"};

class StandardValues : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::show_and_activate(&window));
        window.tab_control()->set_current_index(2);
        page = window.standard_values_page();
        ASSERT_TRUE(page->isVisible());
    }
    template <class T = QWidget> T* get(const char* name) { return control<T>(page, name); }
    // A control or a piece of the drawn resistor.
    test::Drawn piece(const char* name) { return test::drawn(page, name); }
    ResistorPart* part(const char* name) { return test::drawn_part(page, name); }
    QString text(const char* name) { return get<QLabel>(name)->text(); }
    // Replaces the text of a field by typing, as a user does.
    void type(const char* field, const QString& text) {
        auto* edit = get<QLineEdit>(field);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        for (const QChar ch : text) {
            if (ch.unicode() < 0x80) {
                QTest::keyClick(edit, ch.toLatin1());
                continue;
            }
            // Beyond ASCII, as an input method delivers it: a key event with text.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(edit, &press);
        }
        ASSERT_EQ(edit->text(), text);
    }
    // Waits for the refresh that follows the last edit.
    void settle() {
        auto* timer = window.findChild<QTimer*>("stdv_tmr");
        EXPECT_EVENTUALLY(!window.standard_values_model().pending() && !timer->isActive());
    }
    MainWindow window;
    StandardValuesPage* page = nullptr;
};

TEST_F(StandardValues, PickersStartAtTheirDefaultsAndOfferEveryItem) {
    const auto items = [](QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    };
    auto* series = get<QComboBox>("stdv_series");
    auto* tolerance = get<QComboBox>("stdv_tolerance");
    auto* tc = get<QComboBox>("stdv_tc");
    EXPECT_EQ(series->currentText(), "E24");
    EXPECT_EQ(tolerance->currentText(), "±5 % J - Gold");
    EXPECT_EQ(tc->currentText(), "100 ppm/K - Brown");
    EXPECT_EQ(items(series), (QStringList{"E3", "E6", "E12", "E24", "E48", "E96", "E192"}));
    EXPECT_EQ(items(tolerance).size(), int(bands::lettered_tolerance_items().size()));
    for (const char* t : {"±20 % M - No Band", "±1 % F - Brown", "±0.1 % B - Violet"})
        EXPECT_TRUE(items(tolerance).contains(t)) << t;
    EXPECT_EQ(items(tc).size(), 9);
    EXPECT_EQ(items(tc).front(), "250 ppm/K - Black");
}

// Typed values show what the arithmetic says of them; an empty or unreadable
// entry shows nothing and brings no box (the watchdog fails on one).
TEST_F(StandardValues, TypedValuesShowTheirAnswers) {
    struct Case {
        const char* entry;
        const char* membership;
        const char* nearest;
        const char* range;
        const char* markings;
    };
    const Case cases[] = {
        {"4.8k", "4.8 kΩ is not in E24 or any other E series",
         "4.7 kΩ (−2.1 %) and 5.1 kΩ (+6.3 %)", "4.56 kΩ to 5.04 kΩ",
         "3-digit: 482, 4-digit: 4801, EIA-96: none"},
        {"4k7", "4.7 kΩ is in E24, also E3, E6, E12, E192", "4.3 kΩ (−8.5 %) and 5.1 kΩ (+8.5 %)",
         "4.465 kΩ to 4.935 kΩ", "3-digit: 472, 4-digit: 4701, EIA-96: none"},
        {"4.87 kΩ", "4.87 kΩ is not in E24, but in E48, E96, E192", nullptr,
         "4.6265 kΩ to 5.1135 kΩ", "3-digit: none, 4-digit: 4871, EIA-96: 67B"},
        {"0.47", "0.47 Ω is in E24, also E3, E6, E12, E192", nullptr, nullptr,
         "3-digit: R47, 4-digit: R470, EIA-96: none"},
        {"", "", "", "", ""},
        {"abc", "", "", "", ""},
        {"-", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        type("stdv_value", QString::fromUtf8(c.entry));
        settle();
        EXPECT_EQ(text("stdv_membership"), QString::fromUtf8(c.membership));
        if (c.nearest) {
            EXPECT_EQ(text("stdv_nearest"), QString::fromUtf8(c.nearest));
        }
        if (c.range) {
            EXPECT_EQ(text("stdv_range"), QString::fromUtf8(c.range));
        }
        EXPECT_EQ(text("stdv_markings"), QString::fromUtf8(c.markings));
        EXPECT_EQ(text("stdv_backwards").isEmpty(), QString(c.membership).isEmpty());
    }
}

// Each list picked by mouse or keys changes what is shown: the series the
// membership and nearest values, the tolerance the range and its band, the
// temperature coefficient its band.
TEST_F(StandardValues, PicksChangeTheResultsAndTheBands) {
    type("stdv_value", "10k");
    test::pick_item(get<QComboBox>("stdv_series"), "E96");
    test::pick_item_with_keys(get<QComboBox>("stdv_tolerance"), "±1 % F - Brown");
    test::pick_item(get<QComboBox>("stdv_tc"), "50 ppm/K - Red");
    settle();
    EXPECT_EQ(text("stdv_membership"), "10 kΩ is in E96, also E3, E6, E12, E24, E48, E192");
    EXPECT_EQ(text("stdv_nearest"), "9.76 kΩ (−2.4 %) and 10.2 kΩ (+2.0 %)");
    EXPECT_EQ(text("stdv_range"), "9.9 kΩ to 10.1 kΩ");
    EXPECT_EQ(text("stdv_backwards"), "brown, orange, black, brown: 13 Ω, in E96\n"
                                      "brown, red, black, black, brown: 120 Ω, not in E96");
    EXPECT_EQ(part("stdv_6b5")->shown(), std::optional<int>(Br));
    EXPECT_EQ(part("stdv_6b6")->shown(), std::optional<int>(Rd));

    // "No Band": the band takes the body's colour.
    test::pick_item(get<QComboBox>("stdv_tolerance"), "±20 % M - No Band");
    EXPECT_EQ(part("stdv_6b5")->shown(), std::optional<int>(bands::kNoBand));
    EXPECT_EQ(part("stdv_6b5")->fill_colour(), kBodyColour);
    settle();
    EXPECT_EQ(text("stdv_range"), "8 kΩ to 12 kΩ");
}

TEST_F(StandardValues, TypedMarkingIsReadByItself) {
    const struct {
        const char* marking;
        const char* value;
    } cases[] = {
        {"472", "4.7 kΩ (3-digit)"},
        {"4R7", "4.7 Ω (3-digit)"},
        {"1002", "10 kΩ (4-digit)"},
        {"01C", "10 kΩ (EIA-96)"},
        {"000", "0 Ω (3-digit)"},
        {"99Z", "not a marking"},
        {"4 7 2", "not a marking"},
        {"", ""},
        // A 0 before R, and H for x 10 beside B.
        {"0R22", "0.22 Ω (4-digit)"},
        {"0R01", "0.01 Ω (4-digit)"},
        {"01H", "1 kΩ (EIA-96)"},
        {"83H", "7.15 kΩ (EIA-96)"},
    };
    type("stdv_value", "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marking);
        type("stdv_marking", QString::fromUtf8(c.marking));
        settle();
        EXPECT_EQ(text("stdv_smdvalue"), QString::fromUtf8(c.value));
        // No value typed: the value's results stay empty.
        EXPECT_EQ(text("stdv_membership"), "");
    }
}

// Under the marking a line says what the value entry was read as and what of it
// was not, and a screen reader hears the same with the entry; ranges are written
// out in full.
TEST_F(StandardValues, TheLineSaysWhatTheValueWasRead) {
    const struct {
        const char* typed;
        const char* line;
    } cases[] = {
        {"4k7", "Value in ohms: read as 4.7 kΩ"},
        {"-5", "Value in ohms: −5 Ω: a resistance cannot be negative"},
        {"abc", "Value in ohms: not a number"},
        {"\uFF14\uFF17", "Value in ohms: not a number"},
        {"4k7k", "Value in ohms: read as 4.7 kΩ; “k” after 4k7 was not read"},
        {"1T", "Value in ohms: read as 1 Ω; “T” after 1 was not read"},
        {"4.7.1k", "Value in ohms: read as 4.7 Ω; “.1k” after 4.7 was not read"},
        {"4 7", "Value in ohms: read as 4 Ω; “7” after 4 was not read"},
        {"1.000.000", "Value in ohms: read as 1 Ω; “.000” after 1.000 was not read"},
        {"0.001", "Value in ohms: read as 0.001 Ω"},
        {"", ""},
    };
    auto* line = get<QLabel>("stdv_reading");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type("stdv_value", QString::fromUtf8(c.typed));
        settle();
        EXPECT_EQ(line->text(), QString::fromUtf8(c.line));
        const QString said = QString::fromUtf8(c.line).section(": ", 1);
        EXPECT_EQ(get("stdv_value")->accessibleDescription(), said);
        EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()),
                  line->contentsRect().width());
    }
    type("stdv_value", "99999999999999");
    settle();
    EXPECT_EQ(text("stdv_range"), "94999.99999999905 GΩ to 104999.99999999895 GΩ");
}

// Arriving from another page brings its value: the picked bands' value from
// Colors to Value, read backwards as picked; the entry's text from Value to Colors.
TEST_F(StandardValues, ArrivingBringsTheOtherPagesValue) {
    TabControl* tabs = window.tab_control();
    tabs->set_current_index(0);
    ColorsToValuePage* colours = window.colors_to_value_page();
    // Until every band that counts is picked, Colors to Value has no value to bring.
    tabs->set_current_index(2);
    EXPECT_EQ(get<QLineEdit>("stdv_value")->text(), "");
    EXPECT_EQ(text("stdv_membership"), "");
    EXPECT_EQ(text("stdv_reading"), "");

    tabs->set_current_index(0);
    auto* five = control<QCheckBox>(colours, "chk5band");
    QTest::mouseClick(five, Qt::LeftButton, {}, five->rect().center());
    test::pick_item(control<QComboBox>(colours, "band1"), "1 - Brown");
    test::pick_item(control<QComboBox>(colours, "band2"), "0 - Black");
    test::pick_item(control<QComboBox>(colours, "band3"), "2 - Red");
    tabs->set_current_index(2); // the third digit is not picked yet
    EXPECT_EQ(get<QLineEdit>("stdv_value")->text(), "");
    tabs->set_current_index(0);
    test::pick_item(control<QComboBox>(colours, "cboif5"), "0 - Black");
    test::pick_item(control<QComboBox>(colours, "cbotol"), "Brown");
    // By the keys, as a user leaves the page; shown at once, before any tick.
    tabs->tab_bar()->setFocus();
    QTest::keyClick(tabs->tab_bar(), Qt::Key_PageUp, Qt::ControlModifier);
    ASSERT_EQ(tabs->current_index(), 2);
    EXPECT_EQ(get<QLineEdit>("stdv_value")->text(), "10 kΩ");
    EXPECT_EQ(text("stdv_membership"), "10 kΩ is in E24, also E3, E6, E12, E48, E96, E192");
    EXPECT_EQ(text("stdv_backwards"),
              "gold, orange, black, brown: cannot be read backwards (gold as a digit)\n"
              "brown, red, black, black, brown: 120 Ω, in E24");

    // The picked bands, not the value's own code: 47 Ω picked as black, yellow,
    // violet, black turns round into a black tolerance band; its own code
    // (yellow, violet, black, gold) would turn gold into a digit.
    tabs->set_current_index(0);
    test::pick_item(control<QComboBox>(colours, "band1"), "0 - Black");
    test::pick_item(control<QComboBox>(colours, "band2"), "4 - Yellow");
    test::pick_item(control<QComboBox>(colours, "cboif5"), "7 - Violet");
    test::pick_item(control<QComboBox>(colours, "band3"), "0 - Black");
    tabs->set_current_index(2);
    EXPECT_EQ(get<QLineEdit>("stdv_value")->text(), "47 Ω");
    EXPECT_EQ(text("stdv_membership"), "47 Ω is in E24, also E3, E6, E12, E192");
    EXPECT_EQ(text("stdv_backwards").section('\n', 1),
              "brown, black, violet, yellow, black: cannot be read backwards (black as a "
              "tolerance)");

    // Typing a value of one's own lets go of the picked bands.
    type("stdv_value", "470");
    settle();
    EXPECT_FALSE(window.standard_values_model().picked());

    // From Value to Colors: its entry as typed.
    tabs->set_current_index(1);
    control<QLineEdit>(window.value_to_colors_page(), "VtoC_entval")->setText("4k87");
    tabs->set_current_index(2);
    EXPECT_EQ(get<QLineEdit>("stdv_value")->text(), "4k87");
    EXPECT_EQ(text("stdv_membership"), "4.87 kΩ is not in E24, but in E48, E96, E192");
}

// The 6-band drawing: the value's three digits and multiplier, the chosen
// tolerance and temperature coefficient, each band in its palette colour inside
// its black outline, and said as the other pages say their bands.
TEST_F(StandardValues, SixBandDrawing) {
    type("stdv_value", "4.87k");
    test::pick_item(get<QComboBox>("stdv_tolerance"), "±1 % F - Brown");
    test::pick_item(get<QComboBox>("stdv_tc"), "15 ppm/K - Orange");
    settle();
    const int expected[] = {Ye, Gy, Vi, Br, Br, Or};
    const QImage image = test::grab_image(page);
    std::vector<test::PixelCase> cases;
    for (std::size_t i = 0; i < std::size(kSixBands); ++i) {
        const QRect r = piece(kSixBands[i])->geometry();
        EXPECT_EQ(r.size(), QSize(17, 49)) << kSixBands[i];
        cases.push_back({r.center(), palette_colour(expected[i]), kSixBands[i]});
        cases.push_back({r.topLeft(), QColor(0, 0, 0), "band outline"});
    }
    cases.push_back({{100, 328}, kBodyColour, "body between bands"});
    cases.push_back({{60, 300}, kEndCapColour, "left end cap"});
    cases.push_back({{290, 300}, kEndCapColour, "right end cap"});
    cases.push_back({{30, 328}, QColor(0, 0, 0), "left lead"});
    cases.push_back({{330, 328}, QColor(0, 0, 0), "right lead"});
    cases.push_back({{400, 24}, page->palette().color(QPalette::WindowText), "accent line"});
    test::expect_pixels(image, cases);
    EXPECT_EQ(piece("stdv_body")->geometry(), QRect(64, 304, 225, 49));
    EXPECT_EQ(piece("stdv_capleft")->geometry().size(), QSize(25, 65));
    EXPECT_EQ(piece("stdv_leadleft")->geometry().height(), 17);

    const auto said = [&](const char* band) { return piece(band)->toolTip().toStdString(); };
    EXPECT_EQ(said("stdv_6b1"), "6-band, band 1: Yellow, 4");
    EXPECT_EQ(said("stdv_6b4"), "6-band, multiplier: Brown, × 10");
    EXPECT_EQ(said("stdv_6b5"), "6-band, tolerance: Brown, 1 %");
    EXPECT_EQ(said("stdv_6b6"), "6-band, temperature coefficient: Orange, 15 ppm/K");
    EXPECT_EQ(piece("stdv_6b6")->accessibleName(), piece("stdv_6b6")->toolTip());

    // No value, no code: the digits and multiplier go back to unpainted.
    type("stdv_value", "");
    settle();
    for (const char* band : {"stdv_6b1", "stdv_6b2", "stdv_6b3", "stdv_6b4"})
        EXPECT_EQ(part(band)->fill_colour(), kEndCapColour) << band;
    EXPECT_EQ(part("stdv_6b6")->fill_colour(), palette_colour(Or));
}

// The longest results of values as people type them fit their labels: one line
// within the label, the backwards readings within their four lines. Also run in
// every language of the program (main_window/CMakeLists.txt).
TEST_F(StandardValues, ResultsFitTheirLabels) {
    struct Case {
        const char* entry;
        const char* tolerance;
        const char* series;
    };
    const Case cases[] = {
        {"4.87k", "±5 % J - Gold", "E24"},      {"4.321k", "±0.01 % L - Grey", "E3"},
        {"0.47", "±0.25 % C - Blue", "E192"},   {"0.0047", "±0.05 % W - Orange", "E12"},
        {"999G", "±0.02 % P - Yellow", "E192"}, {"-4.7k", "±5 % J - Gold", "E24"},
        {"1.5e-4", "±0.01 % L - Grey", "E96"},  {"9.99M", "±0.01 % L - Grey", "E48"},
        {"123456", "±0.01 % L - Grey", "E192"},
    };
    type("stdv_marking", "99Z");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        type("stdv_value", c.entry);
        for (const auto& [name, item] :
             {std::pair{"stdv_tolerance", c.tolerance}, std::pair{"stdv_series", c.series}}) {
            auto* picker = get<QComboBox>(name);
            const int index = picker->findData(QString::fromUtf8(item)); // the English item
            ASSERT_GE(index, 0) << item;
            picker->setCurrentIndex(index);
            emit picker->activated(index);
        }
        settle();
        for (const char* name : kResults) {
            auto* l = get<QLabel>(name);
            SCOPED_TRACE(l->text().toStdString());
            const QRect inside = l->contentsRect();
            const QRect needed = l->fontMetrics().boundingRect(
                inside, int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0), l->text());
            EXPECT_LE(needed.width(), inside.width()) << name;
            EXPECT_LE(needed.height(), inside.height()) << name;
            // Inside the page's frame.
            EXPECT_LE(l->geometry().right(), page->width() - 3) << name;
        }
    }
}

// A result's text keeps off the frame on either side: the two columns inside the
// frame show only the box's background.
TEST_F(StandardValues, ResultTextsKeepOffTheirFrames) {
    type("stdv_value", "4.8k");
    type("stdv_marking", "472");
    settle();
    for (const char* name : kResults) {
        SCOPED_TRACE(name);
        auto* l = get<QLabel>(name);
        const QImage image = l->grab().toImage();
        // The two columns inside the frame on each side, between the rows next
        // to the frame.
        const int frame = l->frameWidth();
        const QColor background = l->palette().color(l->backgroundRole());
        for (int x : {frame, frame + 1, l->width() - frame - 2, l->width() - frame - 1})
            for (int y = frame + 1; y < l->height() - frame - 1; ++y)
                ASSERT_EQ(image.pixelColor(x, y), background) << "at " << x << ", " << y;
    }
}

// Results say what they are as their name and what they show as their text;
// the inputs are named by their captions.
TEST_F(StandardValues, NamedForTheScreenReader) {
    type("stdv_value", "4.7k");
    type("stdv_marking", "472");
    settle();
    const struct {
        const char* name;
        const char* spoken;
    } named[] = {
        {"stdv_value", "Value in ohms"},      {"stdv_series", "Series"},
        {"stdv_tolerance", "Tolerance"},      {"stdv_tc", "Temperature coefficient"},
        {"stdv_marking", "SMD marking"},      {"stdv_membership", "Series membership"},
        {"stdv_nearest", "Nearest values"},   {"stdv_range", "Tolerance range"},
        {"stdv_markings", "SMD markings"},    {"stdv_smdvalue", "SMD value"},
        {"stdv_backwards", "Read backwards"}, {"stdv_exit", "Exit"},
    };
    for (const auto& n : named) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(get(n.name));
        ASSERT_NE(iface, nullptr) << n.name;
        // Qt names a picker by its current item: its text field and the label
        // it is labelled by carry the name.
        if (auto* picker = qobject_cast<QComboBox*>(get(n.name))) {
            QAccessibleInterface* field = QAccessible::queryAccessibleInterface(picker->lineEdit());
            EXPECT_EQ(field->text(QAccessible::Name).toStdString(), n.spoken) << n.name;
            const auto labels = iface->relations(QAccessible::Label);
            ASSERT_FALSE(labels.isEmpty()) << n.name;
            EXPECT_EQ(labels.front().first->text(QAccessible::Name).toStdString(), n.spoken);
            continue;
        }
        EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), n.spoken) << n.name;
    }
    for (const char* name : kResults) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(get(name));
        QAccessibleTextInterface* text = iface->textInterface();
        ASSERT_NE(text, nullptr) << name;
        EXPECT_EQ(text->text(0, text->characterCount()), get<QLabel>(name)->text()) << name;
        EXPECT_FALSE(get<QLabel>(name)->text().isEmpty()) << name;
        EXPECT_TRUE(iface->state().readOnly) << name;
    }
}

TEST_F(StandardValues, KeyboardOrderAndExit) {
    QWidget* strip = window.tab_control()->tab_bar();
    strip->setFocus();
    QStringList names;
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        // A picker's text field has the focus for its picker.
        if (qobject_cast<QComboBox*>(focus->parentWidget()))
            focus = focus->parentWidget();
        names << focus->objectName();
    }
    EXPECT_EQ(names, (QStringList{"stdv_value", "stdv_series", "stdv_tolerance", "stdv_tc",
                                  "stdv_marking", "stdv_exit", strip->objectName()}));
    get<QPushButton>("stdv_exit")->setFocus();
    QTest::keyClick(get("stdv_exit"), Qt::Key_Space);
    EXPECT_FALSE(window.isVisible());
}

// Built after the first frame with the pages not shown, and refreshed while
// hidden: arriving finds it up to date.
TEST(StandardValuesStartUp, BuiltAfterTheFirstFrame) {
    MainWindow window;
    EXPECT_FALSE(window.tab_control()->is_built(2));
    ASSERT_TRUE(test::show_and_activate(&window));
    EXPECT_EVENTUALLY(window.tab_control()->is_built(2));
    EXPECT_EVENTUALLY(!window.findChild<QTimer*>("stdv_tmr")->isActive());
}

} // namespace
} // namespace chromohm
