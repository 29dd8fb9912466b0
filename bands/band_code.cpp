// Colour codes: their digit bands' value, their exact value, and their bands in the
// order they sit on the resistor.
#include "band_code.h"

#include "number_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace bands {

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
