// The page tables against the widgets built from them.
//
// The layout tests here (PageTable*) also run in every language of the program
// (CHROMOHM_TEST_LANGUAGE, main_window/CMakeLists.txt): no translation may be
// clipped or run into another text.
#include "bands/entry.h"
#include "main_window/colors_to_value_page.h"
#include "main_window/main_window.h"
#include "main_window/standard_values_page.h"
#include "main_window/tab_control.h"
#include "main_window/value_to_colors_page.h"
#include "testing/gui_test.h"
#include "texts/result_texts.h"
#include "ui/controls.h"
#include "ui/resistor_drawing.h"
#include "ui/shape.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace chromohm {
namespace {

bool is_input(Kind kind) {
    return kind == Kind::TextBox || kind == Kind::Picker || kind == Kind::Button ||
           kind == Kind::CheckBox;
}

// Each page against its own table.
template <class Page> class PageTable : public ::testing::Test {
protected:
    BandColours colours{};
    typename Page::Model model;
    Page page{model, colours};
    std::span<const ControlRow> table = Page::table();
    // The translation context of the table's texts.
    const char* context = Page::staticMetaObject.className();
};
using Pages = ::testing::Types<ColorsToValuePage, ValueToColorsPage, StandardValuesPage>;
TYPED_TEST_SUITE(PageTable, Pages);

TYPED_TEST(PageTable, EveryRowIsAWidgetOfItsKindAtItsPlace) {
    QWidget& page = this->page;
    const auto& table = this->table;
    for (const ControlRow& row : table) {
        SCOPED_TRACE(std::string(row.name));
        QWidget* w = page.findChild<QWidget*>(qstr(row.name), Qt::FindDirectChildrenOnly);
        ASSERT_NE(w, nullptr);
        switch (row.kind) {
        case Kind::Label:
        case Kind::ClickLabel:
        case Kind::CellLabel: {
            auto* l = qobject_cast<QLabel*>(w);
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->text(), table_text(this->context, row.text));
            // A label may have grown to fit its text, never shrunk or moved down.
            EXPECT_EQ(w->y(), row.rect.y());
            EXPECT_EQ(w->height(), row.rect.height());
            EXPECT_GE(w->width(), row.rect.width());
            EXPECT_TRUE(w->geometry().contains(row.rect));
            break;
        }
        case Kind::Rect:
        case Kind::RoundRect: {
            auto* s = qobject_cast<Shape*>(w);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->geometry(), row.rect);
            break;
        }
        case Kind::Line: {
            auto* s = qobject_cast<Shape*>(w);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->line(), row.line);
            EXPECT_EQ(s->thickness(), row.thickness);
            break;
        }
        case Kind::TextBox:
            EXPECT_NE(qobject_cast<QLineEdit*>(w), nullptr);
            EXPECT_EQ(w->geometry(), row.rect);
            break;
        case Kind::Picker:
            EXPECT_NE(qobject_cast<QComboBox*>(w), nullptr);
            EXPECT_EQ(w->geometry(), row.rect);
            break;
        case Kind::Button:
            EXPECT_NE(qobject_cast<QPushButton*>(w), nullptr);
            EXPECT_EQ(w->geometry(), row.rect);
            break;
        case Kind::CheckBox:
            EXPECT_NE(qobject_cast<QCheckBox*>(w), nullptr);
            EXPECT_EQ(w->geometry(), row.rect);
            break;
        case Kind::Picture:
        case Kind::Link:
            EXPECT_EQ(w->geometry(), row.rect);
            break;
        case Kind::Resistor: {
            auto* drawing = qobject_cast<ResistorDrawing*>(w);
            ASSERT_NE(drawing, nullptr);
            const ResistorRow& r = *row.resistor;
            ASSERT_EQ(drawing->bands().size(), r.bands.size());
            for (std::size_t i = 0; i < r.bands.size(); ++i) {
                const ResistorPart* band = drawing->bands()[i];
                EXPECT_EQ(band->objectName(), qstr(r.bands[i].name));
                EXPECT_EQ(band->geometry().top(), r.body.top());
                EXPECT_EQ(band->geometry().height(), r.body.height());
                EXPECT_EQ(band->is_visible(), !(r.bands[i].flags & Hidden) && page.isVisible());
            }
            break;
        }
        }
        EXPECT_EQ(w->isHidden(), bool(row.flags & Hidden));
        EXPECT_EQ(w->isEnabled(), !(row.flags & Disabled));
    }
}

