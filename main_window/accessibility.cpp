#include "main_window/accessibility.h"

#include "main_window/tab_control.h"
#include "ui/controls.h"
#include "ui/link_label.h"
#include "ui/listed_accessible.h"
#include "ui/resistor_drawing.h"
#include "ui/shape.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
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

constexpr const char* kDoneProperty = "chromohm_accessible";
constexpr const char* kTipsProperty = "chromohm_shape_tips";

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

// A label showing a result: named for what it shows ("Series membership"), with
// what it shows as its text, read-only, as a screen reader reads a label's text.
class ResultAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ResultAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }
    QString text(int start, int end) const override {
        const QString all = shown();
        start = std::clamp(start, 0, int(all.size()));
        end = std::clamp(end, start, int(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(shown().size()); }

    // Nothing to select, no caret, no layout to point into.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QString shown() const { return static_cast<const QLabel*>(widget())->text(); }
};

// A page whose purely drawn parts are left out of the accessibility tree; the
// bands of its drawn resistors are its own children, in the drawing's place.
class PageAccessible : public ListedAccessible {
public:
    explicit PageAccessible(QWidget* w) : ListedAccessible(w, QAccessible::Pane) {}

protected:
    std::vector<QObject*> listed() const override {
        std::vector<QObject*> out;
        for (QObject* o : widget()->children()) {
            if (auto* drawing = qobject_cast<ResistorDrawing*>(o))
                out.insert(out.end(), drawing->bands().begin(), drawing->bands().end());
            else if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && !is_decorative(w))
                out.push_back(w);
        }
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
    if (class_name == QLatin1String("chromohm::LinkLabel"))
        return new LinkAccessible(w);
    if (class_name == QLatin1String("chromohm::ResultLabel"))
        return new ResultAccessible(w);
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

// kind: the description, marked in the context "Accessibility".
void describe_shape(Shape* shape, const QString& text, const char* kind) {
    shape->setAccessibleName(text);
    shape->setAccessibleDescription(QCoreApplication::translate("Accessibility", kind));
    shape->setToolTip(text);
    if (QWidget* host = shape->parentWidget())
        show_tips_over_shapes_of(host);
}

// Takes a row selected in a picker's open list through the accessibility
// interface (the list item's action) as the choice, as a click or Enter in the
// list is. The list's own highlight selects rows too, as the pointer moves over
// it or the arrow keys move in it: a selection made while the list handles such
// input is that highlight, and no choice. The current row cannot tell the two
// apart: the list opens on its first item while nothing is picked yet, and that
// item, chosen through the interface, stays the current row.
class ListChooser : public QObject {
public:
    explicit ListChooser(QComboBox* picker) : QObject(picker), picker_(picker) {
        // After the list's own filters (the last installed is asked first): the
        // input is seen before the list acts on it.
        QAbstractItemView* view = picker->view();
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
            if (in_input_)
                return;
            // After the whole change: a selection made in two steps (clear, then
            // select) is judged once it is complete.
            QTimer::singleShot(0, this, [this] { choose_selected_row(); });
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!in_input_ && is_input(event->type())) {
            in_input_ = true;
            // Whatever the input selects, it does while it is handled.
            QTimer::singleShot(0, this, [this] { in_input_ = false; });
        }
        return false;
    }

private:
    static bool is_input(QEvent::Type type) {
        switch (type) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
        }
    }

    void choose_selected_row() {
        QAbstractItemView* view = picker_->view();
        QItemSelectionModel* selection = view->selectionModel();
        const QModelIndexList selected = selection->selectedIndexes();
        // The picker's own choice shown selected (as the list opens on it) is
        // no new choice.
        if (selected.size() != 1 || selected.front().row() == picker_->currentIndex())
            return;
        const int row = selected.front().row();
        selection->setCurrentIndex(selected.front(), QItemSelectionModel::NoUpdate);
        picker_->hidePopup();
        picker_->setCurrentIndex(row);
        emit picker_->activated(row);
        emit picker_->textActivated(picker_->itemText(row));
    }

    QComboBox* picker_;
    bool in_input_ = false;
};

void let_lists_be_chosen_from(QComboBox* picker) {
    new ListChooser(picker);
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

} // namespace

void install_accessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(accessible_factory);
    if (qApp)
        qApp->installEventFilter(new WindowWatcher(qApp));
}

namespace {

void make_descendants_accessible(QWidget* parent) {
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->property(kDoneProperty).toBool())
            continue;
        if (auto* shape = qobject_cast<Shape*>(w)) {
            if (shape->band_role() == BandRole::Legend)
                describe_shape(shape, describe_swatch(shape->shown().value_or(0)),
                               //: Spoken description of a swatch of the colour legend.
                               QT_TRANSLATE_NOOP("Accessibility", "Colour legend"));
        } else if (auto* picker = qobject_cast<QComboBox*>(w)) {
            let_lists_be_chosen_from(picker);
        }
        make_descendants_accessible(w);
    }
}

} // namespace

void set_result_text(QLabel* label, const QString& text) {
    const QString old = label->text();
    if (old == text)
        return;
    set_text_if_changed(label, text);
    label->setToolTip(text);
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(label, 0, old, text);
        QAccessible::updateAccessibility(&event);
    }
}

void make_accessible(QWidget* root) {
    install_accessibility();
    if (root->property(kDoneProperty).toBool())
        return;
    make_descendants_accessible(root);
    root->setProperty(kDoneProperty, true);
}

} // namespace chromohm
