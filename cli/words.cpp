/*
 * Builds one line for a code or its absence; multiplier and tolerance add two bands, so two digits
 * give "4-band".
 */
#include "cli/words.h"

#include "cli/command.h"
#include "texts/band_texts.h"

namespace chromohm::cli {

QString code_line(int digit_count, const std::optional<bands::ColourCode>& code) {
    const int band_count = digit_count + 2;
    if (!code)
        return CommandLine::tr("no %1-band code").arg(band_count);
    return CommandLine::tr("%1-band: %2")
        .arg(band_count)
        .arg(band_list_text(bands::bands_of(*code)));
}

} // namespace chromohm::cli
