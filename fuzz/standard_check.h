// Shared checks of the standard-values fuzz targets: UTF-8 validity and a plain
// reader of the ohms texts the page shows, so a text can be compared with the value
// it should carry.
#pragma once

#include "bands/magnitude.h"

#include <optional>
#include <string_view>

namespace fuzzref {

// Well-formed UTF-8 throughout: no stray byte, overlong form, surrogate or code
// point beyond U+10FFFF.
bool valid_utf8(std::string_view text);

// The value an ohms text ("4.7 kΩ", "0.47 Ω", "−1.5E+20 Ω") writes: digits, an
// optional point and digits, an optional exponent, a blank, an SI prefix (k, M, G)
// or none, and the ohm sign. None for any other text, a cut one ("…") included.
struct OhmsValue {
    bands::Magnitude magnitude;
    bool negative = false;
};
std::optional<OhmsValue> read_ohms(std::string_view text);

// a + b, exactly.
bands::Magnitude add(const bands::Magnitude& a, const bands::Magnitude& b);

} // namespace fuzzref
