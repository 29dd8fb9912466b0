// The Value to Colors page driven as a user drives it: typing and pasting into
// the entry, picking a tolerance, clicking, and answering the warning.
#include "bands/palette.h"
#include "main_window/main_window.h"
#include "main_window/tab_control.h"
#include "main_window/value_to_colors_page.h"
#include "testing/gui_test.h"
#include "ui/testing/drawn.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>

namespace chromohm {
namespace {

using test::grab_image;
using test::pick_item;

constexpr int kGold = bands::kGold;
constexpr int kSilver = bands::kSilver;
const QColor kBodyColour(255, 255, 192);
const QColor kEndCapColour(255, 255, 128);
const QColor kBlackColour(0, 0, 0);

QColor palette_colour(int index) {
    return to_qcolor(bands::palette_colour(index));
}

const char* const kFourBands[] = {"vtoc_4b1", "vtoc_4b2", "vtoc_4b3"};
const char* const kFiveBands[] = {"vtoc_5b1", "vtoc_5b2", "vtoc_5b3", "vtoc_5b4"};

// Palette indices of the digit and multiplier bands of both drawings.
struct Code {
    std::array<int, 3> four;
    std::array<int, 4> five;
};

// Counts the message boxes that appear.
class BoxCounter : public QObject {
public:
    BoxCounter() { qApp->installEventFilter(this); }
    ~BoxCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched))
            ++count;
        return false;
    }
};

