// The photo reader on any bytes: as an image file (decoded by Qt as the program does),
// or, when the first byte is odd, as raw pixels straight to the reader's core (the
// next two bytes a width and a height of up to 256, then the pixels, padded with
// zeros). Properties: no crash, nothing left unbounded, and a reading that holds
// together: a problem and candidates never both, candidates with bands and exact
// decimal values, chances between 0 and 1, points inside or near the image.
#include "photo/decode.h"

#include <QCoreApplication>
#include <QImage>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property failed: %s\n", what);
        std::abort();
    }
}

void check_reading(const photo::Reading& r, int width, int height) {
    check(r.problem == photo::Problem::None || r.candidates.empty(), "a problem and candidates");
    check(!r.sure || !r.candidates.empty(), "sure of nothing");
    float total = 0;
    for (const photo::Candidate& c : r.candidates) {
        check(c.bands.size() >= 3 && c.bands.size() <= 6, "a candidate of 3 to 6 bands");
        check(!c.value_ohms.empty() &&
                  c.value_ohms.find_first_not_of("0123456789.") == std::string::npos,
              "a value in plain decimal");
        check(c.chance >= 0 && c.chance <= 1.0001f, "a chance between 0 and 1");
        total += c.chance;
    }
    check(total <= 1.001f, "chances adding up to more than 1");
    const float margin = 2.0f * static_cast<float>(width + height);
    auto near = [&](const photo::Point& p) {
        return std::isfinite(p.x) && std::isfinite(p.y) && p.x > -margin && p.y > -margin &&
               p.x < width + margin && p.y < height + margin;
    };
    for (const photo::Point& p : r.outline)
        check(near(p), "an outline point far outside the image");
    for (const photo::Band& b : r.bands) {
        check(near(b.from) && near(b.to), "a band far outside the image");
        check(!b.alternatives.empty() && b.alternatives.front().colour == b.colour,
              "a band's colour first");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The image format plugins (JPEG) are found through the application.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size >= 3 && (data[0] & 1)) {
        const int width = data[1] + 1, height = data[2] + 1;
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 3, 0);
        for (std::size_t i = 3; i < size && i - 3 < pixels.size(); ++i)
            pixels[i - 3] = data[i];
        const photo::Reading r =
            photo::read({pixels.data(), width, height, static_cast<std::size_t>(width) * 3});
        check_reading(r, width, height);
        return 0;
    }
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const photo::Decoded decoded = photo::decode_bytes(bytes);
    if (decoded.problem != photo::Problem::None)
        return 0;
    check(!decoded.image.isNull() && decoded.image.width() <= photo::kDecodedSize &&
              decoded.image.height() <= photo::kDecodedSize,
          "a decoded image within the size read");
    check_reading(photo::read_image(decoded.image), decoded.image.width(), decoded.image.height());
    return 0;
}
