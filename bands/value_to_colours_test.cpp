/*
 * Typed resistances go through value_to_colours and read_entry, and the bands, value and flags
 * that come back are compared with tables worked out by hand and with rules that hold for
 * generated text. Most tables are lists of rows passed to one checking helper, which puts the
 * entry into the failure message. Runs that paint start from the same multiplier bands, so a band
 * that was kept can be told from one that was painted. Later tests go a level down: to the digits,
 * exponent and spans read from a text, then to cutting a magnitude into one code and reading that
 * code back. The random tests use fixed seeds, so a failure repeats on the next run.
 */
#include "bands/colours_to_value.h"
#include "bands/magnitude.h"
#include "bands/number_text.h"
#include "bands/palette.h"
#include "bands/testing/abbreviated_words.h"
#include "bands/value_to_colours.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace bands {
namespace {

// Palette indices by colour, for readable tables.
enum : std::uint8_t { Bk, Br, Rd, Or, Ye, Gn, Bl, Vi, Gy, Wh, Au, Ag };
// Stands for "the band passed in comes back". It lies below every palette index, so it cannot be
// confused with an expected colour; check() swaps it for the matching entry of kPrevious before
// comparing.
constexpr int kUnchanged = -1;

// Multiplier bands painted before each run: blue and violet, colours the cases below
// never produce, so an unchanged band stands out.
const MultiplierBands kPrevious{Bl, Vi};

// One entry with all that a run should give for it. The arrays have a fixed size, so a row with
// too many bands does not compile, but one with too few does: the missing bands become 0, which is
// black.
struct Case {
    std::string text;
    std::array<std::uint8_t, 2> four;
    // A palette index or kUnchanged. For the digits the index is the digit itself, and for a
    // multiplier from black to white it is the power of ten; gold and silver, x 0.1 and x 0.01,
    // come after white.
    int four_multiplier;
    std::array<std::uint8_t, 3> five;
    int five_multiplier;
    bool too_long;
    // The value in words. It is made from the single-precision value and not from the bands, so it
    // may show more digits than the bands carry, or a rounded form of them.
    std::string abbreviated;
};

// BandCode holds its digits as vectors of int, so the compact table arrays are widened to that
// type before they can be compared. The braces pick the iterator-range constructor, as iterators
// do not convert to int.
template <std::size_t N> std::vector<int> digits(const std::array<std::uint8_t, N>& bands) {
    return {bands.begin(), bands.end()};
}

// Uses EXPECT and not ASSERT throughout, so one run reports all mismatches of a row and still goes
// on to the next row.
void check(const Case& c) {
    SCOPED_TRACE("entry \"" + c.text + "\"");
    const BandCode code = value_to_colours(c.text, kPrevious);
    EXPECT_EQ(code.digits[0], digits(c.four));
    EXPECT_EQ(code.digits[1], digits(c.five));
    // Both arms become an optional int, so a painted band is also checked for being present. Index
    // 0 is the 4-band code and index 1 the 5-band one, in the order of kDrawnDigitCounts.
    EXPECT_EQ(code.multipliers[0],
              c.four_multiplier == kUnchanged ? kPrevious[0] : c.four_multiplier);
    EXPECT_EQ(code.multipliers[1],
              c.five_multiplier == kUnchanged ? kPrevious[1] : c.five_multiplier);
    EXPECT_EQ(code.too_long, c.too_long);
    // Checks the other path out of the entry: the digits are cut from the exact text, the words
    // come from the float. For "0.469999999" the bands are yellow and blue (46 x 0.01) while the
    // words round to "0.47 ohms".
    EXPECT_EQ(testing_words::with_ohms(abbreviated_single(code.value)), c.abbreviated);
}

TEST(ValueToColours, PlainWholeNumbers) {
    // 475 shows the cut: two digits leave 47 x 10, so the 5 is lost, while three digits keep 475 x
    // 1. A short number is padded on the right under a smaller multiplier: 5 is 50 x 0.1 and 500 x
    // 0.01. Eleven characters still paint; with twelve the digits are given but both multipliers
    // stay as they were, even for 47 behind ten zeros.
    const Case cases[] = {
        {"470", {Ye, Vi}, Br, {Ye, Vi, Bk}, Bk, false, "470 ohms"},
        {"4700", {Ye, Vi}, Rd, {Ye, Vi, Bk}, Br, false, "4.7 Kilo ohms"},
        {"5", {Gn, Bk}, Au, {Gn, Bk, Bk}, Ag, false, "5 ohms"},
        {"0", {Bk, Bk}, Bk, {Bk, Bk, Bk}, Bk, false, "0 ohms"},
        {"47", {Ye, Vi}, Bk, {Ye, Vi, Bk}, Au, false, "47 ohms"},
        {"475", {Ye, Vi}, Br, {Ye, Vi, Gn}, Bk, false, "475 ohms"},
        {"999", {Wh, Wh}, Br, {Wh, Wh, Wh}, Bk, false, "999 ohms"},
        {"1500", {Br, Gn}, Rd, {Br, Gn, Bk}, Br, false, "1.5 Kilo ohms"},
        {"22000000", {Rd, Rd}, Bl, {Rd, Rd, Bk}, Gn, false, "22.0 Mega ohms"},
        {"3300000000", {Or, Or}, Gy, {Or, Or, Bk}, Vi, false, "3.3 Giga ohms"},
        {"12345678901", {Br, Rd}, Wh, {Br, Rd, Or}, Gy, false, "12.3 Giga ohms"},
        {"99000000000", {Wh, Wh}, Wh, {Wh, Wh, Bk}, Gy, false, "99.0 Giga ohms"},
        // Twelve characters: too long, whatever the value.
        {"123456789012", {Br, Rd}, kUnchanged, {Br, Rd, Or}, kUnchanged, true, "123.5 Giga ohms"},
        {"000000000047", {Ye, Vi}, kUnchanged, {Ye, Vi, Bk}, kUnchanged, true, "47 ohms"},
        {"000000000000", {Bk, Bk}, kUnchanged, {Bk, Bk, Bk}, kUnchanged, true, "0 ohms"},
    };
    for (const Case& c : cases)
        check(c);
}

TEST(ValueToColours, DecimalsAndLetterCodesPaintTheirValue) {
    // Silver is the smallest multiplier, so small values get black digits in front: 0.47 is 47 x
    // 0.01, which three digits show as 0, 4, 7. 0.0047 leaves no whole hundredth and turns all
    // black under silver. An exponent and a prefix multiply, so "1e3k" is 1,000,000. A letter
    // after a decimal point is a plain multiplier, so the 5 in "4.7k5" is not read.
    const Case cases[] = {
        {"4.7", {Ye, Vi}, Au, {Ye, Vi, Bk}, Ag, false, "4.7 ohms"},
        {"0.47", {Ye, Vi}, Ag, {Bk, Ye, Vi}, Ag, false, "0.47 ohms"},
        {"4k7", {Ye, Vi}, Rd, {Ye, Vi, Bk}, Br, false, "4.7 Kilo ohms"},
        {"4K7", {Ye, Vi}, Rd, {Ye, Vi, Bk}, Br, false, "4.7 Kilo ohms"},
        {"4.7k", {Ye, Vi}, Rd, {Ye, Vi, Bk}, Br, false, "4.7 Kilo ohms"},
        {"047", {Ye, Vi}, Bk, {Ye, Vi, Bk}, Au, false, "47 ohms"},
        {"4700abc", {Ye, Vi}, Rd, {Ye, Vi, Bk}, Br, false, "4.7 Kilo ohms"},
        {"2M2", {Rd, Rd}, Gn, {Rd, Rd, Bk}, Ye, false, "2.2 Mega ohms"},
        {"4M7", {Ye, Vi}, Gn, {Ye, Vi, Bk}, Ye, false, "4.7 Mega ohms"},
        {"R47", {Ye, Vi}, Ag, {Bk, Ye, Vi}, Ag, false, "0.47 ohms"},
        {"r47", {Ye, Vi}, Ag, {Bk, Ye, Vi}, Ag, false, "0.47 ohms"},
        {"4R7", {Ye, Vi}, Au, {Ye, Vi, Bk}, Ag, false, "4.7 ohms"},
        {"470R", {Ye, Vi}, Br, {Ye, Vi, Bk}, Bk, false, "470 ohms"},
        {"1G", {Br, Bk}, Gy, {Br, Bk, Bk}, Vi, false, "1.0 Giga ohms"},
        {"1g5", {Br, Gn}, Gy, {Br, Gn, Bk}, Vi, false, "1.5 Giga ohms"},
        {"k47", {Ye, Vi}, Br, {Ye, Vi, Bk}, Bk, false, "470 ohms"},
        {"4m7", {Bk, Bk}, Ag, {Bk, Bk, Bk}, Ag, false, "0.0047 ohms"}, // below silver's reach
        {"4 k", {Ye, Bk}, Rd, {Ye, Bk, Bk}, Br, false, "4.0 Kilo ohms"},
        {"4kk", {Ye, Bk}, Rd, {Ye, Bk, Bk}, Br, false, "4.0 Kilo ohms"},
        {"4.7k5", {Ye, Vi}, Rd, {Ye, Vi, Bk}, Br, false, "4.7 Kilo ohms"},
        {"1e3", {Br, Bk}, Rd, {Br, Bk, Bk}, Br, false, "1.0 Kilo ohms"},
        {"1e3k", {Br, Bk}, Gn, {Br, Bk, Bk}, Ye, false, "1.0 Mega ohms"},
        {"47e-2", {Ye, Vi}, Ag, {Bk, Ye, Vi}, Ag, false, "0.47 ohms"},
        {" 4.7", {Ye, Vi}, Au, {Ye, Vi, Bk}, Ag, false, "4.7 ohms"},
        {"+4.7", {Ye, Vi}, Au, {Ye, Vi, Bk}, Ag, false, "4.7 ohms"},
        // Digits are cut, never rounded, from the value as written.
        {"4.75", {Ye, Vi}, Au, {Ye, Vi, Gn}, Ag, false, "4.75 ohms"},
        {"0.475", {Ye, Vi}, Ag, {Bk, Ye, Vi}, Ag, false, "0.475 ohms"},
        {"0.469999999", {Ye, Bl}, Ag, {Bk, Ye, Bl}, Ag, false, "0.47 ohms"},
        {"0.001", {Bk, Bk}, Ag, {Bk, Bk, Bk}, Ag, false, "0.001 ohms"},
        {"0.05", {Bk, Gn}, Ag, {Bk, Bk, Gn}, Ag, false, "0.05 ohms"},
        {"1e-400", {Bk, Bk}, Ag, {Bk, Bk, Bk}, Ag, false, "0 ohms"}, // not zero as written
        // A minus sign leaves the bands alone.
        {"-4.7", {Ye, Vi}, Au, {Ye, Vi, Bk}, Ag, false, "-4.7 ohms"},
        {"-4700", {Ye, Vi}, Rd, {Ye, Vi, Bk}, Br, false, "-4700 ohms"},
        {"-R47", {Ye, Vi}, Ag, {Bk, Ye, Vi}, Ag, false, "-0.47 ohms"},
    };
    for (const Case& c : cases)
        check(c);
}

// What people type: SI prefixes after a blank, units, the program's own grouped
// output and decimal commas.
TEST(ValueToColours, SiPrefixesUnitsGroupingAndDecimalCommas) {
    // A comma has two readings, and these rows hold them apart: "4,700" is grouping and gives
    // 4700, while "4,7k" is a decimal comma and gives the same value by way of 4.7 x 1000. "0,470"
    // has three digits after the comma but starts with 0, so it is 0.47. Ohm signs count as one
    // character each and do not change the value.
    const Case cases[] = {
        {"4.7 k\u03A9", {Ye, Vi}, Rd, {Ye, Vi, Bk}, Br, false, "4.7 Kilo ohms"}, // 6 characters
        {"4.7 k", {Ye, Vi}, Rd, {Ye, Vi, Bk}, Br, false, "4.7 Kilo ohms"},
        {"4.7\tk", {Ye, Vi}, Rd, {Ye, Vi, Bk}, Br, false, "4.7 Kilo ohms"},
        {"1 M\u03A9", {Br, Bk}, Gn, {Br, Bk, Bk}, Ye, false, "1.0 Mega ohms"},
        {"1 G", {Br, Bk}, Gy, {Br, Bk, Bk}, Vi, false, "1.0 Giga ohms"},
        {"470 m\u03A9", {Ye, Vi}, Ag, {Bk, Ye, Vi}, Ag, false, "0.47 ohms"},
        {"470m", {Ye, Vi}, Ag, {Bk, Ye, Vi}, Ag, false, "0.47 ohms"},
        {"2.2meg", {Rd, Rd}, Gn, {Rd, Rd, Bk}, Ye, false, "2.2 Mega ohms"},
        {"2.2 MEG", {Rd, Rd}, Gn, {Rd, Rd, Bk}, Ye, false, "2.2 Mega ohms"},
        {"100 ohms", {Br, Bk}, Br, {Br, Bk, Bk}, Bk, false, "100 ohms"},
        {"100 OHM", {Br, Bk}, Br, {Br, Bk, Bk}, Bk, false, "100 ohms"},
        {"22 Ohm", {Rd, Rd}, Bk, {Rd, Rd, Bk}, Au, false, "22 ohms"},
        {"4.7k ohms", {Ye, Vi}, Rd, {Ye, Vi, Bk}, Br, false, "4.7 Kilo ohms"},
        // Grouping as the program writes it.
        {"4,700", {Ye, Vi}, Rd, {Ye, Vi, Bk}, Br, false, "4.7 Kilo ohms"},
        {"47,000", {Ye, Vi}, Or, {Ye, Vi, Bk}, Rd, false, "47.0 Kilo ohms"},
        {"47,000.0", {Ye, Vi}, Or, {Ye, Vi, Bk}, Rd, false, "47.0 Kilo ohms"},
        {"1,000,000", {Br, Bk}, Gn, {Br, Bk, Bk}, Ye, false, "1.0 Mega ohms"},
        {"100,000,000", {Br, Bk}, Vi, {Br, Bk, Bk}, Bl, false, "100.0 Mega ohms"},
        // The whole text counts for the 12-character rule: a codable value too.
        {"1,000,000,000", {Br, Bk}, kUnchanged, {Br, Bk, Bk}, kUnchanged, true, "1.0 Giga ohms"},
        // A decimal comma where the text cannot be grouping.
        {"0,47", {Ye, Vi}, Ag, {Bk, Ye, Vi}, Ag, false, "0.47 ohms"},
        {"4,7k", {Ye, Vi}, Rd, {Ye, Vi, Bk}, Br, false, "4.7 Kilo ohms"},
        {"12,5", {Br, Rd}, Bk, {Br, Rd, Gn}, Au, false, "12.5 ohms"},
        {"1,5", {Br, Gn}, Au, {Br, Gn, Bk}, Ag, false, "1.5 ohms"},
        {"1,2345", {Br, Rd}, Au, {Br, Rd, Or}, Ag, false, "1.2345 ohms"},
        {"0,470", {Ye, Vi}, Ag, {Bk, Ye, Vi}, Ag, false, "0.47 ohms"},
    };
    for (const Case& c : cases)
        check(c);
}

TEST(ValueToColours, ZeroAndEntriesWithoutANumberAreAllBlack) {
    // Zero takes a black multiplier, unlike a tiny value above zero, whose black digits stand
    // under silver. A blank is an entry like another and paints black; only the text of no
    // characters leaves the multipliers alone.
    const Case cases[] = {
        {"abc", {Bk, Bk}, Bk, {Bk, Bk, Bk}, Bk, false, "0 ohms"},
        {"-", {Bk, Bk}, Bk, {Bk, Bk, Bk}, Bk, false, "0 ohms"},
        {".", {Bk, Bk}, Bk, {Bk, Bk, Bk}, Bk, false, "0 ohms"},
        {"k", {Bk, Bk}, Bk, {Bk, Bk, Bk}, Bk, false, "0 ohms"},
        {"R", {Bk, Bk}, Bk, {Bk, Bk, Bk}, Bk, false, "0 ohms"},
        {" ", {Bk, Bk}, Bk, {Bk, Bk, Bk}, Bk, false, "0 ohms"},
        {"00", {Bk, Bk}, Bk, {Bk, Bk, Bk}, Bk, false, "0 ohms"},
        {"0.0", {Bk, Bk}, Bk, {Bk, Bk, Bk}, Bk, false, "0 ohms"},
        {"-0", {Bk, Bk}, Bk, {Bk, Bk, Bk}, Bk, false, "0 ohms"},
        {"0k", {Bk, Bk}, Bk, {Bk, Bk, Bk}, Bk, false, "0 ohms"},
        // The empty entry keeps the multipliers as they were.
        {"", {Bk, Bk}, kUnchanged, {Bk, Bk, Bk}, kUnchanged, false, "0 ohms"},
    };
    for (const Case& c : cases)
        check(c);
}

TEST(ValueToColours, ValuesBeyondTheCodeAreTooLong) {
    // These texts are short, so it is the size that makes them too long. 1e11 would fit three
    // digits as 100 x 10^9, but two digits would need 10 x 10^10, above white; the flag then holds
    // for the whole run and neither multiplier is painted. The digits are still cut while the
    // value fits a double: 1e39 gives brown and black though its float is infinite, 1e400 gives
    // black.
    const Case cases[] = {
        {"1e11", {Br, Bk}, kUnchanged, {Br, Bk, Bk}, kUnchanged, true, "100.0 Giga ohms"},
        {"9.99e11", {Wh, Wh}, kUnchanged, {Wh, Wh, Wh}, kUnchanged, true, "999.0 Giga ohms"},
        {"-47e10", {Ye, Vi}, kUnchanged, {Ye, Vi, Bk}, kUnchanged, true, "-4.7E+11 ohms"},
        {"100G", {Br, Bk}, kUnchanged, {Br, Bk, Bk}, kUnchanged, true, "100.0 Giga ohms"},
        // Beyond single precision: the value is held as an infinity.
        {"1e39", {Br, Bk}, kUnchanged, {Br, Bk, Bk}, kUnchanged, true, "Infinity ohms"},
        // Beyond double precision: no digits to show.
        {"1e400", {Bk, Bk}, kUnchanged, {Bk, Bk, Bk}, kUnchanged, true, "Infinity ohms"},
        {"-1e400", {Bk, Bk}, kUnchanged, {Bk, Bk, Bk}, kUnchanged, true, "-Infinity ohms"},
    };
    for (const Case& c : cases)
        check(c);
}

TEST(ValueToColours, LengthCountsCharactersNotBytes) {
    const std::string omega = "\xCE\xA9";         // two bytes
    const std::string emoji = "\xF0\x9F\x94\xA5"; // four bytes
    // Builds texts with a known count of characters out of pieces with a different count of bytes,
    // so that a count by bytes would give another answer in the rows below.
    auto times = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += s;
        return out;
    };
    // Holds just the length verdict; most of these texts are not meant as numbers, so their bands
    // are not listed.
    struct Row {
        std::string text;
        bool too_long;
    };
    // The limit lies between 11 and 12: "47" and nine ohm signs make 11 characters in 20 bytes,
    // and a tenth sign makes 12. In the ill-formed rows the count decides the result: three
    // four-byte forms after "47" are 14 characters when each byte counts as one, but would be 5,
    // and not too long, if each form were taken as one character.
    const Row rows[] = {
        {"47" + times(omega, 9), false},
        {"47" + times(omega, 10), true},
        {times(emoji, 11), false},
        {times(emoji, 12), true},
        {times("\xFF", 11), false}, // each stray byte is a character of its own
        {times("\xFF", 12), true},
        {times("\xE2\x82", 6), true}, // truncated sequences: 12 stray bytes
        // Ill-formed four-byte forms, one stray byte each: beyond U+10FFFF, overlong.
        {"47" + times("\xF4\x90\x80\x80", 3), true},
        {"47" + times("\xF0\x80\x80\x80", 3), true},
        // A surrogate and an overlong three-byte form.
        {"4" + times("\xED\xA0\x80", 4), true},
        {"4" + times("\xE0\x80\x80", 4), true},
        {"47" + times("\xF4\x8F\xBF\xBF", 9), false}, // U+10FFFF is a character
        {"4.7" + std::string(100000, 'x'), true},
    };
    for (const Row& row : rows) {
        const BandCode code = value_to_colours(row.text, kPrevious);
        // Cuts the message to 40 bytes, as the last row is a text of 100,003 characters.
        EXPECT_EQ(code.too_long, row.too_long) << row.text.substr(0, 40);
        // Only rows that are too long must keep the earlier bands. The others paint: a text of
        // emoji holds no number, so its multipliers turn black.
        if (row.too_long) {
            EXPECT_EQ(code.multipliers, kPrevious);
        }
    }
    // The units change neither the value nor the bands: 47 is 47 x 1 under black and 470 x 0.1
    // under gold.
    const BandCode code = value_to_colours("47" + times(omega, 9), kPrevious);
    EXPECT_EQ(code.digits[0], (std::vector<int>{Ye, Vi}));
    EXPECT_EQ(code.multipliers, (MultiplierBands{Bk, Au}));
}

