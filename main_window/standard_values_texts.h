// The results of Standard Values in the program's language.
//
// bands::answer (bands/, no Qt) writes its results as finished English sentences
// ("4.7 kΩ is in E24, also E3, E6, E12, E192"). Each has one of a few fixed forms;
// here each form is recognised, its fixed words are translated in the context
// "StandardValuesResults" and the parts bands wrote in between (values in the
// program's number format, series names, band colours) are put back in. A text
// of no known form is shown as bands wrote it; standard_values_texts_test checks
// that every form bands writes is known here.
#pragma once

#include "bands/standard_values.h"

#include <QString>
#include <optional>
#include <string_view>

namespace chromohm {

// What the page shows of an answer, in the program's language.
struct ShownAnswer {
    QString membership, nearest, range, markings, backwards, smd_value;
};
ShownAnswer shown_answer(const bands::StandardValuesAnswer& answer);

// One result text of bands::answer (membership, a nearest value, the range, a
// marking, the marking's value or a backwards reading) translated; none when
// its form is not known here. Texts without words (a nearest value "4.7 kΩ
// (−2.1 %)", a marking "472") come back as they are.
std::optional<QString> translated_result(std::string_view english);

} // namespace chromohm
