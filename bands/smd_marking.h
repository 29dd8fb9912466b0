// The markings printed on SMD resistors, both ways: the 3-digit code ("472",
// "4R7", "R47"), the 4-digit code ("4701", "10R0") and the EIA-96 code ("01C").
#pragma once

#include "magnitude.h"

#include <optional>
#include <string>
#include <string_view>

namespace bands {

enum class SmdCode { ThreeDigit, FourDigit, Eia96 };

// The marking that carries the value exactly in that code, or none:
// - 3-digit: two significant digits and a count of zeros 0..9 ("472" 4.7 kΩ, "100"
//   10 Ω, "109" 10 GΩ); below 10 Ω an R for the point ("4R7", "1R0", "R47", "R05").
//   Reach: 0.01 Ω to 99 GΩ, at most two significant digits.
// - 4-digit: three significant digits and a count of zeros ("4701", "1002"); below
//   100 Ω an R for the point ("10R0", "4R70", "R470", "R047"). Reach: 0.01 Ω to
//   999 GΩ, at most three significant digits.
// - EIA-96: the two-digit number (01 to 96) of an E96 entry (100 to 976) and a
//   letter for its multiplier: Z 0.001, Y 0.01, X 0.1, A 1, B 10, C 100, D 1000,
//   E 10^4, F 10^5 ("01C" 10 kΩ, "67B" 4.87 kΩ, "68X" 49.9 Ω). Reach: E96 values
//   from 0.1 Ω ("01Z") to 97.6 MΩ ("96F"). R, S and H, the other letters for 0.01,
//   0.1 and 10, are read but never written.
// Zero is "000" and "0000"; it has no EIA-96 code.
std::optional<std::string> smd_marking(const Magnitude& value, SmdCode code);

// What a marking means, and by which code. Read:
// - "0", "000", "0000": 0 Ω (the zero-ohm link);
// - three or four digits, the first not 0: the leading digits, then the last digit
//   as the count of zeros ("472", "1002");
// - three or four characters, one of them R (r), the rest digits, R not last, no 0
//   leading the digits before R unless it stands alone there in four characters
//   ("0R22", but not "0R5"), and at most one 0 right after R when no other digit
//   stands before it ("4R7", "R47", "R05", "10R0", "R047", "0R22", "0R01"): R is the
//   point; the value must not be zero. The count of characters names the code:
//   "0R22" is 4-digit;
// - two digits 01 to 96 and a multiplier letter Z, Y, R, X, S, A, B, H, C, D, E, F:
//   EIA-96 ("01C", "01H" 1 kΩ). Two digits and R are always EIA-96: "10R" is 1.24 Ω.
// Letters may be lower case; spaces and tabs around the marking are ignored. Anything
// else is not a marking: "", "R", "RR", "1R2R", "99Z", "97A", "00A", "047", "4 7 2",
// longer texts, non-ASCII bytes.
struct SmdReading {
    Magnitude value;
    SmdCode code = SmdCode::ThreeDigit;
};
std::optional<SmdReading> read_smd_marking(std::string_view text);

} // namespace bands