TEST(ValueToColours, LongTextsOfDigits) {
    // A hundred thousand digits: far too large, and beyond the double range.
    const BandCode huge = value_to_colours("47" + std::string(99998, '0'), kPrevious);
    // Too long on both counts, by characters and by size. As the value is beyond a double there
    // are no digits to cut, hence black and black where "47" might be expected.
    EXPECT_TRUE(huge.too_long);
    EXPECT_EQ(huge.digits[0], (std::vector<int>{Bk, Bk}));
    EXPECT_EQ(testing_words::with_ohms(abbreviated_single(huge.value)), "Infinity ohms");

    // The opposite end: the value is far below silver's reach, so its size would not make it too
    // long. The flag comes from the 100,000 characters alone, and the silver multiplier such a
    // value would get is not painted.
    const BandCode tiny = value_to_colours("0." + std::string(99997, '0') + "1", kPrevious);
    EXPECT_TRUE(tiny.too_long);
    EXPECT_EQ(tiny.multipliers, kPrevious);
    EXPECT_EQ(tiny.digits[0], (std::vector<int>{Bk, Bk}));
    EXPECT_EQ(testing_words::with_ohms(abbreviated_single(tiny.value)), "0 ohms");
}

// Compares with float literals exactly, without a tolerance, so the value must be the nearest
// float and not merely close to it. The value is also filled in for an entry that is too long, and
// one beyond the float range keeps its sign as an infinity.
TEST(ValueToColours, ValueIsHeldInSinglePrecision) {
    EXPECT_EQ(value_to_colours("4.7", {}).value, 4.7f);
    EXPECT_EQ(value_to_colours("4k7", {}).value, 4700.0f);
    EXPECT_EQ(value_to_colours("R47", {}).value, 0.47f);
    EXPECT_EQ(value_to_colours("123456789012", {}).value, 123456789012.0f);
    EXPECT_EQ(value_to_colours("-1e39", {}).value, -std::numeric_limits<float>::infinity());
    EXPECT_EQ(value_to_colours("abc", {}).value, 0.0f);
}

