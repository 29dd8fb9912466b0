// An abbreviated value in English words, for the tests of bands/, which run
// without Qt and so without the window's texts (texts/value_texts.h). The window's
// own wording is tested against this in texts/value_texts_test.cpp.
#pragma once

#include "bands/abbreviated_value.h"

#include <string>

namespace testing_words {

// "47 Kilo": the number and the prefix, as the Colors to Value page shows them.
inline std::string prefixed(const bands::AbbreviatedValue& v) {
    switch (v.prefix) {
    case bands::Prefix::Kilo:
        return v.number + " Kilo";
    case bands::Prefix::Mega:
        return v.number + " Mega";
    case bands::Prefix::Giga:
        return v.number + " Giga";
    case bands::Prefix::None:
        break;
    }
    return v.number;
}

// "4.7 Kilo ohms", "330 ohms": with the unit, as the Value to Colors page shows them.
inline std::string with_ohms(const bands::AbbreviatedValue& v) {
    return v.prefix == bands::Prefix::None ? v.number + " ohms" : prefixed(v) + " ohms";
}

} // namespace testing_words
