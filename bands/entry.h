// The Value to Colors entry read as a value in ohms, kept as its decimal digits (a
// Magnitude and a sign).
#pragma once

#include "magnitude.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace bands {

// The entry read as a value in ohms, in this order (whatever follows is not read):
// 1. The number: blanks, an optional sign, digits with an optional decimal point and
//    exponent, as leading_number reads them; and commas, either grouping as the
//    program writes numbers ("47,000.0", "1,000,000") or a single decimal comma
//    where the text cannot be grouping ("0,47", "4,7k", "12,5"). The precise rule
//    is scan_number's (magnitude.h): a comma is grouping when 1 to 3 digits not
//    beginning with 0 stand before it and each comma is followed by exactly three
//    digits and then not a digit; otherwise a comma followed by a digit is a
//    decimal comma.
// 2. Optional blanks, then one SI prefix or letter: R r (x1), k K (x10^3), M
//    (x10^6), G g (x10^9), m (x10^-3), "meg" / "MEG" (x10^6; "Meg" too, but not in
//    place of the point). Right after the whole-number digits and followed by a
//    digit, the letter stands in place of the point ("4k7", "R47", "2M2", "4m7" is
//    0.0047).
// 3. Optional blanks, then an optional unit ("Ω" U+03A9, the ohm sign U+2126, "ohm",
//    "ohms", any case), which changes nothing.
// Digits are kept as written, in decimal. Whatever stands after the unit (or where
// the unit would be) is the rest, not read: it says what the user may have meant
// and the value does not carry ("4k7k", "1T", "4.7.1k", "4 7", "1.000.000").
enum class EntryReading {
    Empty,      // nothing, or only blanks
    NotANumber, // no number begins the text: "abc", "４７" (full-width digits), "-", "k"
    Number,     // a number was read; there may be a rest after it
};

// Byte positions [begin, end) in the text read.
struct TextSpan {
    std::size_t begin = 0, end = 0;
    bool empty() const { return begin == end; }
    bool operator==(const TextSpan&) const = default;
};

struct EntryValue {
    EntryReading reading = EntryReading::Empty;
    bool has_number = false; // reading is Number; false for "", "abc", "-", "."
    bool negative = false;   // a minus sign was read (also for "-0", which is zero)
    Magnitude magnitude;     // the size read, exactly; zero without a number
    double value = 0;        // nearest double to the value read (signed, may be infinite)
    float single = 0;        // nearest float to it, from the digits (not value rounded)
    // What was read, blanks around it left out: "4k7" of " 4k7k"; the whole text
    // but its blanks for "4.7 kΩ". Empty without a number.
    TextSpan read;
    // The rest after it that was not read, blanks around it left out: "k" of "4k7k",
    // "7" of "4 7", ".000" of "1.000.000". Empty when all was read; for a text
    // without a number, every character but the blanks around them.
    TextSpan rest;
};
EntryValue read_entry(std::string_view text);

// A resistance cannot be negative: a number below zero was read ("-5"; "-0" is zero).
inline bool is_negative(const EntryValue& entry) {
    return entry.negative && !entry.magnitude.digits.empty();
}

} // namespace bands
