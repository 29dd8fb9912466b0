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

// The first five items are the pickers' original ones; the precision tolerances of
// IEC 60062 follow them, widest first.
constexpr std::array<ToleranceItem, 11> kColoursPageTolerances{{
    {"Brown", kPalette[1].rgb, "1% Tolerance", 1},
    {"Red", kPalette[2].rgb, "2% Tolerance", 2},
    {"Gold", kPalette[kGold].rgb, "5% Tolerance", kGold},
    {"Silver", kPalette[kSilver].rgb, "10% Tolerance", kSilver},
    {"No Band", kEndCapColour, "20% Tolerance", kNoBand},
    {"Green", kPalette[5].rgb, "0.5% Tolerance", 5},
    {"Blue", kPalette[6].rgb, "0.25% Tolerance", 6},
    {"Violet", kPalette[7].rgb, "0.1% Tolerance", 7},
    {"Orange", kPalette[3].rgb, "0.05% Tolerance", 3},
    {"Yellow", kPalette[4].rgb, "0.02% Tolerance", 4},
    {"Grey", kPalette[8].rgb, "0.01% Tolerance", 8},
}};

constexpr std::array<ToleranceItem, 11> kValuePageTolerances{{
    {"1% - Brown", kPalette[1].rgb, "", 1},
    {"2% - Red", kPalette[2].rgb, "", 2},
    {"5% - Gold", kPalette[kGold].rgb, "", kGold},
    {"10% - Silver", kPalette[kSilver].rgb, "", kSilver},
    {"20% - No Band", kBodyColour, "", kNoBand},
    {"0.5% - Green", kPalette[5].rgb, "", 5},
    {"0.25% - Blue", kPalette[6].rgb, "", 6},
    {"0.1% - Violet", kPalette[7].rgb, "", 7},
    {"0.05% - Orange", kPalette[3].rgb, "", 3},
    {"0.02% - Yellow", kPalette[4].rgb, "", 4},
    {"0.01% - Grey", kPalette[8].rgb, "", 8},
}};

std::optional<int> find_item(std::span<const std::string_view> items, std::string_view text) {
    const auto it = std::find(items.begin(), items.end(), text);
    if (it == items.end())
        return std::nullopt;
    return static_cast<int>(it - items.begin());
}

std::optional<int> find_tolerance_item(std::span<const ToleranceItem> items,
                                       std::string_view text) {
    const auto it = std::find_if(items.begin(), items.end(),
                                 [text](const ToleranceItem& item) { return item.text == text; });
    if (it == items.end())
        return std::nullopt;
    return static_cast<int>(it - items.begin());
}

std::optional<ToleranceItem> find_tolerance(std::span<const ToleranceItem> items,
                                            std::string_view text) {
    if (const auto index = find_tolerance_item(items, text))
        return items[static_cast<std::size_t>(*index)];
    return std::nullopt;
}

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

double Multiplier::as_double() const {
    return std::visit([](auto v) { return static_cast<double>(v); }, value);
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

std::optional<Multiplier> multiplier_of(int index) {
    const std::optional<int> exponent = multiplier_exponent_of(index);
    if (!exponent)
        return std::nullopt;
    if (*exponent == -1)
        return Multiplier{0.1};
    if (*exponent == -2)
        return Multiplier{0.01};
    if (*exponent == -3)
        return Multiplier{0.001};
    std::int32_t power = 1;
    for (int i = 0; i < *exponent; ++i)
        power *= 10;
    // 1 up to 10000 fit a 16-bit integer; 100000 up to 1000000000 take 32 bits.
    if (*exponent <= 4)
        return Multiplier{static_cast<std::int16_t>(power)};
    return Multiplier{power};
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

std::span<const ToleranceItem> colours_page_tolerance_items() {
    return kColoursPageTolerances;
}

std::span<const ToleranceItem> value_page_tolerance_items() {
    return kValuePageTolerances;
}

std::optional<int> find_digit_item(std::string_view text) {
    return find_item(digit_items(), text);
}

std::optional<int> find_multiplier_item(std::string_view text) {
    return find_item(multiplier_items(), text);
}

std::optional<ToleranceItem> find_colours_page_tolerance(std::string_view text) {
    return find_tolerance(kColoursPageTolerances, text);
}

std::optional<ToleranceItem> find_value_page_tolerance(std::string_view text) {
    return find_tolerance(kValuePageTolerances, text);
}

std::optional<int> find_colours_page_tolerance_item(std::string_view text) {
    return find_tolerance_item(kColoursPageTolerances, text);
}

std::optional<int> find_value_page_tolerance_item(std::string_view text) {
    return find_tolerance_item(kValuePageTolerances, text);
}

} // namespace bands
