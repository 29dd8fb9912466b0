// The Standard Values page's answer, put together from the series, markings,
// ranges and backward readings.
#include "standard_values.h"

#include "entry.h"
#include "palette.h"
#include "read_backwards.h"
#include "smd_marking.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace bands {

namespace {

constexpr std::array<std::string_view, 7> kSeriesItems{"E3",  "E6",  "E12", "E24",
                                                       "E48", "E96", "E192"};

constexpr std::array<StandardToleranceItem, 11> kToleranceItems{{
    {"±20 % M - No Band", kNoBand, "20"},
    {"±10 % K - Silver", kSilver, "10"},
    {"±5 % J - Gold", kGold, "5"},
    {"±2 % G - Red", 2, "2"},
    {"±1 % F - Brown", 1, "1"},
    {"±0.5 % D - Green", 5, "0.5"},
    {"±0.25 % C - Blue", 6, "0.25"},
    {"±0.1 % B - Violet", 7, "0.1"},
    {"±0.05 % W - Orange", 3, "0.05"},
    {"±0.02 % P - Yellow", 4, "0.02"},
    {"±0.01 % L - Grey", 8, "0.01"},
}};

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

template <std::size_t N> std::size_t item_or(int index, int fallback) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? static_cast<std::size_t>(index)
                                                             : static_cast<std::size_t>(fallback);
}

std::string series_list(const Magnitude& value, Series except) {
    std::string list;
    for (Series s : kAllSeries)
        if (s != except && is_member(value, s))
            list += (list.empty() ? "" : ", ") + std::string(series_name(s));
    return list;
}

std::string membership_text(const std::string& shown, const Magnitude& value, Series s) {
    if (value.digits.empty())
        return shown + " is in no E series";
    const std::string others = series_list(value, s);
    const std::string name(series_name(s));
    if (is_member(value, s))
        return shown + " is in " + name + (others.empty() ? "" : ", also " + others);
    if (others.empty())
        return shown + " is not in " + name + " or any other E series";
    return shown + " is not in " + name + ", but in " + others;
}

// value x (1 - t) and value x (1 + t) for a tolerance of `percent` per cent, every
// digit written out.
std::string range_text(const Magnitude& value, std::string_view percent) {
    const Bounds range = tolerance_bounds(value, percent);
    return plain_ohms_text(range.lowest) + " to " + plain_ohms_text(range.highest);
}

std::string code_name(SmdCode code) {
    switch (code) {
    case SmdCode::ThreeDigit:
        return "3-digit";
    case SmdCode::FourDigit:
        return "4-digit";
    case SmdCode::Eia96:
        break;
    }
    return "EIA-96";
}

std::string smd_value_text(std::string_view marking) {
    if (marking.find_first_not_of(" \t") == std::string_view::npos)
        return {};
    const std::optional<SmdReading> read = read_smd_marking(marking);
    if (!read)
        return "not a marking";
    return ohms_text(read->value) + " (" + code_name(read->code) + ")";
}

} // namespace

std::span<const std::string_view> series_items() {
    return kSeriesItems;
}

std::span<const StandardToleranceItem> standard_tolerance_items() {
    return kToleranceItems;
}

std::span<const TemperatureCoefficientItem> temperature_coefficient_items() {
    return kTcItems;
}

StandardValuesAnswer answer(const StandardValuesQuery& query) {
    StandardValuesAnswer out;
    out.smd_value = smd_value_text(query.smd_marking);

    const EntryValue entry = read_entry(query.value_text);
    if (!entry.has_number)
        return out;
    out.has_value = true;

    const Series series = kAllSeries[item_or<kAllSeries.size()>(query.series, kDefaultSeriesItem)];
    const StandardToleranceItem& tolerance = kToleranceItems[item_or<kToleranceItems.size()>(
        query.tolerance_item, kDefaultToleranceItem)];
    const TemperatureCoefficientItem& tc =
        kTcItems[item_or<kTcItems.size()>(query.tc_item, kDefaultTcItem)];

    const Magnitude value = magnitude_of(entry);
    const bool negative = entry.negative && !value.digits.empty();
    out.value = ohms_text(value, negative);

    if (negative) {
        out.membership = out.value + " is below zero: not a resistance";
        out.nearest_below = out.nearest_above = out.tolerance_range = "none";
        out.smd_three = out.smd_four = out.smd_eia96 = "none";
        out.smd_markings = "3-digit: none, 4-digit: none, EIA-96: none";
        out.backwards_4 = "no 4-band code";
        out.backwards_5 = "no 5-band code";
        return out;
    }

    out.membership = membership_text(out.value, value, series);
    const std::optional<Magnitude> below = nearest_below(value, series);
    const std::optional<Magnitude> above = nearest_above(value, series);
    out.nearest_below = below ? nearest_text(value, *below) : "none";
    out.nearest_above = above ? nearest_text(value, *above) : "none";
    out.tolerance_range = range_text(value, tolerance.percent);

    out.smd_three = smd_marking(value, SmdCode::ThreeDigit).value_or("none");
    out.smd_four = smd_marking(value, SmdCode::FourDigit).value_or("none");
    out.smd_eia96 = smd_marking(value, SmdCode::Eia96).value_or("none");
    out.smd_markings =
        "3-digit: " + out.smd_three + ", 4-digit: " + out.smd_four + ", EIA-96: " + out.smd_eia96;

    for (int digits : {2, 3}) {
        std::optional<ColourCode> code;
        if (query.picked && static_cast<int>(query.picked->digits.size()) == digits) {
            code = query.picked;
            if (!code->tolerance)
                code->tolerance = tolerance.band;
        } else {
            code = code_for_value(entry, digits);
            if (code)
                code->tolerance = tolerance.band;
        }
        std::string& line = digits == 2 ? out.backwards_4 : out.backwards_5;
        line = code          ? backwards_text(*code, series)
               : digits == 2 ? "no 4-band code"
                             : "no 5-band code";
    }

    out.six_band = code_for_value(entry, 3);
    if (out.six_band) {
        out.six_band->tolerance = tolerance.band;
        out.six_band->temperature_coefficient = tc.band;
    }
    return out;
}

std::string code_value_text(const ColourCode& code) {
    std::string digits;
    for (int band : code.digits) {
        const std::optional<int> d = digit_of(band);
        if (!d)
            return {};
        digits += static_cast<char>('0' + *d);
    }
    const std::optional<int> power = multiplier_exponent_of(code.multiplier);
    if (!power || digits.empty())
        return {};
    return ohms_text(magnitude_of_digits(digits, *power));
}

} // namespace bands