class ValueToColors : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::show_and_activate(&window));
        page = window.value_to_colors_page();
        QTabBar* strip = window.tab_control()->tab_bar();
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(1).center());
        ASSERT_TRUE(page->isVisible());
    }
    template <class T = QWidget> T* get(const char* name) const { return control<T>(page, name); }
    // A control or a piece of a drawn resistor.
    test::Drawn piece(const char* name) const { return test::drawn(page, name); }
    QLineEdit* entry() const { return get<QLineEdit>("VtoC_entval"); }
    QString abbreviated() const { return get<QLabel>("vtoc_abbrev")->text(); }
    QTimer* vtoc_tmr() const { return window.findChild<QTimer*>("Vtoc_tmr"); }

    // Replaces the entry's text as a user does: select all, then type over it.
    void type(const QString& text) const {
        QTest::keyClick(entry(), Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(entry(), Qt::Key_Backspace);
        else
            QTest::keyClicks(entry(), text);
        ASSERT_EQ(entry()->text(), text);
    }
    void paste(const QString& text) const {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(entry(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(entry(), Qt::Key_V, Qt::ControlModifier);
    }
    // Typed where a keyboard has the keys, pasted otherwise.
    void enter(const QString& text) const {
        const bool keys =
            std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
        if (keys)
            type(text);
        else
            paste(text);
        ASSERT_EQ(entry()->text(), text);
    }
    // Waits until a refresh has read the entry as it now stands.
    void wait_until_read() const { EXPECT_EVENTUALLY_EQ(page->entry_read(), entry()->text()); }
    // Enters the text after another value has been read, so that everything it
    // shows has to change, and waits until it is read.
    void enter_after_another(const QString& text) const {
        type("33");
        wait_until_read();
        enter(text);
        wait_until_read();
    }
    // Waits the time of that many ticks of Vtoc_tmr and until no refresh is
    // pending.
    void wait_for_ticks(int ticks) const {
        QTest::qWait(ticks * vtoc_tmr()->interval() + 50);
        EXPECT_EVENTUALLY(!vtoc_tmr()->isActive());
    }

    // The colours a user sees at the centres of the bands of both drawings.
    void expect_bands(const Code& code) const {
        const QImage image = grab_image(page);
        for (std::size_t i = 0; i < code.four.size(); ++i)
            EXPECT_EQ(image.pixelColor(piece(kFourBands[i])->geometry().center()),
                      palette_colour(code.four[i]))
                << kFourBands[i];
        for (std::size_t i = 0; i < code.five.size(); ++i)
            EXPECT_EQ(image.pixelColor(piece(kFiveBands[i])->geometry().center()),
                      palette_colour(code.five[i]))
                << kFiveBands[i];
    }
    QColor seen_at_centre(const char* name) const {
        return grab_image(page).pixelColor(piece(name)->geometry().center());
    }

    MainWindow window;
    ValueToColorsPage* page = nullptr;
};

TEST_F(ValueToColors, StartsAtZeroWithNoTolerance) {
    EXPECT_EQ(entry()->text(), "0");
    EXPECT_EVENTUALLY_EQ(abbreviated(), QString("0 ohms"));
    expect_bands({{0, 0, 0}, {0, 0, 0, 0}});
    EXPECT_EQ(seen_at_centre("vtoc_4b4"), kBodyColour);
    EXPECT_EQ(seen_at_centre("vtoc_5b5"), kBodyColour);

    auto* toldbox = get<QComboBox>("vtoc_toldbox");
    EXPECT_EQ(toldbox->currentText(), "");
    EXPECT_EQ(toldbox->currentIndex(), -1);
    ASSERT_EQ(toldbox->count(), 11);
    EXPECT_EQ(toldbox->itemText(0), "1% - Brown");
    EXPECT_EQ(toldbox->itemText(4), "20% - No Band");
    EXPECT_EQ(toldbox->itemText(5), "0.5% - Green");
    EXPECT_EQ(toldbox->itemText(10), "0.01% - Grey");
    for (const char* name : {"ssss1", "ssss2", "ssss3"}) {
        EXPECT_TRUE(get(name)->isHidden()) << name;
        EXPECT_EQ(get<QLabel>(name)->text(), "0") << name;
    }
}

TEST_F(ValueToColors, TypedEntriesPaintBothDrawings) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units
    const struct {
        QString typed;
        Code code;
        const char* abbreviated;
    } cases[] = {
        // Plain whole numbers.
        {"470", {{4, 7, 1}, {4, 7, 0, 0}}, "470 ohms"},
        {"4700", {{4, 7, 2}, {4, 7, 0, 1}}, "4.7 Kilo ohms"},
        {"5", {{5, 0, kGold}, {5, 0, 0, kSilver}}, "5 ohms"},
        {"47", {{4, 7, 0}, {4, 7, 0, kGold}}, "47 ohms"},
        {"475", {{4, 7, 1}, {4, 7, 5, 0}}, "475 ohms"},
        {"1500", {{1, 5, 2}, {1, 5, 0, 1}}, "1.5 Kilo ohms"},
        {"22000000", {{2, 2, 6}, {2, 2, 0, 5}}, "22.0 Mega ohms"},
        {"3300000000", {{3, 3, 8}, {3, 3, 0, 7}}, "3.3 Giga ohms"},
        {"12345678901", {{1, 2, 9}, {1, 2, 3, 8}}, "12.3 Giga ohms"},
        {"0", {{0, 0, 0}, {0, 0, 0, 0}}, "0 ohms"},
        // Decimals, leading zeros, trailing text and letter codes are read as
        // the value they name.
        {"4.7", {{4, 7, kGold}, {4, 7, 0, kSilver}}, "4.7 ohms"},
        {"0.47", {{4, 7, kSilver}, {0, 4, 7, kSilver}}, "0.47 ohms"},
        {"047", {{4, 7, 0}, {4, 7, 0, kGold}}, "47 ohms"},
        {"4700abc", {{4, 7, 2}, {4, 7, 0, 1}}, "4.7 Kilo ohms"},
        {"4k7", {{4, 7, 2}, {4, 7, 0, 1}}, "4.7 Kilo ohms"},
        {"1.5k", {{1, 5, 2}, {1, 5, 0, 1}}, "1.5 Kilo ohms"},
        {"2M2", {{2, 2, 5}, {2, 2, 0, 4}}, "2.2 Mega ohms"},
        {"R47", {{4, 7, kSilver}, {0, 4, 7, kSilver}}, "0.47 ohms"},
        {"99G", {{9, 9, 9}, {9, 9, 0, 8}}, "99.0 Giga ohms"},
        // No number at all counts as zero.
        {"abc", {{0, 0, 0}, {0, 0, 0, 0}}, "0 ohms"},
        {emoji.repeated(11), {{0, 0, 0}, {0, 0, 0, 0}}, "0 ohms"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        enter_after_another(c.typed);
        EXPECT_EQ(abbreviated(), c.abbreviated);
        expect_bands(c.code);
    }
}

// SI prefixes after a blank, units, the first page's grouped output and decimal
// commas are read as the value they name.
TEST_F(ValueToColors, EntriesAsPeopleWriteThem) {
    const struct {
        QString typed;
        Code code;
        const char* abbreviated;
    } cases[] = {
        {QString::fromUtf8("4.7 k\u03A9"), {{4, 7, 2}, {4, 7, 0, 1}}, "4.7 Kilo ohms"},
        {"4.7 k", {{4, 7, 2}, {4, 7, 0, 1}}, "4.7 Kilo ohms"},
        {QString::fromUtf8("1 M\u03A9"), {{1, 0, 5}, {1, 0, 0, 4}}, "1.0 Mega ohms"},
        {"47,000.0", {{4, 7, 3}, {4, 7, 0, 2}}, "47.0 Kilo ohms"},
        {"0,47", {{4, 7, kSilver}, {0, 4, 7, kSilver}}, "0.47 ohms"},
        {QString::fromUtf8("470 m\u03A9"), {{4, 7, kSilver}, {0, 4, 7, kSilver}}, "0.47 ohms"},
        {"2.2meg", {{2, 2, 5}, {2, 2, 0, 4}}, "2.2 Mega ohms"},
        {"100 ohms", {{1, 0, 1}, {1, 0, 0, 0}}, "100 ohms"},
        {"4m7", {{0, 0, kSilver}, {0, 0, 0, kSilver}}, "0.0047 ohms"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        type("33");
        wait_until_read();
        enter(c.typed);
        wait_until_read();
        EXPECT_EQ(abbreviated(), c.abbreviated);
        expect_bands(c.code);
    }
}

// A negative value has no code: both drawings show their bodies without bands
// (and a screen reader finds none), until a value that codes is typed again. The
// abbreviated value shows as it always has.
TEST_F(ValueToColors, ANegativeValueDrawsNoCode) {
    pick_item(get<QComboBox>("vtoc_toldbox"), "5% - Gold");
    enter_after_another("-4k7");
    EXPECT_EQ(abbreviated(), "-4700 ohms");
    const QImage image = grab_image(page);
    for (const char* band : {"vtoc_4b1", "vtoc_4b2", "vtoc_4b3", "vtoc_4b4", "vtoc_5b1", "vtoc_5b2",
                             "vtoc_5b3", "vtoc_5b4", "vtoc_5b5"}) {
        EXPECT_EQ(image.pixelColor(piece(band)->geometry().center()), kBodyColour) << band;
        EXPECT_FALSE(piece(band)->isVisible()) << band;
    }
    enter_after_another("4k7");
    expect_bands({{4, 7, 2}, {4, 7, 0, 1}});
    EXPECT_TRUE(piece("vtoc_4b4")->isVisible());
    EXPECT_EQ(seen_at_centre("vtoc_4b4"), palette_colour(kGold));
}

// Beside the entry a line says what it was read as and what of it was not, and a
// screen reader hears the same with the entry; the line fits its place.
TEST_F(ValueToColors, TheLineBesideTheEntrySaysWhatWasRead) {
    const struct {
        QString typed;
        const char* line;
    } cases[] = {
        {"4k7", "read as 4.7 kΩ"},
        {"-5", "−5 Ω: a resistance cannot be negative"},
        {"abc", "not a number"},
        {QString::fromUtf8("\uFF14\uFF17"), "not a number"},
        {"4k7k", "read as 4.7 kΩ; “k” after 4k7 was not read"},
        {"1T", "read as 1 Ω; “T” after 1 was not read"},
        {"4.7.1k", "read as 4.7 Ω; “.1k” after 4.7 was not read"},
        {"4 7", "read as 4 Ω; “7” after 4 was not read"},
        {"1.000.000", "read as 1 Ω; “.000” after 1.000 was not read"},
        {"0.001", "0.001 Ω is below the smallest 4-band code, 0.01 Ω"},
        {"-0.001", "−0.001 Ω: a resistance cannot be negative"},
        {"", ""},
    };
    auto* line = get<QLabel>("vtoc_reading");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        enter_after_another(c.typed);
        EXPECT_EQ(line->text(), QString::fromUtf8(c.line));
        EXPECT_EQ(entry()->accessibleDescription(), QString::fromUtf8(c.line));
        const QRect inside = line->contentsRect();
        const QRect needed = line->fontMetrics().boundingRect(
            inside, int(line->alignment()) | Qt::TextWordWrap, line->text());
        EXPECT_LE(needed.width(), inside.width());
        EXPECT_LE(needed.height(), inside.height());
    }
    EXPECT_EQ(line->geometry(), QRect(224, 82, 166, 29));
}

TEST_F(ValueToColors, ClearedEntryKeepsTheMultiplierBands) {
    for (const auto& [before, multipliers] :
         {std::pair{"4700", std::array{2, 1}}, std::pair{"0.47", std::array{kSilver, kSilver}}}) {
        SCOPED_TRACE(before);
        type(before);
        wait_until_read();
        type("");
        wait_until_read();
        expect_bands({{0, 0, multipliers[0]}, {0, 0, 0, multipliers[1]}});
        EXPECT_EQ(abbreviated(), "0 ohms");
    }
}

// The drawings' pieces lie in their order: bands on the bodies, end caps on the
// bodies' ends, the leads' inner ends and the headings' lower edges; the legend
// names its metals with transparent labels.
TEST_F(ValueToColors, DrawingsAndLegendInTheirStackingOrder) {
    type("4700");
    wait_until_read();
    const QImage image = grab_image(page);
    const QColor face = page->palette().color(QPalette::Button);
    const test::PixelCase cases[] = {
        {{290, 168}, kBodyColour, "4-band body between the bands"},
        {{124, 168}, kEndCapColour, "4-band left cap over the body"},
        {{340, 168}, kEndCapColour, "4-band right cap over the body"},
        {{108, 168}, kEndCapColour, "4-band left cap over the lead"},
        {{356, 168}, kEndCapColour, "4-band right cap over the lead"},
        {{116, 140}, kEndCapColour, "4-band left cap over the heading"},
        {{340, 140}, kEndCapColour, "4-band right cap over the heading"},
        {{60, 168}, kBlackColour, "4-band left lead"},
        {{430, 168}, kBlackColour, "4-band right lead over Label45"},
        {{430, 181}, face, "Label45 below the lead"},
        {{290, 272}, kBodyColour, "5-band body between the bands"},
        {{124, 272}, kEndCapColour, "5-band left cap over the body"},
        {{340, 272}, kEndCapColour, "5-band right cap over the body"},
        {{108, 272}, kEndCapColour, "5-band left cap over the lead"},
        {{356, 272}, kEndCapColour, "5-band right cap over the lead"},
        {{116, 244}, kEndCapColour, "5-band left cap over the heading"},
        {{60, 272}, kBlackColour, "5-band left lead"},
        {{430, 272}, kBlackColour, "5-band right lead"},
        {{266, 351}, palette_colour(kGold), "gold swatch through its label"},
        {{300, 375}, palette_colour(kSilver), "silver swatch through its label"},
    };
    test::expect_pixels(image, cases);

    const char* const swatches[] = {"Shape11", "Shape12", "Shape13", "Shape14",
                                    "Shape15", "Shape21", "Shape22", "Shape23",
                                    "Shape24", "Shape25", "Shape27", "Shape28"};
    for (int i = 0; i < bands::kPaletteSize; ++i)
        EXPECT_EQ(image.pixelColor(get(swatches[i])->geometry().center()), palette_colour(i))
            << swatches[i];
}

// Typing a twelfth character brings one warning; the entry reads "1" once it
// is closed and the next refresh paints 1 ohm.
TEST_F(ValueToColors, TwelfthCharacterBringsOneWarning) {
    type("12345678901");
    wait_until_read();
    expect_bands({{1, 2, 9}, {1, 2, 3, 8}});

    const test::ExpectModal expected;
    const BoxCounter boxes;
    bool answered = false;
    test::when_modal_appears([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "I can't count that High! 8-}");
        EXPECT_EQ(box->text(), "Hold your Horses!\rThats one huge resistor!\r"
                               "Program will crash if you go bigger!!");
        EXPECT_EQ(box->icon(), QMessageBox::Information);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        // A refresh while it is open does nothing: no second warning, and the
        // entry and the multiplier bands stay as they were. (Qt holds back a
        // timer's next tick until its slot returns, so this calls it directly.)
        QTimer close_others; // a second warning would otherwise wait for an answer
        QObject::connect(&close_others, &QTimer::timeout, [box] {
            if (QWidget* other = QApplication::activeModalWidget(); other && other != box)
                static_cast<QDialog*>(other)->reject();
        });
        close_others.start(20);
        window.value_to_colors_model().refresh();
        window.value_to_colors_model().refresh();
        close_others.stop();
        EXPECT_EQ(QApplication::activeModalWidget(), box);
        EXPECT_EQ(boxes.count, 1);
        EXPECT_EQ(entry()->text(), "123456789012");
        expect_bands({{1, 2, 9}, {1, 2, 3, 8}});
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        answered = true;
    });
    QTest::keyClick(entry(), Qt::Key_2);
    EXPECT_EVENTUALLY(answered);
    EXPECT_EVENTUALLY_EQ(entry()->text(), QString("1"));
    wait_until_read();
    expect_bands({{1, 0, kGold}, {1, 0, 0, kSilver}});
    EXPECT_EQ(abbreviated(), "1 ohms");
    wait_for_ticks(3);
    EXPECT_EQ(boxes.count, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The carriage returns break the warning into three lines on screen, whichever
// widget style draws it (some styles paint message text without laying it out).
TEST_F(ValueToColors, WarningShowsThreeLinesInEveryStyle) {
    const QString original = QApplication::style()->name();
    for (const QString& style : QStyleFactory::keys()) {
        SCOPED_TRACE(style.toStdString());
        QApplication::setStyle(style);
        type("33");
        wait_until_read();
        const test::ExpectModal expected;
        int lines = 0;
        test::when_modal_appears([&](QWidget* modal) {
            auto* text = modal->findChild<QLabel*>("qt_msgbox_label");
            if (text)
                lines = text->height() / text->fontMetrics().lineSpacing();
            static_cast<QDialog*>(modal)->accept();
        });
        type("123456789012");
        EXPECT_EVENTUALLY_EQ(entry()->text(), QString("1"));
        EXPECT_EQ(lines, 3);
    }
    QApplication::setStyle(original);
}

// Entries too long or too large to code, typed or pasted: each brings exactly
// one warning, then the entry reads "1", and the value box takes back its place.
TEST_F(ValueToColors, TooLongOrTooLargeEntriesBringOneWarningEach) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const struct {
        QString text;
        bool pasted;
    } cases[] = {
        {"100G", false},                    // 10^11: beyond two digits and white
        {"1e38", false},                    // near the top of single precision
        {"1e400", false},                   // beyond double precision
        {QString(10000, QChar('7')), true}, // a paste of ten thousand digits
        {emoji.repeated(12), true},         // twelve characters, 24 UTF-16 units
        {QString(40000, QChar('x')), true}, // longer than a line edit's usual limit
    };
    const QRect abbrev_place = get("vtoc_abbrev")->geometry();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.left(12).toStdString());
        type("33");
        wait_until_read();
        const test::ExpectModal expected;
        const BoxCounter boxes;
        test::when_modal_appears([&](QWidget* modal) {
            EXPECT_EQ(entry()->text(), c.text);
            static_cast<QDialog*>(modal)->accept();
        });
        if (c.pasted)
            paste(c.text);
        else
            type(c.text);
        EXPECT_EVENTUALLY_EQ(entry()->text(), QString("1"));
        wait_until_read();
        EXPECT_EQ(abbreviated(), "1 ohms");
        expect_bands({{1, 0, kGold}, {1, 0, 0, kSilver}});
        wait_for_ticks(2);
        EXPECT_EQ(boxes.count, 1);
        EXPECT_EQ(get("vtoc_abbrev")->geometry(), abbrev_place);
    }
}

