// A page's control or a piece of one of its drawn resistors, found by its
// objectName, as a test looks at either: where it lies in the page, whether it
// shows, and what a screen reader and the pointer say of it.
#pragma once

#include "ui/resistor_drawing.h"

#include <QAccessible>
#include <QRect>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

namespace chromohm::test {

class Drawn {
public:
    explicit Drawn(QWidget* widget) : widget_(widget) {}
    explicit Drawn(ResistorPart* part) : part_(part) {}

    QObject* object() const { return widget_ ? static_cast<QObject*>(widget_) : part_; }
    // In the page's pixels.
    QRect geometry() const { return widget_ ? widget_->geometry() : part_->geometry(); }
    bool isVisible() const { return widget_ ? widget_->isVisible() : part_->is_visible(); }
    QString accessibleName() const {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object());
        return iface ? iface->text(QAccessible::Name) : QString();
    }
    QString toolTip() const { return widget_ ? widget_->toolTip() : part_->spoken(); }
    const Drawn* operator->() const { return this; }

private:
    QWidget* widget_ = nullptr;
    ResistorPart* part_ = nullptr;
};

// The piece named name of a drawn resistor on page; null when there is none.
inline ResistorPart* drawn_part(const QWidget* page, const char* name) {
    for (auto* drawing : page->findChildren<ResistorDrawing*>(Qt::FindDirectChildrenOnly))
        for (ResistorPart* part : drawing->parts())
            if (part->objectName() == QString::fromUtf8(name))
                return part;
    return nullptr;
}

// The child of page named name, or the piece of that name of a drawn resistor
// on it; fails the test (and gives an empty widget's place) when there is none.
inline Drawn drawn(const QWidget* page, const char* name) {
    if (auto* w = page->findChild<QWidget*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly))
        return Drawn(w);
    if (ResistorPart* part = drawn_part(page, name))
        return Drawn(part);
    ADD_FAILURE() << "no control or drawn piece " << name;
    static QWidget none;
    return Drawn(&none);
}

} // namespace chromohm::test
