// Band colours in a photo: the light, judged by the body's colour, and the band colours
// a measured colour may be, in CIELAB after correcting for that light.
#pragma once

#include "reading.h"

#include <array>
#include <vector>

namespace photo {

using Rgb = std::array<float, 3>; // sRGB, 0..1
using Lab = std::array<float, 3>; // CIELAB, D65

// The light a photo was taken in, as the gains (on linear RGB) that bring the body's
// measured colour to the colour a body of its kind has under neutral light.
struct Light {
    std::array<float, 3> gain{1, 1, 1};
    bool blue_body = false; // a metal-film body rather than a carbon-film one
};

Light light_from_body(const Rgb& body);

// The colour in CIELAB as it would look under the neutral light.
Lab corrected(const Light& light, const Rgb& colour);

Lab lab_of(const Rgb& colour); // sRGB to CIELAB
float delta_e(const Lab& a, const Lab& b);

// The band colours the measured colour may be, likeliest first, chances adding up to 1;
// only those worth offering (at least one).
std::vector<ColourChance> classify(const Light& light, const Rgb& colour);

} // namespace photo
