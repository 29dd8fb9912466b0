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
// Watches a result for the context menu and Ctrl+C, or a picture's parent for the
// context menu over the picture.
class CopyOffer : public QObject {
public:
    CopyOffer(QWidget* watched, QWidget* picture, CopyTextsOf texts)
        : QObject(picture ? picture : watched), picture_(picture), texts_(std::move(texts)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* widget = static_cast<QWidget*>(object);
        if (event->type() == QEvent::ContextMenu) {
            auto* menu_event = static_cast<QContextMenuEvent*>(event);
            if (picture_ &&
                !(picture_->isVisible() && picture_->geometry().contains(menu_event->pos())))
                return false;
            open_menu(widget, texts_(), menu_event->globalPos());
            return true;
        }
        if (event->type() == QEvent::KeyPress && !picture_ &&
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
    QWidget* picture_;
    CopyTextsOf texts_;
};

} // namespace

void offer_copy(QWidget* result, CopyTextsOf texts) {
    if (result->focusPolicy() == Qt::NoFocus)
        result->setFocusPolicy(Qt::ClickFocus);
    new CopyOffer(result, nullptr, std::move(texts));
}

void offer_copy_on_picture(QWidget* picture, CopyTextsOf texts) {
    new CopyOffer(picture->parentWidget(), picture, std::move(texts));
}

QMenu* open_copy_menu(const QWidget* widget) {
    for (QMenu* menu : widget->findChildren<QMenu*>(QString::fromLatin1(kMenuName))) {
        if (menu->isVisible())
            return menu;
    }
    return nullptr;
}

} // namespace chromohm
