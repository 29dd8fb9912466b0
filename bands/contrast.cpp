/*
 * Measures the contrast of two colours from their luminance and shifts a text colour's lightness
 * until it stands out enough. The search in readable_on works in hue, saturation and lightness,
 * but each trial is turned back into bytes before it is measured, so the ratio found is that of
 * the colour returned.
 */
#include "bands/contrast.h"

#include <algorithm>
#include <cmath>

namespace bands {

namespace {

double linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    // Dark channels follow a straight line, the rest a power curve: 10 / 255 = 0.039 takes the
    // first, 11 / 255 = 0.043 the second.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

struct Hsl {
    double h, s, l; // hue 0..6 (sixths of the circle), saturation and lightness 0..1
};

Hsl to_hsl(Rgb c) {
    const double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
    const double l = (hi + lo) / 2;
    const double d = hi - lo;
    // Greys have no hue, and black and white would divide by zero below.
    if (d == 0)
        return {0, 0, l};
    const double s = d / (1 - std::abs(2 * l - 1));
    double h = 0;
    // Adding 6 keeps the hue from going negative when blue exceeds green: (255, 0, 128) gives
    // about 5.5.
    if (hi == r)
        h = std::fmod((g - b) / d + 6, 6);
    else if (hi == g)
        h = (b - r) / d + 2;
    else
        h = (r - g) / d + 4;
    return {h, s, l};
}

Rgb to_rgb(Hsl c) {
    const double chroma = (1 - std::abs(2 * c.l - 1)) * c.s;
    const double x = chroma * (1 - std::abs(std::fmod(c.h, 2) - 1));
    double r = 0, g = 0, b = 0;
    switch (int(c.h) % 6) {
    case 0:
        r = chroma, g = x;
        break;
    case 1:
        r = x, g = chroma;
        break;
    case 2:
        g = chroma, b = x;
        break;
    case 3:
        g = x, b = chroma;
        break;
    case 4:
        r = x, b = chroma;
        break;
    default:
        r = chroma, b = x;
        break;
    }
    const double m = c.l - chroma / 2;
    const auto byte = [m](double v) {
        return std::uint8_t(std::clamp(std::lround((v + m) * 255), 0L, 255L));
    };
    return {byte(r), byte(g), byte(b)};
}

} // namespace

double relative_luminance(Rgb colour) {
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

double contrast_ratio(Rgb a, Rgb b) {
    const double la = relative_luminance(a), lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb text_colour_on(Rgb background) {
    constexpr Rgb black{0, 0, 0}, white{255, 255, 255};
    return contrast_ratio(black, background) >= contrast_ratio(white, background) ? black : white;
}

Rgb readable_on(Rgb wanted, Rgb background, double ratio) {
    if (contrast_ratio(wanted, background) >= ratio)
        return wanted;
    const Hsl start = to_hsl(wanted);
    const double end = text_colour_on(background).r == 0 ? 0.0 : 1.0;
    const auto at = [&](double t) {
        return to_rgb({start.h, start.s, start.l + t * (end - start.l)});
    };
    // The least change of lightness that reaches the ratio; all the way (black
    // or white) always reaches the most this background allows.
    double low = 0, high = 1;
    // Bisection keeps high at a lightness that reaches the ratio, or at 1 if none tried does, so
    // high is returned rather than low. Forty halvings are far finer than one byte step.
    for (int i = 0; i < 40; ++i) {
        const double mid = (low + high) / 2;
        (contrast_ratio(at(mid), background) >= ratio ? high : low) = mid;
    }
    return at(high);
}

} // namespace bands