TEST_F(ValueToColors, TolerancePicksPaintBothToleranceBands) {
    const struct {
        const char* item;
        QColor colour;
    } cases[] = {
        {"1% - Brown", palette_colour(1)},    {"2% - Red", palette_colour(2)},
        {"5% - Gold", palette_colour(kGold)}, {"10% - Silver", palette_colour(kSilver)},
        {"20% - No Band", kBodyColour},
    };
    auto* toldbox = get<QComboBox>("vtoc_toldbox");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        pick_item(toldbox, c.item);
        EXPECT_EQ(seen_at_centre("vtoc_4b4"), c.colour);
        EXPECT_EQ(seen_at_centre("vtoc_5b5"), c.colour);
    }
    // Enter on text typed into the picker picks the item it names; other text
    // is refused.
    pick_item(toldbox, "2% - Red");
    for (const auto& [typed, colour] :
         {std::pair{"junk", palette_colour(2)}, std::pair{"5% - Gold", palette_colour(kGold)},
          std::pair{"silver", palette_colour(kSilver)}}) {
        SCOPED_TRACE(typed);
        toldbox->lineEdit()->selectAll();
        QTest::keyClicks(toldbox->lineEdit(), typed);
        QTest::keyClick(toldbox->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(seen_at_centre("vtoc_4b4"), colour);
        EXPECT_EQ(seen_at_centre("vtoc_5b5"), colour);
        EXPECT_EQ(toldbox->count(), 11);
    }
}

