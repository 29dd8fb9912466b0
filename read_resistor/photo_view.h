// A photo of a resistor with what the photo reader found on it: the body's outline and
// each band's line across it (dashed where the reader is unsure of its colour). The
// user drags a line along the body to have it read along that line.
#pragma once

#include "photo/reading.h"

#include <QImage>
#include <QWidget>
#include <optional>

namespace chromohm {

class PhotoView : public QWidget {
    Q_OBJECT
public:
    explicit PhotoView(QWidget* parent = nullptr);

    void set_photo(const QImage& image);
    void set_reading(const photo::Reading& reading);
    const QImage& photo() const { return image_; }
    const photo::Reading& reading() const { return reading_; }

    // Where a point of the photo is shown, and the other way round.
    QPointF to_widget(const photo::Point& p) const;
    photo::Point to_photo(const QPointF& p) const;

    QSize sizeHint() const override;

signals:
    // The user drew a line along the body, in the photo's pixels.
    void line_drawn(photo::Point from, photo::Point to);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRectF shown_rect() const;

    QImage image_;
    photo::Reading reading_;
    std::optional<QPointF> drag_from_, drag_to_;
};

} // namespace chromohm
