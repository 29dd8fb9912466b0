/*
 * Draws a synthetic photo into one 8-bit buffer whose channels are red, green and blue in that
 * order, with no conversion to OpenCV's customary blue-first layout. The board and its lamp
 * reflections go down first and the part is painted over them; tint, blur and noise then act on
 * the whole picture. The result leaves as tightly packed rows, which the image wrapper relies on
 * for its stride.
 */
#include "render.h"

#include "bands/palette.h"

#include <algorithm>
#include <cmath>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace photo {

namespace {

struct Colour {
    float r, g, b;
};

Colour of(const bands::Rgb& c) {
    return {float(c.r), float(c.g), float(c.b)};
}

// The body's half width at a point along it (0..1): end caps bulge, the middle is narrower.
float half_width(float s, float width) {
    // Outside 0..1 the answer is negative, which the caller skips as not body. At the very end x
    // is 1 and the width 0; halfway into the cap x is 0.5, giving 0.97 of the full half width.
    const float cap = 0.22f;
    const float d = std::min(s, 1 - s);
    if (d < 0)
        return -1;
    if (d < cap) {
        const float x = (cap - d) / cap; // 1 at the very end
        return width / 2 * std::sqrt(std::max(0.0f, 1 - x * x * x * x));
    }
    // Past the cap the width falls linearly to 0.88 over the next 0.05, so the outline has no step
    // where either part begins.
    return width / 2 * (d < cap + 0.05f ? 1 - 0.12f * (d - cap) / 0.05f : 0.88f);
}

void draw_resistor(cv::Mat& image, const Scene& scene, float cx, float cy) {
    const float a = scene.angle * float(CV_PI) / 180;
    const float ux = std::cos(a), uy = std::sin(a);
    const float length = scene.length, width = length * 0.3f;
    // Leads: from each end to beyond the picture, grey, bent a little.
    for (const float side : {-1.0f, 1.0f}) {
        const cv::Point2f end(cx + side * ux * length / 2, cy + side * uy * length / 2);
        // The sideways 60 pixels are not multiplied by side, so both leads bend towards the same
        // side of the axis.
        const cv::Point2f far(end.x + side * ux * 700 + uy * 60, end.y + side * uy * 700 - ux * 60);
        cv::line(image, end, far, cv::Scalar(150, 150, 155), std::max(2, int(length / 40)),
                 cv::LINE_AA);
    }
    const Colour body = {204, 168, 133}; // a carbon-film part's beige
    const int n = static_cast<int>(scene.bands.size());
    // Bands evenly spaced over the body's middle, the last one apart (the tolerance).
    std::vector<float> starts;
    const float band = 0.07f;
    for (int i = 0; i < n; ++i) {
        // Starts for four bands are 0.17, 0.31, 0.45 and 0.76, for five 0.15, 0.27, 0.39, 0.51 and
        // 0.76. Three bands keep the even spacing, having no tolerance band to set apart.
        float s = 0.17f + i * 0.14f;
        if (n >= 4 && i == n - 1)
            s = 0.83f - band;
        if (n >= 5)
            s = i < n - 1 ? 0.15f + i * 0.12f : 0.83f - band;
        starts.push_back(s);
    }
    // The body's corners lie within about 0.52 of its length from the centre, so a square reaching
    // 0.7 each way holds it at any angle.
    const int r = int(length * 0.7f);
    for (int y = std::max(0, int(cy) - r); y < std::min(image.rows, int(cy) + r); ++y) {
        auto* row = image.ptr<cv::Vec3b>(y);
        for (int x = std::max(0, int(cx) - r); x < std::min(image.cols, int(cx) + r); ++x) {
            const float dx = x - cx, dy = y - cy;
            const float s = (dx * ux + dy * uy) / length + 0.5f; // along, 0..1
            const float t = -dx * uy + dy * ux;                  // across, pixels
            const float h = half_width(s, width);
            if (h <= 0 || std::abs(t) > h)
                continue;
            Colour c = body;
            for (int i = 0; i < n; ++i)
                if (s >= starts[i] && s < starts[i] + band)
                    c = of(bands::palette_colour(scene.bands[i]));
            // A cylinder lit from above: brighter along a line above the axis.
            const float across = t / (width / 2);
            // Full brightness on the axis falls to 0.55 at the widest edge; the gloss adds up to
            // 64 to each channel.
            float shade = 0.55f + 0.45f * std::sqrt(std::max(0.0f, 1 - across * across));
            const float gloss = std::exp(-std::pow((across + 0.35f) / 0.12f, 2.0f)) * 0.25f;
            row[x] = cv::Vec3b(cv::saturate_cast<std::uint8_t>(c.r * shade + 255 * gloss),
                               cv::saturate_cast<std::uint8_t>(c.g * shade + 255 * gloss),
                               cv::saturate_cast<std::uint8_t>(c.b * shade + 255 * gloss));
        }
    }
}

} // namespace

