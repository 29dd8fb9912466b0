#include "palette.h"

#include <algorithm>
#include <cstddef>

namespace bands {

namespace {

constexpr std::array<PaletteEntry, kPaletteSize> kPalette{{
    {"Black", "black", {0, 0, 0}},
    {"Brown", "brown", {128, 64, 0}},
    {"Red", "red", {255, 0, 0}},
    {"Orange", "orange", {255, 128, 0}},
    {"Yellow", "yellow", {255, 255, 0}},
    {"Green", "green", {0, 255, 0}},
    {"Blue", "blue", {0, 0, 255}},
    {"Violet", "violet", {255, 0, 255}},
    {"Grey", "grey", {128, 128, 128}},
    {"White", "white", {255, 255, 255}},
    {"Gold", "Gold", {181, 166, 66}},
    {"Silver", "Silver", {230, 232, 250}},
}};

// The first ten are the digit items; the multiplier picker offers all twelve.
constexpr std::array<std::string_view, kPaletteSize> kMultiplierItems{
    "0 - Black", "1 - Brown",  "2 - Red",  "3 - Orange", "4 - Yellow", "5 - Green",
    "6 - Blue",  "7 - Violet", "8 - Grey", "9 - White",  "0.1 - Gold", "0.01 - Silver",
};
constexpr std::size_t kDigitCount = 10;

constexpr std::array<ToleranceItem, 5> kColoursPageTolerances{{
    {"Brown", kPalette[1].rgb, "1% Tolerance"},
    {"Red", kPalette[2].rgb, "2% Tolerance"},
    {"Gold", kPalette[kGold].rgb, "5% Tolerance"},
    {"Silver", kPalette[kSilver].rgb, "10% Tolerance"},
    {"No Band", kEndCapColour, "20% Tolerance"},
}};

constexpr std::array<ToleranceItem, 5> kValuePageTolerances{{
    {"1% - Brown", kPalette[1].rgb, ""},
    {"2% - Red", kPalette[2].rgb, ""},
    {"5% - Gold", kPalette[kGold].rgb, ""},
    {"10% - Silver", kPalette[kSilver].rgb, ""},
    {"20% - No Band", kBodyColour, ""},
}};

std::optional<int> find_item(std::span<const std::string_view> items, std::string_view text) {
    const auto it = std::find(items.begin(), items.end(), text);
    if (it == items.end())
        return std::nullopt;
    return static_cast<int>(it - items.begin());
}

std::optional<ToleranceItem> find_tolerance(std::span<const ToleranceItem> items,
                                            std::string_view text) {
    const auto it = std::find_if(items.begin(), items.end(),
                                 [text](const ToleranceItem& item) { return item.text == text; });
    if (it == items.end())
        return std::nullopt;
    return *it;
}

bool in_palette(int index) {
    return index >= 0 && index < kPaletteSize;
}

} // namespace

std::span<const PaletteEntry, kPaletteSize> palette() {
    return kPalette;
}

double Multiplier::as_double() const {
    return std::visit([](auto v) { return static_cast<double>(v); }, value);
}

Rgb palette_colour(int index) {
    return in_palette(index) ? kPalette[static_cast<std::size_t>(index)].rgb : kEndCapColour;
}

std::optional<int> digit_of(int index) {
    if (index < 0 || index > 9)
        return std::nullopt;
    return index;
}

std::optional<Multiplier> multiplier_of(int index) {
    if (!in_palette(index))
        return std::nullopt;
    if (index == kGold)
        return Multiplier{0.1};
    if (index == kSilver)
        return Multiplier{0.01};
    std::int32_t power = 1;
    for (int i = 0; i < index; ++i)
        power *= 10;
    // 1 up to 10000 fit a 16-bit integer; 100000 up to 1000000000 take 32 bits.
    if (index <= 4)
        return Multiplier{static_cast<std::int16_t>(power)};
    return Multiplier{power};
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

} // namespace bands
