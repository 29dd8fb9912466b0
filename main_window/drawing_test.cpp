// The drawn resistors and swatches on the device's own pixels, at whatever scale
// the desktop sets (ctest runs this at 100, 125, 150, 175 and 200 %): every
// rectangle has its whole black outline (one that shows on the window where a
// dark lead or swatch lies on a dark scheme), and no fill runs out past it.
#include "bands/contrast.h"
#include "main_window/colors_to_value_page.h"
#include "main_window/main_window.h"
#include "main_window/standard_values_page.h"
#include "main_window/tab_control.h"
#include "main_window/value_to_colors_page.h"
#include "testing/gui_test.h"
#include "testing/schemes.h"
#include "ui/resistor_drawing.h"
#include "ui/shape.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegion>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace chromohm {
namespace {

using test::Scheme;

// Where a rectangle of a page (in the page's pixels) lies in a grab of its
// window, on the device pixels: each edge rounded from its device position, as
// the shapes and drawings paint themselves.
QRect device_rect(const QWidget* page, const QRect& r, qreal ratio) {
    const QPointF at(page->mapTo(page->window(), r.topLeft()));
    const auto edge = [ratio](qreal v) { return int(std::lround(v * ratio)); };
    const int left = edge(at.x()), top = edge(at.y());
    return QRect(QPoint(left, top),
                 QPoint(edge(at.x() + r.width()) - 1, edge(at.y() + r.height()) - 1));
}

// What lies on a page, bottom to top: its widgets, and in a drawn resistor's
// place the pieces of the drawing, each with where it lies and whether it is an
// outlined rectangle (a rectangle shape or a piece of a drawing).
struct Piece {
    std::string name;
    QRect rect; // in the page's pixels
    bool outlined_rect;
    // A lead or a legend swatch: it lies on the window's background, and its
    // edge has to show there.
    bool on_window = false;
    QColor fill = {};
};

std::vector<Piece> pieces_of(const QWidget* page) {
    std::vector<Piece> out;
    for (QObject* o : page->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !w->isVisible())
            continue;
        if (auto* drawing = qobject_cast<ResistorDrawing*>(w)) {
            for (const ResistorPart* part : drawing->parts())
                if (part->is_visible())
                    out.push_back({part->objectName().toStdString(), part->geometry(), true,
                                   part->piece() == ResistorPart::Piece::Lead,
                                   part->fill_colour()});
            continue;
        }
        const auto* s = qobject_cast<const Shape*>(w);
        out.push_back({w->objectName().toStdString(), w->geometry(),
                       s && s->form() == Shape::Form::Rect, s && s->band_role() != BandRole::None,
                       s ? s->fill_colour() : QColor()});
    }
    return out;
}

// The pixel belongs to a piece that lies above piece i (by one pixel's margin
// for widgets whose edges Qt rounds its own way).
bool covered_above(const QWidget* page, const std::vector<Piece>& pieces, std::size_t i, QPoint p,
                   qreal ratio) {
    for (std::size_t j = i + 1; j < pieces.size(); ++j) {
        const QRect r = device_rect(page, pieces[j].rect, ratio);
        if ((pieces[j].outlined_rect ? r : r.adjusted(-1, -1, 1, 1)).contains(p))
            return true;
    }
    return false;
}

// No piece at all has the pixel: it shows the page.
bool bare_page(const QWidget* page, const std::vector<Piece>& pieces, QPoint p, qreal ratio) {
    for (const Piece& piece : pieces)
        if (device_rect(page, piece.rect, ratio).adjusted(-1, -1, 1, 1).contains(p))
            return false;
    return true;
}

double contrast(const QColor& a, const QColor& b) {
    const auto rgb = [](const QColor& c) {
        return bands::Rgb{std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
    };
    return bands::contrast_ratio(rgb(a), rgb(b));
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
        const auto check = [&](const Piece& s, QPoint p, const QColor& want, const char* what) {
            const QColor got = image.pixelColor(p);
            if (got != want && ++wrong <= 12)
                faults.push_back(s.name + " " + what + " at (" + std::to_string(p.x()) + ", " +
                                 std::to_string(p.y()) + "): " + ::testing::PrintToString(got));
        };
        int shapes = 0;
        const std::vector<Piece> pieces = pieces_of(page);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Piece& s = pieces[i];
            if (!s.outlined_rect)
                continue;
            ++shapes;
            const QRect r = device_rect(page, s.rect, ratio);
            const QRect inner = r.adjusted(pixel, pixel, -pixel, -pixel);
            // Black, except where a piece on the window's background would not show
            // there in black (a black lead on a dark scheme): then an outline that
            // does, the same all round.
            QColor want = outline;
            if (s.on_window && contrast(s.fill, page_colour) < 3) {
                // The colour of its bottom edge's middle, which nothing covers.
                want = image.pixelColor(QPoint(r.center().x(), r.bottom()));
                if (contrast(want, page_colour) < 3 && ++wrong <= 12)
                    faults.push_back(s.name + " outline does not show on the window: " +
                                     ::testing::PrintToString(want));
            }
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QPoint p(x, y);
                    if (!inner.contains(p) && !covered_above(page, pieces, i, p, ratio))
                        check(s, p, want, "outline");
                }
            // Just outside: the page, wherever nothing else lies there.
            for (int x = r.left(); x <= r.right(); ++x)
                for (int y : {r.top() - 1, r.bottom() + 1})
                    if (bare_page(page, pieces, {x, y}, ratio))
                        check(s, {x, y}, page_colour, "outside");
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x : {r.left() - 1, r.right() + 1})
                    if (bare_page(page, pieces, {x, y}, ratio))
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

