// From a typed resistance to the bands that carry it.
//
// The entry is read into its decimal digits and their weight (read_entry), and the
// bands are cut from those digits directly: a value typed as "4.7" is the digits 4, 7
// with the first of them in the units place, so no binary approximation (4.7 as a
// float is 4.69999...) can turn it into 4.6. With N digit bands (2 on the 4-band
// resistor, 3 on the 5-band one) the multiplier is the smallest power 10^e, e from -2
// (silver) up to 9 (white), that leaves at most N integer digits, and the digit bands
// are those integer digits, truncated and padded with leading zeros to N.
#include "value_to_colours.h"

#include "decimal.h"
#include "number_text.h"
#include "palette.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace bands {

namespace {

constexpr std::size_t kTooLongCharacters = 12;
// Two digit bands under a white multiplier reach 99 x 10^9: a value of 10^11 or more
// has no 4-band code. Its digits then number 12 or more before the point.
constexpr std::int64_t kFirstUncodableExponent = 12;
constexpr int kLowestPower = -2; // silver
constexpr int kHighestPower = 9; // white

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

// Characters of UTF-8 text: code points, each byte that does not begin a well-formed
// sequence counting as one character of its own.
std::size_t character_count(std::string_view text) {
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        // The second byte's range: narrower after E0, ED, F0 and F4, which would
        // otherwise begin overlong forms, surrogates or code points beyond U+10FFFF.
        unsigned low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : low;
            high = lead == 0xED ? 0x9F : high;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : low;
            high = lead == 0xF4 ? 0x8F : high;
        }
        std::size_t k = 1;
        while (k < length && i + k < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (k == 1 ? next < low || next > high : (next & 0xC0) != 0x80)
                break;
            ++k;
        }
        i += k == length ? length : 1;
        ++count;
    }
    return count;
}

int palette_of_power(int e) {
    if (e == -2)
        return kSilver;
    if (e == -1)
        return kGold;
    return e;
}

// Digit `i` (0 = most significant) of the value, zeros beyond the written ones.
std::uint8_t digit_at(const std::string& digits, std::size_t i) {
    return i < digits.size() ? static_cast<std::uint8_t>(digits[i] - '0') : 0;
}

// Bands for a value 0.digits x 10^exponent, with exponent < kFirstUncodableExponent.
template <std::size_t N>
int code_bands(const EntryValue& entry, std::array<std::uint8_t, N>& bands) {
    const int e = std::max<int>(kLowestPower, entry.exponent - static_cast<int>(N));
    const int integer_digits = entry.exponent - e; // at most N
    bands.fill(0);
    for (int i = 0; i < integer_digits; ++i)
        bands[N - static_cast<std::size_t>(integer_digits) + static_cast<std::size_t>(i)] =
            digit_at(entry.digits, static_cast<std::size_t>(i));
    return palette_of_power(std::min(e, kHighestPower));
}

template <std::size_t N>
void leading_digits(const EntryValue& entry, std::array<std::uint8_t, N>& bands) {
    for (std::size_t i = 0; i < N; ++i)
        bands[i] = digit_at(entry.digits, i);
}

std::string abbreviated_text(float value) {
    const std::string plain = general_text(value, Precision::Single);
    const double a = leading_number(plain);
    const double v = value;
    if (a >= 1e9)
        return pattern_text(v / 1e9, "##0.0") + " Giga ohms";
    if (a >= 1e6)
        return pattern_text(v / 1e6, "##0.0") + " Mega ohms";
    if (a >= 1e3)
        return pattern_text(static_cast<float>(v / 1e3), "##0.0") + " Kilo ohms";
    return plain + " ohms";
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

BandCode value_to_colours(std::string_view text, const MultiplierBands& previous) {
    BandCode out;
    out.multipliers = previous;
    out.too_long = character_count(text) >= kTooLongCharacters;

    const EntryValue entry = read_entry(text);
    out.value = detail::to_float(detail::Decimal{entry.negative, entry.digits, entry.exponent});
    out.abbreviated_text = abbreviated_text(out.value);

    if (text.empty()) {
        // Nothing typed yet: black digits, the multipliers as they were.
    } else if (entry.digits.empty()) {
        // Zero, or no number at all: every band black.
        if (!out.too_long)
            out.multipliers = {0, 0};
    } else if (entry.exponent >= kFirstUncodableExponent || !std::isfinite(entry.value)) {
        // Too large to count: the leading digits are shown, the multipliers kept.
        out.too_long = true;
        if (std::isfinite(entry.value)) {
            leading_digits(entry, out.four_digits);
            leading_digits(entry, out.five_digits);
        }
    } else {
        const int four = code_bands(entry, out.four_digits);
        const int five = code_bands(entry, out.five_digits);
        if (!out.too_long)
            out.multipliers = {four, five};
    }
    return out;
}

} // namespace bands
