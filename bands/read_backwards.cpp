// Reading a band code from the other end.
#include "read_backwards.h"

#include "palette.h"

#include <cstddef>

namespace bands {

std::string band_name(int index) {
    if (index < 0 || index >= kPaletteSize)
        return "no band";
    std::string name(palette()[static_cast<std::size_t>(index)].colour);
    for (char& c : name)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return name;
}

BackwardsReading read_backwards(const ColourCode& code) {
    BackwardsReading out;
    // Forward: digits..., multiplier, tolerance. Backward: tolerance, multiplier,
    // digits from the last to the first.
    out.bands.push_back(code.tolerance.value_or(kNoBand));
    out.bands.push_back(code.multiplier);
    for (auto it = code.digits.rbegin(); it != code.digits.rend(); ++it)
        out.bands.push_back(*it);

    // The last band read is now the tolerance, the one before it the multiplier,
    // all before those the digits.
    const std::size_t n = out.bands.size();
    ColourCode reading;
    std::string digits;
    for (std::size_t i = 0; i + 2 < n; ++i) {
        const std::optional<int> d = digit_of(out.bands[i]);
        if (!d) {
            out.problem = band_name(out.bands[i]) + " as a digit";
            return out;
        }
        reading.digits.push_back(out.bands[i]);
        digits += static_cast<char>('0' + *d);
    }
    const std::optional<int> power = multiplier_exponent_of(out.bands[n - 2]);
    if (!power) {
        out.problem = band_name(out.bands[n - 2]) + " as a multiplier";
        return out;
    }
    if (!tolerance_of(out.bands[n - 1])) {
        out.problem = band_name(out.bands[n - 1]) + " as a tolerance";
        return out;
    }
    reading.multiplier = out.bands[n - 2];
    reading.tolerance = out.bands[n - 1];
    out.value = magnitude_of_digits(digits, *power);
    out.code = std::move(reading);
    return out;
}

std::string backwards_text(const ColourCode& code, Series series) {
    const BackwardsReading r = read_backwards(code);
    std::string text;
    for (std::size_t i = 0; i < r.bands.size(); ++i)
        text += (i ? ", " : "") + band_name(r.bands[i]);
    if (!r.code)
        return text + ": cannot be read backwards (" + r.problem + ")";
    return text + ": " + ohms_text(r.value) + (is_member(r.value, series) ? ", in " : ", not in ") +
           std::string(series_name(series));
}

} // namespace bands
