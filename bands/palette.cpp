#include "palette.h"

#include <algorithm>
#include <cstddef>

namespace bands {

namespace {

constexpr Tolerance kNoBandTolerance{"20", 'M'};

// IEC 60062:2016. Grey's tolerance was 0.05 % in older editions, which gave it to
// orange; this table follows the current edition.
constexpr std::array<PaletteEntry, kPaletteSize> kPalette{{
    // colour, rgb, digit, multiplier exponent, tolerance, temperature coefficient
    {"Black", {0, 0, 0}, 0, 0, std::nullopt, 250},
    {"Brown", {128, 64, 0}, 1, 1, Tolerance{"1", 'F'}, 100},
    {"Red", {255, 0, 0}, 2, 2, Tolerance{"2", 'G'}, 50},
    {"Orange", {255, 128, 0}, 3, 3, Tolerance{"0.05", 'W'}, 15},
    {"Yellow", {255, 255, 0}, 4, 4, Tolerance{"0.02", 'P'}, 25},
    {"Green", {0, 255, 0}, 5, 5, Tolerance{"0.5", 'D'}, 20},
    {"Blue", {0, 0, 255}, 6, 6, Tolerance{"0.25", 'C'}, 10},
    {"Violet", {255, 0, 255}, 7, 7, Tolerance{"0.1", 'B'}, 5},
    {"Grey", {128, 128, 128}, 8, 8, Tolerance{"0.01", 'L', "0.05"}, 1},
    {"White", {255, 255, 255}, 9, 9, std::nullopt, std::nullopt},
    {"Gold", {181, 166, 66}, std::nullopt, -1, Tolerance{"5", 'J'}, std::nullopt},
    {"Silver", {230, 232, 250}, std::nullopt, -2, Tolerance{"10", 'K'}, std::nullopt},
}};
constexpr PaletteEntry kPinkEntry{"Pink", {255, 105, 180}, std::nullopt,
                                  -3,     std::nullopt,    std::nullopt};

// The first ten are the digit items; the multiplier picker offers all twelve.
constexpr std::array<std::string_view, kPaletteSize> kMultiplierItems{
    "0 - Black", "1 - Brown",  "2 - Red",  "3 - Orange", "4 - Yellow", "5 - Green",
    "6 - Blue",  "7 - Violet", "8 - Grey", "9 - White",  "0.1 - Gold", "0.01 - Silver",
};
constexpr std::size_t kDigitCount = 10;

// One tolerance band's colour and the texts the pickers show for it.
struct ToleranceColour {
    int colour = kNoBand;           // palette index; kNoBand for a resistor without the band
    std::string_view name;          // "Brown", "No Band"
    std::string_view caption;       // "1% Tolerance"
    std::string_view percent_item;  // "1% - Brown"
    std::string_view lettered_item; // "±1 % F - Brown": the percentage and IEC 60062 letter
};

// IEC 60062's tolerance colours, widest first, with every text a picker shows for
// them. Each picker's list is a view of this table in an order of its own.
constexpr std::array<ToleranceColour, kToleranceColourCount> kTolerances{{
    {kNoBand, "No Band", "20% Tolerance", "20% - No Band", "±20 % M - No Band"},
    {kSilver, "Silver", "10% Tolerance", "10% - Silver", "±10 % K - Silver"},
    {kGold, "Gold", "5% Tolerance", "5% - Gold", "±5 % J - Gold"},
    {2, "Red", "2% Tolerance", "2% - Red", "±2 % G - Red"},
    {1, "Brown", "1% Tolerance", "1% - Brown", "±1 % F - Brown"},
    {5, "Green", "0.5% Tolerance", "0.5% - Green", "±0.5 % D - Green"},
    {6, "Blue", "0.25% Tolerance", "0.25% - Blue", "±0.25 % C - Blue"},
    {7, "Violet", "0.1% Tolerance", "0.1% - Violet", "±0.1 % B - Violet"},
    {3, "Orange", "0.05% Tolerance", "0.05% - Orange", "±0.05 % W - Orange"},
    {4, "Yellow", "0.02% Tolerance", "0.02% - Yellow", "±0.02 % P - Yellow"},
    {8, "Grey", "0.01% Tolerance", "0.01% - Grey", "±0.01 % L - Grey"},
}};

using ToleranceOrder = std::array<std::size_t, kToleranceColourCount>;
// The five everyday tolerances, closest first (1, 2, 5, 10, 20 %), then the
// precision ones widest first.
constexpr ToleranceOrder kEverydayFirst{4, 3, 2, 1, 0, 5, 6, 7, 8, 9, 10};
constexpr ToleranceOrder kWidestFirst{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// A picker's items: the table in `order`, each item's text taken by `text`; an
// absent band (no band) is drawn as `no_band`.
template <class Text>
constexpr std::array<ToleranceItem, kToleranceColourCount>
tolerance_view(const ToleranceOrder& order, Text text, bool with_caption, Rgb no_band) {
    std::array<ToleranceItem, kToleranceColourCount> out{};
    for (std::size_t i = 0; i < order.size(); ++i) {
        const ToleranceColour& t = kTolerances[order[i]];
        out[i] = {text(t),
                  t.colour == kNoBand ? no_band : kPalette[static_cast<std::size_t>(t.colour)].rgb,
                  with_caption ? t.caption : std::string_view(), t.colour};
    }
    return out;
}

constexpr auto kColourNamedTolerances = tolerance_view(
    kEverydayFirst, [](const ToleranceColour& t) { return t.name; }, true, kEndCapColour);
constexpr auto kPercentNamedTolerances = tolerance_view(
    kEverydayFirst, [](const ToleranceColour& t) { return t.percent_item; }, false, kBodyColour);
constexpr auto kLetteredTolerances = tolerance_view(
    kWidestFirst, [](const ToleranceColour& t) { return t.lettered_item; }, false, kBodyColour);

bool in_palette(int index) {
    return index >= 0 && index < kPaletteSize;
}

} // namespace

const PaletteEntry* colour_entry(int index) {
    if (index == kPink)
        return &kPinkEntry;
    return in_palette(index) ? &kPalette[static_cast<std::size_t>(index)] : nullptr;
}

std::span<const PaletteEntry, kPaletteSize> palette() {
    return kPalette;
}

Rgb palette_colour(int index) {
    const PaletteEntry* e = colour_entry(index);
    return e ? e->rgb : kEndCapColour;
}

std::optional<int> digit_of(int index) {
    const PaletteEntry* e = colour_entry(index);
    return e ? e->digit : std::nullopt;
}

std::optional<int> multiplier_exponent_of(int index) {
    const PaletteEntry* e = colour_entry(index);
    return e ? std::optional<int>(e->multiplier_exponent) : std::nullopt;
}

std::optional<double> multiplier_of(int index) {
    const std::optional<int> exponent = multiplier_exponent_of(index);
    if (!exponent)
        return std::nullopt;
    if (*exponent == -1)
        return 0.1;
    if (*exponent == -2)
        return 0.01;
    if (*exponent == -3)
        return 0.001;
    double power = 1; // 10^0 up to 10^9: each product exact
    for (int i = 0; i < *exponent; ++i)
        power *= 10;
    return power;
}

std::optional<Tolerance> tolerance_of(int index) {
    if (index == kNoBand)
        return kNoBandTolerance;
    const PaletteEntry* e = colour_entry(index);
    return e ? e->tolerance : std::nullopt;
}

std::optional<int> temperature_coefficient_of(int index) {
    const PaletteEntry* e = colour_entry(index);
    return e ? e->temperature_coefficient : std::nullopt;
}

std::span<const std::string_view> digit_items() {
    return std::span<const std::string_view>(kMultiplierItems).first(kDigitCount);
}

std::span<const std::string_view> multiplier_items() {
    return kMultiplierItems;
}

std::span<const ToleranceItem> colour_named_tolerance_items() {
    return kColourNamedTolerances;
}

std::span<const ToleranceItem> percent_named_tolerance_items() {
    return kPercentNamedTolerances;
}

std::span<const ToleranceItem> lettered_tolerance_items() {
    return kLetteredTolerances;
}

} // namespace bands
