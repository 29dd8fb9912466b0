#include "ui/copy_offer.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace chromohm {

namespace {

const char kMenuName[] = "copy_menu";

void copy(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

void add_copy_action(QMenu* menu, QAction* before, const QString& label, const QString& text) {
    auto* action = new QAction(label, menu);
    action->setEnabled(!text.isEmpty());
    QObject::connect(action, &QAction::triggered, menu, [text] { copy(text); });
    menu->insertAction(before, action);
}

// Opens the copy menu of result at global, over the line edit's own where it is one.
void open_menu(QWidget* result, const CopyTexts& texts, QPoint global) {
    auto* edit = qobject_cast<QLineEdit*>(result);
    QMenu* menu = edit ? edit->createStandardContextMenu() : new QMenu(result);
    menu->setParent(result, menu->windowFlags());
    menu->setObjectName(QString::fromLatin1(kMenuName));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* first = menu->actions().value(0);
    if (!texts.line.isEmpty())
        //: Context menu of a result: copies the result's own text.
        add_copy_action(menu, first, QCoreApplication::translate("CopyMenu", "Copy"), texts.line);
    //: Context menu of a result or a drawn resistor: copies the value with its unit, "4.7 kΩ".
    add_copy_action(menu, first, QCoreApplication::translate("CopyMenu", "Copy value"),
                    texts.value);
    //: Context menu of a result or a drawn resistor: copies the bands,
    //: "yellow, violet, red, gold".
    add_copy_action(menu, first, QCoreApplication::translate("CopyMenu", "Copy bands"),
                    texts.bands);
    if (first)
        menu->insertSeparator(first);
    menu->popup(global);
}

// Watches a widget for the context menu and, unless the region is given, Ctrl+C.
class CopyOffer : public QObject {
public:
    CopyOffer(QWidget* watched, std::function<bool(QPoint)> over, CopyTextsOf texts)
        : QObject(watched), over_(std::move(over)), texts_(std::move(texts)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* widget = static_cast<QWidget*>(object);
        if (event->type() == QEvent::ContextMenu) {
            auto* menu_event = static_cast<QContextMenuEvent*>(event);
            if (over_ && !over_(menu_event->pos()))
                return false;
            open_menu(widget, texts_(), menu_event->globalPos());
            return true;
        }
        if (event->type() == QEvent::KeyPress && !over_ &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && edit->hasSelectedText())
                return false;
            const CopyTexts texts = texts_();
            const QString& text = texts.line.isEmpty() ? texts.value : texts.line;
            if (text.isEmpty())
                return false;
            copy(text);
            return true;
        }
        return false;
    }

private:
    std::function<bool(QPoint)> over_;
    CopyTextsOf texts_;
};

} // namespace

void offer_copy(QWidget* result, CopyTextsOf texts) {
    if (result->focusPolicy() == Qt::NoFocus)
        result->setFocusPolicy(Qt::ClickFocus);
    new CopyOffer(result, {}, std::move(texts));
}

void offer_copy_over(QWidget* under, std::function<bool(QPoint)> over, CopyTextsOf texts) {
    new CopyOffer(under, std::move(over), std::move(texts));
}

QMenu* open_copy_menu(const QWidget* widget) {
    for (QMenu* menu : widget->findChildren<QMenu*>(QString::fromLatin1(kMenuName))) {
        if (menu->isVisible())
            return menu;
    }
    return nullptr;
}

} // namespace chromohm
