// The run-time table of the twelve band colours by palette index: the palette's
// colours, made once by the main window and read by every page.
#pragma once

#include "bands/palette.h"
#include "ui/controls.h"

#include <QColor>
#include <array>

namespace chromohm {

using BandColours = std::array<QRgb, bands::kPaletteSize>;

inline BandColours palette_band_colours() {
    BandColours colours{};
    for (int i = 0; i < bands::kPaletteSize; ++i) {
        const bands::Rgb rgb = bands::palette_colour(i);
        colours[std::size_t(i)] = qRgb(rgb.r, rgb.g, rgb.b);
    }
    return colours;
}

// The fill of a band showing a palette index.
inline Paint band_fill(const BandColours& colours, int index) {
    const QRgb c = colours[std::size_t(index)];
    return fixed({std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)), std::uint8_t(qBlue(c))});
}

} // namespace chromohm
