// Properties of the colours-to-value calculation for one set of picks, shared by the
// fuzz target and the run over every combination of picks.
#pragma once

#include "bands/colours_to_value.h"

#include <optional>

namespace fuzzref {

// multiplier: the palette index of the picked multiplier, none while unpicked.
void check_colour_picks(bool five_band, int digit1, int digit2, int digit3,
                        std::optional<int> multiplier);

} // namespace fuzzref
