// Drawing on whole device pixels at any scale: the grid the drawn shapes and
// resistors paint their rectangles and lines on.
#pragma once

#include "bands/contrast.h"

#include <QColor>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace chromohm {

// The drawing's pieces are outlined in black whatever the scheme: an outline
// lies on the drawing's own fixed colours (the pale body and end caps, the
// swatches, the mode box), where the scheme's text colour may not show.
inline const QColor kOutline(0, 0, 0);

// The contrast a piece's edge needs against what lies around it: 3 : 1.
inline constexpr double kEdgeContrast = 3.0;

// The outline of a piece that lies on the window's background (a lead, a legend
// swatch): black, unless the piece's fill is too near the background to show on
// it (black on a dark scheme), when it is outlined in the scheme's text colour,
// which shows on that background as the pale body does.
inline QColor outline_on_window(const QColor& fill, const QPalette& palette) {
    const auto rgb = [](const QColor& c) {
        return bands::Rgb{std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
    };
    const QColor window = palette.color(QPalette::Window);
    if (bands::contrast_ratio(rgb(fill), rgb(window)) >= kEdgeContrast)
        return kOutline;
    return palette.color(QPalette::WindowText);
}

// Maps a widget's own coordinates to whole device pixels. At a fractional
// scale a widget's corner may fall between two device pixels; rounding every
// edge from its device position (not from the widget's) gives shapes that share
// an edge the same device edge, so bands sit exactly on the body's outline,
// whichever widget paints them.
class DeviceGrid {
public:
    // Sets the painter to device pixels, with (0, 0) at the widget's corner. The
    // pixels are those the painter paints on: a widget drawn into an image of
    // another ratio than its screen's (an image with its own device pixel ratio)
    // is drawn on the image's pixels, its far outline on the last of them inside
    // the widget.
    explicit DeviceGrid(QPainter& p)
        : ratio_(scale_of(p)), origin_(p.deviceTransform().map(QPointF(0, 0))) {
        p.setWorldTransform(QTransform::fromScale(1 / ratio_, 1 / ratio_));
    }
    // A device pixel edge near widget coordinate v, in the painter's coordinates.
    qreal x(qreal v) const { return std::round(origin_.x() + v * ratio_) - origin_.x(); }
    qreal y(qreal v) const { return std::round(origin_.y() + v * ratio_) - origin_.y(); }
    QRectF rect(const QRect& r) const {
        const qreal left = x(r.left()), top = y(r.top());
        return {left, top, x(r.left() + r.width()) - left, y(r.top() + r.height()) - top};
    }
    // Device pixels across for a width of n widget pixels: never less than one,
    // and the same for every shape, so all one-pixel lines look alike.
    int across(int n) const { return std::max(1, int(std::floor(n * ratio_ + 1e-6))); }

    // A rectangle at r (widget coordinates) filled with fill inside a one-pixel
    // outline.
    void fill_outlined(QPainter& p, const QRect& r, const QColor& fill,
                       const QColor& outline = kOutline) const {
        const QRectF device = rect(r);
        const int pixel = across(1);
        p.fillRect(device, outline);
        p.fillRect(device.adjusted(pixel, pixel, -pixel, -pixel), fill);
    }

private:
    // Device pixels per widget pixel: the painter's scale (a widget's painter is
    // never turned or mirrored).
    static qreal scale_of(const QPainter& p) {
        const qreal scale = p.deviceTransform().m11();
        return scale > 0 ? scale : p.device()->devicePixelRatioF();
    }

    qreal ratio_;
    QPointF origin_;
};

} // namespace chromohm
