// Drawn shapes: a filled rectangle, a filled rounded rectangle or a straight line,
// each a small widget that paints itself and lets mouse clicks through to what
// lies beneath. Rectangles have a one-pixel outline in black, drawn on whole
// device pixels at any scale.
//
// A rectangle that is a legend swatch also knows what it shows: its role and the
// palette index it is painted with; its spoken name and tooltip are made from
// that, never from the colour painted. The bands of a resistor are drawn by
// ResistorDrawing.
#pragma once

#include "ui/controls.h"

#include <QLine>
#include <QWidget>
#include <optional>
#include <string_view>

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

    // What a swatch stands for.
    BandRole band_role() const { return role_; }
    std::optional<int> shown() const { return shown_; }
    void set_band_role(BandRole role, std::optional<int> shown);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Form form_;
    Paint fill_;
    BandRole role_ = BandRole::None;
    std::optional<int> shown_;
    QLine line_;
    int thickness_ = 1;
};

} // namespace chromohm
