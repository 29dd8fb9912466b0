// The drawn resistor on its own, as a window of its own uses it: laid out for
// any count of bands, showing a colour code, saying its bands.
#include "testing/gui_test.h"
#include "ui/resistor_drawing.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QImage>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace chromohm {
namespace {

using R = BandRole;

// Each count of bands: where the bands stand on a body at x 64 (the 6-band
// drawing's), or, for the lone band of a zero-ohm link, in the middle.
TEST(ResistorLayout, BandsStandOnTheBodyBetweenTheCaps) {
    const QRect body(64, 304, 225, 49);
    const struct {
        std::vector<BandRole> roles;
        std::vector<int> lefts;
    } cases[] = {
        {{R::Digit}, {168}},
        {{R::Digit, R::Digit, R::Multiplier}, {80, 112, 144}},
        {{R::Digit, R::Digit, R::Multiplier, R::Tolerance}, {80, 112, 144, 256}},
        {{R::Digit, R::Digit, R::Digit, R::Multiplier, R::Tolerance}, {80, 112, 144, 176, 256}},
        {{R::Digit, R::Digit, R::Digit, R::Multiplier, R::Tolerance, R::TemperatureCoefficient},
         {80, 112, 144, 176, 224, 256}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roles.size());
        const auto at = ResistorDrawing::layout(body, 41, 57, c.roles);
        EXPECT_EQ(at.left_cap, QRect(48, 296, 25, 65));
        EXPECT_EQ(at.right_cap, QRect(280, 296, 25, 65));
        EXPECT_EQ(at.left_lead, QRect(16, 320, 41, 17));
        EXPECT_EQ(at.right_lead, QRect(296, 320, 57, 17));
        ASSERT_EQ(at.bands.size(), c.lefts.size());
        for (std::size_t i = 0; i < at.bands.size(); ++i) {
            const QRect& band = at.bands[i];
            EXPECT_EQ(band.left(), c.lefts[i]) << "band " << i;
            EXPECT_EQ(band.size(), QSize(17, 49));
            EXPECT_EQ(band.top(), body.top());
            // On the body, clear of the caps and of the next band.
            EXPECT_GT(band.left(), at.left_cap.right());
            EXPECT_LT(band.right(), at.right_cap.left());
            if (i > 0) {
                EXPECT_GT(band.left(), at.bands[i - 1].right() + 1);
            }
        }
    }
    // The lone band in the middle of the body.
    const auto lone = ResistorDrawing::layout(body, 41, 57, std::vector<BandRole>{R::Digit});
    EXPECT_EQ(lone.bands[0].center().x(), body.center().x());
}

// A drawing without a table: sized for a layout, showing a code in the
// palette's colours, saying each band, and refusing a code of another count.
TEST(ResistorDrawing, ShowsACodeInAWindowOfItsOwn) {
    const ResistorDrawing::Band bands[] = {{R::Digit, "Band 1"},
                                           {R::Digit, "Band 2"},
                                           {R::Multiplier, "Multiplier"},
                                           {R::Tolerance, "Tolerance"}};
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* drawing = new ResistorDrawing(bands);
    layout->addWidget(drawing);
    ASSERT_TRUE(test::show_and_activate(&window));
    EXPECT_EQ(drawing->size(), drawing->sizeHint());
    EXPECT_EQ(drawing->sizeHint(), QSize(321, 65)); // caps 65 high, lead to lead

    // Not picked yet: end-cap colour, the tolerance band as the body.
    EXPECT_EQ(drawing->bands()[0]->spoken(), "Band 1: not picked");
    EXPECT_EQ(drawing->bands()[3]->spoken(), "Tolerance: no band, 20 %");

    const bands::ColourCode code{{4, 7}, 2, bands::kGold, std::nullopt};
    EXPECT_TRUE(drawing->show_code(code));
    const QImage image = test::grab_image(&window);
    const int expected[] = {4, 7, 2, bands::kGold};
    for (std::size_t i = 0; i < 4; ++i) {
        const QPoint centre =
            drawing->mapTo(&window, drawing->bands()[i]->geometry().center() - drawing->pos());
        EXPECT_EQ(image.pixelColor(centre), to_qcolor(bands::palette_colour(expected[i]))) << i;
    }
    EXPECT_EQ(drawing->bands()[2]->spoken(), "Multiplier: Red, × 100");
    EXPECT_EQ(drawing->bands()[3]->spoken(), "Tolerance: Gold, 5 %");

    const bands::ColourCode five{{4, 7, 0}, 1, bands::kGold, std::nullopt};
    EXPECT_FALSE(drawing->show_code(five));
    EXPECT_EQ(drawing->bands()[0]->shown(), std::optional<int>(4));
}

// Outside a page, the bands are the drawing's children in the accessibility
// tree, and the pointer over one shows its tooltip.
TEST(ResistorDrawing, SaysItsBandsInAWindowOfItsOwn) {
    const ResistorDrawing::Band bands[] = {
        {R::Digit, "Band 1"}, {R::Digit, "Band 2"}, {R::Multiplier, "Multiplier"}};
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* drawing = new ResistorDrawing(bands);
    layout->addWidget(drawing);
    ASSERT_TRUE(test::show_and_activate(&window));
    drawing->show_code({{1, 0}, 2, std::nullopt, std::nullopt});

    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(drawing);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->childCount(), 3);
    QAccessibleInterface* first = group->child(0);
    EXPECT_EQ(first->role(), QAccessible::Graphic);
    EXPECT_EQ(first->text(QAccessible::Name), "Band 1: Brown, 1");
    EXPECT_EQ(first->text(QAccessible::Description), "Colour band");
    EXPECT_EQ(first->parent()->object(), drawing);
    EXPECT_EQ(group->indexOfChild(group->child(2)), 2);
    EXPECT_FALSE(first->state().invisible);

