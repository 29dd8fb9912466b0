// The entry reader: the leading number as decimal digits (decimal.h), then a
// multiplier letter after it or in place of its point.
#include "entry.h"

#include "decimal.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace bands {

namespace {

std::optional<int> letter_power(char c) {
    switch (c) {
    case 'R':
    case 'r':
        return 0;
    case 'k':
    case 'K':
        return 3;
    case 'M':
        return 6;
    case 'G':
    case 'g':
        return 9;
    default:
        return std::nullopt;
    }
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

EntryValue read_entry(std::string_view text) {
    using namespace detail;
    ScannedNumber number = scan_number(text);
    std::int64_t scale = number.exponent;

    // No multiplier letter continues a number, so a letter right after the
    // whole-number digits is where the scan stopped: nothing after it was read.
    const std::size_t at = number.int_end;
    const std::optional<int> letter =
        at < text.size() ? letter_power(text[at]) : std::optional<int>();
    if (letter && at + 1 < text.size() && is_digit(text[at + 1])) {
        // The letter in place of the point: "4k7", "R47", "2M2".
        scale = *letter;
        take_digits(text, at + 1, number.mantissa);
    } else {
        if (number.mantissa.empty())
            return {}; // "", "abc", "-", ".", "k"
        if (number.end < text.size())
            scale += letter_power(text[number.end]).value_or(0);
    }

    const Decimal d = make_decimal(number.negative, number.mantissa, number.int_digits, scale);
    EntryValue entry;
    entry.has_number = true;
    entry.negative = number.negative;
    entry.digits = d.digits;
    // make_decimal keeps the exponent within +-kExponentLimit, well inside an int.
    entry.exponent = static_cast<int>(d.exponent);
    entry.value = to_double(d);
    return entry;
}

} // namespace bands
