// The command line's plain-text lines in the program's language that texts/ has no
// sentence for: a code with its band count. The JSON never goes through these.
#pragma once

#include "bands/band_code.h"

#include <QString>
#include <optional>

namespace chromohm::cli {

// "4-band: yellow, violet, red, gold", or "no 4-band code" where there is none.
QString code_line(int digit_count, const std::optional<bands::ColourCode>& code);

} // namespace chromohm::cli
