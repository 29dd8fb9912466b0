// Band colours by name, as people type and read them: the palette's English names
// and their names in the program's language (the translations of the context
// "bands"). QtCore only, for every front end that reads or writes colour names.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <span>

namespace chromohm {

// The palette index (0..11) a word names: the English name or its translation, in
// any case, accents optional ("Yellow", "gelb", "marron" for the French "marron"
// and the Spanish "marrón"), and the spellings "gray" and "purple". None for a
// word that names no band colour.
std::optional<int> read_colour_name(QStringView word);

// A band colour's name in the program's language, in lower case: "yellow", "gelb".
QString colour_name_text(int index);

// Band names in the order given, joined as the program lists them:
// "yellow, violet, red, gold".
QString colour_list_text(std::span<const int> bands);

} // namespace chromohm
