#include "cli/words.h"

#include "bands/palette.h"
#include "cli/command.h"

namespace chromohm::cli {

QString ohms_words(const bands::Magnitude& value) {
    return QString::fromStdString(bands::ohms_text(value));
}

QString colour_name(int palette_index) {
    if (palette_index < 0 || palette_index >= bands::kPaletteSize)
        return QCoreApplication::translate("bands", "No Band").toLower();
    return QCoreApplication::translate("bands",
                                       bands::palette()[std::size_t(palette_index)].colour.data())
        .toLower();
}

QString colour_list(std::span<const int> palette_indices) {
    QStringList names;
    for (const int index : palette_indices)
        names << colour_name(index);
    return names.join(QStringLiteral(", "));
}

QString code_line(int digit_count, const std::optional<bands::ColourCode>& code) {
    const int band_count = digit_count + 2;
    if (!code)
        return CommandLine::tr("no %1-band code").arg(band_count);
    return CommandLine::tr("%1-band: %2").arg(band_count).arg(colour_list(bands::bands_of(*code)));
}

} // namespace chromohm::cli
