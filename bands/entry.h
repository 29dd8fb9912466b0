// The Value to Colors entry read as a value in ohms, kept as its decimal digits.
#pragma once

#include <string>
#include <string_view>

namespace bands {

// The entry read as a value in ohms: the leading number, optionally followed by
// one multiplier letter (R r, k K, M, G g), which may also stand in place of the
// decimal point ("4k7", "R47"). Digits are kept as written, in decimal.
struct EntryValue {
    bool has_number = false; // false for "", "abc", "-", "."
    bool negative = false;
    std::string digits; // significant decimal digits, no leading or trailing zeros ("" for zero)
    int exponent = 0;   // value = 0.digits x 10^exponent, i.e. digits[0] has weight 10^(exponent-1)
    double value = 0;   // nearest double to the value read (signed, may be infinite)
};
EntryValue read_entry(std::string_view text);

} // namespace bands
