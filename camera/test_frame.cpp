/*
 * Copies an image into a newly made video frame in memory, converting it first so that both sides
 * hold four bytes a pixel.
 */
#include "test_frame.h"

#include <QVideoFrameFormat>
#include <cstring>

namespace camera {

QVideoFrame frame_of(const QImage& image) {
    const QImage rgbx = image.convertToFormat(QImage::Format_RGBX8888);
    QVideoFrame frame(QVideoFrameFormat(rgbx.size(), QVideoFrameFormat::Format_RGBX8888));
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    // Line by line, because the frame's stride may exceed the image's.
    for (int y = 0; y < rgbx.height(); ++y)
        std::memcpy(frame.bits(0) + y * frame.bytesPerLine(0), rgbx.constScanLine(y),
                    std::size_t(rgbx.width()) * 4);
    frame.unmap();
    return frame;
}

} // namespace camera
