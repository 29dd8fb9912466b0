// Drawn shapes: a filled rectangle, a filled rounded rectangle or a straight line,
// each a small widget that paints itself and lets mouse clicks through to what
// lies beneath. Rectangles have a one-pixel outline in black, drawn on whole
// device pixels at any scale.
#pragma once

#include "main_window/controls.h"

#include <QLine>
#include <QWidget>

namespace chromohm {

class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Form { Rect, RoundRect, Line };

    // A rectangle or rounded rectangle at rect (in the parent's pixels).
    Shape(Form form, QRect rect, Paint fill, QWidget* parent);
    // A line from from_to.p1() to from_to.p2() (in the parent's pixels), thickness
    // pixels wide, centred on the points.
    Shape(QLine from_to, int thickness, Paint colour, QWidget* parent);

    Form form() const { return form_; }
    QLine line() const { return line_; } // in the parent's pixels
    int thickness() const { return thickness_; }

    Paint fill() const { return fill_; }
    QColor fill_colour() const { return fill_.resolve(palette()); }
    // Repaints, and emits fill_changed, only when the fill actually changes.
    void set_fill(Paint fill);
    void set_fill(QColor colour);

signals:
    void fill_changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Form form_;
    Paint fill_;
    QLine line_;
    int thickness_ = 1;
};

} // namespace chromohm
