/*
 * Paints the check box by hand, caption on the left and indicator on the right, both placed from
 * one indicator rectangle so that they cannot overlap.
 */
#include "ui/check_box.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace chromohm {

QRect CheckBox::indicator_rect() const {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const int w = style()->pixelMetric(QStyle::PM_IndicatorWidth, &opt, this);
    const int h = style()->pixelMetric(QStyle::PM_IndicatorHeight, &opt, this);
    // Leaves one pixel free at the right edge: at width 200 a 16-pixel box covers 183 to 198.
    return {width() - w - 1, (height() - h) / 2, w, h};
}

bool CheckBox::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

void CheckBox::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);

    const QRect box = indicator_rect();
    QStyleOptionButton indicator = opt;
    indicator.rect = box;
    p.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);

    const QRect text_area(1, 0, box.left() - 4, height());
    const int align = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    p.drawItemText(text_area, align, palette(), isEnabled(), text(), QPalette::WindowText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Measured with the same area and flags as the drawn caption, so the frame follows its
        // line breaks.
        focus.rect = p.fontMetrics().boundingRect(text_area, align, text()).adjusted(-1, 0, 1, 0);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace chromohm
