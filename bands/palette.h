// Band colours: the twelve colours a band can take, what each colour means in each
// role a band can have (digit, multiplier, tolerance, temperature coefficient; IEC
// 60062), and the texts of the pickers that offer them.
// Everything here is constant data; callers only look it up.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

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
// A band position that holds no band at all; only a tolerance band can be absent.
inline constexpr int kNoBand = 12;
// Pink, the multiplier x 0.001 of IEC 60062:2016. It is no digit, tolerance or
// temperature coefficient, and none of the pages' pickers offers it, so it stands
// beyond the twelve: the lookups below know it, palette() does not list it.
inline constexpr int kPink = 13;

// Colours of the drawn resistor itself.
inline constexpr Rgb kBodyColour{255, 255, 192};
inline constexpr Rgb kEndCapColour{255, 255, 128}; // also every band not yet picked

// A tolerance band's meaning: the exact decimal percentage ("0.25" for +-0.25 %)
// and the letter IEC 60062 gives it in written codes ('C'); for a colour whose
// meaning changed with the 2016 edition, the percentage of the older editions.
struct Tolerance {
    std::string_view percent;
    char letter = 0;
    std::string_view older_percent = {}; // grey: "0.05"; empty for the others
    constexpr bool operator==(const Tolerance&) const = default;
};

// One colour and what it means in each role; none where the colour has no such meaning.
struct PaletteEntry {
    std::string_view colour; // "Black", ..., "Gold", "Silver"
    Rgb rgb;
    std::optional<int> digit;                   // 0..9
    int multiplier_exponent = 0;                // the multiplier is 10^multiplier_exponent
    std::optional<Tolerance> tolerance;         // as a tolerance band
    std::optional<int> temperature_coefficient; // ppm/K, as a temperature-coefficient band
};

// The palette in index order.
std::span<const PaletteEntry, kPaletteSize> palette();
// The entry of a palette index or of kPink; none for anything else (kNoBand too).
const PaletteEntry* colour_entry(int index);

// Colour of a palette index (0..11) or of kPink; the colour of an unpicked band for any other.
Rgb palette_colour(int index);
// Digit of a palette index (0..9); none for gold, silver and anything outside 0..11.
std::optional<int> digit_of(int index);
// Power of ten of a multiplier band: 0..9 for 0..9, -1 for gold, -2 for silver, -3 for pink.
std::optional<int> multiplier_exponent_of(int index);
// The multiplier band of a power of ten, as multiplier_exponent_of reads it back:
// 0..9 for 0..9, gold for -1, silver for -2, pink for -3; none for any other power.
constexpr std::optional<int> multiplier_band_of(int exponent) {
    switch (exponent) {
    case -3:
        return kPink;
    case -2:
        return kSilver;
    case -1:
        return kGold;
    default:
        if (exponent < 0 || exponent > 9)
            return std::nullopt;
        return exponent;
    }
}
// Multiplier of a palette index as a double, the factor every product with the band
// is taken in: 10^index for 0..9 (exact), and the doubles nearest 0.1 for gold, 0.01
// for silver and 0.001 for pink.
std::optional<double> multiplier_of(int index);
// Tolerance of a tolerance band (IEC 60062:2016): brown 1 F, red 2 G, green 0.5 D,
// blue 0.25 C, violet 0.1 B, orange 0.05 W, yellow 0.02 P, grey 0.01 L (0.05 in older
// editions), gold 5 J, silver 10 K, and kNoBand 20 M. Black and white have none.
std::optional<Tolerance> tolerance_of(int index);
// Temperature coefficient of a temperature-coefficient band, in ppm/K: black 250,
// brown 100, red 50, orange 15, yellow 25, green 20, blue 10, violet 5, grey 1.
std::optional<int> temperature_coefficient_of(int index);

// The eleven tolerance colours (IEC 60062:2016, no band included), widest first:
// no band 20 %, silver 10 %, gold 5 %, red 2 %, brown 1 %, green 0.5 %, blue 0.25 %,
// violet 0.1 %, orange 0.05 %, yellow 0.02 %, grey 0.01 %. See tolerance_of. Each
// tolerance picker's list below is a view of them, in an order of its own.
inline constexpr std::size_t kToleranceColourCount = 11;

// A tolerance picker's item: its text, the colour its band is drawn in, the text
// shown under the drawing (colour_named_tolerance_items only) and the palette
// index the item stands for (kNoBand for "No Band").
struct ToleranceItem {
    std::string_view text;
    Rgb band;
    std::string_view shown;
    int colour = kNoBand;
};

// Item lists, in the order the pickers show them.
// "0 - Black" .. "9 - White"
std::span<const std::string_view> digit_items();
// The digit items, then "0.1 - Gold", "0.01 - Silver"
std::span<const std::string_view> multiplier_items();
// The tolerance colours as three pickers offer them. The two short lists give the
// five everyday tolerances first, closest first, then the precision ones:
// - named by colour: "Brown" .. "Silver", "No Band", then "Green" .. "Grey"; each
//   with its caption ("1% Tolerance"); no band drawn as an unpicked band;
// - named by percentage: "1% - Brown" .. "20% - No Band", then "0.5% - Green" ..
//   "0.01% - Grey"; no band drawn in the body's colour.
// - lettered, widest first: "±20 % M - No Band" ..
//   "±0.01 % L - Grey"; no band drawn in the body's colour.
std::span<const ToleranceItem> colour_named_tolerance_items();
std::span<const ToleranceItem> percent_named_tolerance_items();
std::span<const ToleranceItem> lettered_tolerance_items();

} // namespace bands
