// From a typed resistance to the bands of a 4-band and a 5-band resistor, with
// an abbreviated text of the value and its unit. Pure: the multiplier bands of
// the previous run are passed in and the new ones returned.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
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

// The multiplier bands as painted: a palette index, or none while never painted.
struct MultiplierBands {
    std::optional<int> four_band;
    std::optional<int> five_band;
    bool operator==(const MultiplierBands&) const = default;
};

struct BandCode {
    float value = 0;                           // the entry's value in single precision
    std::array<std::uint8_t, 2> four_digits{}; // palette indices of bands 1, 2
    std::array<std::uint8_t, 3> five_digits{}; // palette indices of bands 1, 2, 3
    MultiplierBands multipliers;               // after this run
    bool too_long = false;                     // 12 or more characters, or too large to code
    std::string abbreviated_text;              // "4.7 Kilo ohms"
};

// text is UTF-8; its length is counted in Unicode code points (not UTF-16 units),
// each byte outside a well-formed sequence counting as one.
BandCode value_to_colours(std::string_view text, const MultiplierBands& previous);

} // namespace bands
