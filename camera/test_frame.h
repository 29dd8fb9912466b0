// For the tests: an image as a camera's frame, as the camera window's sink receives it
// (the machines the tests run on have no camera).
#pragma once

#include <QImage>
#include <QVideoFrame>

namespace camera {

QVideoFrame frame_of(const QImage& image);

} // namespace camera
