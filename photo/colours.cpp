/*
 * Turns a colour measured in a photo into the palette colours it may be, each with a chance.
 * light_from_body compares the body with a reference body and gives one gain per channel;
 * corrected applies those gains in linear RGB and moves on to CIELAB. classify takes the distance
 * from that point to the looks in looks.inc and to the palette's own colours, and turns the
 * distances into chances.
 */
#include "colours.h"

#include "bands/palette.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace photo {

namespace {

float to_linear(float c) {
    c = std::clamp(c, 0.0f, 1.0f);
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// The straight line near black keeps the slope finite where a cube root's would not be. The two
// meet at t = e, where both give 24/116, about 0.207.
float lab_f(float t) {
    constexpr float e = 216.0f / 24389.0f, k = 24389.0f / 27.0f;
    return t > e ? std::cbrt(t) : (k * t + 16) / 116;
}

// Dividing x and z by the D65 white makes linear (1, 1, 1) come out at about L 100, a 0, b 0.
// Inputs above 1 are allowed, since the gains can produce them.
Lab lab_of_linear(const std::array<float, 3>& l) {
    const float x = (0.4124f * l[0] + 0.3576f * l[1] + 0.1805f * l[2]) / 0.95047f;
    const float y = 0.2126f * l[0] + 0.7152f * l[1] + 0.0722f * l[2];
    const float z = (0.0193f * l[0] + 0.1192f * l[1] + 0.9505f * l[2]) / 1.08883f;
    const float fx = lab_f(x), fy = lab_f(y), fz = lab_f(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// A carbon-film body under neutral light, and a metal-film one.
constexpr Rgb kBeigeBody{0.80f, 0.66f, 0.52f};
constexpr Rgb kBlueBody{0.45f, 0.62f, 0.80f};

// The colours bands of real parts take on such a body under neutral light (CIELAB),
// by palette index; a colour may have more than one look.
struct Look {
    int colour;
    Lab lab;
};
constexpr Look kLooks[] = {
#include "looks.inc"
};

constexpr float kSpread = 11.0f; // how far (delta E) a band's colour strays from its look

Lab lab_of_srgb(const Rgb& c) {
    return lab_of_linear({to_linear(c[0]), to_linear(c[1]), to_linear(c[2])});
}

// The looks of the program's own band colours (bands/palette.h) on such a body.
std::vector<Look> palette_looks() {
    std::vector<Look> looks;
    for (int c = 0; c < bands::kPaletteSize; ++c) {
        const bands::Rgb p = bands::palette_colour(c);
        looks.push_back({c, lab_of_srgb({p.r / 255.0f, p.g / 255.0f, p.b / 255.0f})});
    }
    return looks;
}

} // namespace

Lab lab_of(const Rgb& c) {
    return lab_of_srgb(c);
}

float delta_e(const Lab& a, const Lab& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

Light light_from_body(const Rgb& body) {
    Light light;
    const Lab lab = lab_of(body);
    // Blue has to outweigh any red or green cast: b = -20 with a = 5 is a blue body, b = -20 with
    // a = -25 is taken as beige.
    light.blue_body = lab[2] < -8 && lab[2] < -std::abs(lab[1]);
    const Rgb& reference = light.blue_body ? kBlueBody : kBeigeBody;
    // The floor bounds the gain of a channel that is black in the photo: red at 0 on a beige body
    // gets 0.604 / 0.001, about 604, instead of a division by zero.
    for (int c = 0; c < 3; ++c)
        light.gain[c] = to_linear(reference[c]) / std::max(to_linear(body[c]), 1e-3f);
    return light;
}

Lab corrected(const Light& light, const Rgb& colour) {
    std::array<float, 3> l;
    for (int c = 0; c < 3; ++c)
        l[c] = to_linear(colour[c]) * light.gain[c];
    return lab_of_linear(l);
}

std::vector<ColourChance> classify(const Light& light, const Rgb& colour) {
    static const std::vector<Look> drawn = palette_looks();
    const Lab lab = corrected(light, colour);
    // Holds the smallest distance over all looks of a colour. The palette looks cover each index,
    // so no entry is left at 1e9.
    std::array<float, bands::kPaletteSize> nearest;
    nearest.fill(1e9f);
    for (const Look& look : kLooks)
        nearest[look.colour] = std::min(nearest[look.colour], delta_e(lab, look.lab));
    for (const Look& look : drawn)
        nearest[look.colour] = std::min(nearest[look.colour], delta_e(lab, look.lab));
    const float best = *std::min_element(nearest.begin(), nearest.end());
    std::vector<ColourChance> chances;
    float total = 0;
    for (int c = 0; c < bands::kPaletteSize; ++c) {
        // Measured from the best distance, so the nearest colour has p = 1 and total cannot be 0,
        // however far the colour lies from all looks. With distances 5 and 12, d2 is 144 - 25 =
        // 119 and p is exp(-119 / 242), about 0.61.
        const float d2 = nearest[c] * nearest[c] - best * best;
        const float p = std::exp(-d2 / (2 * kSpread * kSpread));
        chances.push_back({c, p});
        total += p;
    }
    for (ColourChance& c : chances)
        c.chance /= total;
    std::sort(chances.begin(), chances.end(),
              [](const ColourChance& a, const ColourChance& b) { return a.chance > b.chance; });
    // The limit is a share of the first chance, so the likeliest colour stays in the list.
    const float floor = chances.front().chance * 0.02f;
    std::erase_if(chances, [&](const ColourChance& c) { return c.chance < floor; });
    return chances;
}

} // namespace photo
