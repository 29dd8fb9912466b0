// The command line's plain-text answers in the program's language: values, colour
// names and codes as lines of text. The JSON never goes through these.
#pragma once

#include "bands/band_code.h"

#include <QString>
#include <optional>
#include <span>

namespace chromohm::cli {

// "yellow, violet, red, gold"
QString colour_list(std::span<const int> palette_indices);
// "4-band: yellow, violet, red, gold", or "no 4-band code" where there is none.
QString code_line(int digit_count, const std::optional<bands::ColourCode>& code);

} // namespace chromohm::cli