// Later rows lie above earlier ones, and inputs above everything drawn.
TYPED_TEST(PageTable, StackingFollowsTheTableWithInputsOnTop) {
    QWidget& page = this->page;
    const auto& table = this->table;
    const QObjectList& children = page.children();
    const auto z = [&](std::string_view name) {
        return children.indexOf(page.findChild<QWidget*>(qstr(name), Qt::FindDirectChildrenOnly));
    };
    int last_drawn = -1;
    int first_input = int(children.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (is_input(table[i].kind)) {
            first_input = std::min(first_input, int(z(table[i].name)));
            continue;
        }
        const int here = int(z(table[i].name));
        EXPECT_GT(here, last_drawn) << table[i].name << " lies below an earlier row";
        last_drawn = here;
    }
    EXPECT_GT(first_input, last_drawn);
}

TYPED_TEST(PageTable, NoLabelTextIsClipped) {
    QWidget& page = this->page;
    const auto& table = this->table;
    for (const ControlRow& row : table) {
        if (row.kind != Kind::Label)
            continue;
        SCOPED_TRACE(std::string(row.name));
        auto* l = control<QLabel>(&page, row.name);
        const QFontMetrics fm(l->font());
        const QRect inside = l->contentsRect();
        if (l->wordWrap()) {
            const QRect needed =
                fm.boundingRect(inside, int(l->alignment()) | Qt::TextWordWrap, l->text());
            EXPECT_LE(needed.width(), inside.width()) << l->text().toStdString();
            EXPECT_LE(needed.height(), inside.height()) << l->text().toStdString();
        } else {
            EXPECT_LE(fm.boundingRect(l->text()).width(), inside.width())
                << l->text().toStdString();
            // The glyphs' ink, with the first line's baseline at the top plus the ascent.
            const QRect ink = fm.tightBoundingRect(l->text()).translated(0, fm.ascent());
            EXPECT_GE(ink.top(), 0) << l->text().toStdString();
            EXPECT_LE(ink.bottom(), inside.height() - 1) << l->text().toStdString();
        }
    }
}

// Every item of every picker, and the text a picker starts with, shows whole in
// its field.
TYPED_TEST(PageTable, NoPickerTextIsClipped) {
    for (QComboBox* picker : this->page.template findChildren<QComboBox*>()) {
        SCOPED_TRACE(picker->objectName().toStdString());
        QLineEdit* field = picker->lineEdit();
        ASSERT_NE(field, nullptr);
        // QLineEdit keeps 2 pixels each side; the picker gives 1 of them back.
        const int room = field->width() - 2;
        const QString shown = field->text();
        QStringList texts{shown};
        for (int i = 0; i < picker->count(); ++i)
            texts << picker->itemText(i);
        // Each in the font the field shows it in (a wide one a little narrower).
        for (const QString& text : texts) {
            field->setText(text);
            const QFontMetrics fm(field->font());
            EXPECT_LE(fm.horizontalAdvance(text), room) << text.toStdString();
        }
        field->setText(shown);
    }
}

// Enter in a picker's field picks the item its text names, in the program's
// language: by its whole text in any case, or by its name after " - "; any other
// text is refused, the pick kept and shown again, and nothing is activated.
TYPED_TEST(PageTable, EnterPicksTheItemTypedOrRefusesTheText) {
    for (QComboBox* picker : this->page.template findChildren<QComboBox*>()) {
        SCOPED_TRACE(picker->objectName().toStdString());
        QLineEdit* field = picker->lineEdit();
        QSignalSpy activated(picker, &QComboBox::activated);
        const auto enter = [&](const QString& typed) {
            field->setFocus();
            field->selectAll();
            test::type_text(field, typed);
            QTest::keyClick(field, Qt::Key_Return);
        };
        for (int i = 0; i < picker->count(); ++i) {
            const QString item = picker->itemText(i);
            SCOPED_TRACE(item.toStdString());
            for (const QString& typed : {item.toUpper(), item.split(" - ").last().toLower()}) {
                activated.clear();
                enter(typed);
                EXPECT_EQ(picker->currentIndex(), i) << typed.toStdString();
                EXPECT_EQ(field->text(), item);
                ASSERT_EQ(activated.count(), 1);
                EXPECT_EQ(activated.first().first().toInt(), i);
            }
        }
        activated.clear();
        enter("zz");
        EXPECT_EQ(picker->currentIndex(), picker->count() - 1);
        EXPECT_EQ(field->text(), picker->itemText(picker->count() - 1));
        EXPECT_EQ(activated.count(), 0);
    }
}

