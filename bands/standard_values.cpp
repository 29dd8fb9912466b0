// The Standard Values page's answer, put together from the series, markings,
// ranges and backward readings.
#include "standard_values.h"

#include "entry.h"
#include "palette.h"
#include "read_backwards.h"
#include "smd_marking.h"
#include "value_to_colours.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace bands {

namespace {

// Position is what counts: answer() uses the picked index on kAllSeries, not on these names, so
// both lists must keep the same order.
constexpr std::array<std::string_view, 7> kSeriesItems{"E3",  "E6",  "E12", "E24",
                                                       "E48", "E96", "E192"};

constexpr std::array<TemperatureCoefficientItem, 9> kTcItems{{
    {"250 ppm/K - Black", 0},
    {"100 ppm/K - Brown", 1},
    {"50 ppm/K - Red", 2},
    {"15 ppm/K - Orange", 3},
    {"25 ppm/K - Yellow", 4},
    {"20 ppm/K - Green", 5},
    {"10 ppm/K - Blue", 6},
    {"5 ppm/K - Violet", 7},
    {"1 ppm/K - Grey", 8},
}};

// Maps a picker index to a valid position among N items. With N = 7, 6 stays 6, while 7 and -1
// give the fallback, which is not checked itself and so must lie below N.
template <std::size_t N> std::size_t item_or(int index, int fallback) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? static_cast<std::size_t>(index)
                                                             : static_cast<std::size_t>(fallback);
}

TypedMarking typed_marking(std::string_view marking) {
    if (marking.find_first_not_of(" \t") == std::string_view::npos)
        return NoMarkingTyped{};
    if (std::optional<SmdReading> read = read_smd_marking(marking))
        return *read;
    return NotAMarking{};
}

std::optional<NearestMember> nearest(const Magnitude& value,
                                     const std::optional<Magnitude>& member) {
    if (!member)
        return std::nullopt;
    return nearest_member(value, *member);
}

} // namespace

std::span<const std::string_view> series_items() {
    return kSeriesItems;
}

std::span<const TemperatureCoefficientItem> temperature_coefficient_items() {
    return kTcItems;
}

StandardValuesAnswer answer(const StandardValuesQuery& query) {
    StandardValuesAnswer out;
    // Read before the early returns below, so a marking is reported even when the value entry is
    // empty or negative.
    out.typed_marking = typed_marking(query.smd_marking);

    const EntryValue entry = read_entry(query.value_text);
    if (!entry.has_number)
        return out;
    out.has_value = true;

    out.series = kAllSeries[item_or<kAllSeries.size()>(query.series, kDefaultSeriesItem)];
    const ToleranceItem& tolerance = lettered_tolerance_items()[item_or<kToleranceColourCount>(
        query.tolerance_item, kDefaultToleranceItem)];
    const TemperatureCoefficientItem& tc =
        kTcItems[item_or<kTcItems.size()>(query.tc_item, kDefaultTcItem)];

    out.value = entry.magnitude;
    // Zero has no digits, so "-0" counts as plain zero and goes on to the full results.
    out.negative = entry.negative && !out.value.digits.empty();
    if (out.negative)
        return out;

    out.in_series = is_member(out.value, out.series);
    for (Series s : kAllSeries)
        if (s != out.series && is_member(out.value, s))
            out.other_series.push_back(s);
    out.nearest_below = nearest(out.value, nearest_below(out.value, out.series));
    out.nearest_above = nearest(out.value, nearest_above(out.value, out.series));
    // The dereference relies on every lettered tolerance item having an entry in the tolerance
    // table.
    out.tolerance_range = tolerance_bounds(out.value, tolerance_of(tolerance.colour)->percent);
    out.markings = {smd_marking(out.value, SmdCode::ThreeDigit),
                    smd_marking(out.value, SmdCode::FourDigit),
                    smd_marking(out.value, SmdCode::Eia96)};

    // Two digits, a multiplier and a tolerance make the 4-band code; three digits make the 5-band
    // one.
    for (int digits : {2, 3}) {
        std::optional<ColourCode> code;
        // Picked bands replace only the code with as many digits. Nothing here compares them with
        // the value, so the caller must drop them once the entry changes.
        if (query.picked && static_cast<int>(query.picked->digits.size()) == digits) {
            code = query.picked;
            if (!code->tolerance)
                code->tolerance = tolerance.colour;
        } else {
            // code_for_value leaves the tolerance unset, so the chosen one is added before the
            // bands are reversed.
            code = code_for_value(entry.magnitude, digits);
            if (code)
                code->tolerance = tolerance.colour;
        }
        if (code)
            (digits == 2 ? out.backwards_4 : out.backwards_5) = read_backwards(*code, out.series);
    }

    // Cut from the value even when three-digit bands are picked, so a picked tolerance does not
    // show up here.
    out.six_band = code_for_value(entry.magnitude, 3);
    if (out.six_band) {
        out.six_band->tolerance = tolerance.colour;
        out.six_band->temperature_coefficient = tc.band;
    }
    return out;
}

std::string code_value_text(const ColourCode& code) {
    // A code without digits is turned away before value_of is asked, and gives an empty text.
    const std::optional<Magnitude> value = code.digits.empty() ? std::nullopt : value_of(code);
    return value ? ohms_text(*value) : std::string();
}

} // namespace bands
