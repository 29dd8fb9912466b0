// What a drawn band and a legend swatch say: the spoken name and tooltip a
// screen reader and the pointer give them, from what they show.
#pragma once

#include "ui/controls.h"

#include <QString>
#include <optional>

namespace chromohm {

// A band's spoken text from its title, role and the palette index it shows:
// "Band 1: Yellow, 4", "Multiplier: Gold, × 0.1", "Tolerance: Green, 0.5 %",
// "Temperature coefficient: Brown, 100 ppm/K",
// "Band 2: not picked" (none), "Tolerance: no band, 20 %" (kNoBand, or a
// tolerance band not picked).
// Every word is in the program's language (title as given, in it already); the
// numbers keep the program's own format.
QString describe_band(const QString& title, BandRole role, std::optional<int> shown);

// A legend swatch's spoken text: "Yellow: 4, × 10,000", "Gold: × 0.1".
QString describe_swatch(int palette_index);

} // namespace chromohm
