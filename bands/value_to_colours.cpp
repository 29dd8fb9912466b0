// From a value to the bands that carry it.
//
// The entry is read into its decimal digits and their weight, and its nearest double
// and float (read_entry, entry.cpp); everything after that is here. Each drawn code
// is cut from those digits directly (code_for_value): a value typed as "4.7" is the
// digits 4, 7 with the first of them in the units place, so no binary approximation
// (4.7 as a float is 4.69999...) can turn it into 4.6. A value that one of the drawn
// codes cannot carry is too large to code.
#include "value_to_colours.h"

#include "palette.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace bands {

namespace {

constexpr std::size_t kTooLongCharacters = 12;

// The multiplier bands' powers of ten, silver (x 0.01) up to white (x 10^9).
constexpr int kLowestPower = -2;
constexpr int kHighestPower = 9;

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

// The leading digits of the value, zeros beyond the written ones.
std::vector<int> leading_digits(const Magnitude& value, int count) {
    std::vector<int> out(static_cast<std::size_t>(count), 0);
    for (std::size_t i = 0; i < out.size() && i < value.digits.size(); ++i)
        out[i] = value.digits[i] - '0';
    return out;
}

} // namespace

// With N digit bands the multiplier is the smallest power 10^e, e from kLowestPower
// up to kHighestPower, that leaves at most N integer digits of the value, and the
// digit bands are those integer digits, truncated and padded with leading zeros to N.
std::optional<ColourCode> code_for_value(const Magnitude& value, int digit_count) {
    if (digit_count < 1)
        return std::nullopt;
    ColourCode code;
    code.digits.assign(static_cast<std::size_t>(digit_count), 0);
    if (value.digits.empty())
        return code; // zero: all black
    // The value is 0.digits x 10^exponent: under 10^e it has exponent - e integer digits.
    const std::int64_t e =
        std::max<std::int64_t>(kLowestPower, std::int64_t(value.exponent) - digit_count);
    if (e > kHighestPower)
        return std::nullopt;
    // At most N; none (all black) below silver's reach, where the exponent is below -2.
    const auto integer_digits =
        static_cast<std::size_t>(std::max<std::int64_t>(0, value.exponent - e));
    const std::size_t first = static_cast<std::size_t>(digit_count) - integer_digits;
    for (std::size_t i = 0; i < integer_digits && i < value.digits.size(); ++i)
        code.digits[first + i] = value.digits[i] - '0';
    code.multiplier = *multiplier_band_of(static_cast<int>(e));
    return code;
}

std::optional<ColourCode> exact_code_for_value(const Magnitude& value, int digit_count,
                                               int tolerance) {
    std::optional<ColourCode> code = code_for_value(value, digit_count);
    if (!code || value_of(*code) != value)
        return std::nullopt;
    code->tolerance = tolerance;
    return code;
}

Magnitude smallest_code_value() {
    // 0.1 x 10^(kLowestPower + 1) = 10^kLowestPower.
    return Magnitude{"1", kLowestPower + 1};
}

BandCode value_to_colours(std::string_view text, const MultiplierBands& previous) {
    BandCode out;
    out.multipliers = previous;
    out.too_long = character_count(text) >= kTooLongCharacters;

    out.entry = read_entry(text);
    const EntryValue& entry = out.entry;
    out.negative = is_negative(entry);
    // 0.digits x 10^exponent lies in [10^(exponent - 1), 10^exponent): below
    // smallest_code_value(), 10^kLowestPower, exactly when exponent <= kLowestPower.
    out.below_smallest_code =
        !entry.magnitude.digits.empty() && entry.magnitude.exponent <= kLowestPower;
    out.value = entry.single;

    std::array<std::optional<ColourCode>, kDrawnCodes> codes;
    bool codable = std::isfinite(entry.value);
    for (std::size_t i = 0; i < kDrawnCodes; ++i) {
        codes[i] = code_for_value(entry.magnitude, kDrawnDigitCounts[i]);
        codable = codable && codes[i].has_value();
    }

    if (text.empty()) {
        // Nothing typed yet: black digits, the multipliers as they were.
        for (std::size_t i = 0; i < kDrawnCodes; ++i)
            out.digits[i].assign(static_cast<std::size_t>(kDrawnDigitCounts[i]), 0);
    } else if (!codable) {
        // Too large to count: the leading digits are shown (black beyond the double
        // range), the multipliers kept.
        out.too_long = true;
        const Magnitude shown = std::isfinite(entry.value) ? entry.magnitude : Magnitude{};
        for (std::size_t i = 0; i < kDrawnCodes; ++i)
            out.digits[i] = leading_digits(shown, kDrawnDigitCounts[i]);
    } else {
        // Zero and entries without a number paint every band black.
        for (std::size_t i = 0; i < kDrawnCodes; ++i) {
            out.digits[i] = std::move(codes[i]->digits);
            if (!out.too_long)
                out.multipliers[i] = codes[i]->multiplier;
        }
    }
    return out;
}

} // namespace bands
