// Photos from files, bytes or images to the reader: decoding by Qt's image readers,
// bounded in the pixels and the memory a decoding may take.
#pragma once

#include "reader.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace photo {

// Decoding refuses, before decoding a pixel, images of more than kMostPixels pixels
// and those that would take more than kAllocationLimitMB decoded (JPEGs aside, which
// are decoded straight to kDecodedSize pixels on their longer side; other images are
// scaled down to that after decoding). Qt's image readers are held to the same limit.
inline constexpr int kAllocationLimitMB = 128;
inline constexpr int kDecodedSize = 2048;

struct Decoded {
    QImage image; // Format_RGB888; null where there is a problem
    Problem problem = Problem::None;
};

Decoded decode_file(const QString& path);
Decoded decode_bytes(const QByteArray& bytes);

// The reading of a decoded image (any format), with points in its pixels.
Reading read_image(const QImage& image, const Options& options = {});
Reading read_file(const QString& path, const Options& options = {});
Reading read_bytes(const QByteArray& bytes, const Options& options = {});

} // namespace photo