// With no earlier bands, "kept as it was" means still empty. A default colour put in by
// value_to_colours would show up here, whereas the other tests pass bands that are already
// painted.
TEST(ValueToColours, MultipliersNeverPaintedStayUnpainted) {
    EXPECT_EQ(value_to_colours("", {}).multipliers, MultiplierBands{});
    EXPECT_EQ(value_to_colours("123456789012", {}).multipliers, MultiplierBands{});
    EXPECT_EQ(value_to_colours("47", {}).multipliers, (MultiplierBands{Bk, Au}));
}

// For a whole number written plainly, without leading zeros, the bands follow from
// its characters alone: the first characters are the digit bands, and the count of
// characters L gives the multiplier (L - 2 and L - 3, gold and silver for short ones).
TEST(ValueToColours, PlainWholeNumbersFollowTheirCharacters) {
    // An ASSERT inside the lambda ends the lambda and not the test, so a bad number is reported
    // and the loops go on with the next one.
    auto check_number = [](std::uint64_t n) {
        const std::string text = std::to_string(n);
        const int length = static_cast<int>(text.size());
        // Positions past the end of the text count as 0, the black bands that fill a short number:
        // "5" gives 5, 0 and 5, 0, 0.
        auto digit = [&](int i) {
            return i < length ? text[static_cast<std::size_t>(i)] - '0' : 0;
        };
        // Turns a power of ten into a palette index. Powers from 0 up are their own index, -1 is
        // gold and -2 is silver. The lowest case is a single character: L - 2 = -1 and L - 3 = -2.
        // The highest is eleven characters: 9, which is white.
        auto power = [](int e) { return e >= 0 ? e : e == -1 ? Au : Ag; };
        SCOPED_TRACE(text);
        const BandCode code = value_to_colours(text, kPrevious);
        ASSERT_EQ(code.digits[0], (std::vector<int>{digit(0), digit(1)}));
        ASSERT_EQ(code.digits[1], (std::vector<int>{digit(0), digit(1), digit(2)}));
        ASSERT_EQ(code.multipliers, (MultiplierBands{power(length - 2), power(length - 3)}));
        ASSERT_FALSE(code.too_long);
    };
    // Starts at 1 because zero breaks the rule: by its length "0" would get gold and silver, but
    // it is painted black.
    for (std::uint64_t n = 1; n < 10000; ++n)
        check_number(n);
    // Longer numbers up to eleven digits, spread over every length.
    std::uint64_t state = 12345;
    // The state is advanced by a fixed multiplier and increment, and its unsigned overflow simply
    // wraps, so each run tests the same 20,000 numbers.
    for (int i = 0; i < 20000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The remainder is 0 to 6, so the length is 5 to 11. Twelve digits must not occur, as they
        // would be too long and fail the checks above.
        const int length = 5 + static_cast<int>((state >> 33) % 7);
        std::uint64_t low = 1;
        for (int k = 1; k < length; ++k)
            low *= 10;
        // low is the smallest number of this length and there are 9 * low of them, so the sum
        // keeps the length: for length 5, 10000 plus 0 to 89999 ends at 99999. The first digit is
        // thus never 0, which the rule needs.
        check_number(low + (state >> 11) % (9 * low));
    }
}

