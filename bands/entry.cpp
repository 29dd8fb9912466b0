// The entry reader: the leading number as decimal digits (magnitude.h, commas read),
// then a multiplier after it or in place of its point.
#include "entry.h"

#include "magnitude.h"

#include <algorithm>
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
// After the number "Meg" is mega too; in place of the point it is M, so that
// "4Meg7" reads as it always has, 4 MΩ.
enum class Place { InPlaceOfPoint, AfterNumber };
std::optional<Prefix> prefix_at(std::string_view text, std::size_t pos, Place place) {
    if (pos >= text.size())
        return std::nullopt;
    const std::string_view rest = text.substr(pos);
    if (rest.starts_with("meg") || rest.starts_with("MEG") ||
        (place == Place::AfterNumber && rest.starts_with("Meg")))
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

std::size_t skip_blanks(std::string_view text, std::size_t pos) {
    while (pos < text.size() && is_blank(text[pos]))
        ++pos;
    return pos;
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The length of the unit at pos: "Ω" (U+03A9), the ohm sign (U+2126), "ohms" or
// "ohm" in any case; 0 where there is none.
std::size_t unit_at(std::string_view text, std::size_t pos) {
    const std::string_view rest = text.substr(std::min(pos, text.size()));
    for (std::string_view sign : {"\u03A9", "\u2126"})
        if (rest.starts_with(sign))
            return sign.size();
    for (std::string_view word : {"ohms", "ohm"}) {
        if (rest.size() < word.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < word.size(); ++i)
            same = same && lower(rest[i]) == word[i];
        if (same)
            return word.size();
    }
    return 0;
}

// The span of text from `begin` on, blanks around it left out.
TextSpan trimmed(std::string_view text, std::size_t begin) {
    begin = skip_blanks(text, begin);
    std::size_t end = text.size();
    while (end > begin && is_blank(text[end - 1]))
        --end;
    return {begin, end};
}

} // namespace

EntryValue read_entry(std::string_view text) {
    using namespace detail;
    ScannedNumber number = scan_number(text, Commas::Read);
    std::int64_t scale = number.exponent;

    // No prefix letter continues a number, so a letter right after the whole-number
    // digits is where the scan stopped: nothing after it was read.
    const std::size_t at = number.int_end;
    const std::optional<Prefix> letter = prefix_at(text, at, Place::InPlaceOfPoint);
    std::size_t read_end = 0; // after the number and its prefix
    if (letter && at + letter->length < text.size() && is_digit(text[at + letter->length])) {
        // The letter in place of the point: "4k7", "R47", "2M2", "4m7".
        scale = letter->power;
        read_end = take_digits(text, at + letter->length, number.mantissa);
    } else {
        if (number.mantissa.empty()) {
            // "", "abc", "-", ".", "k": nothing read.
            EntryValue none;
            none.rest = trimmed(text, 0);
            none.reading = none.rest.empty() ? EntryReading::Empty : EntryReading::NotANumber;
            none.read = {none.rest.begin, none.rest.begin};
            return none;
        }
        // Blanks, then one prefix: "4.7 k", "470m", "2.2meg".
        read_end = number.end;
        const std::size_t pos = skip_blanks(text, number.end);
        if (const std::optional<Prefix> prefix = prefix_at(text, pos, Place::AfterNumber)) {
            scale += prefix->power;
            read_end = pos + prefix->length;
        }
    }
    // A unit after it changes nothing: "4.7 kΩ", "100 ohms", "4k7Ω".
    const std::size_t unit_pos = skip_blanks(text, read_end);
    if (const std::size_t unit = unit_at(text, unit_pos))
        read_end = unit_pos + unit;

    EntryValue entry;
    entry.reading = EntryReading::Number;
    entry.has_number = true;
    entry.negative = number.negative;
    entry.magnitude = make_magnitude(number.mantissa, number.int_digits, scale);
    const Nearest nearest_binary = nearest(entry.magnitude, entry.negative);
    entry.value = nearest_binary.double_value;
    entry.single = nearest_binary.float_value;
    entry.read = {skip_blanks(text, 0), read_end};
    entry.rest = trimmed(text, read_end);
    return entry;
}

} // namespace bands
