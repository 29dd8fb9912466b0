// The colour-blind aid on the pages: with it on, every drawn band the pages show
// carries its digit or letter, and nothing else of a page changes, so the labels
// cover none of its controls (ctest runs this at every scale desktop_test runs at).
#include "main_window/colors_to_value_page.h"
#include "main_window/main_window.h"
#include "main_window/standard_values_page.h"
#include "main_window/tab_control.h"
#include "main_window/value_to_colors_page.h"
#include "testing/gui_test.h"
#include "ui/band_labels.h"
#include "ui/resistor_drawing.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegion>
#include <cmath>
#include <gtest/gtest.h>

namespace chromohm {
namespace {

TEST(BandLabelsOnPages, OnTheBandsAndNowhereElse) {
    BandLabels::instance().set_shown(false);
    MainWindow window;
    ASSERT_TRUE(test::show_and_activate(&window));
    ColorsToValuePage* colours = window.colors_to_value_page();
    test::pick_item(control<QComboBox>(colours, "band1"), "4 - Yellow");
    test::pick_item(control<QComboBox>(colours, "band3"), "0.1 - Gold");
    ValueToColorsPage* value = window.value_to_colors_page();
    control<QLineEdit>(value, "VtoC_entval")->setText("4700");
    StandardValuesPage* standard = window.standard_values_page();
    control<QLineEdit>(standard, "stdv_value")->setText("4.8k");

    const std::pair<int, QWidget*> pages[] = {{0, colours}, {1, value}, {2, standard}};
    for (const auto& [tab, page] : pages) {
        SCOPED_TRACE(tab);
        window.tab_control()->set_current_index(tab);
        test::wait_for_posted_events();
        QTest::qWait(500); // the page's refresh
        BandLabels::instance().set_shown(false);
        const QImage off = page->grab().toImage();
        BandLabels::instance().set_shown(true);
        const QImage on = page->grab().toImage();
        BandLabels::instance().set_shown(false);
        const qreal ratio = off.devicePixelRatio();
        // Inside each shown band's outline, on the device pixels.
        QRegion bands;
        for (const ResistorDrawing* drawing : page->findChildren<ResistorDrawing*>())
            for (const ResistorPart* band : drawing->bands())
                if (band->is_visible()) {
                    const QRect r = band->geometry();
                    const auto edge = [ratio](qreal v) { return int(std::lround(v * ratio)); };
                    bands += QRect(
                        QPoint(edge(r.left()) + 1, edge(r.top()) + 1),
                        QPoint(edge(r.left() + r.width()) - 2, edge(r.top() + r.height()) - 2));
                }
        int changed = 0;
        for (int y = 0; y < on.height(); ++y)
            for (int x = 0; x < on.width(); ++x)
                if (on.pixel(x, y) != off.pixel(x, y)) {
                    ++changed;
                    ASSERT_TRUE(bands.contains(QPoint(x, y))) << x << ", " << y;
                }
        EXPECT_GT(changed, 0);
    }
}

} // namespace
} // namespace chromohm
