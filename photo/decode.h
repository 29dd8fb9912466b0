// Photos from files, bytes or images to the reader: decoding by Qt's image readers,
// bounded in the pixels and the memory a decoding may take.
#pragma once

#include "reader.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace photo {

// Decoding refuses images whose pixels would take more than this (Qt's own check,
// before any pixel is decoded), and reads photos at no more than kDecodedSize pixels
// on their longer side (JPEGs are decoded at that size; others are scaled down).
inline constexpr int kAllocationLimitMB = 256;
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
