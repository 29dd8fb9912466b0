// Contrast between colours as people with low vision need it: the relative
// luminance and contrast ratio of the Web Content Accessibility Guidelines, and
// text colours chosen to reach a ratio on a given background.
#pragma once

#include "bands/palette.h"

namespace bands {

// The contrast that text needs on its background: 4.5 : 1.
inline constexpr double kTextContrast = 4.5;
// What colours chosen for text aim at: higher, since few pixels of a small
// antialiased glyph take its full colour.
inline constexpr double kChosenTextContrast = 5.0;

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double relative_luminance(Rgb colour);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double contrast_ratio(Rgb a, Rgb b);

// Black or white, whichever contrasts more with the background.
Rgb text_colour_on(Rgb background);

// The wanted colour where it already reaches the ratio on the background;
// otherwise the same hue and saturation made lighter (on a dark background) or
// darker (on a light one), only as far as it takes to reach the ratio. Blue
// (0, 0, 255) stays blue on a light grey and turns light blue on a near black.
Rgb readable_on(Rgb wanted, Rgb background, double ratio = kChosenTextContrast);

} // namespace bands