// The pages draw their resistors pixel for pixel as the renders kept in
// testdata/ show them (grabs of the pages as they were drawn by one widget per
// piece), at the scale the test runs at. Only the pixels of the pieces are
// compared: what lies around them (text, the page) is not the drawing's.
TEST(ReferenceRenders, ResistorsAreDrawnAsBefore) {
    MainWindow window;
    ASSERT_TRUE(test::show_and_activate(&window));
    ColorsToValuePage* colours = window.colors_to_value_page();
    test::pick_item(control<QComboBox>(colours, "band1"), "4 - Yellow");
    test::pick_item(control<QComboBox>(colours, "band2"), "7 - Violet");
    test::pick_item(control<QComboBox>(colours, "band3"), "0.1 - Gold");
    QTest::mouseClick(control<QWidget>(colours, "chk5band"), Qt::LeftButton);
    test::pick_item(control<QComboBox>(colours, "cboif5"), "2 - Red");
    test::pick_item(control<QComboBox>(colours, "cbotol"), "No Band");
    window.tab_control()->set_current_index(1);
    ValueToColorsPage* value = window.value_to_colors_page();
    control<QLineEdit>(value, "VtoC_entval")->setText("4700");
    test::pick_item(control<QComboBox>(value, "vtoc_toldbox"), "2% - Red");
    EXPECT_EVENTUALLY_EQ(control<QLabel>(value, "vtoc_abbrev")->text(), QString("4.7 Kilo ohms"));
    window.tab_control()->set_current_index(2);
    StandardValuesPage* standard = window.standard_values_page();
    control<QLineEdit>(standard, "stdv_value")->setText("4.8k");
    test::pick_item(control<QComboBox>(standard, "stdv_tolerance"), "±1 % F - Brown");
    test::pick_item(control<QComboBox>(standard, "stdv_tc"), "100 ppm/K - Brown");
    EXPECT_EVENTUALLY_EQ(control<QLabel>(standard, "stdv_membership")->text(),
                         QString("4.8 kΩ is not in E24 or any other E series"));

    const std::pair<QWidget*, const char*> pages[] = {
        {colours, "colors-to-value"}, {value, "value-to-colors"}, {standard, "standard-values"}};
    for (const auto& [page, name] : pages) {
        SCOPED_TRACE(name);
        const QImage image = page->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = image.devicePixelRatio();
        const QString file = QStringLiteral(CHROMOHM_TESTDATA "/drawn-%1-at%2.png")
                                 .arg(QString::fromLatin1(name))
                                 .arg(std::lround(ratio * 100));
        const QImage reference = QImage(file).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(reference.isNull()) << file.toStdString();
        // The grab of a page puts the page's corner at (0, 0).
        const auto device = [ratio](const QRect& r) {
            const auto edge = [ratio](qreal v) { return int(std::lround(v * ratio)); };
            return QRect(QPoint(edge(r.left()), edge(r.top())),
                         QPoint(edge(r.left() + r.width()) - 1, edge(r.top() + r.height()) - 1));
        };
        QRect whole;
        QRegion drawn;
        for (const ResistorDrawing* drawing : page->findChildren<ResistorDrawing*>()) {
            whole |= drawing->geometry();
            for (const ResistorPart* part : drawing->parts())
                if (part->is_visible())
                    drawn += device(part->geometry());
        }
        const QRect crop = device(whole);
        ASSERT_EQ(crop.size(), reference.size());
        int wrong = 0;
        std::string first;
        for (const QRect& r : drawn)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (image.pixel(x, y) != reference.pixel(x - crop.left(), y - crop.top()) &&
                        wrong++ == 0)
                        first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        EXPECT_EQ(wrong, 0) << "pixels unlike the reference, the first at " << first;
    }
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, Drawing, ::testing::Values(Scheme::Light, Scheme::Dark),
                         [](const auto& info) { return test::scheme_name(info.param); });

} // namespace
} // namespace chromohm