// Moves the caller's state on and returns its upper 31 bits. The low bits of such a generator
// repeat after short periods, and callers take remainders, which would expose that. Each call
// changes the state, so adding or moving a call changes all the texts that follow.
std::uint64_t next(std::uint64_t& state) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return state >> 33;
}

TEST(ValueToColours, AnyTextGivesBandsOfThePalette) {
    using namespace std::string_view_literals;
    // The digits 0 to 5 stand twice, so that numbers come up more often. The ohm sign is drawn
    // byte by byte, which yields halves of it as well as whole ones. The sv suffix keeps the
    // closing zero byte in the view; a view made from a plain C string would end before it.
    const std::string_view alphabet = "0123456789012345.,-+ eERrkKMGgm\xCE\xA9\xFF\x80\0"sv;
    std::uint64_t state = 31415926;
    for (int i = 0; i < 50000; ++i) {
        // Lengths run from 0 to 15, so the empty text, the painted lengths and those past the
        // limit of 11 all occur.
        std::string text(next(state) % 16, ' ');
        for (char& c : text)
            c = alphabet[next(state) % alphabet.size()];
        SCOPED_TRACE(text);
        const BandCode code = value_to_colours(text, kPrevious);
        // Digit bands must stay within black to white; gold and silver are valid palette indices
        // but mean something only as a multiplier or tolerance.
        for (const std::vector<int>& code_digits : code.digits)
            for (int d : code_digits) {
                ASSERT_GE(d, 0);
                ASSERT_LE(d, 9);
            }
        // All bands passed in are set, so each result must be set too, whether it was painted or
        // kept. The check for a value comes first because the lines after it read the optional.
        for (std::optional<int> m : code.multipliers) {
            ASSERT_TRUE(m.has_value());
            ASSERT_GE(*m, 0);
            ASSERT_LT(*m, kPaletteSize);
        }
        if (code.too_long || text.empty()) {
            ASSERT_EQ(code.multipliers, kPrevious);
        }
    }
}