std::vector<std::uint8_t> render(const Scene& scene) {
    cv::Mat image(scene.height, scene.width, CV_8UC3);
    // A white board, lit brighter in the middle.
    for (int y = 0; y < image.rows; ++y)
        for (int x = 0; x < image.cols; ++x) {
            const float dx = (x - image.cols / 2.0f) / image.cols,
                        dy = (y - image.rows / 2.0f) / image.rows;
            // The corners get 0.75 of the middle's light, as dx and dy are both about 0.5 there.
            const float lit = 1 - 0.5f * (dx * dx + dy * dy);
            image.at<cv::Vec3b>(y, x) = cv::Vec3b(cv::saturate_cast<std::uint8_t>(225 * lit),
                                                  cv::saturate_cast<std::uint8_t>(230 * lit),
                                                  cv::saturate_cast<std::uint8_t>(238 * lit));
        }
    if (scene.lamps) {
        const int radius = std::max(4, image.cols / 25);
        for (const float at : {0.2f, 0.78f})
            cv::circle(image, cv::Point(int(image.cols * at), image.rows / 2), radius,
                       cv::Scalar(255, 255, 255), cv::FILLED, cv::LINE_AA);
    }
    if (scene.resistor) {
        draw_resistor(image, scene, scene.centre_x, scene.centre_y);
        if (scene.second_resistor) {
            const float a = scene.angle * float(CV_PI) / 180;
            // The offset is perpendicular to the axis: at angle 0 and length 150 the second body
            // lies 120 pixels lower.
            draw_resistor(image, scene, scene.centre_x - std::sin(a) * scene.length * 0.8f,
                          scene.centre_y + std::cos(a) * scene.length * 0.8f);
        }
    }
    // Floating point keeps values above 255 or below 0 until the final conversion clamps them, so
    // a tint above 1 is not cut off before the blur.
    cv::Mat f;
    image.convertTo(f, CV_32FC3);
    f = f.mul(cv::Scalar(scene.light[0], scene.light[1], scene.light[2]));
    if (scene.blur > 0)
        cv::GaussianBlur(f, f, {0, 0}, scene.blur);
    if (scene.noise > 0) {
        // Seeding from the scene makes the same scene give the same grain. Noise comes after the
        // blur, which would otherwise smooth it away.
        cv::RNG rng(scene.seed);
        cv::Mat noise(f.size(), f.type());
        rng.fill(noise, cv::RNG::NORMAL, 0, scene.noise);
        f += noise;
    }
    f.convertTo(image, CV_8UC3);
    std::vector<std::uint8_t> pixels(image.total() * 3);
    for (int y = 0; y < image.rows; ++y)
        std::copy_n(image.ptr<std::uint8_t>(y), image.cols * 3,
                    pixels.data() + std::size_t(y) * image.cols * 3);
    return pixels;
}

QImage render_image(const Scene& scene) {
    const auto pixels = render(scene);
    // This QImage only borrows the vector's memory, which is freed on return, so the deep copy is
    // essential. The stride is given because Qt otherwise assumes rows padded to four bytes.
    return QImage(pixels.data(), scene.width, scene.height, scene.width * 3, QImage::Format_RGB888)
        .copy();
}

} // namespace photo
