// The entry reader: the leading number as decimal digits (decimal.h, commas read),
// then a multiplier after it or in place of its point.
#include "entry.h"

#include "decimal.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace bands {

namespace {

struct Prefix {
    int power;
    std::size_t length;
};

// The SI prefix or multiplier letter at pos: R r (x1), k K (10^3), M (10^6),
// G g (10^9), m (10^-3), and "meg" / "MEG" (10^6, the circuit simulators' mega).
std::optional<Prefix> prefix_at(std::string_view text, std::size_t pos) {
    if (pos >= text.size())
        return std::nullopt;
    const std::string_view rest = text.substr(pos);
    if (rest.starts_with("meg") || rest.starts_with("MEG"))
        return Prefix{6, 3};
    switch (text[pos]) {
    case 'R':
    case 'r':
        return Prefix{0, 1};
    case 'k':
    case 'K':
        return Prefix{3, 1};
    case 'M':
        return Prefix{6, 1};
    case 'G':
    case 'g':
        return Prefix{9, 1};
    case 'm':
        return Prefix{-3, 1};
    default:
        return std::nullopt;
    }
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

EntryValue read_entry(std::string_view text) {
    using namespace detail;
    ScannedNumber number = scan_number(text, Commas::Read);
    std::int64_t scale = number.exponent;

    // No prefix letter continues a number, so a letter right after the whole-number
    // digits is where the scan stopped: nothing after it was read.
    const std::size_t at = number.int_end;
    const std::optional<Prefix> letter = prefix_at(text, at);
    if (letter && at + letter->length < text.size() && is_digit(text[at + letter->length])) {
        // The letter in place of the point: "4k7", "R47", "2M2", "4m7".
        scale = letter->power;
        take_digits(text, at + letter->length, number.mantissa);
    } else {
        if (number.mantissa.empty())
            return {}; // "", "abc", "-", ".", "k"
        // Blanks, then one prefix: "4.7 k", "470m", "2.2meg". A unit after it
        // ("Ω", "ohm", "ohms" in any case) changes nothing, like whatever follows.
        std::size_t pos = number.end;
        while (pos < text.size() && is_blank(text[pos]))
            ++pos;
        if (const std::optional<Prefix> prefix = prefix_at(text, pos))
            scale += prefix->power;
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
