// The Standard Values page's answer on arbitrary input.
//
// Input: a byte each for the series, tolerance and temperature-coefficient items
// (read as signed, so indices out of range occur too), a byte choosing picked bands
// (0: none; otherwise 2 or 3 digits from the next five bytes), then the value entry
// and, after the first NUL byte, the SMD marking entry.
//
// Properties: answer() returns (never throws or crashes); every number text is valid
// UTF-8; has_value exactly when the entry holds a number; the value text reads back to the
// value; the nearest members lie strictly below and above it, are in the series and
// leave no member between; their per-cent differences agree with the ratio; the
// tolerance range's ends bracket the value symmetrically (low + high = 2 x value,
// exactly) and agree with value x (1 -+ t); each marking reads back to the value; the
// 6-band code is the 5-band code with the chosen bands.
#include "bands/palette.h"
#include "bands/series.h"
#include "bands/smd_marking.h"
#include "bands/standard_values.h"
#include "bands/value_to_colours.h"
#include "reference.h"
#include "standard_check.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using bands::Magnitude;

int item(std::uint8_t b) {
    return static_cast<int>(static_cast<std::int8_t>(b)); // -128..127
}

template <class Items> std::size_t chosen(int index, int fallback, const Items& items) {
    return index >= 0 && static_cast<std::size_t>(index) < items.size()
               ? static_cast<std::size_t>(index)
               : static_cast<std::size_t>(fallback);
}

double approx(const Magnitude& m) {
    // Only used where the exponent is moderate.
    return std::strtod(("0." + m.digits + "e" + std::to_string(m.exponent)).c_str(), nullptr);
}

Magnitude read_shown(const std::string& text, const std::string& detail) {
    const auto v = fuzzref::read_ohms(text);
    FUZZ_CHECK(v && !v->negative, detail + " shown=" + text);
    return v->magnitude;
}

