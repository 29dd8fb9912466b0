// From picked band colours to the resistance, as a full and an abbreviated text.
#pragma once

#include "palette.h"

#include <cstdint>
#include <optional>
#include <string>

namespace bands {

struct ColourPicks {
    bool five_band = false;
    std::uint8_t digit1 = 0; // 0..9
    std::uint8_t digit2 = 0;
    std::uint8_t digit3 = 0;              // counts in five-band mode only
    std::optional<Multiplier> multiplier; // none until the user picks one
};

struct ColourValue {
    double resistance = 0;        // ohms
    std::string full_text;        // "47,000.0"
    std::string abbreviated_text; // "47 Kilo" (no unit word)
};

ColourValue colours_to_value(const ColourPicks& picks);

} // namespace bands