// A letter in place of the point means the same as the point and an exponent:
// "4k7" is "4.7e3", "R47" is ".47e0".
TEST(ValueToColours, LetterCodesMatchTheirDecimalForm) {
    // Case matters for one letter: M is 10^6 and m is 10^-3. R and r only mark the point, with
    // power 0.
    const std::pair<char, int> letters[] = {{'R', 0}, {'r', 0}, {'k', 3}, {'K', 3},
                                            {'M', 6}, {'G', 9}, {'g', 9}, {'m', -3}};
    std::uint64_t state = 161803;
    // Gives 0 to max random digits, so a number may have nothing before its letter, as in "R47".
    // Leading zeros are allowed.
    auto digits = [&state](std::size_t max) {
        std::string out(next(state) % (max + 1), '0');
        for (char& c : out)
            c = static_cast<char>('0' + next(state) % 10);
        return out;
    };
    for (int i = 0; i < 20000; ++i) {
        const auto [letter, power] = letters[next(state) % std::size(letters)];
        // Short enough that neither form reaches twelve characters.
        const std::string whole = digits(3);
        std::string fraction = "1"; // a digit must follow the letter
        fraction += digits(3);
        const std::string code = whole + letter + fraction;
        const std::string decimal = whole + "." + fraction + "e" + std::to_string(power);
        SCOPED_TRACE(code + " against " + decimal);
        // For example, whole "12", k and fraction "15" compare "12k15" with "12.15e3": both are
        // 12150, so 12 x 1000 in two digits and 121 x 100 in three.
        const BandCode a = value_to_colours(code, kPrevious);
        const BandCode b = value_to_colours(decimal, kPrevious);
        ASSERT_EQ(a.digits, b.digits);
        ASSERT_EQ(a.multipliers, b.multipliers);
        // Demands the same float to the last bit, so moving the point by a letter may not round
        // differently from moving it by an exponent.
        ASSERT_EQ(a.value, b.value);
        ASSERT_EQ(abbreviated_single(a.value), abbreviated_single(b.value));
        // The same letter after the number, as a multiplier, gives the same too.
        const std::string suffixed = whole + "." + fraction + letter;
        ASSERT_EQ(value_to_colours(suffixed, kPrevious).digits[0], a.digits[0]);
        ASSERT_EQ(value_to_colours(suffixed, kPrevious).multipliers, a.multipliers);
    }
}