    const QPoint over = drawing->bands()[2]->geometry().center();
    QHelpEvent help(QEvent::ToolTip, over, window.mapToGlobal(over));
    QApplication::sendEvent(&window, &help);
    EXPECT_EVENTUALLY_EQ(QToolTip::text(), QString("Multiplier: Red, × 100"));
    QToolTip::hideText();

    drawing->set_band_visible(drawing->bands()[0], false);
    EXPECT_TRUE(first->state().invisible);
}

// The colours a drawing on a dark window shows: the window, the leads' outline
// (the scheme's text colour), every other outline.
struct DarkColours {
    QColor window, lead_outline, outline;
};

// Checks the outlines of every piece of a drawing rendered into image (in the
// pixels of the drawing's parent, at the image's ratio).
void expect_outlines_on_the_grid(const QImage& image, const ResistorDrawing* drawing,
                                 const DarkColours& colours) {
    const qreal ratio = image.devicePixelRatio();
    const auto edge = [ratio](int v) { return int(std::lround(v * ratio)); };
    const int pixel = std::max(1, int(std::floor(ratio)));
    const auto parts = drawing->parts();
    for (const ResistorPart* part : parts) {
        using P = ResistorPart::Piece;
        SCOPED_TRACE(part->objectName().toStdString());
        // What shows of the piece, in the parent's pixels.
        const QRect r = part->geometry() & drawing->geometry();
        const int left = edge(r.left()), top = edge(r.top());
        const int right = edge(r.left() + r.width()) - 1;
        const int bottom = edge(r.top() + r.height()) - 1;
        const int mid_x = (left + right) / 2, mid_y = (top + bottom) / 2;
        const bool lead = part->piece() == P::Lead, cap = part->piece() == P::EndCap;
        const QColor outline = lead ? colours.lead_outline : colours.outline;
        const QColor fill = part->fill_colour();
        // Top and bottom, each one device pixel (two at 2 : 1) thick.
        for (const auto& [row, inside] :
             {std::pair{top, top + pixel}, std::pair{bottom, bottom - pixel}}) {
            EXPECT_EQ(image.pixelColor(mid_x, row), outline) << "row " << row;
            EXPECT_EQ(image.pixelColor(mid_x, inside), fill) << "row " << inside;
        }
        // The sides that show: the caps', the leads' outer ends.
        const bool right_lead = lead && part == parts[parts.size() - 3];
        if (cap || (lead && !right_lead)) {
            EXPECT_EQ(image.pixelColor(left, mid_y), outline) << "column " << left;
            EXPECT_EQ(image.pixelColor(left + pixel, mid_y), fill);
        }
        if (cap || right_lead) {
            EXPECT_EQ(image.pixelColor(right, mid_y), outline) << "column " << right;
            EXPECT_EQ(image.pixelColor(right - pixel, mid_y), fill);
        }
        // Past the drawing's far ends: the window.
        if (right_lead) {
            EXPECT_EQ(right, edge(drawing->x() + drawing->width()) - 1);
            EXPECT_EQ(image.pixelColor(right + 1, mid_y), colours.window);
        }
        if (cap) {
            EXPECT_EQ(bottom, edge(drawing->y() + drawing->height()) - 1);
            EXPECT_EQ(image.pixelColor(mid_x, bottom + 1), colours.window);
        }
    }
}

// Drawn onto an image of any device pixel ratio, wherever the drawing's corner
// falls between two device pixels, and given its whole size or less than its
// pieces take (as a layout short of room gives it): every piece's outline lies
// on the device pixels by the grid's rounding (each edge rounded from its device
// position), one device pixel thick below 2 : 1, the far ones on the last pixels
// inside the drawing, with the background just past them.
TEST(ResistorDrawing, OutlinesLieOnTheDevicePixelsAtAnyRatio) {
    const ResistorDrawing::Band bands[] = {
        {R::Digit, "Band 1"}, {R::Digit, "Band 2"}, {R::Multiplier, "M"}, {R::Tolerance, "T"}};
    // A dark window: the black leads are outlined in the scheme's text colour, so
    // their far ends show an outline unlike their fill.
    const QColor window(40, 40, 40), text(255, 255, 255), black(0, 0, 0);
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0})
        for (const int short_of : {0, 5})
            for (int at = 0; at < 4; ++at) {
                SCOPED_TRACE("at " + std::to_string(std::lround(ratio * 100)) + " %, drawing at " +
                             std::to_string(at) + ", " + std::to_string(short_of) + " short");
                QWidget holder;
                QPalette palette = holder.palette();
                palette.setColor(QPalette::Window, window);
                palette.setColor(QPalette::WindowText, text);
                holder.setPalette(palette);
                holder.setAutoFillBackground(true);
                auto* drawing = new ResistorDrawing(bands, &holder);
                drawing->setGeometry(at, at, drawing->width() - short_of,
                                     drawing->height() - short_of);
                holder.resize(drawing->width() + 12, drawing->height() + 12);
                QImage image((QSizeF(holder.size()) * ratio).toSize(), QImage::Format_RGB32);
                image.setDevicePixelRatio(ratio);
                holder.render(&image);
                expect_outlines_on_the_grid(image, drawing, {window, text, black});
            }
}

} // namespace
} // namespace chromohm
