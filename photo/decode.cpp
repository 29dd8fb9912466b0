/*
 * Takes a photo from a file, bytes or an image to the pixel reader, and brings the points of the
 * reading back to the size of the image it was given. The file and byte paths share decode, which
 * refuses what it can before decoding, and then go through read_image like any other image. For
 * these two paths the points are therefore in the pixels of the decoded image, which may be
 * smaller than the one stored. Failures travel as a Problem in the result.
 */
#include "decode.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <algorithm>

namespace photo {

namespace {

Decoded decode(QIODevice& device) {
    Decoded decoded;
    if (device.size() == 0) {
        decoded.problem = Problem::Empty;
        return decoded;
    }
    // This limit is static in Qt: it holds for all image readers of the process, not for this one
    // alone.
    QImageReader::setAllocationLimit(kAllocationLimitMB);
    QImageReader reader(&device);
    // Rotation is applied when reading, while size() tells the stored size. Width and height may
    // thus be swapped in the result; the checks below use their product and their maximum, which a
    // swap leaves alone.
    reader.setAutoTransform(true);
    if (!reader.canRead()) {
        decoded.problem = Problem::NotAnImage;
        return decoded;
    }
    const QSize size = reader.size();
    // Some formats do not tell their size before decoding. For them the allocation limit and the
    // scaling after read() still apply.
    if (size.isValid()) {
        // The cast comes before the multiplication, so that the product is not computed in int,
        // where it could overflow.
        if (static_cast<qint64>(size.width()) * size.height() > kMostPixels) {
            decoded.problem = Problem::TooLarge;
            return decoded;
        }
        // JPEG decodes straight to a smaller size; every other format decodes whole
        // first, and must fit the limit whole.
        const bool scales = reader.format() == "jpeg";
        // Counted at 4 bytes a pixel: 8192 x 4096 takes exactly 128 MB and passes this check, one
        // more row does not.
        const qint64 bytes = static_cast<qint64>(size.width()) * size.height() * 4;
        if (!scales && bytes > static_cast<qint64>(kAllocationLimitMB) * 1024 * 1024) {
            decoded.problem = Problem::TooLarge;
            return decoded;
        }
        // Shrinks only: 4000 x 3000 decodes to 2048 x 1536, while a JPEG within the limit keeps
        // its size.
        if (std::max(size.width(), size.height()) > kDecodedSize && scales)
            reader.setScaledSize(size.scaled(kDecodedSize, kDecodedSize, Qt::KeepAspectRatio));
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        // canRead() looks at little more than the start of the data, so a cut-off image gets this
        // far and counts as damaged.
        decoded.problem = reader.error() == QImageReader::UnsupportedFormatError
                              ? Problem::NotAnImage
                              : Problem::Damaged;
        return decoded;
    }
    // Reached by formats that decode whole, and by images whose size was not known beforehand.
    if (std::max(image.width(), image.height()) > kDecodedSize)
        image =
            image.scaled(kDecodedSize, kDecodedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    decoded.image = image.convertToFormat(QImage::Format_RGB888);
    return decoded;
}

// A reading of a scaled image, with its points brought back to the given size.
Reading read_scaled(const QImage& rgb, QSize original, Options options) {
    // One factor per axis, because the scaled sides are rounded to whole pixels: 4000 x 3001
    // becomes 2048 x 1536, with factors 1.9531 and 1.9538.
    const double sx = static_cast<double>(original.width()) / rgb.width();
    const double sy = static_cast<double>(original.height()) / rgb.height();
    // The line comes in the original's pixels and has to be in those of rgb for read: with a
    // factor of 2, x = 1000 becomes 500. options is a copy, so the caller's line stays as it was.
    if (options.line) {
        options.line->from = {static_cast<float>(options.line->from.x / sx),
                              static_cast<float>(options.line->from.y / sy)};
        options.line->to = {static_cast<float>(options.line->to.x / sx),
                            static_cast<float>(options.line->to.y / sy)};
    }
    // The row length is passed separately because QImage pads rows to 4 bytes: 5 pixels of RGB888
    // take 16 bytes, not 15.
    const Pixels pixels{rgb.constBits(), rgb.width(), rgb.height(),
                        static_cast<std::size_t>(rgb.bytesPerLine())};
    Reading reading = read(pixels, options);
    if (sx == 1 && sy == 1)
        return reading;
    // Each point that a Reading carries has to pass through here; one added to it later would
    // otherwise stay in the scaled image's pixels.
    auto back = [&](Point& p) {
        p.x = static_cast<float>(p.x * sx);
        p.y = static_cast<float>(p.y * sy);
    };
    for (Point& p : reading.outline)
        back(p);
    back(reading.first_end);
    back(reading.second_end);
    for (Band& band : reading.bands) {
        back(band.from);
        back(band.to);
    }
    return reading;
}

Reading problem_reading(Problem problem) {
    Reading reading;
    reading.problem = problem;
    return reading;
}

} // namespace

Decoded decode_file(const QString& path) {
    QFile file(path);
    // A file that cannot be opened, a missing one included, gives the same problem as one that is
    // no image.
    if (!file.open(QIODevice::ReadOnly))
        return {QImage(), Problem::NotAnImage};
    return decode(file);
}

Decoded decode_bytes(const QByteArray& bytes) {
    QByteArray copy = bytes; // QBuffer needs a non-const array; this one is shared, not copied
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return decode(buffer);
}

Reading read_image(const QImage& image, const Options& options) {
    if (image.isNull() || image.width() == 0 || image.height() == 0)
        return problem_reading(Problem::Empty);
    if (static_cast<qint64>(image.width()) * image.height() > kMostPixels)
        return problem_reading(Problem::TooLarge);
    QImage rgb = image;
    // An image from decode is already within this size, so it passes unscaled and its factors are
    // 1.
    if (std::max(rgb.width(), rgb.height()) > kDecodedSize)
        rgb = rgb.scaled(kDecodedSize, kDecodedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    rgb = rgb.convertToFormat(QImage::Format_RGB888);
    return read_scaled(rgb, image.size(), options);
}

Reading read_file(const QString& path, const Options& options) {
    const Decoded decoded = decode_file(path);
    if (decoded.problem != Problem::None)
        return problem_reading(decoded.problem);
    return read_image(decoded.image, options);
}

Reading read_bytes(const QByteArray& bytes, const Options& options) {
    const Decoded decoded = decode_bytes(bytes);
    if (decoded.problem != Problem::None)
        return problem_reading(decoded.problem);
    return read_image(decoded.image, options);
}

} // namespace photo