// The expected reading of one text. digits has no zeros at either end and exponent says where the
// point goes: the size is 0.digits x 10^exponent. So 4.7 is "47" with 1, 470 is "47" with 3 and
// 0.047 is "47" with -1. Zero is no digits with exponent 0. The sign is kept in negative and in
// value, not in digits.
struct ReadCase {
    std::string text;
    bool has_number;
    bool negative;
    std::string digits;
    int exponent;
    double value;
};

// Checks the exact decimal form and the double separately, since the bands are cut from the first:
// a reading that went through binary fractions could give the right double and still the wrong
// digits.
void check_read(const ReadCase& c) {
    SCOPED_TRACE(c.text);
    const EntryValue entry = read_entry(c.text);
    EXPECT_EQ(entry.has_number, c.has_number);
    EXPECT_EQ(entry.negative, c.negative);
    EXPECT_EQ(entry.magnitude.digits, c.digits);
    EXPECT_EQ(entry.magnitude.exponent, c.exponent);
    EXPECT_EQ(entry.value, c.value);
}

TEST(ReadEntry, KeepsTheDigitsAsWritten) {
    // "4k7e3" is 4700, as no exponent is read after a letter code. In "4.k7" the point is already
    // there, so k multiplies the 4 and the 7 is left over. The e in "1ek" has no digits, so
    // reading stops before it and the k does not count. 1e400 keeps its exact form, "1" with 401,
    // although its double is infinite.
    const ReadCase cases[] = {
        {"4.7", true, false, "47", 1, 4.7},
        {"0.47", true, false, "47", 0, 0.47},
        {"047", true, false, "47", 2, 47},
        {"4k7", true, false, "47", 4, 4700},
        {"R47", true, false, "47", 0, 0.47},
        {"470R", true, false, "47", 3, 470},
        {"2M2", true, false, "22", 7, 2.2e6},
        {"1G", true, false, "1", 10, 1e9},
        {"-0.047", true, true, "47", -1, -0.047},
        {"4k7e3", true, false, "47", 4, 4700},
        {"4.k7", true, false, "4", 4, 4000},
        {"1ek", true, false, "1", 1, 1},
        {"100.500", true, false, "1005", 3, 100.5},
        {"0", true, false, "", 0, 0},
        {"0.000", true, false, "", 0, 0},
        {"1e400", true, false, "1", 401, std::numeric_limits<double>::infinity()},
        {"", false, false, "", 0, 0},
        {"abc", false, false, "", 0, 0},
        {"-", false, false, "", 0, 0},
        {".", false, false, "", 0, 0},
        {"Rk", false, false, "", 0, 0},
    };
    for (const ReadCase& c : cases)
        check_read(c);
}

