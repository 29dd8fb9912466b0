// With N digit bands the multiplier is the smallest power 10^e, e from -2 (silver)
// up to 9 (white), that leaves at most N integer digits of the value, and the digit
// bands are those integer digits, truncated and padded with leading zeros to N.
// The digits come from the entry's decimal digits directly, so no binary
// approximation (4.7 as a float is 4.69999...) can turn 4.7 into 4.6.
#include "band_code.h"

#include "number_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace bands {

namespace {

constexpr int kLowestPower = -2; // silver
constexpr int kHighestPower = 9; // white

} // namespace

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
    return magnitude_of_digits("1", kLowestPower);
}

double digits_value(std::span<const int> digits) {
    // Joined as text and read back, so a leading black band vanishes.
    std::string joined;
    for (int d : digits)
        joined += general_text(d, Precision::Double);
    return leading_number(joined);
}

std::optional<Magnitude> value_of(const ColourCode& code) {
    std::string digits;
    for (const int band : code.digits) {
        const std::optional<int> digit = digit_of(band);
        if (!digit)
            return std::nullopt;
        digits += char('0' + *digit);
    }
    const std::optional<int> power = multiplier_exponent_of(code.multiplier);
    if (!power)
        return std::nullopt;
    return magnitude_of_digits(digits, *power);
}

std::vector<int> bands_of(const ColourCode& code) {
    std::vector<int> out = code.digits;
    out.push_back(code.multiplier);
    if (code.tolerance)
        out.push_back(*code.tolerance);
    if (code.temperature_coefficient)
        out.push_back(*code.temperature_coefficient);
    return out;
}

std::optional<ColourCode> code_in_bands(std::span<const int> bands) {
    const std::size_t n = bands.size();
    if (n < 3 || n > 6)
        return std::nullopt;
    const std::size_t digit_count = n <= 4 ? 2 : 3;
    ColourCode code;
    code.digits.assign(bands.begin(), bands.begin() + std::ptrdiff_t(digit_count));
    code.multiplier = bands[digit_count];
    code.tolerance = n > 3 ? bands[digit_count + 1] : kNoBand;
    if (n == 6)
        code.temperature_coefficient = bands[5];
    return code;
}

} // namespace bands
