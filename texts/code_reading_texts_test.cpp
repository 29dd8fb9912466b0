// Readings of any code in words: one sentence for each way the two readings rank,
// the English whole, and a translated one.
#include "texts/code_reading_texts.h"
#include "translations/translations.h"

#include <gtest/gtest.h>
#include <vector>

namespace chromohm {
namespace {

// Checks the sentences made from rows of colours, written with short constants that count up from
// 0, so that Bk to Wh equal the digits they stand for. Whole rows pass through read_both_ends and
// verdict_text and are compared with complete English sentences. Single codes from read_code are
// then checked against the shorter texts for values, ranges and picker items. The last test
// installs a translation and looks at what must change in a sentence and what must stay.
enum : int { Bk, Br, Rd, Or, Ye, Gn, Bl, Vi, Gy, Wh, Au, Ag, Pk = bands::kPink };

// The bands are listed from left to right, so reversing a list is the same part turned round: the
// first two pairs of rows below are mirrored and must swap "left" and "right" in their sentences.
QString verdict(const std::vector<int>& bands) {
    return verdict_text(bands::read_both_ends(bands));
}

TEST(CodeReadingTexts, OneSentenceForEachRanking) {
    // The first row, traced: Br Bk Bk Rd Br is 100 × 100 = 10 kΩ, ±1 % from the left, but 120 × 1
    // = 120 Ω from the right, which E96 lacks. Band numbers in the sentences count from the end
    // being read, so in the six-band row Black, second from the left, is band 5 from the right.
    const struct {
        std::vector<int> bands;
        const char* text;
    } cases[] = {
        {{Br, Bk, Bk, Rd, Br},
         "Read from the left, 10 kΩ ±1 % is a value of E96; read from the right, 120 Ω ±1 % is "
         "not a value of E96. The reading from the left is likelier."},
        {{Br, Rd, Bk, Bk, Br},
         "Read from the right, 10 kΩ ±1 % is a value of E96; read from the left, 120 Ω ±1 % is "
         "not a value of E96. The reading from the right is likelier."},
        {{Ye, Vi, Rd, Au},
         "Gold at the right end marks that end as the last: read from the left, the bands are "
         "4.7 kΩ ±5 %. Read from the right, they are no code."},
        {{Au, Rd, Vi, Ye},
         "Gold at the left end marks that end as the last: read from the right, the bands are "
         "4.7 kΩ ±5 %. Read from the left, they are no code."},
        {{Ye, Vi, Pk},
         "Pink at the right end marks that end as the last: read from the left, the bands are "
         "0.047 Ω ±20 %. Read from the right, they are no code."},
        {{Br, Bk, Rd, Wh},
         "Only the reading from the right is a code: 92 Ω ±1 %. From the left, band 4, White, "
         "cannot be the tolerance."},
        {{Br, Bk, Bk, Rd, Br, Rd},
         "Only the reading from the left is a code: 10 kΩ ±1 %. From the right, band 5, Black, "
         "cannot be the tolerance."},
        {{Br, Bk, Br, Br},
         "Both ends give standard values: 100 Ω ±1 % from the left (E96), 11 Ω ±1 % from the "
         "right (E96). To tell them apart, look for the wider gap between two bands: it stands "
         "before the tolerance band, the last one (Brown read from the left, Brown read from the "
         "right)."},
        {{Rd, Vi, Or},
         "Neither end gives a standard value: 27 kΩ ±20 % from the left is not in E6, 3.7 kΩ "
         "±20 % from the right not in E6. To tell them apart, look at the ends of the body: the "
         "first band sits nearer its end than the last band does."},
        {{Vi, Gy, Bk, Gy},
         "Neither end gives a standard value: 78 Ω ±0.01 % from the left is not in E192, 8 GΩ "
         "±0.1 % from the right not in E192. To tell them apart, look for the wider gap between "
         "two bands: it stands before the tolerance band, the last one (Grey read from the left, "
         "Violet read from the right)."},
        {{Rd, Rd, Rd, Rd}, "The bands read the same from both ends: 2.2 kΩ ±2 %."},
        {{Bk}, "A single black band is a zero-ohm link: 0 Ω."},
        {{Rd}, "A single band can only be black: a zero-ohm link."},
        {{Au, Rd, Rd, Au},
         "These bands are no code from either end: from the left, band 1, Gold, cannot be the "
         "first digit; from the right, band 1, Gold, cannot be the first digit."},
    };
    // EXPECT rather than ASSERT, so that one wrong sentence does not hide the rows after it.
    for (const auto& c : cases)
        EXPECT_EQ(verdict(c.bands).toStdString(), c.text);
}

TEST(CodeReadingTexts, ValuesRangesAndItems) {
    // Six bands give three digits: 100 × 100 = 10 kΩ, ±1 % is 100 Ω either way, and the sixth
    // band, red, is the 50 ppm/K.
    const auto six = bands::read_code(std::vector<int>{Br, Bk, Bk, Rd, Br, Rd});
    EXPECT_EQ(code_text(*six.code), "10 kΩ ±1 %");
    EXPECT_EQ(tolerance_range_text(*six.code), "±1 %: 9.9 kΩ to 10.1 kΩ");
    EXPECT_EQ(coefficient_text(*six.code), "50 ppm/K");
    EXPECT_EQ(reading_text(six), "10 kΩ ±1 %, a value of E96");
    // A zero-ohm link is a code too, but has neither tolerance nor coefficient, so those texts
    // answer in words instead of numbers.
    const auto link = bands::read_code(std::vector<int>{Bk});
    EXPECT_EQ(code_text(*link.code), "0 Ω");
    EXPECT_EQ(tolerance_range_text(*link.code), "none (a zero-ohm link)");
    EXPECT_EQ(coefficient_text(*link.code), "not given (no temperature-coefficient band)");
    // Bands that are no code have no value to pass to code_text, so reading_text takes the whole
    // reading and names the band at fault.
    EXPECT_EQ(reading_text(bands::read_code(std::vector<int>{Au, Rd, Rd, Au})),
              "no code: band 1, Gold, cannot be the first digit");

    using enum bands::BandRole;
    // The role decides what a colour means: Bk is × 1 as a multiplier but 0 Ω as a zero-ohm link.
    // Large multipliers are written with grouped thousands.
    EXPECT_EQ(colour_item_text(Digit, Vi), "Violet (7)");
    EXPECT_EQ(colour_item_text(Multiplier, Pk), "Pink (× 0.001)");
    EXPECT_EQ(colour_item_text(Multiplier, Wh), "White (× 1,000,000,000)");
    EXPECT_EQ(colour_item_text(Multiplier, Bk), "Black (× 1)");
    EXPECT_EQ(colour_item_text(Tolerance, Gy), "Grey (±0.01 %)");
    EXPECT_EQ(colour_item_text(TemperatureCoefficient, Or), "Orange (15 ppm/K)");
    EXPECT_EQ(colour_item_text(ZeroOhm, Bk), "Black (0 Ω)");
    EXPECT_EQ(band_place_texts(6),
              (std::vector<QString>{"first digit", "second digit", "third digit", "multiplier",
                                    "tolerance", "temperature coefficient"}));
}

TEST(CodeReadingTexts, TranslatedWhole) {
    // A named object, so that it lives until the end of the test; a temporary would be destroyed
    // before the verdict is built.
    const InstalledTranslation german{"de"};
    const QString text = verdict({Ye, Vi, Rd, Au});
    // The translated wording is not pinned down: an English phrase must be gone, while the value
    // keeps its decimal point. "Gold" is spelled the same in German, so it can still open the
    // sentence.
    EXPECT_FALSE(text.contains("marks that end")) << text.toStdString();
    EXPECT_TRUE(text.contains("4.7 kΩ ±5 %")) << text.toStdString();
    EXPECT_TRUE(text.startsWith("Gold")) << text.toStdString();
}

} // namespace
} // namespace chromohm
