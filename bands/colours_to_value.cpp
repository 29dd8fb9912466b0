/*
 * Multiplies the number formed by the picked digits by the multiplier and writes the product as a
 * full and a shortened text; a colour code is first turned into picks and then takes the same
 * path.
 */
#include "colours_to_value.h"

#include "number_text.h"

#include <algorithm>
#include <span>

namespace bands {

ColourValue colours_to_value(const ColourPicks& picks) {
    // A leading black band vanishes (digits 0 and 7 give 7) as it would on paper.
    const auto count = static_cast<std::size_t>(std::clamp(picks.digit_count, 0, kMostDigitBands));
    const double significand = digits_value(std::span<const int>(picks.digits).first(count));

    ColourValue out;
    // Without a multiplier the result is 0, whatever digits are picked.
    out.resistance = picks.multiplier ? significand * *picks.multiplier : 0.0;
    out.full_text = pattern_text(out.resistance, "###,###,###,##0.0####");

    const double r = out.resistance;
    // Tested from the largest down, so exactly 1000 becomes 1 Kilo while 990 keeps no prefix.
    if (r >= 1e9)
        out.abbreviated = {general_text(r / 1e9, Precision::Double), Prefix::Giga};
    else if (r >= 1e6)
        out.abbreviated = {general_text(r / 1e6, Precision::Double), Prefix::Mega};
    else if (r >= 1e3)
        out.abbreviated = {general_text(r / 1e3, Precision::Double), Prefix::Kilo};
    else
        out.abbreviated = {pattern_text(r, "##0.0#"), Prefix::None};
    return out;
}

ColourValue colours_to_value(const ColourCode& code) {
    ColourPicks picks;
    // The cap keeps the copy inside the fixed array of digits.
    picks.digit_count = std::min<int>(static_cast<int>(code.digits.size()), kMostDigitBands);
    std::copy_n(code.digits.begin(), picks.digit_count, picks.digits.begin());
    picks.multiplier = multiplier_of(code.multiplier);
    return colours_to_value(picks);
}

} // namespace bands