// The precision tolerances after the original items paint both tolerance bands
// and say so, picked by mouse and by keys.
TEST_F(ValueToColors, PrecisionTolerancesPaintAndSpeak) {
    const struct {
        const char* item;
        int colour;
        const char* spoken; // after "4-band, tolerance: " and "5-band, tolerance: "
    } cases[] = {
        {"0.5% - Green", 5, "Green, 0.5 %"},
        {"0.25% - Blue", 6, "Blue, 0.25 %"},
        {"0.1% - Violet", 7, "Violet, 0.1 %"},
        {"0.05% - Orange", 3, "Orange, 0.05 %"},
        {"0.02% - Yellow", 4, "Yellow, 0.02 %"},
        {"0.01% - Grey", 8, "Grey, 0.01 % (IEC 60062:2016; ±0.05 % in older editions)"},
    };
    auto* toldbox = get<QComboBox>("vtoc_toldbox");
    for (const bool keys : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.item) + (keys ? " by keys" : " by mouse"));
            pick_item(toldbox, "5% - Gold");
            if (keys)
                test::pick_item_with_keys(toldbox, c.item);
            else
                pick_item(toldbox, c.item);
            EXPECT_EQ(toldbox->currentText(), c.item);
            for (const char* band : {"vtoc_4b4", "vtoc_5b5"}) {
                EXPECT_EQ(seen_at_centre(band), palette_colour(c.colour)) << band;
                const QString spoken =
                    QString(band == std::string("vtoc_4b4") ? "4-band" : "5-band") +
                    ", tolerance: " + QString::fromUtf8(c.spoken);
                EXPECT_EQ(piece(band)->accessibleName(), spoken);
                EXPECT_EQ(piece(band)->toolTip(), spoken);
            }
        }
    }
}