// A nearest member's difference agrees with the ratio, and its text (numbers alone,
// "4.7 kΩ (−2.1 %)") shows the member and the side.
void check_nearest(const bands::NearestMember& nearest, const Magnitude& value, bool above,
                   const std::string& detail) {
    const std::string text = bands::nearest_text(nearest);
    const std::string more = detail + " nearest=" + text;
    FUZZ_CHECK(fuzzref::valid_utf8(text), more);
    FUZZ_CHECK(nearest.above == above, more);
    FUZZ_CHECK(nearest.percent_tenths == bands::percent_tenths(value, nearest.member), more);
    const std::size_t open = text.rfind(" (");
    FUZZ_CHECK(open != std::string::npos && text.ends_with(" %)"), more);
    const std::string shown = text.substr(0, open);
    if (shown.find("…") == std::string::npos)
        FUZZ_CHECK(read_shown(shown, more) == nearest.member, more);
    std::string pct = text.substr(open + 2, text.size() - open - 2 - 3);
    const std::string sign = above ? "+" : "\u2212";
    FUZZ_CHECK(pct.starts_with(sign), more);
    pct = pct.substr(sign.size());
    const std::size_t dot = pct.find('.');
    FUZZ_CHECK(dot != std::string::npos && dot + 2 == pct.size() && dot > 0, more);
    const long long tenths = std::atoll(pct.substr(0, dot).c_str()) * 10 + (pct[dot + 1] - '0');
    FUZZ_CHECK(tenths == (above ? 1 : -1) * nearest.percent_tenths, more);
    if (value.exponent > -200 && value.exponent < 200) {
        const double want =
            std::fabs(approx(nearest.member) - approx(value)) / approx(value) * 1000;
        FUZZ_CHECK(std::fabs(want - static_cast<double>(tenths)) <= 0.5 + 1e-6, more);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4)
        return 0;
    bands::StandardValuesQuery q;
    q.series = item(data[0]);
    q.tolerance_item = item(data[1]);
    q.tc_item = item(data[2]);
    std::size_t at = 4;
    if (data[3] != 0) {
        bands::ColourCode picked;
        const std::size_t digits = data[3] % 2 ? 2 : 3;
        for (std::size_t i = 0; i < digits; ++i)
            picked.digits.push_back(at + i < size ? data[at + i] % 13 : 0);
        picked.multiplier = at + 3 < size ? data[at + 3] % 12 : 0;
        const int tol = at + 4 < size ? data[at + 4] % 14 : 13;
        if (tol < 13)
            picked.tolerance = tol;
        q.picked = picked;
        at = std::min(size, at + 5);
    }
    const std::string_view rest(reinterpret_cast<const char*>(data) + at, size - at);
    const std::size_t nul = rest.find('\0');
    q.value_text = rest.substr(0, nul);
    q.smd_marking = nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);
    const std::string detail = "value=\"" + fuzzref::printable(q.value_text) + "\" marking=\"" +
                               fuzzref::printable(q.smd_marking) + "\" items " +
                               std::to_string(q.series) + " " + std::to_string(q.tolerance_item) +
                               " " + std::to_string(q.tc_item);

    const bands::StandardValuesAnswer a = bands::answer(q);

    // The marking stands on its own.
    const auto reading = bands::read_smd_marking(q.smd_marking);
    if (reading) {
        const auto* read = std::get_if<bands::SmdReading>(&a.typed_marking);
        FUZZ_CHECK(read && read->value == reading->value && read->code == reading->code, detail);
    } else {
        FUZZ_CHECK(!std::holds_alternative<bands::SmdReading>(a.typed_marking), detail);
    }

    const bands::EntryValue entry = bands::read_entry(q.value_text);
    FUZZ_CHECK(a.has_value == entry.has_number, detail);
    if (!a.has_value) {
        FUZZ_CHECK(a.value == Magnitude{} && !a.tolerance_range && !a.backwards_4 && !a.six_band,
                   detail);
        return 0;
    }
    const Magnitude value = entry.magnitude;
    const bool zero = value.digits.empty();
    const bool negative = entry.negative && !zero;
    FUZZ_CHECK(a.value == value && a.negative == negative, detail);
    const std::string shown_value = bands::ohms_text(a.value, a.negative);
    FUZZ_CHECK(fuzzref::valid_utf8(shown_value), detail + " shown=" + shown_value);
    if (value.digits.size() <= bands::kShownDigits) {
        const auto shown = fuzzref::read_ohms(shown_value);
        FUZZ_CHECK(shown && shown->magnitude == value && shown->negative == negative,
                   detail + " shown=" + shown_value);
        // Typed back into the entry, the value text is the same value (short of the
        // entry reader's bound on exponents, beyond which all values are alike).
        if (!negative && value.exponent > -100'000'000 && value.exponent < 100'000'000)
            FUZZ_CHECK(bands::read_entry(shown_value).magnitude == value,
                       detail + " shown=" + shown_value);
    }
    if (negative) {
        FUZZ_CHECK(!a.nearest_below && !a.nearest_above && !a.tolerance_range && !a.six_band &&
                       !a.backwards_4 && !a.backwards_5 && a.markings == bands::SmdMarkings{},
                   detail);
        return 0;
    }

    const bands::Series series =
        bands::kAllSeries[chosen(q.series, bands::kDefaultSeriesItem, bands::kAllSeries)];
    FUZZ_CHECK(a.series == series && a.in_series == bands::is_member(value, series), detail);
    std::vector<bands::Series> others;
    for (bands::Series s : bands::kAllSeries)
        if (s != series && bands::is_member(value, s))
            others.push_back(s);
    FUZZ_CHECK(a.other_series == others, detail);

    // Nearest members.
    if (zero) {
        FUZZ_CHECK(!a.nearest_below && !a.nearest_above, detail);
    } else {
        FUZZ_CHECK(a.nearest_below && a.nearest_above, detail);
        const Magnitude& below = a.nearest_below->member;
        const Magnitude& above = a.nearest_above->member;
        FUZZ_CHECK(bands::compare(below, value) < 0 && bands::compare(value, above) < 0, detail);
        FUZZ_CHECK(bands::is_member(below, series) && bands::is_member(above, series), detail);
        // Nothing between: the member after `below` is not below the value, and so on.
        const auto after_below = bands::nearest_above(below, series);
        const auto before_above = bands::nearest_below(above, series);
        FUZZ_CHECK(after_below && bands::compare(*after_below, value) >= 0, detail);
        FUZZ_CHECK(before_above && bands::compare(*before_above, value) <= 0, detail);
        check_nearest(*a.nearest_below, value, false, detail);
        check_nearest(*a.nearest_above, value, true, detail);
    }

    // The tolerance range.
    const auto& tolerance = bands::lettered_tolerance_items()[chosen(
        q.tolerance_item, bands::kDefaultToleranceItem, bands::lettered_tolerance_items())];
    FUZZ_CHECK(a.tolerance_range.has_value(), detail);
    const Magnitude& low = a.tolerance_range->lowest;
    const Magnitude& high = a.tolerance_range->highest;
    FUZZ_CHECK(bands::compare(low, value) <= 0 && bands::compare(value, high) <= 0, detail);
    FUZZ_CHECK(zero || (bands::compare(low, value) < 0 && bands::compare(value, high) < 0), detail);
    FUZZ_CHECK(fuzzref::add(low, high) == bands::times(value, 2, 0), detail);
    if (!zero && value.exponent > -200 && value.exponent < 200) {
        const double t =
            std::strtod(std::string(bands::tolerance_of(tolerance.colour)->percent).c_str(),
                        nullptr) /
            100;
        const double spread = (approx(high) - approx(low)) / (2 * approx(value));
        FUZZ_CHECK(std::fabs(spread - t) <= 1e-9 * t, detail);
    }

    // Markings read back.
    for (auto [marking, code] : {std::pair{&a.markings.three_digit, bands::SmdCode::ThreeDigit},
                                 std::pair{&a.markings.four_digit, bands::SmdCode::FourDigit},
                                 std::pair{&a.markings.eia96, bands::SmdCode::Eia96}}) {
        if (!*marking)
            continue;
        FUZZ_CHECK(fuzzref::valid_utf8(**marking), detail);
        const auto back = bands::read_smd_marking(**marking);
        FUZZ_CHECK(back && back->value == value && back->code == code,
                   detail + " marking=" + **marking);
    }

    // Band codes.
    const auto five = bands::code_for_value(entry.magnitude, 3);
    FUZZ_CHECK(five.has_value() == a.six_band.has_value(), detail);
    if (five) {
        FUZZ_CHECK(a.six_band->digits == five->digits && a.six_band->multiplier == five->multiplier,
                   detail);
        FUZZ_CHECK(a.six_band->tolerance == tolerance.colour, detail);
        const auto& tc = bands::temperature_coefficient_items()[chosen(
            q.tc_item, bands::kDefaultTcItem, bands::temperature_coefficient_items())];
        FUZZ_CHECK(a.six_band->temperature_coefficient == tc.band, detail);
    }
    for (const auto* line : {&a.backwards_4, &a.backwards_5}) {
        if (!*line)
            continue;
        const bands::SeriesReading& r = **line;
        FUZZ_CHECK(r.series == series &&
                       r.reading.code.has_value() != r.reading.problem.has_value(),
                   detail);
        FUZZ_CHECK(r.in_series == (r.reading.code && bands::is_member(r.reading.value, series)),
                   detail);
    }
    return 0;
}
