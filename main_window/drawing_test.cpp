// The drawn resistors and swatches on the device's own pixels, at whatever scale
// the desktop sets (ctest runs this at 100, 125, 150, 175 and 200 %): every
// rectangle has its whole black outline, and no fill runs out past it.
#include "main_window/colors_to_value_page.h"
#include "main_window/main_window.h"
#include "main_window/standard_values_page.h"
#include "main_window/tab_control.h"
#include "main_window/value_to_colors_page.h"
#include "testing/gui_test.h"
#include "testing/schemes.h"
#include "ui/shape.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace chromohm {
namespace {

using test::Scheme;

// Where a widget lies in a grab of its window, on the device pixels: each edge
// rounded from its device position, as the shapes paint themselves.
QRect device_rect(QWidget* w, qreal ratio) {
    const QPointF at(w->mapTo(w->window(), QPoint(0, 0)));
    const auto edge = [ratio](qreal v) { return int(std::lround(v * ratio)); };
    const int left = edge(at.x()), top = edge(at.y());
    return QRect(QPoint(left, top),
                 QPoint(edge(at.x() + w->width()) - 1, edge(at.y() + w->height()) - 1));
}

// The pixel belongs to a widget that lies above the shape (by one pixel's
// margin for widgets whose edges Qt rounds its own way).
bool covered_above(const Shape* shape, QPoint p, qreal ratio) {
    const QObjectList& siblings = shape->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(shape) + 1; i < siblings.size(); ++i) {
        auto* w = qobject_cast<QWidget*>(siblings[i]);
        if (!w || !w->isVisible())
            continue;
        const auto* s = qobject_cast<const Shape*>(w);
        const QRect r = device_rect(w, ratio);
        if ((s && s->form() == Shape::Form::Rect ? r : r.adjusted(-1, -1, 1, 1)).contains(p))
            return true;
    }
    return false;
}

// No sibling of the shape at all has the pixel: it shows the page.
bool bare_page(const Shape* shape, QPoint p, qreal ratio) {
    for (QObject* o : shape->parentWidget()->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w->isVisible() && device_rect(w, ratio).adjusted(-1, -1, 1, 1).contains(p))
            return false;
    }
    return true;
}

class Drawing : public ::testing::TestWithParam<Scheme> {
protected:
    // Checks the outline and the pixels just outside every rectangle of the page.
    void expect_outlines_whole(TabPage* page) {
        const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = image.devicePixelRatio();
        const int pixel = std::max(1, int(std::floor(ratio + 1e-6)));
        const QColor page_colour = page->palette().color(QPalette::Window);
        const QColor outline(0, 0, 0);
        std::vector<std::string> faults;
        int wrong = 0;
        const auto check = [&](const Shape* s, QPoint p, const QColor& want, const char* what) {
            const QColor got = image.pixelColor(p);
            if (got != want && ++wrong <= 12)
                faults.push_back(s->objectName().toStdString() + " " + what + " at (" +
                                 std::to_string(p.x()) + ", " + std::to_string(p.y()) +
                                 "): " + ::testing::PrintToString(got));
        };
        int shapes = 0;
        for (Shape* s : page->findChildren<Shape*>(Qt::FindDirectChildrenOnly)) {
            if (!s->isVisible() || s->form() != Shape::Form::Rect)
                continue;
            ++shapes;
            const QRect r = device_rect(s, ratio);
            const QRect inner = r.adjusted(pixel, pixel, -pixel, -pixel);
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QPoint p(x, y);
                    if (!inner.contains(p) && !covered_above(s, p, ratio))
                        check(s, p, outline, "outline");
                }
            // Just outside: the page, wherever nothing else lies there.
            for (int x = r.left(); x <= r.right(); ++x)
                for (int y : {r.top() - 1, r.bottom() + 1})
                    if (bare_page(s, {x, y}, ratio))
                        check(s, {x, y}, page_colour, "outside");
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x : {r.left() - 1, r.right() + 1})
                    if (bare_page(s, {x, y}, ratio))
                        check(s, {x, y}, page_colour, "outside");
        }
        EXPECT_GT(shapes, 10);
        std::string all;
        for (const std::string& f : faults)
            all += "\n  " + f;
        EXPECT_EQ(wrong, 0) << "pixels wrong at scale " << ratio << ", the first:" << all;
    }

    test::UseScheme scheme{GetParam()};
    MainWindow window;
};

TEST_P(Drawing, OutlinesAreWholeAndFillsStayInside) {
    ASSERT_TRUE(test::show_and_activate(&window));
    // Bands picked, the fifth band shown.
    ColorsToValuePage* colours = window.colors_to_value_page();
    for (const char* name : {"band1", "band2", "band3", "cbotol"})
        test::pick_item(control<QComboBox>(colours, name), 2);
    auto* five = control<QWidget>(colours, "chk5band");
    QTest::mouseClick(five, Qt::LeftButton, {}, five->rect().center());
    test::pick_item(control<QComboBox>(colours, "cboif5"), 7);
    expect_outlines_whole(colours);

    window.tab_control()->set_current_index(1);
    ValueToColorsPage* value = window.value_to_colors_page();
    control<QLineEdit>(value, "VtoC_entval")->setText("4700");
    EXPECT_EVENTUALLY_EQ(control<QLabel>(value, "vtoc_abbrev")->text(), QString("4.7 Kilo ohms"));
    expect_outlines_whole(value);

    // The 6-band drawing of the value brought along.
    window.tab_control()->set_current_index(2);
    StandardValuesPage* standard = window.standard_values_page();
    EXPECT_EQ(control<QLabel>(standard, "stdv_membership")->text(),
              QString("4.7 kΩ is in E24, also E3, E6, E12, E192"));
    expect_outlines_whole(standard);
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, Drawing, ::testing::Values(Scheme::Light, Scheme::Dark),
                         [](const auto& info) { return test::scheme_name(info.param); });

} // namespace
} // namespace chromohm