// Every page, each on a model of its own.
struct AllPages {
    BandColours colours{};
    ColorsToValueModel colours_model;
    ColorsToValuePage colours_page{colours_model, colours};
    ValueToColorsModel value_model;
    ValueToColorsPage value_page{value_model, colours};
    StandardValuesModel standard_model;
    StandardValuesPage standard_page{standard_model, colours};
};

// The lines that say what an entry was read as, or which band is not picked yet,
// fit their places in every language with the longest texts they take.
TEST(PageTableLines, LongestLinesFitTheirPlaces) {
    AllPages pages;
    ColorsToValuePage& colours_page = pages.colours_page;
    ValueToColorsPage& value_page = pages.value_page;
    StandardValuesPage& standard_page = pages.standard_page;
    const auto reading = [](std::string_view typed, bool below = false) {
        return entry_reading_text(typed, bands::read_entry(typed), below);
    };
    // Value to Colors takes entries of at most 11 characters.
    const QString value_lines[] = {reading("0.001", true), reading("-5 k", true),
                                   reading("-4.7k x"),     reading("4k7 2.2 m"),
                                   reading("1.000.000"),   reading("abc")};
    const QString standard_lines[] = {reading("-5 and a long text"),
                                      reading("47000 and a long text"), reading("0.001")};
    std::vector<std::pair<QLabel*, QString>> cases;
    for (const QString& line : value_lines)
        cases.push_back({control<QLabel>(&value_page, "vtoc_reading"), line});
    for (const QString& line : standard_lines)
        cases.push_back(
            {control<QLabel>(&standard_page, "stdv_reading"),
             StandardValuesPage::tr("%1: %2").arg(StandardValuesPage::tr("Value in ohms"), line)});
    for (int position = 0; position <= 3; ++position)
        cases.push_back(
            {control<QLabel>(&colours_page, "lblunpicked"), unpicked_band_text(position, 3)});
    for (const auto& [label, text] : cases) {
        SCOPED_TRACE(text.toStdString());
        const QRect inside = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = label->fontMetrics().boundingRect(inside, flags, text);
        EXPECT_LE(needed.width(), inside.width()) << label->objectName().toStdString();
        EXPECT_LE(needed.height(), inside.height()) << label->objectName().toStdString();
    }
}

// What typed text names, in English: a word or part of an item, or the start of
// one, a leading "±", blanks and case aside.
TEST(TypedItem, NamesTheItemOfAWordOrAStart) {
    AllPages pages;
    ColorsToValuePage& colours_page = pages.colours_page;
    StandardValuesPage& standard_page = pages.standard_page;
    const struct {
        QWidget* page;
        const char* picker;
        const char* typed;
        const char* item; // nullptr: none
    } cases[] = {
        {&colours_page, "band3", "2", "2 - Red"},
        {&colours_page, "band3", "2 - R", "2 - Red"},
        {&colours_page, "band3", "2-r", "2 - Red"},
        {&colours_page, "band3", "red", "2 - Red"},
        {&colours_page, "band3", "  RED ", "2 - Red"},
        {&colours_page, "band3", "gr", "5 - Green"},
        {&colours_page, "band3", "0", "0 - Black"},
        {&colours_page, "band3", "0.0", "0.01 - Silver"},
        {&colours_page, "band3", "0.1", "0.1 - Gold"},
        {&colours_page, "band1", "gold", nullptr}, // not a digit
        {&colours_page, "band1", "", nullptr},
        {&colours_page, "band1", "2 - Redd", nullptr},
        {&colours_page, "cbotol", "no", "No Band"},
        {&standard_page, "stdv_tolerance", "1", "±1 % F - Brown"},
        {&standard_page, "stdv_tolerance", "±1 %", "±1 % F - Brown"},
        {&standard_page, "stdv_tolerance", "f", "±1 % F - Brown"},
        {&standard_page, "stdv_tolerance", "0.05", "±0.05 % W - Orange"},
        {&standard_page, "stdv_tolerance", "or", "±0.05 % W - Orange"},
        {&standard_page, "stdv_series", "e1", "E12"},
        {&standard_page, "stdv_series", "E192", "E192"},
        {&standard_page, "stdv_tc", "1", "1 ppm/K - Grey"},
        {&standard_page, "stdv_tc", "10", "10 ppm/K - Blue"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.picker) + " \"" + c.typed + "\"");
        const auto* picker = control<QComboBox>(c.page, c.picker);
        const int index = typed_item(picker, QString::fromUtf8(c.typed));
        if (!c.item)
            EXPECT_EQ(index, -1);
        else
            EXPECT_EQ(index, picker->findData(QString::fromUtf8(c.item)));
    }
}

