// The texts bands/ hands out (colour names, picker items, tolerance captions) are
// English and stay so there: bands/ knows nothing of Qt. They are translated here,
// in the translation context "bands", where bands_texts.cpp marks each of them for
// lupdate. Show a bands text through bands_text(); never compare a translated
// text with bands' lookups (find_digit_item and the like): those take the English.
#pragma once

#include <QString>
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

// The picker items of Standard Values marked in the context "bands" (tolerances
// and temperature coefficients), in English; bands_text() translates them too.
std::span<const char* const> marked_standard_values_texts();

// An abbreviated value from bands ("47 Kilo", "4.7 Kilo ohms", "330 ohms",
// "47.2"): the number as bands wrote it, the unit words after it translated in
// the context "bands". A text with no words is the number alone.
QString value_text(std::string_view english);

// The unit words value_text translates ("Kilo", "Kilo ohms", "ohms", ...), in English.
std::span<const char* const> marked_unit_words();

} // namespace chromohm
