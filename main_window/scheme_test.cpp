// Every text of the window and the About box reads on what lies behind it, under
// a light and a dark colour scheme: a contrast of at least 4.5 : 1, measured on
// the drawn pixels.
#include "about/about_box.h"
#include "bands/contrast.h"
#include "main_window/main_window.h"
#include "main_window/tab_control.h"
#include "testing/gui_test.h"
#include "testing/schemes.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace chromohm {
namespace {

using test::Scheme;

bands::Rgb rgb_of(QRgb c) {
    return {std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)), std::uint8_t(qBlue(c))};
}

// A text's contrast where it reads worst: over each colour behind it, its
// strongest pixel against that colour; the lowest of those.
struct Contrast {
    double ratio = 0;
    QColor text, background;
};

// The widget's part of a grab of top, in the grab's device pixels.
QRect device_rect(const QImage& image, QWidget* top, QWidget* w) {
    const qreal d = image.devicePixelRatio();
    const QRectF logical(QPointF(w->mapTo(top, QPoint(0, 0))), QSizeF(w->size()));
    return QRectF(logical.topLeft() * d, logical.size() * d).toAlignedRect() & image.rect();
}

// Blanks a widget's text while it lives.
class Blank {
public:
    explicit Blank(QWidget* w) : w_(w), text_(w->property("text")) {
        w->setProperty("text", QString());
    }
    ~Blank() { w_->setProperty("text", text_); }
    Blank(const Blank&) = delete;
    Blank& operator=(const Blank&) = delete;

private:
    QWidget* w_;
    QVariant text_;
};

bool shows_text(QWidget* w) {
    const bool text_widget = qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w);
    return text_widget && w->isVisible() && !w->property("text").toString().trimmed().isEmpty();
}

// Grabs top as shown and again with the widget's text blanked: the pixels that
// differ are the text's, the second grab has what lies behind them. Texts
// beneath it are blanked in both: a highlight drawn over the character it
// highlights is read against the page, which the character does not reach.
std::optional<Contrast> measure(QWidget* top, QWidget* w) {
    std::vector<std::unique_ptr<Blank>> beneath;
    const QObjectList& siblings = w->parentWidget()->children();
    for (qsizetype i = 0; i < siblings.indexOf(w); ++i)
        if (auto* other = qobject_cast<QWidget*>(siblings[i]);
            other && shows_text(other) && other->geometry().intersects(w->geometry()))
            beneath.push_back(std::make_unique<Blank>(other));
    const QImage with = top->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage without;
    {
        const Blank blank(w);
        without = top->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    struct Seen {
        double best = 0;
        QRgb text = 0;
        int pixels = 0;
    };
    std::map<QRgb, Seen> behind;
    const QRect r = device_rect(with, top, w);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb fg = with.pixel(x, y), bg = without.pixel(x, y);
            if (fg == bg)
                continue;
            Seen& seen = behind[bg];
            ++seen.pixels;
            const double ratio = bands::contrast_ratio(rgb_of(fg), rgb_of(bg));
            if (ratio > seen.best)
                seen = {ratio, fg, seen.pixels};
        }
    // A colour behind only a glyph's soft edge or two is another glyph's edge,
    // not a background.
    const qreal d = with.devicePixelRatio();
    const int enough = int(std::ceil(6 * d * d));
    std::optional<Contrast> worst;
    for (const auto& [bg, seen] : behind)
        if (seen.pixels >= enough && (!worst || seen.best < worst->ratio))
            worst = Contrast{seen.best, QColor(seen.text), QColor(bg)};
    return worst;
}

// The labels and check boxes of top that show text now, each with its contrast.
std::map<QString, Contrast> measure_texts(QWidget* top) {
    std::map<QString, Contrast> found;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        // Disabled captions are greyed on purpose: not read as text.
        if (!shows_text(w) || !w->isEnabled())
            continue;
        if (const auto c = measure(top, w))
            found[w->objectName()] = *c;
    }
    return found;
}

