// The colour-blind aid on a drawing: each band carries its colour's digit or
// letter, in black or white as reads on the band, inside the band alone, and
// only while the aid is on.
#include "testing/gui_test.h"
#include "ui/band_labels.h"
#include "ui/resistor_drawing.h"

#include <QHBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace chromohm {
namespace {

using R = BandRole;

TEST(BandLabels, EachColoursDigitOrLetter) {
    for (int digit = 0; digit <= 9; ++digit)
        EXPECT_EQ(BandLabels::label(digit), QString::number(digit));
    EXPECT_EQ(BandLabels::label(bands::kGold), "G");
    EXPECT_EQ(BandLabels::label(bands::kSilver), "S");
    EXPECT_EQ(BandLabels::label(bands::kPink), "P");
    EXPECT_EQ(BandLabels::label(bands::kNoBand), "");
    EXPECT_EQ(BandLabels::label(-1), "");
}

// A band's pixels inside its outline, in a grab at the screen's scale.
std::vector<QColor> inside(const QImage& image, QRect band, qreal ratio) {
    std::vector<QColor> out;
    const QRect device(
        QPoint(int(std::lround(band.left() * ratio)) + 2, int(std::lround(band.top() * ratio)) + 2),
        QPoint(int(std::lround((band.right() + 1) * ratio)) - 3,
               int(std::lround((band.bottom() + 1) * ratio)) - 3));
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            out.push_back(image.pixelColor(x, y));
    return out;
}

TEST(BandLabels, WrittenOnEveryBandWhileOn) {
    BandLabels::instance().set_shown(false);
    const ResistorDrawing::Band roles[] = {{R::Digit, "Band 1"},
                                           {R::Digit, "Band 2"},
                                           {R::Multiplier, "Multiplier"},
                                           {R::Tolerance, "Tolerance"}};
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* drawing = new ResistorDrawing(roles);
    layout->addWidget(drawing);
    const int shown[] = {4, 6, bands::kPink, bands::kNoBand}; // yellow, blue, pink, none
    for (std::size_t i = 0; i < 4; ++i)
        drawing->show_band(drawing->bands()[i], shown[i]);
    ASSERT_TRUE(test::show_and_activate(&window));
    const qreal ratio = window.devicePixelRatioF();
    const auto grab = [&] { return window.grab().toImage(); };
    const QImage off = grab();

    BandLabels::instance().set_shown(true);
    EXPECT_EVENTUALLY(grab() != off);
    const QImage on = grab();
    const struct {
        int band;
        QColor text; // none: the band stays plain
    } cases[] = {
        {0, Qt::black}, // yellow
        {1, Qt::white}, // blue
        {2, Qt::black}, // pink
        {3, QColor()},  // no band: nothing to write
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.band);
        const QRect band = drawing->bands()[std::size_t(c.band)]->geometry();
        const QColor fill = drawing->bands()[std::size_t(c.band)]->fill_colour();
        int text = 0, other = 0;
        for (const QColor& pixel : inside(on, band, ratio)) {
            if (pixel == c.text)
                ++text;
            else if (pixel != fill)
                ++other; // the glyph's antialiased edge
        }
        if (c.text.isValid()) {
            EXPECT_GT(text, 4);
        } else {
            EXPECT_EQ(text + other, 0);
        }
        EXPECT_EQ(inside(off, band, ratio),
                  std::vector<QColor>(inside(off, band, ratio).size(), fill));
    }
    // Nothing but the bands changes.
    QRegion bands_region;
    for (const ResistorPart* band : drawing->bands()) {
        const QRect r = band->geometry();
        bands_region +=
            QRect(QPoint(int(std::floor(r.left() * ratio)), int(std::floor(r.top() * ratio))),
                  QPoint(int(std::ceil((r.right() + 1) * ratio)),
                         int(std::ceil((r.bottom() + 1) * ratio))));
    }
    for (int y = 0; y < on.height(); ++y)
        for (int x = 0; x < on.width(); ++x)
            if (on.pixel(x, y) != off.pixel(x, y)) {
                ASSERT_TRUE(bands_region.contains(QPoint(x, y))) << x << "," << y;
            }

    BandLabels::instance().set_shown(false);
    EXPECT_EVENTUALLY(grab() == off);
}

} // namespace
} // namespace chromohm
