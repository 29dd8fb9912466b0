#include "colours_to_value.h"

#include "number_text.h"

namespace bands {

ColourValue colours_to_value(const ColourPicks& picks) {
    // The digits are joined as text and read back, so a leading black band vanishes
    // (digits 0 and 7 give 7) exactly as it would on paper.
    std::string joined = general_text(picks.digit1, Precision::Double);
    joined += general_text(picks.digit2, Precision::Double);
    if (picks.five_band)
        joined += general_text(picks.digit3, Precision::Double);
    const double significand = leading_number(joined);

    ColourValue out;
    out.resistance = picks.multiplier ? significand * picks.multiplier->as_double() : 0.0;
    out.full_text = pattern_text(out.resistance, "###,###,###,##0.0####");

    const double r = out.resistance;
    if (r >= 1e9)
        out.abbreviated_text = general_text(r / 1e9, Precision::Double) + " Giga";
    else if (r >= 1e6)
        out.abbreviated_text = general_text(r / 1e6, Precision::Double) + " Mega";
    else if (r >= 1e3)
        out.abbreviated_text = general_text(r / 1e3, Precision::Double) + " Kilo";
    else
        out.abbreviated_text = pattern_text(r, "##0.0#");
    return out;
}

} // namespace bands
