/*
 * Turns a label into a link that emits one signal for a mouse click or a key press. A click needs
 * a left press and a left release inside the label, joined by a flag that the press sets and the
 * release clears. Painting adds a focus frame over the label's normal drawing.
 */
#include "ui/link_label.h"

#include "ui/readable_colour.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace chromohm {

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Keeps QLabel from detecting markup, so tags in the text would show as typed.
    setTextFormat(Qt::PlainText);
    QFont link = font();
    link.setBold(true);
    link.setUnderline(true);
    setFont(link);
    // Blue, or a lighter blue where the scheme's background is dark.
    keep_text_readable(this, QColor(0, 0, 255));
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    // Pressing another button while the left one is held clears the flag and so cancels the click.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared on each release, so a press whose release falls outside cannot count towards a later
    // one.
    pressed_ = false;
    event->accept();
    if (click) {
        emit activated();
    }
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        emit activated();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    // The focus frame hugs the text, as on a button's caption.
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // Measured with the label's alignment and word wrap, widened by a pixel on each side, then
    // clipped to the label.
    option.rect = fontMetrics()
                      .boundingRect(contentsRect(), int(alignment()) | Qt::TextWordWrap, text())
                      .adjusted(-1, 0, 1, 0)
                      .intersected(rect());
    option.backgroundColor = palette().color(backgroundRole());
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

} // namespace chromohm
