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
    // Once the list exists: a picker makes its list when first needed.
    when_list_made(picker, [picker] {
        QObject::connect(picker->view()->selectionModel(), &QItemSelectionModel::selectionChanged,
                         picker, [picker] {
                             // After the whole change: a selection made in two steps
                             // (clear, then select) is judged once it is complete.
                             QTimer::singleShot(0, picker,
                                                [picker] { choose_selected_row(picker); });
                         });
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
