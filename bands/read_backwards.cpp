// Reading a band code from the other end.
#include "read_backwards.h"

#include "palette.h"

#include <cstddef>

namespace bands {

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
            out.problem = MisplacedBand{static_cast<int>(i), out.bands[i], BandRole::Digit};
            return out;
        }
        reading.digits.push_back(out.bands[i]);
        digits += static_cast<char>('0' + *d);
    }
    const std::optional<int> power = multiplier_exponent_of(out.bands[n - 2]);
    if (!power) {
        out.problem =
            MisplacedBand{static_cast<int>(n - 2), out.bands[n - 2], BandRole::Multiplier};
        return out;
    }
    if (!tolerance_of(out.bands[n - 1])) {
        out.problem = MisplacedBand{static_cast<int>(n - 1), out.bands[n - 1], BandRole::Tolerance};
        return out;
    }
    reading.multiplier = out.bands[n - 2];
    reading.tolerance = out.bands[n - 1];
    out.value = magnitude_of_digits(digits, *power);
    out.code = std::move(reading);
    return out;
}

SeriesReading read_backwards(const ColourCode& code, Series series) {
    SeriesReading out{read_backwards(code), series, false};
    out.in_series = out.reading.code && is_member(out.reading.value, series);
    return out;
}

} // namespace bands
