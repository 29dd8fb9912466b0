#include "main_window/accessibility.h"

#include "about/link_label.h"
#include "bands/number_text.h"
#include "bands/palette.h"
#include "main_window/colors_to_value_page.h"
#include "main_window/controls.h"
#include "main_window/shape.h"
#include "main_window/tab_control.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <optional>
#include <vector>

namespace chromohm {

namespace {

constexpr AccessibleText kTexts[] = {
    {"ColorsToValue", "Colors to Value"},
    {"ValueToColors", "Value to Colors"},

    // Colors to Value page. The check box, the Exit button and the tolerance
    // text already say what they are.
    {"band1", "Band 1 Value", "Colour of the first band", "lblBand1"},
    {"band2", "Band 2 Value", "Colour of the second band", "lblBand2"},
    {"cboif5", "Band 3 Value", "Colour of the third band", "lbl5"},
    {"band3", "Multiplier", "Colour of the multiplier band", "lblMultiplier"},
    {"cbotol", "Tolerance %", "Colour of the tolerance band", "lblTolerance"},
    {"txtVal", "Value in ohms"},
    {"txttemp", "Abbreviated value in ohms", "", "lblAbbrv"},

    // Value to Colors page.
    {"VtoC_entval", "Enter Required Value in Ohms", "", "vtoc_lblvalue"},
    {"vtoc_toldbox", "Choose Tolerance %", "Colour of both tolerance bands", "vtoc_lbltol"},
    // A label's accessible name is its text, which is what a reader reads out as
    // it changes: these keep their text as name and say what they are in the
    // description.
    {"vtoc_abbrev", "", "Abbreviated value"},
    {"ssss1", "", "First digit read"},
    {"ssss2", "", "Second digit read"},
    {"ssss3", "", "Third digit read"},
    {"Label45", "", "A click shows or hides the digits read"},

    // The credit line: its highlight is rewritten four times a second, and a
    // fixed name keeps that from being announced as a name change each time.
    {"walk2", "About Chromohm", "A click on the credit line opens the About box"},

    // About box.
    {"picIcon", "Chromohm icon"},
    {"Label1", "", "Opens the web page"},
    {"Label6", "", "Starts a mail"},
};

// Drawn to be seen, not heard: the ohm sign and "hms" read as "ohms" only when
// seen side by side, and the value boxes' names already say "ohms".
constexpr std::string_view kDecorative[] = {
    "lblOhm1", "lblHms1", "lblOhm2", "lblHms2", "vtoc_lblohm", "vtoc_lblhms",
};

constexpr DescribedBand kBands[] = {
    {"bnd1fill", "Band 1", BandRole::Digit},
    {"bnd2fill", "Band 2", BandRole::Digit},
    {"s5", "Band 3", BandRole::Digit},
    {"bnd3fill", "Multiplier", BandRole::Multiplier},
    {"bndtolfill", "Tolerance", BandRole::Tolerance},

    {"vtoc_4b1", "4-band, band 1", BandRole::Digit},
    {"vtoc_4b2", "4-band, band 2", BandRole::Digit},
    {"vtoc_4b3", "4-band, multiplier", BandRole::Multiplier},
    {"vtoc_4b4", "4-band, tolerance", BandRole::Tolerance},
    {"vtoc_5b1", "5-band, band 1", BandRole::Digit},
    {"vtoc_5b2", "5-band, band 2", BandRole::Digit},
    {"vtoc_5b3", "5-band, band 3", BandRole::Digit},
    {"vtoc_5b4", "5-band, multiplier", BandRole::Multiplier},
    {"vtoc_5b5", "5-band, tolerance", BandRole::Tolerance},
};

// The Value to Colors legend, in palette order; the first page's legend is
// ColorsToValuePage::legend_swatches().
constexpr std::string_view kSecondLegend[bands::kPaletteSize] = {
    "Shape11", "Shape12", "Shape13", "Shape14", "Shape15", "Shape21",
    "Shape22", "Shape23", "Shape24", "Shape25", "Shape27", "Shape28",
};

constexpr const char* kDoneProperty = "chromohm_accessible";
constexpr const char* kTipsProperty = "chromohm_shape_tips";

bands::Rgb to_rgb(QColor c) {
    return {std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
}

std::optional<int> palette_index_of(bands::Rgb rgb) {
    const auto palette = bands::palette();
    const auto it = std::find_if(palette.begin(), palette.end(),
                                 [&](const bands::PaletteEntry& e) { return e.rgb == rgb; });
    if (it == palette.end())
        return std::nullopt;
    return int(it - palette.begin());
}

// "1", "10", ..., "1,000,000,000", "0.1", "0.01".
QString multiplier_text(int index) {
    const auto m = bands::multiplier_of(index);
    if (!m)
        return {};
    const double x = m->as_double();
    return qstr(bands::pattern_text(x, x < 1 ? "0.0#" : "#,###,###,##0"));
}

// The tolerance a tolerance band of this palette index (or kNoBand) stands for:
// "0.5 %", and for grey the older editions' meaning too.
std::optional<QString> tolerance_text(int index) {
    const std::optional<bands::Tolerance> tolerance = bands::tolerance_of(index);
    if (!tolerance)
        return std::nullopt;
    QString text = qstr(tolerance->percent) + QStringLiteral(" %");
    if (!tolerance->older_percent.empty())
        text += QStringLiteral(" (IEC 60062:2016; ±%1 % in older editions)")
                    .arg(qstr(tolerance->older_percent));
    return text;
}

// A drawn shape as the accessibility tree sees it: a named picture. The shapes
// that are only drawn (leads, lines, the body) have no name and say they are
// not there to be read.
class ShapeAccessible : public QAccessibleWidget {
public:
    explicit ShapeAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (widget()->accessibleName().isEmpty())
            s.invisible = true;
        return s;
    }
};

// The mode check box. Its accessible toggle is a click, as Space is: the page
// acts on the click, and a bare change of the checked state would leave the
// page in the other mode than the box shows.
class CheckBoxAccessible : public QAccessibleWidget {
public:
    explicit CheckBoxAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::CheckBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return box()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = box()->isChecked();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList(toggleAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == toggleAction()) {
            if (box()->isEnabled())
                box()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* box() const { return static_cast<QAbstractButton*>(widget()); }
};

// The About box's web and mail links: read as links, and pressed through the
// accessibility interface as Enter presses them.
class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return link()->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            if (link()->isEnabled())
                emit link()->activated();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    LinkLabel* link() const { return static_cast<LinkLabel*>(widget()); }
};

bool is_decorative(const QWidget* w) {
    if (qobject_cast<const Shape*>(w))
        return w->accessibleName().isEmpty();
    const QString name = w->objectName();
    return std::any_of(std::begin(kDecorative), std::end(kDecorative),
                       [&](std::string_view d) { return name == qstr(d); });
}

// A page whose purely drawn parts are left out of the accessibility tree.
class PageAccessible : public QAccessibleWidget {
public:
    explicit PageAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Pane) {}

