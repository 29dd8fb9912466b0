// The drawn resistor on its own, as a window of its own uses it: laid out for
// any count of bands, showing a colour code, saying its bands.
#include "testing/gui_test.h"
#include "ui/resistor_drawing.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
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

} // namespace
} // namespace chromohm
