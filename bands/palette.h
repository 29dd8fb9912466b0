// Band colours: the twelve colours a band can take, the texts of the pickers
// that offer them, and what each colour means as a digit, multiplier or tolerance.
// Everything here is constant data; callers only look it up.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

namespace bands {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    constexpr bool operator==(const Rgb&) const = default;
};

// A palette index names one band colour: 0..9 the digit colours black to white,
// 10 gold, 11 silver.
inline constexpr int kPaletteSize = 12;
inline constexpr int kGold = 10;
inline constexpr int kSilver = 11;

// Colours of the drawn resistor itself.
inline constexpr Rgb kBodyColour{255, 255, 192};
inline constexpr Rgb kEndCapColour{255, 255, 128}; // also every band not yet picked

struct PaletteEntry {
    std::string_view colour; // "Black", ..., "Gold", "Silver"
    std::string_view swatch; // objectName of the legend swatch on the first page
    Rgb rgb;
};

// The palette in index order.
std::span<const PaletteEntry, kPaletteSize> palette();

// A multiplier band's value with the numeric kind it is stored in. Every product
// with it is taken as a double, so the kind never changes a result.
struct Multiplier {
    std::variant<std::int16_t, std::int32_t, double> value;
    double as_double() const;
};

// Colour of a palette index (0..11); the colour of an unpicked band for any other.
Rgb palette_colour(int index);
// Digit of a palette index (0..9); none for gold, silver and anything outside 0..11.
std::optional<int> digit_of(int index);
// Multiplier of a palette index: 10^index for 0..9, 0.1 for gold, 0.01 for silver.
std::optional<Multiplier> multiplier_of(int index);

// A tolerance picker's item: its text, the colour its band takes, and (first page
// only) the text shown under the drawing.
struct ToleranceItem {
    std::string_view text;
    Rgb band;
    std::string_view shown;
};

// Item lists, in the order the pickers show them.
// "0 - Black" .. "9 - White"
std::span<const std::string_view> digit_items();
// The digit items, then "0.1 - Gold", "0.01 - Silver"
std::span<const std::string_view> multiplier_items();
std::span<const ToleranceItem> colours_page_tolerance_items(); // "Brown" .. "No Band"
std::span<const ToleranceItem> value_page_tolerance_items();   // "1% - Brown" .. "20% - No Band"

// Item lookup: exact, case-sensitive match of the whole text. The digit and
// multiplier lookups give the item's palette index; none when nothing matches.
std::optional<int> find_digit_item(std::string_view text);
std::optional<int> find_multiplier_item(std::string_view text);
std::optional<ToleranceItem> find_colours_page_tolerance(std::string_view text);
std::optional<ToleranceItem> find_value_page_tolerance(std::string_view text);

} // namespace bands
