// The Value to Colors entry read as a value in ohms, kept as its decimal digits.
#pragma once

#include <string>
#include <string_view>

namespace bands {

// The entry read as a value in ohms, in this order (whatever follows is ignored):
// 1. The number: blanks, an optional sign, digits with an optional decimal point and
//    exponent, as leading_number reads them; and commas, either grouping as the
//    program writes numbers ("47,000.0", "1,000,000") or a single decimal comma
//    where the text cannot be grouping ("0,47", "4,7k", "12,5"). The precise rule
//    is scan_number's (decimal.h): a comma is grouping when 1 to 3 digits not
//    beginning with 0 stand before it and each comma is followed by exactly three
//    digits and then not a digit; otherwise a comma followed by a digit is a
//    decimal comma.
// 2. Optional blanks, then one SI prefix or letter: R r (x1), k K (x10^3), M
//    (x10^6), G g (x10^9), m (x10^-3), "meg" / "MEG" (x10^6). Right after the
//    whole-number digits and followed by a digit, the letter stands in place of the
//    point ("4k7", "R47", "2M2", "4m7" is 0.0047).
// 3. Optional blanks, then an optional unit ("Ω", "ohm", "ohms", any case), which
//    changes nothing.
// Digits are kept as written, in decimal.
struct EntryValue {
    bool has_number = false; // false for "", "abc", "-", "."
    bool negative = false;
    std::string digits; // significant decimal digits, no leading or trailing zeros ("" for zero)
    int exponent = 0;   // value = 0.digits x 10^exponent, i.e. digits[0] has weight 10^(exponent-1)
    double value = 0;   // nearest double to the value read (signed, may be infinite)
};
EntryValue read_entry(std::string_view text);

} // namespace bands
