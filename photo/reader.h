// The photo reader's core: finds a resistor's body in an image's pixels, the bands on
// it and their colours, and ranks the codes they may be. OpenCV's core and imgproc do
// the image work; nothing here decodes files (decode.h does, with Qt).
#pragma once

#include "reading.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace photo {

// Pixels in memory: 8-bit red, green, blue, one byte each, rows `stride` bytes apart.
struct Pixels {
    const std::uint8_t* data = nullptr;
    int width = 0, height = 0;
    std::size_t stride = 0;
};

// A line the user drew along the body, in the image's pixels: the body is looked for
// along it, and nowhere else.
struct Line {
    Point from, to;
};

struct Options {
    std::optional<Line> line;
    // Set (from any thread) to stop the reading early with Problem::Cancelled.
    const std::atomic<bool>* cancel = nullptr;
};

// The most pixels an image may have to be read; larger ones are Problem::TooLarge.
inline constexpr std::int64_t kMostPixels = 64'000'000;

Reading read(const Pixels& pixels, const Options& options = {});

} // namespace photo
