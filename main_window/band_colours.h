// The run-time table of the twelve band colours by palette index, built by the
// main window's load step from the first page's legend and read by both pages.
#pragma once

#include "bands/palette.h"

#include <QColor>
#include <array>

namespace chromohm {

using BandColours = std::array<QRgb, bands::kPaletteSize>;

} // namespace chromohm