// A comma groups when 1 to 3 digits, not beginning with 0, stand before it and each
// comma has exactly three digits after it and then no digit; otherwise a comma
// followed by a digit is a decimal comma.
TEST(ReadEntry, CommasGroupOrStandForThePoint) {
    // In "1,000,0000" the first comma groups and the second does not, so the number ends at 1000;
    // it does not go back to a decimal comma. In "1,00,000" the first comma already fails as
    // grouping, which makes it a decimal comma: 1.00, with the rest unread. "1234,567" has four
    // digits in front and so is 1234.567.
    const ReadCase cases[] = {
        {"4,700", true, false, "47", 4, 4700},
        {"47,000.0", true, false, "47", 5, 47000},
        {"1,000,000", true, false, "1", 7, 1e6},
        {"999,999,999.5", true, false, "9999999995", 9, 999999999.5},
        {"-4,700", true, true, "47", 4, -4700},
        {"1,000e3", true, false, "1", 7, 1e6},
        {"1,000k", true, false, "1", 7, 1e6},
        {"1,000,5", true, false, "1", 4, 1000}, // a comma after the groups ends it
        {"1,000,0000", true, false, "1", 4, 1000},
        {"0,47", true, false, "47", 0, 0.47},
        {"4,7k", true, false, "47", 4, 4700},
        {"12,5", true, false, "125", 2, 12.5},
        {"1,5", true, false, "15", 1, 1.5},
        {"1,2345", true, false, "12345", 1, 1.2345}, // four digits: no group
        {"0,470", true, false, "47", 0, 0.47},       // groups never begin with 0
        {"047,000", true, false, "47", 2, 47},
        {"1234,567", true, false, "1234567", 4, 1234.567}, // a first group of four
        {",5", true, false, "5", 0, 0.5},
        {"1,5.3", true, false, "15", 1, 1.5}, // no point after a decimal comma
        {"1,5,3", true, false, "15", 1, 1.5},
        {"1,00,000", true, false, "1", 1, 1},
        {"4,7e3", true, false, "47", 4, 4700},
        {"4,", true, false, "4", 1, 4},
        {"4,k", true, false, "4", 1, 4},
        {",", false, false, "", 0, 0},
        {",k", false, false, "", 0, 0},
    };
    for (const ReadCase& c : cases)
        check_read(c);
}

TEST(ReadEntry, PrefixesAfterBlanksAndUnits) {
    // An m alone is 10^-3, but m followed by "eg" is 10^6, so the longer word has to be tried
    // first: "4m7" is 0.0047 and "2meg2" is 2,200,000. One prefix is taken at most, and an unknown
    // letter ends the reading, so the k in "4.7 x k" has no effect. Both the Greek letter omega
    // and the separate ohm sign are accepted as units.
    const ReadCase cases[] = {
        {"4.7 k\u03A9", true, false, "47", 4, 4700},
        {"470 m\u03A9", true, false, "47", 0, 0.47},
        {"1 M\u03A9", true, false, "1", 7, 1e6},
        {"2.2meg", true, false, "22", 7, 2.2e6},
        {"2.2MEG", true, false, "22", 7, 2.2e6},
        {"2.2Meg", true, false, "22", 7, 2.2e6}, // Meg after the number: mega
        {"2meg2", true, false, "22", 7, 2.2e6},  // in place of the point too
        {"4m7", true, false, "47", -2, 0.0047},
        {"1   \tG", true, false, "1", 10, 1e9},
        {"100 ohms", true, false, "1", 3, 100},
        {"100 \u2126", true, false, "1", 3, 100}, // the ohm sign
        {"100 OHMS", true, false, "1", 3, 100},
        {"4.7 k k", true, false, "47", 4, 4700}, // one prefix
        {"4.7 x k", true, false, "47", 1, 4.7},
        {"1e3 k", true, false, "1", 7, 1e6},
        {" k", false, false, "", 0, 0},
        {"m", false, false, "", 0, 0},
    };
    for (const ReadCase& c : cases)
        check_read(c);
}

