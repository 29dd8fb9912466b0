// The Standard Values arithmetic in one call: what the user typed and picked goes
// in, the results come back as data (texts/result_texts.h words them).
#pragma once

#include "band_code.h"
#include "read_backwards.h"
#include "series.h"
#include "smd_marking.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bands {

// Picker items, in the order the pickers show them.
// "E3", "E6", "E12", "E24", "E48", "E96", "E192" (index i is kAllSeries[i]).
std::span<const std::string_view> series_items();

// The tolerance picker's items are lettered_tolerance_items() (palette.h).

struct TemperatureCoefficientItem {
    std::string_view text; // "100 ppm/K - Brown"
    int band;              // palette index
};
// In palette order: "250 ppm/K - Black", "100 ppm/K - Brown", "50 ppm/K - Red",
// "15 ppm/K - Orange", "25 ppm/K - Yellow", "20 ppm/K - Green", "10 ppm/K - Blue",
// "5 ppm/K - Violet", "1 ppm/K - Grey".
std::span<const TemperatureCoefficientItem> temperature_coefficient_items();

inline constexpr int kDefaultSeriesItem = 3;    // "E24"
inline constexpr int kDefaultToleranceItem = 2; // "±5 % J - Gold" of lettered_tolerance_items()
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

// The value's marking in each SMD code; none where the code cannot carry it.
struct SmdMarkings {
    std::optional<std::string> three_digit, four_digit, eia96;
    bool operator==(const SmdMarkings&) const = default;
};

// The marking typed: nothing (empty or blank), not a marking, or what it reads.
struct NoMarkingTyped {
    bool operator==(const NoMarkingTyped&) const = default;
};
struct NotAMarking {
    bool operator==(const NotAMarking&) const = default;
};
using TypedMarking = std::variant<NoMarkingTyped, NotAMarking, SmdReading>;

// With 4.8 kΩ, E24, ±5 %, 100 ppm/K, marking "472": value 4.8 kΩ, in no series;
// nearest 4.7 kΩ (-2.1 %) and 5.1 kΩ (+6.3 %); range 4.56 kΩ to 5.04 kΩ; markings
// 482, 4801 and none; the marking 4.7 kΩ, 3-digit.
struct StandardValuesAnswer {
    // False for an empty or unreadable entry: then nothing below holds a value and
    // six_band is none, except typed_marking, which depends on the marking alone.
    bool has_value = false;
    Magnitude value;       // the entry's size; 4.8 kΩ is {"48", 4}
    bool negative = false; // below zero (never for zero): no resistance, no result
    Series series = kAllSeries[kDefaultSeriesItem]; // the series chosen
    bool in_series = false;                         // the value is a member of it
    // The other series holding the value, in the order of kAllSeries.
    std::vector<Series> other_series;
    // Strictly below and above the value; none for zero and negative values.
    std::optional<NearestMember> nearest_below, nearest_above;
    // At the chosen tolerance; none for negative values (zero: 0 Ω to 0 Ω).
    std::optional<Bounds> tolerance_range;
    SmdMarkings markings; // every code none for negative values
    TypedMarking typed_marking;
    // The value's 4-band and 5-band code (code_for_value, the chosen tolerance), or
    // the picked bands in place of the one of as many digits, read backwards and
    // set against the chosen series; none where the value has no such code or is
    // negative.
    std::optional<SeriesReading> backwards_4, backwards_5;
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
