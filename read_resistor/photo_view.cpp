/*
 * Shows a photo scaled to fit the widget and paints a reading over it, in an outline and band
 * lines kept in the photo's pixels. Painting maps these to widget coordinates each time, so they
 * follow a resize. A left-button drag runs the other way: it is held in widget coordinates and
 * converted to photo pixels only when it is emitted on release. Set the photo before its reading,
 * since a new photo discards the reading.
 */
#include "read_resistor/photo_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace chromohm {

namespace {

// A band is marked unsure below this chance of its colour.
constexpr float kSureBand = 0.6f;

} // namespace

PhotoView::PhotoView(QWidget* parent) : QWidget(parent) {
    setObjectName("photo");
    //: The spoken name of the photo in the Read a Resistor window.
    setAccessibleName(tr("Photo"));
    //: The spoken description of the photo: what the user can do on it.
    setAccessibleDescription(tr("Drag a line along the resistor's body to read along it."));
    setToolTip(accessibleDescription());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(160, 120);
    setCursor(Qt::CrossCursor);
}

QSize PhotoView::sizeHint() const {
    return {480, 360};
}

// The old reading and any drag under way belong to the previous photo's coordinates, so both go
// with it.
void PhotoView::set_photo(const QImage& image) {
    image_ = image;
    reading_ = {};
    drag_from_.reset();
    drag_to_.reset();
    update();
}

void PhotoView::set_reading(const photo::Reading& reading) {
    reading_ = reading;
    update();
}

// The largest centred rectangle with the photo's proportions: 1600x900 in a 480x360 widget is
// shown as 480x270, with 45 above and below.
QRectF PhotoView::shown_rect() const {
    if (image_.isNull())
        return {};
    QSizeF size = image_.size();
    size.scale(QSizeF(width(), height()), Qt::KeepAspectRatio);
    return {QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size};
}

QPointF PhotoView::to_widget(const photo::Point& p) const {
    const QRectF r = shown_rect();
    if (image_.isNull())
        return {};
    return {r.left() + p.x * r.width() / image_.width(),
            r.top() + p.y * r.height() / image_.height()};
}

// Inverse of to_widget, not clamped: a point in the margin gives coordinates outside the photo.
// The empty check keeps the divisions from a zero width or height.
photo::Point PhotoView::to_photo(const QPointF& p) const {
    const QRectF r = shown_rect();
    if (image_.isNull() || r.isEmpty())
        return {};
    return {static_cast<float>((p.x() - r.left()) * image_.width() / r.width()),
            static_cast<float>((p.y() - r.top()) * image_.height() / r.height())};
}

void PhotoView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (image_.isNull())
        return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(shown_rect(), image_);
    // The outline in the selection colour, over a dark edge so that it shows on any photo.
    if (reading_.outline.size() >= 3) {
        QPainterPath outline;
        outline.moveTo(to_widget(reading_.outline.front()));
        for (const photo::Point& q : reading_.outline)
            outline.lineTo(to_widget(q));
        outline.closeSubpath();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 160), 4));
        p.drawPath(outline);
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.drawPath(outline);
    }
    for (const photo::Band& band : reading_.bands) {
        const QLineF line(to_widget(band.from), to_widget(band.to));
        const bool sure = band.confidence >= kSureBand;
        // The wider dark stroke goes first and leaves a one-pixel edge on each side of the
        // coloured one.
        p.setPen(QPen(QColor(0, 0, 0, 160), 4));
        p.drawLine(line);
        p.setPen(QPen(sure ? QColor(255, 255, 255) : QColor(255, 64, 64), 2,
                      sure ? Qt::SolidLine : Qt::DashLine));
        p.drawLine(line);
    }
    if (drag_from_ && drag_to_) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
        p.drawLine(*drag_from_, *drag_to_);
    }
}

void PhotoView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || image_.isNull())
        return QWidget::mousePressEvent(event);
    // A set drag_from_ marks a drag under way for the move and release handlers; without a photo
    // none starts.
    drag_from_ = drag_to_ = event->position();
    update();
}

void PhotoView::mouseMoveEvent(QMouseEvent* event) {
    if (!drag_from_)
        return QWidget::mouseMoveEvent(event);
    drag_to_ = event->position();
    update();
}

void PhotoView::mouseReleaseEvent(QMouseEvent* event) {
    if (!drag_from_ || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    const QPointF from = *drag_from_, to = event->position();
    // The drag ends before the signal, so slots run with no drag pending.
    drag_from_.reset();
    drag_to_.reset();
    update();
    // Measured in widget pixels, whatever the photo's scale; a plain click has length 0 and emits
    // nothing.
    if (QLineF(from, to).length() >= 8)
        emit line_drawn(to_photo(from), to_photo(to));
}

} // namespace chromohm
