#include "ui/shape.h"

#include "ui/device_grid.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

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
    setGeometry(box.adjusted(-margin, -margin, margin, margin));
}

void Shape::set_band_role(BandRole role, std::optional<int> shown) {
    role_ = role;
    shown_ = shown;
}

void Shape::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const DeviceGrid grid(p);
    const int pixel = grid.across(1);
    switch (form_) {
    case Form::Rect:
        // A legend swatch lies on the window's background.
        grid.fill_outlined(p, rect(), fill_colour(),
                           role_ != BandRole::None ? outline_on_window(fill_colour(), palette())
                                                   : kOutline);
        break;
    case Form::RoundRect: {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kOutline, pixel));
        p.setBrush(fill_colour());
        const QRectF r = grid.rect(rect());
        const qreal radius = std::min(r.width(), r.height()) / 6;
        const qreal half = pixel / 2.0;
        p.drawRoundedRect(r.adjusted(half, half, -half, -half), radius, radius);
        break;
    }
    case Form::Line: {
        // A line covers thickness pixels across, centred on its points: a
        // 3-pixel line at y 24 covers rows 23 to 25. Along its length it runs
        // from its first point's pixel to its last point's, both included, so
        // two lines meeting at a corner join without a gap or a spur.
        const QLine l = line_.translated(-pos());
        const int before = (thickness_ - 1) / 2;
        if (l.dy() == 0 || l.dx() == 0) {
            const QRect span = QRect(l.p1(), l.p2()).normalized();
            const bool horizontal = l.dy() == 0;
            const qreal along_from = horizontal ? grid.x(span.left()) : grid.y(span.top());
            const qreal along_to =
                (horizontal ? grid.x(span.right()) : grid.y(span.bottom())) + pixel;
            const qreal across_from =
                horizontal ? grid.y(span.top() - before) : grid.x(span.left() - before);
            const int across = grid.across(thickness_);
            p.fillRect(horizontal ? QRectF(along_from, across_from, along_to - along_from, across)
                                  : QRectF(across_from, along_from, across, along_to - along_from),
                       fill_colour());
        } else {
            QPen pen(fill_colour(), thickness_ <= 1 ? 0 : grid.across(thickness_));
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            p.drawLine(QPointF(grid.x(l.x1()), grid.y(l.y1())),
                       QPointF(grid.x(l.x2()), grid.y(l.y2())));
        }
        break;
    }
    }
}

} // namespace chromohm