// Every item of every picker, and the text a picker starts with, shows whole in its
// field: the field does not scroll it (it looks the same with the cursor at the
// start as at the end), and no glyph runs past the field's edges.
TYPED_TEST(PageTable, PickerTextsShowWholeWithoutScrolling) {
    for (QComboBox* picker : this->page.template findChildren<QComboBox*>()) {
        SCOPED_TRACE(picker->objectName().toStdString());
        QLineEdit* field = picker->lineEdit();
        const QString shown = field->text();
        QStringList texts{shown};
        for (int i = 0; i < picker->count(); ++i)
            texts << picker->itemText(i);
        for (const QString& text : texts) {
            field->setText(text);
            field->setCursorPosition(0);
            const QImage at_start = field->grab().toImage();
            field->setCursorPosition(int(text.size()));
            EXPECT_EQ(field->grab().toImage(), at_start) << text.toStdString();
            // The ink stays off the field's edges, where the frame and the arrow are.
            const QRect ink = field->fontMetrics().boundingRect(text);
            EXPECT_LE(ink.width() + 2, field->width()) << text.toStdString();
        }
        field->setText(shown);
    }
}

// Button captions have room inside the bevel; a check box's caption wraps in the
// lines beside its box, in no more lines than the English takes (four lines of
// the font run a few pixels past the box's 49, as drawn).
TYPED_TEST(PageTable, NoButtonOrCheckBoxCaptionIsClipped) {
    for (const ControlRow& row : this->table) {
        if (row.kind == Kind::Button) {
            auto* button = control<QPushButton>(&this->page, row.name);
            QString caption = button->text();
            caption.remove(u'&');
            EXPECT_LT(button->fontMetrics().horizontalAdvance(caption) + 8, button->width())
                << caption.toStdString();
        } else if (row.kind == Kind::CheckBox) {
            auto* box = control<QCheckBox>(&this->page, row.name);
            QStyleOptionButton opt;
            opt.initFrom(box);
            const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, &opt, box);
            const QRect area(1, 0, box->width() - indicator - 1 - 4, box->height());
            const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
            const QFontMetrics fm = box->fontMetrics();
            const QRect needed = fm.boundingRect(area, flags, box->text());
            const QRect english = fm.boundingRect(area, flags, qstr(row.text));
            EXPECT_LE(needed.width(), area.width()) << box->text().toStdString();
            EXPECT_LE(needed.height(), std::max(area.height(), english.height()))
                << box->text().toStdString();
        }
    }
}

// The tab captions fit their tabs.
TEST(PageTableTabs, CaptionsFitTheirTabs) {
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTabBar* strip = window.tab_control()->tab_bar();
    ASSERT_GT(strip->count(), 1);
    for (int i = 0; i < strip->count(); ++i) {
        const QString caption = strip->tabText(i);
        EXPECT_LT(strip->fontMetrics().horizontalAdvance(caption) + 16, strip->tabRect(i).width())
            << caption.toStdString();
    }
}

// A label painted cell by cell looks exactly as the same label painted whole,
// and a text change marks only the changed cells for repainting.
TEST(CellLabel, PaintsAsALabelDoes) {
    QWidget parent;
    parent.resize(200, 20);
    const ControlRow whole = label("whole", {0, 0, 193, 17}, "@2026 Chromohm Craftsmen",
                                   Transparent, FontKind::Credit, fixed({255, 0, 0}));
    const ControlRow cells =
        cell_label("cells", {0, 0, 193, 17}, Transparent, FontKind::Credit, fixed({255, 0, 0}));
    auto* plain = static_cast<QLabel*>(make_control(whole, &parent));
    auto* cell = static_cast<CellLabel*>(make_control(cells, &parent));
    for (const QString& text : {QString("@2026 Chromohm Craftsmen"), QString(7, ' ') + "C"}) {
        SCOPED_TRACE(text.toStdString());
        plain->setText(text);
        cell->set_cells(text);
        EXPECT_EQ(cell->text(), text);
        EXPECT_EQ(cell->grab().toImage(), plain->grab().toImage());
    }
}