class Schemes : public ::testing::TestWithParam<Scheme> {
protected:
    // Checks every text of top, and that each of the named ones was among them.
    std::map<QString, Contrast> expect_readable(QWidget* top, const char* where,
                                                std::set<QString> named) {
        const auto found = measure_texts(top);
        for (const auto& [name, c] : found) {
            std::cout << std::fixed << std::setprecision(2) << "  " << test::scheme_name(GetParam())
                      << " " << where << " " << name.toStdString() << ": " << c.ratio << "\n";
            EXPECT_GE(c.ratio, bands::kTextContrast)
                << where << ": " << name.toStdString() << " in " << ::testing::PrintToString(c.text)
                << " on " << ::testing::PrintToString(c.background);
            named.erase(name);
        }
        for (const QString& name : named)
            ADD_FAILURE() << where << ": no text measured for " << name.toStdString();
        return found;
    }
    // Blue stays blue, a lighter one on a dark scheme.
    static void expect_blue(const std::map<QString, Contrast>& found, const char* name) {
        const auto it = found.find(name);
        ASSERT_NE(it, found.end()) << name;
        const QColor c = it->second.text;
        EXPECT_TRUE(c.blue() > c.red() + 60 && c.blue() > c.green() + 60)
            << name << " in " << ::testing::PrintToString(c);
    }

    test::UseScheme scheme{GetParam()};
};

TEST_P(Schemes, EveryTextOfBothPagesReads) {
    MainWindow window;
    ASSERT_TRUE(test::show_and_activate(&window));
    // The credit's highlight shows a letter (a full-height character, not a
    // blank or a stroke as thin as the "@" sign's).
    auto* walk2 = window.findChild<QLabel*>("walk2");
    EXPECT_EVENTUALLY(!walk2->text().isEmpty() && walk2->text().back().isLetter());

    const auto found = expect_readable(&window, "Colors to Value",
                                       {"lblBand1", "lblBand2", "lblMultiplier", "lblTolerance",
                                        "chk5band", "lbltol", "lblGold", "lblSilver", "lblLegend0",
                                        "lblOhm1", "walk1", "walk2"});
    expect_blue(found, "walk1");
    auto* five = window.findChild<QCheckBox*>("chk5band");
    QTest::mouseClick(five, Qt::LeftButton, {}, five->rect().center());
    ASSERT_TRUE(five->isChecked());
    expect_readable(&window, "Colors to Value, 5 bands", {"lbl5", "chk5band"});

    window.tab_control()->set_current_index(1);
    expect_readable(&window, "Value to Colors",
                    {"vtoc_lblgold", "vtoc_lblsilver", "Label28", "Label27", "vtoc_lblvalue",
                     "vtoc_abbrev", "walk1"});

    // Standard Values with the value brought along, and a marking typed.
    window.tab_control()->set_current_index(2);
    window.findChild<QLineEdit*>("stdv_marking")->setText("4R7");
    EXPECT_EVENTUALLY(!window.findChild<QLabel*>("stdv_smdvalue")->text().isEmpty());
    // The page alone: the credit line was measured above.
    expect_readable(window.tab_control()->page(2), "Standard Values",
                    {"stdv_lblvalue", "stdv_lbltc", "stdv_lblmembership", "stdv_membership",
                     "stdv_nearest", "stdv_range", "stdv_markings", "stdv_backwards",
                     "stdv_smdvalue", "stdv_lbl6band"});
}

TEST_P(Schemes, EveryTextOfTheAboutBoxReads) {
    AboutBox box;
    ASSERT_TRUE(test::show_and_activate(&box));
    const auto found =
        expect_readable(&box, "About", {"lblTitle", "lblVersion", "Label1", "Label6", "Label3"});
    expect_blue(found, "Label1");
    expect_blue(found, "Label6");
}

// A scheme switched while the window and the box are open recolours them.
TEST(SchemeSwitch, TextsFollowASchemeSwitchedWhileOpen) {
    MainWindow window;
    AboutBox box;
    ASSERT_TRUE(test::show_and_activate(&window));
    ASSERT_TRUE(test::show_and_activate(&box));
    const test::UseScheme dark(Scheme::Dark);
    test::wait_for_posted_events();
    const auto found_window = measure_texts(&window);
    const auto found_box = measure_texts(&box);
    for (const auto* found : {&found_window, &found_box})
        for (const auto& [name, c] : *found)
            EXPECT_GE(c.ratio, bands::kTextContrast)
                << name.toStdString() << " in " << ::testing::PrintToString(c.text) << " on "
                << ::testing::PrintToString(c.background);
    EXPECT_TRUE(found_window.count("walk1"));
    EXPECT_TRUE(found_box.count("Label1"));
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, Schemes, ::testing::Values(Scheme::Light, Scheme::Dark),
                         [](const auto& info) { return test::scheme_name(info.param); });

} // namespace
} // namespace chromohm
