#include "read_resistor/read_resistor_window.h"
#include "testing/gui_test.h"
#include "ui/band_labels.h"
#include "ui/resistor_drawing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSettings>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace chromohm {
namespace {

enum : int { Bk, Br, Rd, Or, Ye, Gn, Bl, Vi, Gy, Wh, Au, Ag, Pk = bands::kPink };

class ReadResistor : public ::testing::Test {
protected:
    void SetUp() override {
        BandLabels::instance().set_shown(false);
        window = std::make_unique<ReadResistorWindow>();
        ASSERT_TRUE(test::show_and_activate(window.get()));
    }
    template <class W = QWidget> W* get(const QString& name) {
        auto* w = window->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QString text(const QString& name) { return get<QLabel>(name)->text(); }
    // A 10 kΩ ±1 % part on five bands: its verdict, the longest, wraps in a narrow window.
    void pick_ten_kilohms() {
        window->set_band_count(5);
        for (int i = 0; i < 5; ++i)
            window->pick(i, std::vector<int>{Br, Bk, Bk, Rd, Br}[std::size_t(i)]);
    }
    // Types on the keyboard into whatever has the focus.
    void type(const QString& keys) {
        for (QChar c : keys)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    void choose_count(int count) {
        auto* chooser = get<QComboBox>("bandCount");
        test::pick_item(chooser, chooser->findData(count));
        ASSERT_EQ(window->band_count(), count);
    }
    static std::vector<int> colours_of(QComboBox* picker) {
        std::vector<int> out;
        for (int i = 0; i < picker->count(); ++i)
            out.push_back(picker->itemData(i, Qt::UserRole).toInt());
        return out;
    }
    std::vector<int> strip_colours() {
        std::vector<int> out;
        for (auto* b : get("colourStrip")->findChildren<QToolButton*>())
            out.push_back(b->objectName().mid(6).toInt());
        return out;
    }
    std::unique_ptr<ReadResistorWindow> window;
};

// The 10 kΩ ±1 % part typed from the keyboard, band by band: each digit picks its
// colour and moves on; the window reads it from both ends.
TEST_F(ReadResistor, DigitKeysPickTheBandsAndBothEndsAreRead) {
    choose_count(5);
    window->band_picker(0)->setFocus();
    type("10021");
    EXPECT_EQ(window->picks(), (std::vector<std::optional<int>>{Br, Bk, Bk, Rd, Br}));
    EXPECT_EQ(text("verdict"),
              "Read from the left, 10 kΩ ±1 % is a value of E96; read from the right, 120 Ω ±1 % "
              "is not a value of E96. The reading from the left is likelier.");
    EXPECT_EQ(text("value"), "10 kΩ");
    EXPECT_EQ(text("range"), "±1 %: 9.9 kΩ to 10.1 kΩ");
    EXPECT_EQ(text("coefficient"), "not given (no temperature-coefficient band)");
    EXPECT_EQ(text("readingLeft"), "Read from the left: 10 kΩ ±1 %, a value of E96 (likelier)");
    EXPECT_EQ(text("readingRight"), "Read from the right: 120 Ω ±1 %, not a value of E96");

    // The same part picked from its other end: the reading from the right wins.
    window->band_picker(0)->setFocus();
    type("12001");
    EXPECT_EQ(text("value"), "10 kΩ");
    EXPECT_TRUE(text("verdict").endsWith("The reading from the right is likelier."));
}

// The results follow the picks: the likelier reading's coefficient on six bands,
// and nothing read while a band is not picked.
TEST_F(ReadResistor, ResultsFollowThePicks) {
    window->set_band_count(6);
    const std::vector<int> bands{Br, Bk, Bk, Rd, Br, Rd};
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(window->pick(i, bands[std::size_t(i)]));
    EXPECT_EQ(text("coefficient"), "50 ppm/K");
    EXPECT_EQ(text("readingRight"), "Read from the right: no code: band 5, Black, cannot be the "
                                    "tolerance");
    window->pick(2, std::nullopt);
    EXPECT_EQ(text("verdict"), "Band 3 is not picked yet.");
    for (const char* result : {"value", "range", "coefficient"})
        EXPECT_EQ(text(result), "—") << result;
    EXPECT_EQ(window->reading(), std::nullopt);
}

// Each place offers its legal colours only, in its picker and in the strip; a
// click in the strip picks for the band being picked and moves on.
TEST_F(ReadResistor, OnlyLegalColoursAreOffered) {
    for (int count : bands::kBandCounts) {
        window->set_band_count(count);
        const auto roles = bands::band_roles(count);
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(QStringLiteral("%1 bands, band %2").arg(count).arg(i + 1).toStdString());
            const auto legal = bands::legal_colours(roles[std::size_t(i)]);
            const std::vector<int> expected(legal.begin(), legal.end());
            EXPECT_EQ(colours_of(window->band_picker(i)), expected);
            window->band_picker(i)->setFocus();
            EXPECT_EVENTUALLY_EQ(window->current_band(), i);
            EXPECT_EQ(strip_colours(), expected);
        }
        EXPECT_FALSE(window->pick(0, count == 1 ? Rd : Au));
    }
    window->set_band_count(4);
    window->band_picker(2)->setFocus();
    QTest::mouseClick(get<QToolButton>(QStringLiteral("swatch%1").arg(Pk)), Qt::LeftButton);
    EXPECT_EQ(window->picks()[2], Pk);
    EXPECT_EQ(window->current_band(), 3);
    EXPECT_EQ(strip_colours(), colours_of(window->band_picker(3)));
    // Digit keys pick only what the place allows: no white tolerance.
    type("9");
    EXPECT_EQ(window->picks()[3], std::nullopt);
}

// A new count keeps the picks its places allow and lets the others go.
TEST_F(ReadResistor, ACountOfBandsKeepsWhatStillFits) {
    window->set_band_count(4);
    for (int i = 0; i < 4; ++i)
        window->pick(i, std::vector<int>{Ye, Vi, Au, Au}[std::size_t(i)]);
    window->set_band_count(5); // the gold multiplier becomes a digit
    EXPECT_EQ(window->picks(), (std::vector<std::optional<int>>{Ye, Vi, std::nullopt, Au, {}}));
    window->set_band_count(3);
    EXPECT_EQ(window->picks(), (std::vector<std::optional<int>>{Ye, Vi, std::nullopt}));
}

// The picker items: a swatch of the colour beside its name and meaning.
TEST_F(ReadResistor, PickerItemsShowASwatchBesideTheName) {
    window->set_band_count(4);
    const QComboBox* multiplier = window->band_picker(2);
    const int gold = multiplier->findData(Au, Qt::UserRole);
    EXPECT_EQ(multiplier->itemText(gold), "Gold (× 0.1)");
    EXPECT_EQ(multiplier->itemText(multiplier->findData(Pk, Qt::UserRole)), "Pink (× 0.001)");
    EXPECT_EQ(multiplier->itemText(multiplier->findData(Wh, Qt::UserRole)),
              "White (× 1,000,000,000)");
    EXPECT_EQ(window->band_picker(3)->itemText(0), "Brown (±1 %)");
    const QImage swatch = multiplier->itemIcon(gold).pixmap(16).toImage();
    EXPECT_EQ(swatch.pixelColor(swatch.rect().center()), QColor(181, 166, 66));
    EXPECT_EQ(window->band_picker(0)->accessibleName(), "Band 1, first digit");
    EXPECT_EQ(window->band_picker(3)->accessibleName(), "Band 4, tolerance");
}

// Keyboard order: the count, the bands in reading order, then the results; the
// arrows move between the bands.
TEST_F(ReadResistor, KeyboardOrderIsTheBandsThenTheResults) {
    choose_count(5);
    window->band_picker(0)->setFocus();
    type("10021");
    get("bandCount")->setFocus();
    std::vector<QString> order;
    for (int i = 0; i < 13; ++i) {
        order.push_back(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, (std::vector<QString>{"bandCount", "band1", "band2", "band3", "band4", "band5",
                                           "verdict", "value", "range", "coefficient",
                                           "readingLeft", "readingRight", "bandLabels"}));
    window->band_picker(1)->setFocus();
    QTest::keyClick(window->band_picker(1), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), window->band_picker(2));
    QTest::keyClick(window->band_picker(2), Qt::Key_Left);
    QTest::keyClick(window->band_picker(1), Qt::Key_Left);
    QTest::keyClick(window->band_picker(0), Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), window->band_picker(0));
}

// The colour-blind aid is off at first, and stored for the next run once turned on.
TEST_F(ReadResistor, TheAidIsASettingRemembered) {
    auto* box = get<QCheckBox>("bandLabels");
    EXPECT_FALSE(box->isChecked());
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_TRUE(BandLabels::instance().shown());
    const QSettings stored(QSettings::IniFormat, QSettings::UserScope, "Chromohm", "Chromohm");
    EXPECT_TRUE(stored.value("drawing/band_labels").toBool());
    ReadResistorWindow another;
    EXPECT_TRUE(another.findChild<QCheckBox*>("bandLabels")->isChecked());
    BandLabels::instance().set_shown(false);
    EXPECT_FALSE(box->isChecked());
}

} // namespace
} // namespace chromohm