// A cell label that paints its parent's background itself looks the same over
// that parent as one that leaves the background to the parent, and a changed
// cell no longer repaints the parent beneath it.
TEST(CellLabel, PaintsItsParentsBackgroundAsTheParentWould) {
    const ControlRow cells =
        cell_label("cells", {3, 2, 193, 17}, Transparent, FontKind::Credit, fixed({0, 0, 255}));
    struct Parent : QWidget {
        int paints = 0;
        void paintEvent(QPaintEvent*) override { ++paints; }
    };
    Parent under, own;
    for (Parent* parent : {&under, &own}) {
        parent->resize(200, 22);
        QPalette palette = parent->palette();
        palette.setColor(QPalette::Window, QColor(250, 240, 200));
        parent->setPalette(palette);
        parent->setAutoFillBackground(true);
    }
    auto* left_to_parent = static_cast<CellLabel*>(make_control(cells, &under));
    auto* painting = static_cast<CellLabel*>(make_control(cells, &own));
    painting->paint_parent_background();
    struct Count : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } label_paints;
    painting->installEventFilter(&label_paints);
    ASSERT_TRUE(test::show_and_activate(&under));
    ASSERT_TRUE(test::show_and_activate(&own));
    // What the window shows, as its repaints left it.
    const auto shown = [](QWidget& w) {
        QCoreApplication::processEvents();
        return w.screen()->grabWindow(w.winId()).toImage();
    };
    for (const QString& text :
         {QString("@2026 Chromohm Craftsmen"), QString(7, ' ') + "C", QString(8, ' ') + "h"}) {
        SCOPED_TRACE(text.toStdString());
        const int parent_paints = own.paints;
        label_paints.paints = 0;
        left_to_parent->set_cells(text);
        painting->set_cells(text);
        EXPECT_EVENTUALLY(label_paints.paints > 0);
        EXPECT_EQ(own.paints, parent_paints);
        EXPECT_EQ(shown(own), shown(under));
    }
}

// No caption runs into another: between the texts of any two labels there is
// at least a pixel's gap ("Band 1 Value" must not touch "Band 2 Value"). The
// "hms" written over each ohm sign is the one meeting meant to be.
TYPED_TEST(PageTable, NoTwoCaptionsTouch) {
    QWidget& page = this->page;
    struct Caption {
        std::string name;
        QRect text; // in the page's pixels
    };
    std::vector<Caption> captions;
    for (QLabel* l : page.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (l->text().trimmed().isEmpty() || l->text() == QString(QChar(0x03A9)))
            continue;
        const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect text = l->fontMetrics().boundingRect(l->contentsRect(), flags, l->text());
        captions.push_back({l->objectName().toStdString(), text.translated(l->pos())});
    }
    ASSERT_GT(captions.size(), 10u);
    for (std::size_t i = 0; i < captions.size(); ++i)
        for (std::size_t j = i + 1; j < captions.size(); ++j)
            EXPECT_FALSE(captions[i].text.adjusted(-1, 0, 1, 0).intersects(captions[j].text))
                << captions[i].name << " and " << captions[j].name;
}

TEST(Fonts, StandInsKeepTheSizesAndLook) {
    const QStringList sans{"MS Sans Serif", "Liberation Sans", "DejaVu Sans"};
    const QFontInfo plain(ui_font(FontKind::Default));
    EXPECT_TRUE(sans.contains(plain.family())) << plain.family().toStdString();
    EXPECT_EQ(plain.pixelSize(), 11);

    const QFontInfo credit(ui_font(FontKind::Credit));
    EXPECT_TRUE(credit.fixedPitch()) << credit.family().toStdString();
    EXPECT_TRUE(credit.bold());
    EXPECT_EQ(credit.pixelSize(), 11);

    const QFont ohm = ui_font(FontKind::OhmSign);
    EXPECT_EQ(QFontInfo(ohm).pixelSize(), 32);
    EXPECT_TRUE(QFontInfo(ohm).bold());
    EXPECT_TRUE(QFontMetrics(ohm).inFont(QChar(0x03A9)));
}

} // namespace
} // namespace chromohm
