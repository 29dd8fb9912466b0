// The photo reader's core. The steps, on a copy of the photo scaled to about 640
// pixels across:
//  1. the background: a median of the photo far coarser than a resistor, so that a
//     board lit unevenly is still background;
//  2. the body: where the photo differs from its background, without the lamps'
//     reflections (brighter and colourless), opened so that the thin leads fall away;
//     the thickest elongated blob that touches no edge of the photo is the body;
//  3. the body straightened into a strip, and its colour along the strip;
//  4. the body's own colour (what most of the strip is), and the bands: where the
//     strip differs from it;
//  5. each band's colour, corrected for the light by the body's colour (colours.h),
//     and the codes those colours may make from either end (codes.h).
#include "reader.h"

#include "codes.h"
#include "colours.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <variant>

namespace photo {

namespace {

constexpr int kWorkingSize = 640; // the longer side the photo is read at
// How far (CIELAB delta E) a pixel is from the background to be part of something.
constexpr float kForegroundDistance = 14;
// How far a column of the body is from the body's colour to be part of a band: at
// least kBandDistance, and kBandShare of the strongest band's difference (but no more
// than kBandCap: one vivid band must not hide a pale one).
constexpr double kCloseShare = 0.25;
// The body ends where it is narrower than this share of its widest.
constexpr float kBodyEnd = 0.6f;
constexpr float kBandDistance = 5;
constexpr float kBandShare = 0.16f;
constexpr float kBandCap = 18;
// How much the colour changes within a run for it to be two bands.
constexpr float kSplitDistance = 40;
constexpr float kBandLightness = 0.5f;

struct Cancelled {};

struct Checkpoint {
    const std::atomic<bool>* cancel;
    void operator()() const {
        if (cancel != nullptr && cancel->load(std::memory_order_relaxed))
            throw Cancelled{};
    }
};

float distance(const cv::Vec3f& a, const cv::Vec3f& b) {
    return static_cast<float>(cv::norm(a - b));
}

// The photo's background, as CIELAB at each pixel: a median over windows far wider
// than a resistor's body.
cv::Mat background_of(const cv::Mat& rgb8) {
    const int small_w = std::max(8, rgb8.cols / 8), small_h = std::max(8, rgb8.rows / 8);
    cv::Mat small;
    cv::resize(rgb8, small, {small_w, small_h}, 0, 0, cv::INTER_AREA);
    cv::Mat small_lab;
    cv::cvtColor(small, small_lab, cv::COLOR_RGB2Lab);
    int k = (std::max(small_w, small_h) / 4) | 1;
    k = std::clamp(k, 3, 255);
    cv::Mat median;
    cv::medianBlur(small_lab, median, k);
    cv::Mat median_f;
    median.convertTo(median_f, CV_32FC3);
    // 8-bit CIELAB holds L * 255 / 100, a + 128, b + 128.
    median_f = median_f.mul(cv::Scalar(100.0 / 255.0, 1, 1)) - cv::Scalar(0, 128, 128);
    cv::Mat full;
    cv::resize(median_f, full, rgb8.size(), 0, 0, cv::INTER_LINEAR);
    return full;
}

// Where the photo is not its background: far enough from it in CIELAB, and not a
// reflection of a lamp (as bright as the background or brighter, and colourless).
cv::Mat foreground_of(const cv::Mat& lab, const cv::Mat& background, float threshold) {
    cv::Mat mask(lab.size(), CV_8U);
    for (int y = 0; y < lab.rows; ++y) {
        const auto* p = lab.ptr<cv::Vec3f>(y);
        const auto* q = background.ptr<cv::Vec3f>(y);
        auto* m = mask.ptr<std::uint8_t>(y);
        for (int x = 0; x < lab.cols; ++x) {
            const float d = distance(p[x], q[x]);
            const float chroma = std::hypot(p[x][1], p[x][2]);
            const bool glare = p[x][0] > q[x][0] - 4 && chroma < 14;
            m[x] = (d > threshold && !glare) ? 255 : 0;
        }
    }
    return mask;
}

struct Body {
    cv::Point2f first, second; // ends of the axis
    float width = 0;
    std::vector<cv::Point> contour;
    cv::Mat mask; // the body's pixels, where it was found by its shape
};

// The median of each channel's values (zero where there are none).
cv::Vec3f median_of(std::array<std::vector<float>, 3>& values) {
    cv::Vec3f median;
    for (int c = 0; c < 3; ++c) {
        auto& v = values[c];
        if (v.empty())
            return {};
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        median[c] = v[v.size() / 2];
    }
    return median;
}

bool touches_edge(const cv::Rect& box, cv::Size size) {
    return box.x <= 1 || box.y <= 1 || box.x + box.width >= size.width - 1 ||
           box.y + box.height >= size.height - 1;
}

// A blob that may be a body: its outline, elongated as a resistor is.
struct Blob {
    std::vector<cv::Point> contour;
    cv::RotatedRect rect;
    double area = 0;
};

std::optional<cv::RotatedRect> body_shape(const std::vector<cv::Point>& contour, double area) {
    const cv::RotatedRect rect = cv::minAreaRect(contour);
    const float length = std::max(rect.size.width, rect.size.height);
    const float width = std::min(rect.size.width, rect.size.height);
    if (width < 5 || length < 1.6f * width || length > 7.0f * width)
        return std::nullopt;
    if (area < 0.6 * length * width)
        return std::nullopt;
    return rect;
}

Body body_from_rect(const cv::RotatedRect& rect) {
    const bool wide = rect.size.width >= rect.size.height;
    const float length = wide ? rect.size.width : rect.size.height;
    const float angle = static_cast<float>(rect.angle * CV_PI / 180.0 + (wide ? 0.0 : CV_PI / 2));
    cv::Point2f u(std::cos(angle), std::sin(angle));
    // The first end is the left one (the upper one on an upright body).
    if (u.x < -1e-3f || (std::abs(u.x) <= 1e-3f && u.y < 0))
        u = -u;
    Body body;
    body.first = rect.center - u * (length / 2);
    body.second = rect.center + u * (length / 2);
    body.width = wide ? rect.size.height : rect.size.width;
    return body;
}

// Holes smaller than `largest` pixels filled: reflections on a body, not the board
// inside its frame.
cv::Mat fill_small_holes(const cv::Mat& mask, double largest) {
    std::vector<std::vector<cv::Point>> contours;
    std::vector<cv::Vec4i> hierarchy;
    cv::findContours(mask, contours, hierarchy, cv::RETR_CCOMP, cv::CHAIN_APPROX_SIMPLE);
    cv::Mat out = mask.clone();
    for (std::size_t i = 0; i < contours.size(); ++i)
        if (hierarchy[i][3] >= 0 && cv::contourArea(contours[i]) < largest)
            cv::drawContours(out, contours, static_cast<int>(i), cv::Scalar(255), cv::FILLED);
    return out;
}

// A blob's colour: the median of its pixels.
cv::Vec3f colour_of(const cv::Mat& lab, const std::vector<cv::Point>& contour) {
    const cv::Rect box = cv::boundingRect(contour) & cv::Rect(0, 0, lab.cols, lab.rows);
    cv::Mat mask = cv::Mat::zeros(box.size(), CV_8U);
    std::vector<std::vector<cv::Point>> shifted{contour};
    for (cv::Point& p : shifted[0])
        p -= box.tl();
    cv::drawContours(mask, shifted, 0, cv::Scalar(255), cv::FILLED);
    std::array<std::vector<float>, 3> values;
    for (int y = 0; y < box.height; y += 2)
        for (int x = 0; x < box.width; x += 2)
            if (mask.at<std::uint8_t>(y, x)) {
                const cv::Vec3f& p = lab.at<cv::Vec3f>(box.y + y, box.x + x);
                for (int c = 0; c < 3; ++c)
                    values[c].push_back(p[c]);
            }
    return median_of(values);
}

// Finds the body in the foreground; a problem where there is none, or several.
std::variant<Body, Problem> find_body(const cv::Mat& foreground, const cv::Mat& lab,
                                      const Checkpoint& checkpoint) {
    const cv::Size size = foreground.size();
    cv::Mat solid;
    cv::morphologyEx(foreground, solid, cv::MORPH_CLOSE,
                     cv::getStructuringElement(cv::MORPH_ELLIPSE, {5, 5}));
    solid = fill_small_holes(solid, 0.002 * size.area());
    cv::Mat dist;
    cv::distanceTransform(solid, dist, cv::DIST_L2, 3);
    const int margin = std::max(2, std::min(size.width, size.height) / 50);
    cv::Mat inner = cv::Mat::zeros(size, CV_8U);
    if (size.width > 2 * margin && size.height > 2 * margin)
        inner(cv::Rect(margin, margin, size.width - 2 * margin, size.height - 2 * margin)) = 255;
    double radius = 0;
    cv::minMaxLoc(dist, nullptr, &radius, nullptr, nullptr, inner);
    // Where nothing is background the transform has no edge to measure from and
    // answers its own "far" (8192), and the kernels below would grow with it: a body
    // is never thicker than the photo.
    if (radius < 3 || radius > 0.5 * std::min(size.width, size.height))
        return Problem::NoResistor;
    checkpoint();
    // Bands as colourless as the board cut a body in pieces: they are closed over.
    {
        const int k = 2 * static_cast<int>(std::ceil(kCloseShare * radius)) + 1;
        cv::morphologyEx(solid, solid, cv::MORPH_CLOSE,
                         cv::getStructuringElement(cv::MORPH_ELLIPSE, {k, k}));
    }

    // Thin things (leads, the board's edge, specks) fall away; the bodies stay. The
    // thickest thing need not be a body, so the opening is tried at a few sizes.
    std::vector<Blob> blobs;
    for (const double share : {0.55, 0.4, 0.7}) {
        const int k = 2 * static_cast<int>(std::ceil(share * radius)) + 1;
        cv::Mat opened;
        cv::morphologyEx(solid, opened, cv::MORPH_OPEN,
                         cv::getStructuringElement(cv::MORPH_ELLIPSE, {k, k}));
        std::vector<std::vector<cv::Point>> contours;
        cv::findContours(opened, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
        blobs.clear();
        for (auto& contour : contours) {
            const double area = cv::contourArea(contour);
            if (area < 60 || touches_edge(cv::boundingRect(contour), size))
                continue;
            if (auto rect = body_shape(contour, area))
                blobs.push_back({std::move(contour), *rect, area});
        }
        checkpoint();
        if (!blobs.empty())
            break;
    }
    if (blobs.empty())
        return Problem::NoResistor;
    std::sort(blobs.begin(), blobs.end(),
              [](const Blob& a, const Blob& b) { return a.area > b.area; });
    // Another blob of the body's size and colour is another resistor.
    const auto width_of = [](const Blob& b) {
        return std::min(b.rect.size.width, b.rect.size.height);
    };
    const auto length_of = [](const Blob& b) {
        return std::max(b.rect.size.width, b.rect.size.height);
    };
    const cv::Vec3f colour = colour_of(lab, blobs[0].contour);
    for (std::size_t i = 1; i < blobs.size(); ++i) {
        const float w = width_of(blobs[i]) / width_of(blobs[0]),
                    l = length_of(blobs[i]) / length_of(blobs[0]);
        if (w > 0.75f && w < 1.33f && l > 0.65f && l < 1.5f &&
            distance(colour_of(lab, blobs[i].contour), colour) < 15)
            return Problem::SeveralResistors;
    }

    Body body = body_from_rect(blobs[0].rect);
    cv::approxPolyDP(blobs[0].contour, body.contour, 1.5, true);
    body.mask = cv::Mat::zeros(size, CV_8U);
    cv::drawContours(body.mask, std::vector<std::vector<cv::Point>>{blobs[0].contour}, 0,
                     cv::Scalar(255), cv::FILLED);
    return body;
}

// The body along a user's line: the line is the axis; the width is what the
// foreground shows across the line's middle, or a third of its length.
Body body_along(const Line& line, const cv::Mat& foreground, float scale) {
    cv::Point2f a(line.from.x * scale, line.from.y * scale),
        b(line.to.x * scale, line.to.y * scale);
    if (b.x < a.x || (b.x == a.x && b.y < a.y))
        std::swap(a, b);
    Body body;
    body.first = a;
    body.second = b;
    const float length = static_cast<float>(cv::norm(b - a));
    cv::Mat dist;
    cv::distanceTransform(foreground, dist, cv::DIST_L2, 3);
    std::vector<float> across;
    for (int i = 1; i < 20; ++i) {
        const cv::Point2f p = a + (b - a) * (0.3f + 0.4f * i / 20.0f);
        const cv::Point ip(cvRound(p.x), cvRound(p.y));
        if (ip.x >= 0 && ip.y >= 0 && ip.x < dist.cols && ip.y < dist.rows)
            across.push_back(2 * dist.at<float>(ip));
    }
    float width = 0;
    if (!across.empty()) {
        std::nth_element(across.begin(), across.begin() + across.size() / 2, across.end());
        width = across[across.size() / 2];
    }
    if (width < 0.15f * length || width > 0.6f * length)
        width = length / 3;
    body.width = std::max(width, 3.0f);
    return body;
}

// The body straightened: column i lies at i + 0.5 pixels from the first end, row j
// across the body, the middle row on the axis.
cv::Mat straighten(const cv::Mat& image, const Body& body, int columns, int rows) {
    const cv::Point2f axis = body.second - body.first;
    const float length = static_cast<float>(cv::norm(axis));
    const cv::Point2f u = axis / length, v(-u.y, u.x);
    cv::Mat map_x(rows, columns, CV_32F), map_y(rows, columns, CV_32F);
    const float step = length / static_cast<float>(columns);
    const float across = body.width / static_cast<float>(rows);
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            const cv::Point2f p =
                body.first + u * ((i + 0.5f) * step) + v * ((j + 0.5f - rows / 2.0f) * across);
            map_x.at<float>(j, i) = p.x;
            map_y.at<float>(j, i) = p.y;
        }
    }
    cv::Mat strip;
    cv::remap(image, strip, map_x, map_y, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    return strip;
}

// The median of each channel over rows [top, bottom) of a strip's column range.
cv::Vec3f median_of(const cv::Mat& strip, int first_column, int end_column, int top, int bottom) {
    std::array<std::vector<float>, 3> values;
    for (int j = top; j < bottom; ++j) {
        const auto* row = strip.ptr<cv::Vec3f>(j);
        for (int i = first_column; i < end_column; ++i)
            for (int c = 0; c < 3; ++c)
                values[c].push_back(row[i][c]);
    }
    return median_of(values);
}

struct Run {
    int first = 0, end = 0; // columns [first, end)
    float strength = 0;     // the greatest difference from the body in it
};

// The bands: runs of columns that differ from the body's colour.
std::vector<Run> find_runs(const std::vector<float>& difference,
                           const std::vector<cv::Vec3f>& profile, int first, int end) {
    float strongest = 0;
    for (int i = first; i < end; ++i)
        strongest = std::max(strongest, difference[i]);
    const float high = std::max(kBandDistance, std::min(kBandShare * strongest, kBandCap));
    const float low = high * 0.6f;
    std::vector<Run> runs;
    for (int i = first; i < end;) {
        if (difference[i] < high) {
            ++i;
            continue;
        }
        int a = i, b = i;
        while (a > first && difference[a - 1] >= low)
            --a;
        while (b < end && difference[b] >= low)
            ++b;
        Run run{a, b, 0};
        for (int k = a; k < b; ++k)
            run.strength = std::max(run.strength, difference[k]);
        if (!runs.empty() && run.first <= runs.back().end) {
            runs.back().end = std::max(runs.back().end, run.end);
            runs.back().strength = std::max(runs.back().strength, run.strength);
        } else {
            runs.push_back(run);
        }
        i = b;
    }
    // Specks narrower than a third of the typical band go.
    if (runs.size() > 1) {
        std::vector<int> widths;
        for (const Run& r : runs)
            widths.push_back(r.end - r.first);
        std::nth_element(widths.begin(), widths.begin() + widths.size() / 2, widths.end());
        const int typical = widths[widths.size() / 2];
        std::erase_if(runs, [&](const Run& r) { return 3 * (r.end - r.first) < typical; });
    }
    // Two bands that blur into one run: split where the colour changes most.
    if (runs.size() >= 2) {
        std::vector<int> widths;
        for (const Run& r : runs)
            widths.push_back(r.end - r.first);
        std::sort(widths.begin(), widths.end());
        const int narrow = widths[widths.size() / 3];
        std::vector<Run> split;
        for (const Run& r : runs) {
            int best = -1;
            float change = 0;
            if (r.end - r.first >= 1.7 * narrow)
                for (int k = r.first + 3; k + 3 < r.end; ++k) {
                    const float c = distance(profile[k - 3], profile[k + 3]);
                    if (c > change) {
                        change = c;
                        best = k;
                    }
                }
            // Or, between two bands of one colour, where the difference dips.
            if (!(best >= 0 && change > kSplitDistance) && r.end - r.first >= 1.7 * narrow) {
                best = -1;
                float deepest = 1;
                for (int k = r.first + 2; k + 2 < r.end; ++k) {
                    float left = 0, right = 0;
                    for (int j = r.first; j < k; ++j)
                        left = std::max(left, difference[j]);
                    for (int j = k + 1; j < r.end; ++j)
                        right = std::max(right, difference[j]);
                    const float dip = difference[k] / std::min(left, right);
                    if (dip < deepest) {
                        deepest = dip;
                        best = k;
                    }
                }
                if (deepest < 0.8f)
                    change = kSplitDistance + 1;
            }
            if (best >= 0 && change > kSplitDistance) {
                split.push_back({r.first, best, r.strength});
                split.push_back({best, r.end, r.strength});
            } else {
                split.push_back(r);
            }
        }
        runs = std::move(split);
    }
    return runs;
}

Point to_photo(const cv::Point2f& p, float scale) {
    return {p.x / scale, p.y / scale};
}

} // namespace

Reading read(const Pixels& pixels, const Options& options) {
    Reading reading;
    if (pixels.data == nullptr || pixels.width <= 0 || pixels.height <= 0) {
        reading.problem = Problem::Empty;
        return reading;
    }
    if (static_cast<std::int64_t>(pixels.width) * pixels.height > kMostPixels ||
        pixels.stride < static_cast<std::size_t>(pixels.width) * 3) {
        reading.problem = Problem::TooLarge;
        return reading;
    }
    const Checkpoint checkpoint{options.cancel};
    try {
        checkpoint();
        const cv::Mat source(pixels.height, pixels.width, CV_8UC3,
                             const_cast<std::uint8_t*>(pixels.data), pixels.stride);
        const int longer = std::max(pixels.width, pixels.height);
        const float scale =
            longer > kWorkingSize ? static_cast<float>(kWorkingSize) / longer : 1.0f;
        cv::Mat rgb8;
        if (scale < 1)
            cv::resize(source, rgb8,
                       {std::max(1, cvRound(pixels.width * scale)),
                        std::max(1, cvRound(pixels.height * scale))},
                       0, 0, cv::INTER_AREA);
        else
            rgb8 = source.clone();
        cv::GaussianBlur(rgb8, rgb8, {3, 3}, 0);
        cv::Mat rgb;
        rgb8.convertTo(rgb, CV_32FC3, 1.0 / 255.0);
        cv::Mat lab;
        cv::cvtColor(rgb, lab, cv::COLOR_RGB2Lab);
        checkpoint();

        const cv::Mat background = background_of(rgb8);
        cv::Mat foreground = foreground_of(lab, background, kForegroundDistance);
        checkpoint();

        Body body;
        if (options.line) {
            body = body_along(*options.line, foreground, scale);
            if (cv::norm(body.second - body.first) < 8) {
                reading.problem = Problem::NoResistor;
                return reading;
            }
        } else {
            auto found = find_body(foreground, lab, checkpoint);
            // A body that runs into something as far from the background as itself
            // (a corner of the board in shadow) may stand out where less counts.
            if (std::holds_alternative<Problem>(found) &&
                std::get<Problem>(found) == Problem::NoResistor) {
                cv::Mat stricter = foreground_of(lab, background, kForegroundDistance * 1.7f);
                auto again = find_body(stricter, lab, checkpoint);
                if (std::holds_alternative<Body>(again)) {
                    found = std::move(again);
                    foreground = std::move(stricter);
                }
            }
            if (auto* problem = std::get_if<Problem>(&found)) {
                reading.problem = *problem;
                return reading;
            }
            body = std::get<Body>(found);
        }
        checkpoint();

        const float length = static_cast<float>(cv::norm(body.second - body.first));
        const int columns = std::max(8, cvRound(length));
        const int rows = std::max(5, cvRound(body.width));
        const cv::Mat strip = straighten(rgb, body, columns, rows);
        cv::Mat strip_lab;
        cv::cvtColor(strip, strip_lab, cv::COLOR_RGB2Lab);

        // Outline and axis, in the photo's pixels.
        reading.first_end = to_photo(body.first, scale);
        reading.second_end = to_photo(body.second, scale);
        if (!body.contour.empty()) {
            for (const cv::Point& p : body.contour)
                reading.outline.push_back(to_photo(cv::Point2f(p), scale));
        } else {
            const cv::Point2f u = (body.second - body.first) / length,
                              v(-u.y * body.width / 2, u.x * body.width / 2);
            for (const cv::Point2f& p :
                 {body.first + v, body.second + v, body.second - v, body.first - v})
                reading.outline.push_back(to_photo(p, scale));
        }

        // The colour along the body, from its middle rows.
        const int top = rows * 3 / 10, bottom = std::max(top + 1, rows * 7 / 10);
        std::vector<cv::Vec3f> profile(columns);
        for (int i = 0; i < columns; ++i)
            profile[i] = median_of(strip_lab, i, i + 1, top, bottom);
        int first = columns * 6 / 100, end = columns - columns * 6 / 100;
        // Where the body narrows to a lead (or a reflection joined it), it has ended.
        if (!body.mask.empty()) {
            cv::Mat mask_f;
            body.mask.convertTo(mask_f, CV_32F, 1.0 / 255);
            const cv::Mat across = straighten(mask_f, body, columns, rows);
            std::vector<float> widths(columns, 0);
            for (int i = 0; i < columns; ++i)
                for (int j = 0; j < rows; ++j)
                    widths[i] += across.at<float>(j, i);
            const float widest = *std::max_element(widths.begin(), widths.end());
            while (first < end && widths[first] < kBodyEnd * widest)
                ++first;
            while (end > first && widths[end - 1] < kBodyEnd * widest)
                --end;
            first = std::max(first, columns * 4 / 100);
        }

        // The body's colour: what most of the strip is.
        cv::Vec3f body_lab = median_of(strip_lab, first, end, top, bottom);
        for (int round = 0; round < 3; ++round) {
            cv::Vec3f sum(0, 0, 0);
            int n = 0;
            for (int i = first; i < end; ++i)
                if (distance(profile[i], body_lab) < 12) {
                    sum += profile[i];
                    ++n;
                }
            if (n == 0)
                break;
            body_lab = sum / n;
        }
        // Lightness counts for less: the body darkens towards its ends and wherever it
        // curves away from the light, the colour stays.
        std::vector<float> difference(columns, 0);
        for (int i = first; i < end; ++i) {
            const cv::Vec3f d = profile[i] - body_lab;
            difference[i] = std::hypot(kBandLightness * d[0], d[1], d[2]);
        }
        {
            std::vector<float> smoothed = difference;
            for (int i = first + 1; i + 1 < end; ++i)
                smoothed[i] = (difference[i - 1] + 2 * difference[i] + difference[i + 1]) / 4;
            difference = smoothed;
        }
        checkpoint();
        std::vector<Run> runs = find_runs(difference, profile, first, end);
        // A lamp's reflection where the body meets it is no band: far brighter than the
        // body, and colourless.
        const auto glare = [&](const Run& run) {
            const cv::Vec3f c = median_of(strip_lab, run.first, run.end, top, bottom);
            return c[0] > std::max(80.0f, body_lab[0] + 30) && std::hypot(c[1], c[2]) < 10;
        };
        if (!runs.empty() && glare(runs.back()))
            runs.pop_back();
        if (!runs.empty() && glare(runs.front()))
            runs.erase(runs.begin());
        if (runs.size() < 3 || runs.size() > 6) {
            reading.problem = Problem::NoBands;
            return reading;
        }

        // Each band's colour, from the middle of its run, corrected by the body's.
        cv::Vec3f body_rgb(0, 0, 0);
        {
            int n = 0;
            for (int i = first; i < end; ++i)
                if (distance(profile[i], body_lab) < 8) {
                    body_rgb += median_of(strip, i, i + 1, top, bottom);
                    ++n;
                }
            body_rgb = n > 0 ? body_rgb / n : median_of(strip, first, end, top, bottom);
        }
        const Light light = light_from_body({body_rgb[0], body_rgb[1], body_rgb[2]});
        const cv::Point2f u = (body.second - body.first) / length, v(-u.y, u.x);
        std::vector<float> middles;
        for (const Run& run : runs) {
            const int w = run.end - run.first;
            const int a = run.first + w / 5, b = std::max(a + 1, run.end - w / 5);
            const cv::Vec3f band_rgb = median_of(strip, a, b, top, bottom);
            Band band;
            band.alternatives = classify(light, {band_rgb[0], band_rgb[1], band_rgb[2]});
            band.colour = band.alternatives.front().colour;
            band.confidence = band.alternatives.front().chance;
            band.lab = corrected(light, {band_rgb[0], band_rgb[1], band_rgb[2]});
            const float middle = (run.first + run.end) / 2.0f;
            middles.push_back(middle / columns);
            band.along = middle / columns;
            band.width = static_cast<float>(w) / columns;
            const cv::Point2f centre = body.first + u * (middle * length / columns);
            band.from = to_photo(centre - v * (body.width / 2), scale);
            band.to = to_photo(centre + v * (body.width / 2), scale);
            reading.bands.push_back(std::move(band));
        }

        Ranked ranked = rank_codes(reading.bands);
        reading.ends = std::move(ranked.ends);
        reading.candidates = std::move(ranked.candidates);
        if (reading.candidates.empty()) {
            reading.problem = Problem::NoBands;
            return reading;
        }
        reading.sure = ranked.sure;
    } catch (const Cancelled&) {
        reading = {};
        reading.problem = Problem::Cancelled;
    } catch (const cv::Exception&) {
        // Nothing a photo holds should reach here; should it, nothing is read as sure.
        reading = {};
        reading.problem = Problem::NoResistor;
    }
    return reading;
}

} // namespace photo