    int childCount() const override { return int(heard().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto children = heard();
        if (index < 0 || index >= int(children.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(children[std::size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        const auto children = heard();
        const auto it = std::find(children.begin(), children.end(), child->object());
        return it == children.end() ? -1 : int(it - children.begin());
    }

private:
    std::vector<QObject*> heard() const {
        std::vector<QObject*> out;
        for (QObject* o : widget()->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && !is_decorative(w))
                out.push_back(w);
        return out;
    }
};

QAccessibleInterface* accessible_factory(const QString& class_name, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (class_name == QLatin1String("chromohm::Shape"))
        return new ShapeAccessible(w);
    if (class_name == QLatin1String("chromohm::TabPage"))
        return new PageAccessible(w);
    if (class_name == QLatin1String("chromohm::CheckBox"))
        return new CheckBoxAccessible(w);
    if (class_name == QLatin1String("LinkLabel"))
        return new LinkAccessible(w);
    return nullptr;
}

// Shows the tooltip of the topmost visible shape under the pointer. Shapes let
// the mouse through, so the help event reaches the widget they are drawn on.
class ShapeTips : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return false;
        auto* host = static_cast<QWidget*>(watched);
        const auto* help = static_cast<QHelpEvent*>(event);
        const QObjectList& children = host->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            auto* shape = qobject_cast<Shape*>(*it);
            if (shape && shape->isVisible() && !shape->toolTip().isEmpty() &&
                shape->geometry().contains(help->pos())) {
                QToolTip::showText(help->globalPos(), shape->toolTip(), host, shape->geometry());
                return true;
            }
        }
        return false;
    }
};

void show_tips_over_shapes_of(QWidget* host) {
    if (host->property(kTipsProperty).toBool())
        return;
    host->setProperty(kTipsProperty, true);
    host->installEventFilter(new ShapeTips(host));
}

void describe_shape(Shape* shape, const QString& text, const char* kind) {
    shape->setAccessibleName(text);
    shape->setAccessibleDescription(QString::fromLatin1(kind));
    shape->setToolTip(text);
    if (QWidget* host = shape->parentWidget())
        show_tips_over_shapes_of(host);
}

void follow_band(Shape* shape, const DescribedBand& band) {
    const auto update = [shape, band] {
        describe_shape(shape, describe_band(band.title, band.role, shape->fill_colour()),
                       "Colour band");
    };
    update();
    QObject::connect(shape, &Shape::fill_changed, shape, update);
}

// Takes the row selected in the picker's list as the choice. The list's own
// highlight (pointer or arrow keys) moves its current row along with the
// selection; a selection that leaves the current row behind was made through
// the accessibility interface.
void choose_selected_row(QComboBox* picker) {
    QAbstractItemView* view = picker->view();
    QItemSelectionModel* selection = view->selectionModel();
    const QModelIndexList selected = selection->selectedIndexes();
    if (selected.size() != 1 || selected.front() == view->currentIndex())
        return;
    const int row = selected.front().row();
    selection->setCurrentIndex(selected.front(), QItemSelectionModel::NoUpdate);
    picker->hidePopup();
    picker->setCurrentIndex(row);
    emit picker->activated(row);
    emit picker->textActivated(picker->itemText(row));
}

void let_lists_be_chosen_from(QComboBox* picker) {
    QObject::connect(picker->view()->selectionModel(), &QItemSelectionModel::selectionChanged,
                     picker, [picker] {
                         // After the whole change: a selection made in two steps
                         // (clear, then select) is judged once it is complete.
                         QTimer::singleShot(0, picker, [picker] { choose_selected_row(picker); });
                     });
}

// Windows shown after start-up (the About box) get their names when first shown.
class WindowWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog))
                make_accessible(w);
        }
        return false;
    }
};