// A click on the right lead of the 4-band drawing reaches Label45 beneath it
// and shows the digit labels, which then follow the entry.
TEST_F(ValueToColors, Label45ShowsAndHidesTheDigits) {
    const QPoint on_lead(430, 168);
    auto* label45 = get("Label45");
    ASSERT_EQ(page->childAt(on_lead), label45);
    const auto digits = [&] {
        return get<QLabel>("ssss1")->text() + get<QLabel>("ssss2")->text() +
               get<QLabel>("ssss3")->text();
    };
    const auto shown = [&] {
        int n = 0;
        for (const char* name : {"ssss1", "ssss2", "ssss3"})
            n += get(name)->isVisible();
        return n;
    };

    QTest::mouseClick(label45, Qt::LeftButton, {}, label45->mapFrom(page, on_lead));
    EXPECT_EQ(shown(), 3);
    for (const auto& [typed, expected] :
         {std::pair{"4.7", "470"}, std::pair{"0.47", "047"}, std::pair{"3300000000", "330"}}) {
        type(typed);
        wait_until_read();
        EXPECT_EQ(digits(), expected) << typed;
    }
    QTest::mouseClick(label45, Qt::LeftButton, {}, label45->mapFrom(page, on_lead));
    EXPECT_EQ(shown(), 0);
}

TEST_F(ValueToColors, KeyboardOrder) {
    QWidget* strip = window.tab_control()->tab_bar();
    strip->setFocus();
    QStringList names;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        names << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(names, (QStringList{"cmdExit2", "VtoC_entval", "vtoc_toldbox", strip->objectName()}));
}

TEST_F(ValueToColors, ExitClosesTheWindow) {
    QTest::mouseClick(get<QPushButton>("cmdExit2"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

// A refresh that finds the entry as it was repaints nothing.
TEST_F(ValueToColors, IdleRefreshRepaintsNothing) {
    type("4k7");
    wait_until_read();
    wait_for_ticks(1);
    QCoreApplication::processEvents();

    struct PaintCounter : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            count += event->type() == QEvent::Paint;
            return false;
        }
    } paints;
    // The two drawings paint every band.
    for (const char* name : {"vtoc_resistor4", "vtoc_resistor5", "vtoc_abbrev"})
        get(name)->installEventFilter(&paints);
    wait_for_ticks(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.count, 0);
}

} // namespace
} // namespace chromohm
