// The Standard Values page's arithmetic in one call: the page passes what the user
// typed and picked, and shows the texts and bands it gets back.
#pragma once

#include "band_code.h"
#include "series.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace bands {

// Picker items, in the order the pickers show them.
// "E3", "E6", "E12", "E24", "E48", "E96", "E192" (index i is kAllSeries[i]).
std::span<const std::string_view> series_items();

struct StandardToleranceItem {
    std::string_view text;    // "±5 % J - Gold"
    int band;                 // palette index, kNoBand for "No Band"
    std::string_view percent; // exact decimal: "5", "0.25"
};
// Every IEC 60062 tolerance colour, widest first: "±20 % M - No Band",
// "±10 % K - Silver", "±5 % J - Gold", "±2 % G - Red", "±1 % F - Brown",
// "±0.5 % D - Green", "±0.25 % C - Blue", "±0.1 % B - Violet", "±0.05 % W - Orange",
// "±0.02 % P - Yellow", "±0.01 % L - Grey".
std::span<const StandardToleranceItem> standard_tolerance_items();

struct TemperatureCoefficientItem {
    std::string_view text; // "100 ppm/K - Brown"
    int band;              // palette index
};
// In palette order: "250 ppm/K - Black", "100 ppm/K - Brown", "50 ppm/K - Red",
// "15 ppm/K - Orange", "25 ppm/K - Yellow", "20 ppm/K - Green", "10 ppm/K - Blue",
// "5 ppm/K - Violet", "1 ppm/K - Grey".
std::span<const TemperatureCoefficientItem> temperature_coefficient_items();

inline constexpr int kDefaultSeriesItem = 3;    // "E24"
inline constexpr int kDefaultToleranceItem = 2; // "±5 % J - Gold"
inline constexpr int kDefaultTcItem = 1;        // "100 ppm/K - Brown"

struct StandardValuesQuery {
    std::string_view value_text;                // the "Value in ohms" entry, read by read_entry
    int series = kDefaultSeriesItem;            // item indices; one out of range
    int tolerance_item = kDefaultToleranceItem; // counts as the default item
    int tc_item = kDefaultTcItem;
    std::string_view smd_marking; // the "SMD marking" entry
    // The bands picked on the Colors to Value page, while the entry holds their value:
    // these are read backwards in place of the value's code of as many digits (a
    // picked code without a tolerance takes the chosen one).
    std::optional<ColourCode> picked;
};

// Every text is UTF-8 and complete as shown; values as ohms_text writes them. With
// 4.8 kΩ, E24, ±5 %, 100 ppm/K, marking "472":
struct StandardValuesAnswer {
    // False for an empty or unreadable entry: then every text below is empty and
    // six_band none, except smd_value, which depends on the marking alone.
    bool has_value = false;
    std::string value; // "4.8 kΩ"; negative values "−4.8 kΩ"
    // "4.8 kΩ is not in E24 or any other E series"
    // "4.7 kΩ is in E24, also E3, E6, E12, E192"       (a member; "9.2 Ω is in E192")
    // "4.87 kΩ is not in E24, but in E48, E96, E192"
    // "0 Ω is in no E series"; "−4.7 kΩ is below zero: not a resistance"
    std::string membership;
    // "4.7 kΩ (−2.1 %)" and "5.1 kΩ (+6.3 %)" (see nearest_text); "none" for zero and
    // negative values.
    std::string nearest_below, nearest_above;
    // "4.56 kΩ to 5.04 kΩ": value x (1 -+ tolerance), exact, every digit;
    // "0 Ω to 0 Ω"; "none" for negative values.
    std::string tolerance_range;
    // Each code's marking or "none" (see smd_marking), and all three in one line:
    // "3-digit: 482, 4-digit: 4801, EIA-96: none".
    std::string smd_three, smd_four, smd_eia96, smd_markings;
    // The marking typed: "4.7 kΩ (3-digit)", "10 kΩ (EIA-96)", "not a marking";
    // empty when the marking entry is empty or blank.
    std::string smd_value;
    // The value's 4-band and 5-band code (code_for_value, the chosen tolerance) read
    // backwards, as backwards_text writes it: "gold, red, grey, yellow: cannot be read
    // backwards (gold as a digit)"; at 10 kΩ ±1 % "brown, red, black, black, brown:
    // 120 Ω, in E24"; "no 4-band code" ("no 5-band code") where the value has none or
    // is negative.
    std::string backwards_4, backwards_5;
    // The 6-band code: the 5-band digits and multiplier, the chosen tolerance and
    // temperature-coefficient bands; none where the value has no 5-band code.
    std::optional<ColourCode> six_band;
};

// Never throws for any input (texts of any bytes and length, any item indices).
StandardValuesAnswer answer(const StandardValuesQuery& query);

// The value a code's digit and multiplier bands carry, as ohms_text writes it, for
// the entry to hold while the code is the query's picked one: read_entry reads it
// back as exactly that value. Brown, black, black, red is "10 kΩ"; yellow, violet,
// gold "4.7 Ω"; black, black, black "0 Ω". Empty where a band has no meaning in
// its place (gold as a digit, no band as a multiplier).
std::string code_value_text(const ColourCode& code);

} // namespace bands