void install_once() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(accessible_factory);
    if (qApp)
        qApp->installEventFilter(new WindowWatcher(qApp));
}

} // namespace

QString describe_band(std::string_view title, BandRole role, QColor fill) {
    const QString head = qstr(title) + QStringLiteral(": ");
    const bands::Rgb rgb = to_rgb(fill);
    const bool no_band = rgb == bands::kBodyColour || rgb == bands::kEndCapColour;
    if (role == BandRole::Tolerance && no_band)
        return head + QStringLiteral("no band, ") + *tolerance_text(bands::kNoBand);
    if (rgb == bands::kEndCapColour)
        return head + QStringLiteral("not picked");
    if (rgb == bands::kBodyColour)
        return head + QStringLiteral("no band");
    const auto index = palette_index_of(rgb);
    if (!index)
        return head + QStringLiteral("colour %1").arg(fill.name());
    const QString colour = qstr(bands::palette()[std::size_t(*index)].colour);
    switch (role) {
    case BandRole::Digit:
        if (const auto digit = bands::digit_of(*index))
            return head + QStringLiteral("%1, %2").arg(colour).arg(*digit);
        return head + colour;
    case BandRole::Multiplier:
        return head + QStringLiteral("%1, × %2").arg(colour, multiplier_text(*index));
    case BandRole::Tolerance:
        if (const auto tolerance = tolerance_text(*index))
            return head + QStringLiteral("%1, %2").arg(colour, *tolerance);
        return head + colour;
    }
    return head + colour;
}

QString describe_swatch(int palette_index) {
    const QString colour = qstr(bands::palette()[std::size_t(palette_index)].colour);
    const QString times = QStringLiteral("× ") + multiplier_text(palette_index);
    if (const auto digit = bands::digit_of(palette_index))
        return QStringLiteral("%1: %2, %3").arg(colour).arg(*digit).arg(times);
    return QStringLiteral("%1: %2").arg(colour, times);
}

std::span<const AccessibleText> accessible_texts() {
    return kTexts;
}

std::span<const DescribedBand> described_bands() {
    return kBands;
}

void make_accessible(QWidget* window) {
    install_once();
    if (window->property(kDoneProperty).toBool())
        return;
    window->setProperty(kDoneProperty, true);

    for (const AccessibleText& text : kTexts) {
        for (QWidget* w : window->findChildren<QWidget*>(qstr(text.object))) {
            if (!text.name.empty()) {
                w->setAccessibleName(qstr(text.name));
                // The picker's text field is what has the focus while typing.
                if (auto* picker = qobject_cast<QComboBox*>(w); picker && picker->lineEdit())
                    picker->lineEdit()->setAccessibleName(qstr(text.name));
            }
            if (!text.description.empty())
                w->setAccessibleDescription(qstr(text.description));
            // A screen reader names a picker by the label it is labelled by.
            if (text.caption.empty())
                continue;
            auto* caption = w->parentWidget()->findChild<QLabel*>(qstr(text.caption),
                                                                  Qt::FindDirectChildrenOnly);
            if (caption)
                caption->setBuddy(w);
        }
    }
    for (const DescribedBand& band : kBands)
        for (Shape* shape : window->findChildren<Shape*>(qstr(band.object)))
            follow_band(shape, band);
    for (int i = 0; i < bands::kPaletteSize; ++i) {
        const QString text = describe_swatch(i);
        for (std::string_view name :
             {ColorsToValuePage::legend_swatches()[std::size_t(i)], kSecondLegend[i]})
            for (Shape* shape : window->findChildren<Shape*>(qstr(name)))
                describe_shape(shape, text, "Colour legend");
    }
    for (QComboBox* picker : window->findChildren<QComboBox*>())
        let_lists_be_chosen_from(picker);
}

} // namespace chromohm
