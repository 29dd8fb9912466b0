/*
 * Each widget holds one shape and a Paint that is turned into a colour only while painting, so a
 * palette change needs nothing but a repaint. The constructors fix the form and geometry; set_fill
 * and show then store new state, schedule a repaint and emit fill_changed. paintEvent draws from
 * that stored state alone.
 */
#include "main_window/shape.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

namespace chromohm {

Shape::Shape(Form form, QRect rect, Paint fill, QWidget* parent)
    : QWidget(parent), form_(form), fill_(fill) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(rect);
}

Shape::Shape(QLine from_to, int thickness, Paint colour, QWidget* parent)
    : QWidget(parent), form_(Form::Line), fill_(colour), line_(from_to), thickness_(thickness) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Room for the pen on every side of the two end points.
    const int margin = thickness / 2 + 1;
    const QRect box = QRect(line_.p1(), line_.p2()).normalized();
    // Thickness 3 gives a margin of 2, so a horizontal line at y 24 gets a widget covering rows 22
    // to 26.
    setGeometry(box.adjusted(-margin, -margin, margin, margin));
}

void Shape::set_fill(Paint fill) {
    if (fill == fill_)
        return;
    fill_ = fill;
    update();
    emit fill_changed();
}

void Shape::set_band_role(BandRole role, std::string_view title, std::optional<int> shown) {
    // Nothing is repainted or emitted here, as paintEvent reads none of these three.
    role_ = role;
    title_ = title;
    shown_ = shown;
}

void Shape::show(std::optional<int> shown, Paint fill) {
    // A new number with an unchanged fill still goes through and emits fill_changed.
    if (shown == shown_ && fill == fill_)
        return;
    shown_ = shown;
    fill_ = fill;
    update();
    emit fill_changed();
}

void Shape::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor outline = palette().color(QPalette::WindowText);
    switch (form_) {
    case Form::Rect:
        p.fillRect(rect(), fill_colour());
        p.setPen(QPen(outline, 0));
        // The pen draws one pixel past the rectangle's size, so without the -1 the right and
        // bottom edges would be clipped.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        break;
    case Form::RoundRect: {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(outline, 1));
        p.setBrush(fill_colour());
        const int radius = std::min(width(), height()) / 6;
        // The half-pixel inset centres the 1-pixel pen inside the widget's outermost pixels.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        break;
    }
    case Form::Line: {
        // A line covers thickness pixels across, centred on its points: a
        // 3-pixel line at y 24 covers rows 23 to 25.
        const QLine l = line_.translated(-pos());
        // An even thickness puts its extra pixel after the line: 4 gives 1 before and 2 after, so
        // y 24 covers rows 23 to 26.
        const int before = (thickness_ - 1) / 2;
        if (l.dy() == 0 || l.dx() == 0) {
            const QRect span = QRect(l.p1(), l.p2()).normalized();
            p.fillRect(span.adjusted(l.dy() == 0 ? 0 : -before, l.dx() == 0 ? 0 : -before,
                                     l.dy() == 0 ? 0 : thickness_ - 1 - before,
                                     l.dx() == 0 ? 0 : thickness_ - 1 - before),
                       fill_colour());
        } else {
            QPen pen(fill_colour(), thickness_ <= 1 ? 0 : thickness_);
            // Flat caps end the stroke at its end points instead of half a thickness beyond.
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            p.drawLine(l);
        }
        break;
    }
    }
}

} // namespace chromohm
