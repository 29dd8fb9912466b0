// The texts bands/ hands out (colour names, picker items, tolerance captions) are
// English and stay so there: bands/ knows nothing of Qt. They are translated here,
// in the translation context "bands", where band_texts.cpp marks each of them for
// lupdate. Show a bands text through bands_text(); never compare a translated
// text with bands' item texts: those are the English, and a pick is an item's index.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <span>
#include <string_view>

namespace chromohm {

// The translation context of the texts from bands/.
inline constexpr char kBandsContext[] = "bands";

// The text in the program's language: its translation in the context "bands",
// or the English text itself where no translation is installed or it is not marked.
QString bands_text(std::string_view english);

// Every text marked in the context "bands", in English.
std::span<const char* const> marked_bands_texts();

// The lettered tolerance items and the temperature-coefficient items marked in the
// context "bands" (bands::lettered_tolerance_items(),
// bands::temperature_coefficient_items()), in English; bands_text() translates them
// too.
std::span<const char* const> marked_lettered_tolerance_and_coefficient_texts();

// A band's colour in lower case, as a list of bands names it ("gold", "silver"):
// the palette's colour name translated, or "no band" for kNoBand and any index
// outside the palette.
QString band_name_text(int index);

// A band's colour as scripts and arguments name it, in every language: the palette's
// English name in lower case ("yellow", "gold"), "none" for kNoBand and any index
// outside the palette.
QString colour_key(int index);

// Bands in the order given, as the program lists them: "yellow, violet, red, gold".
QString band_list_text(std::span<const int> bands);

// The palette index (0..11) a typed word names: the colour's English name or its
// name in the program's language, in any case, accents optional ("Yellow", "gelb",
// "grun" for "grün", "marron" for the Spanish "marrón"), and the spelling "gray".
// None for a word that names no band colour.
std::optional<int> read_band_name(QStringView word);

} // namespace chromohm