namespace chromohm {
namespace {

// Every text whole, in the language the test runs in (ctest runs it in each):
// each control at least as large as it asks to be, and inside the window.
TEST_F(ReadResistor, NothingClipped) {
    for (int count : bands::kBandCounts) {
        window->set_band_count(count);
        window->band_picker(0)->setFocus();
        for (int i = 0; i < count; ++i)
            window->pick(i, bands::legal_colours(bands::band_roles(count)[std::size_t(i)]).back());
        test::wait_for_posted_events();
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible() || !(qobject_cast<QLabel*>(w) || qobject_cast<QComboBox*>(w) ||
                                     qobject_cast<QCheckBox*>(w)))
                continue;
            SCOPED_TRACE(w->objectName().toStdString() + " " + std::to_string(count));
            // A picker asks for room for its widest item.
            const QSize want = qobject_cast<QComboBox*>(w) ? w->sizeHint() : w->minimumSizeHint();
            EXPECT_GE(w->width(), want.width());
            if (!w->hasHeightForWidth()) {
                EXPECT_GE(w->height(), want.height());
            } else {
                EXPECT_GE(w->height(), w->heightForWidth(w->width()));
            }
            EXPECT_TRUE(
                window->rect().contains(QRect(w->mapTo(window.get(), QPoint()), w->size())));
        }
    }
}

} // namespace
} // namespace chromohm