// What of the text was read, and the rest that was not, blanks around each left out.
TEST(ReadEntry, SaysWhatWasReadAndWhatWasNot) {
    // read and rest are given as text and not as offsets, so a row can be checked by eye. Blanks
    // inside the part read belong to it, as in "4.7 k", but those around either part do not.
    struct Case {
        std::string text;
        EntryReading reading;
        std::string read, rest;
        bool negative;
    } const cases[] = {
        {"4.7 k\u03A9", EntryReading::Number, "4.7 k\u03A9", "", false},
        {" 4k7 ", EntryReading::Number, "4k7", "", false},
        {"4k7\u03A9", EntryReading::Number, "4k7\u03A9", "", false},
        {"100 OHMS", EntryReading::Number, "100 OHMS", "", false},
        {"100\t\u2126 ", EntryReading::Number, "100\t\u2126", "", false},
        {"2.2Meg ohm", EntryReading::Number, "2.2Meg ohm", "", false},
        {"47,000.0", EntryReading::Number, "47,000.0", "", false},
        {"4k7k", EntryReading::Number, "4k7", "k", false},
        {"1T", EntryReading::Number, "1", "T", false},
        {"4.7.1k", EntryReading::Number, "4.7", ".1k", false},
        {"4 7", EntryReading::Number, "4", "7", false},
        {"1.000.000", EntryReading::Number, "1.000", ".000", false},
        {"4.7 k k", EntryReading::Number, "4.7 k", "k", false},
        {"4700abc  ", EntryReading::Number, "4700", "abc", false},
        {"1ek", EntryReading::Number, "1", "ek", false},
        {"1,000,5", EntryReading::Number, "1,000", ",5", false},
        {"4.7 ohms x", EntryReading::Number, "4.7 ohms", "x", false},
        {"-5", EntryReading::Number, "-5", "", true},
        {"-0", EntryReading::Number, "-0", "", false}, // zero is not below zero
        {"abc", EntryReading::NotANumber, "", "abc", false},
        {"\uFF14\uFF17", EntryReading::NotANumber, "", "\uFF14\uFF17", false}, // full width
        {" - ", EntryReading::NotANumber, "", "-", false},
        {"", EntryReading::Empty, "", "", false},
        {" \t", EntryReading::Empty, "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        const EntryValue entry = read_entry(c.text);
        // A span is a pair of byte offsets with the end left out, so its length is end - begin,
        // and an empty span gives an empty text.
        const auto part = [&](TextSpan span) {
            return c.text.substr(span.begin, span.end - span.begin);
        };
        EXPECT_EQ(entry.reading, c.reading);
        EXPECT_EQ(entry.has_number, c.reading == EntryReading::Number);
        EXPECT_EQ(part(entry.read), c.read);
        EXPECT_EQ(part(entry.rest), c.rest);
        // Asks whether the value is below zero, which is more than whether a minus sign was typed:
        // "-0" reads the sign as part of the number and is still not negative.
        EXPECT_EQ(is_negative(entry), c.negative);
        // What was read alone is the same value, all of it read.
        const EntryValue again = read_entry(c.read);
        EXPECT_EQ(again.magnitude.digits, entry.magnitude.digits);
        EXPECT_EQ(again.magnitude.exponent, entry.magnitude.exponent);
        EXPECT_TRUE(again.rest.empty());
    }
}

// The code of each count of digit bands, and the value each code carries back.
TEST(CodeForValue, ByDigitCount) {
    struct Case {
        std::string text;
        int digit_count;
        std::optional<ColourCode> code; // digits and multiplier only
        std::string full;               // the value the code carries, as the first page writes it
    };
    // Leaves the last two fields empty. The comparison below covers the whole ColourCode, so a
    // tolerance set by code_for_value would fail it.
    const auto code = [](std::vector<int> digits, int multiplier) {
        return std::optional<ColourCode>(ColourCode{std::move(digits), multiplier, {}, {}});
    };
    // The number of digits decides whether a code exists: 1e11 in two digits would be 10 x 10^10,
    // above white, while three digits hold it as 100 x 10^9. 1e12 is too much for three as well. A
    // count of 0 is refused. The last column is what the bands say, so the cut shows there: 4700
    // in one digit reads back as 4,000.
    const Case cases[] = {
        {"4700", 1, code({Ye}, Or), "4,000.0"},
        {"4700", 2, code({Ye, Vi}, Rd), "4,700.0"},
        {"4700", 3, code({Ye, Vi, Bk}, Br), "4,700.0"},
        {"4.75", 2, code({Ye, Vi}, Au), "4.7"}, // truncated, never rounded
        {"4.75", 3, code({Ye, Vi, Gn}, Ag), "4.75"},
        {"0.47", 3, code({Bk, Ye, Vi}, Ag), "0.47"},
        {"0.001", 2, code({Bk, Bk}, Ag), "0.0"}, // below silver's reach
        {"1e-400", 3, code({Bk, Bk, Bk}, Ag), "0.0"},
        {"0", 2, code({Bk, Bk}, Bk), "0.0"},
        {"abc", 3, code({Bk, Bk, Bk}, Bk), "0.0"},
        {"-4k7", 2, code({Ye, Vi}, Rd), "4,700.0"}, // the sign is ignored
        {"99e9", 2, code({Wh, Wh}, Wh), "99,000,000,000.0"},
        {"1e11", 2, std::nullopt, ""},
        {"1e11", 3, code({Br, Bk, Bk}, Wh), "100,000,000,000.0"},
        {"999e9", 3, code({Wh, Wh, Wh}, Wh), "999,000,000,000.0"},
        {"1e12", 3, std::nullopt, ""},
        {"1e400", 3, std::nullopt, ""},
        {"47", 0, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " in " + std::to_string(c.digit_count) + " digits");
        const std::optional<ColourCode> got =
            code_for_value(read_entry(c.text).magnitude, c.digit_count);
        EXPECT_EQ(got, c.code);
        // Both must be present before either is read. If one is missing, the comparison above has
        // already failed, and reading an empty optional would be undefined behaviour.
        if (got && c.code) {
            EXPECT_EQ(colours_to_value(*got).full_text, c.full);
        }
    }
}

// Only a code that reads back as the value itself is exact; it wears the tolerance given.
TEST(CodeForValue, ExactCodeCarriesTheValueItself) {
    // The bands are compared with the value by their meaning. 4k75 in two digits is cut to 47 x
    // 100 = 4700, which is not 4750, so there is no exact code. 0.001 does get bands from
    // code_for_value, but they read 0. Gold is the third field here, the tolerance, and not a
    // multiplier.
    const struct {
        std::string text;
        int digit_count;
        std::optional<ColourCode> code;
    } cases[] = {
        {"4k7", 2, ColourCode{{Ye, Vi}, Rd, Au, {}}},
        {"4k7", 3, ColourCode{{Ye, Vi, Bk}, Br, Au, {}}},
        {"4k75", 2, std::nullopt},  // the 4-band code would read 4.7 kOhm
        {"0.001", 2, std::nullopt}, // below silver's reach: black digits, 0 Ohm
        {"1e12", 3, std::nullopt},  // no multiplier that high
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " in " + std::to_string(c.digit_count) + " digits");
        EXPECT_EQ(exact_code_for_value(read_entry(c.text).magnitude, c.digit_count, Au), c.code);
    }
}

// A negative value and one too small for any code say so beside their bands.
TEST(ValueToColours, SaysWhatNoCodeCarries) {
    // The size is judged without the sign, so -0.001 sets both flags. 0.01 itself is not below the
    // limit, and neither is 0.015, though its bands are cut to 0.01. 1e-400 is too small for a
    // double, yet it counts as above zero, because the test rests on the digits as written.
    const struct {
        const char* text;
        bool negative;
        bool below_smallest_code;
    } cases[] = {
        {"-5", true, false},     {"-0.001", true, true},  {"0.001", false, true},
        {"0.0099", false, true}, {"0.01", false, false},  {"0.015", false, false},
        {"4.7k", false, false},  {"0", false, false},     {"-0", false, false},
        {"abc", false, false},   {"1e-400", false, true}, {"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const BandCode code = value_to_colours(c.text, kPrevious);
        EXPECT_EQ(code.negative, c.negative);
        EXPECT_EQ(code.below_smallest_code, c.below_smallest_code);
    }
    // Ties the limit used in the rows above to the value named for it, so the two cannot drift
    // apart unnoticed.
    EXPECT_EQ(ohms_text(smallest_code_value()), "0.01 Ω");
}

} // namespace
} // namespace bands