namespace chromohm {
namespace {

// Both drawings whole at the scale the test runs at (ctest runs it at 150 % too):
// every piece's outline shows on all four sides in a grab of the window.
TEST_F(ReadResistor, DrawingsShowWhole) {
    // Laid out as a user leaves it, the captions shown: the drawings then stand
    // between two device pixels at 150 %.
    pick_ten_kilohms();
    window->adjustSize();
    test::wait_for_posted_events(); // the new drawings laid out
    const QImage image = window->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    for (const char* name : {"drawingLeft", "drawingRight"}) {
        const auto* drawing = get<ResistorDrawing>(name);
        for (const ResistorPart* part : drawing->parts()) {
            SCOPED_TRACE(std::string(name) + " " + part->objectName().toStdString());
            // A piece's geometry is in the drawing's parent's pixels.
            const QRect r(drawing->parentWidget()->mapTo(window.get(), part->geometry().topLeft()),
                          part->geometry().size());
            const auto device = [ratio](int v) { return int(std::lround(v * ratio)); };
            const int left = device(r.left()), top = device(r.top());
            const int right = device(r.left() + r.width()) - 1;
            const int bottom = device(r.top() + r.height()) - 1;
            const int mid_x = (left + right) / 2, mid_y = (top + bottom) / 2;
            // The caps lie over the body's ends and the leads' inner ends: those
            // sides are hidden by design. Every other edge shows its outline.
            using P = ResistorPart::Piece;
            EXPECT_EQ(image.pixelColor(mid_x, top), QColor(Qt::black));
            EXPECT_EQ(image.pixelColor(mid_x, bottom), QColor(Qt::black));
            const bool cap = part->piece() == P::EndCap, lead = part->piece() == P::Lead;
            const bool leftmost = lead && part == drawing->parts()[drawing->parts().size() - 4];
            if (cap || leftmost) {
                EXPECT_EQ(image.pixelColor(left, mid_y), QColor(Qt::black));
            }
            if (cap || (lead && !leftmost)) {
                EXPECT_EQ(image.pixelColor(right, mid_y), QColor(Qt::black));
            }
        }
    }
}

// Made as small as it goes, the window still has room for all it shows: the
// drawings keep their size, and each wrapping text has the lines it takes at
// its width (a long verdict wraps in a narrow window).
TEST_F(ReadResistor, SmallestWindowSqueezesNothing) {
    pick_ten_kilohms();
    test::wait_for_posted_events();
    window->resize(window->minimumSize());
    test::wait_for_posted_events();
    for (const char* name : {"drawingLeft", "drawingRight"}) {
        const auto* drawing = get<ResistorDrawing>(name);
        EXPECT_EQ(drawing->width(), drawing->sizeHint().width()) << name;
        EXPECT_EQ(drawing->height(), drawing->sizeHint().height()) << name;
    }
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisible() && label->wordWrap() && !label->text().isEmpty()) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width()))
                << label->objectName().toStdString();
        }
}

} // namespace
} // namespace chromohm
