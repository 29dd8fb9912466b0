#include "bands/band_code.h"
#include "bands/colours_to_value.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace bands {

void PrintTo(const ColourCode& code, std::ostream* os) {
    for (int band : bands_of(code))
        *os << band << ' ';
}

namespace {

enum : int { Bk, Br, Rd, Or, Ye, Gn, Bl, Vi, Gy, Wh, Au, Ag };

// The code of each count of digit bands, and the value each code carries back.
TEST(BandCode, CodeForValueByDigitCount) {
    struct Case {
        std::string text;
        int digit_count;
        std::optional<ColourCode> code; // digits and multiplier only
        std::string full;               // the value the code carries, as the first page writes it
    };
    const auto code = [](std::vector<int> digits, int multiplier) {
        return std::optional<ColourCode>(ColourCode{std::move(digits), multiplier, {}, {}});
    };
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
        if (got && c.code) {
            EXPECT_EQ(colours_to_value(*got).full_text, c.full);
        }
    }
}

// Only a code that reads back as the value itself is exact; it wears the tolerance given.
TEST(BandCode, ExactCodeCarriesTheValueItself) {
    const struct {
        std::string text;
        int digit_count;
        std::optional<ColourCode> code;
    } cases[] = {
        {"4k7", 2, ColourCode{{Ye, Vi}, Rd, Au, {}}},
        {"4k7", 3, ColourCode{{Ye, Vi, Bk}, Br, Au, {}}},
        {"4k75", 2, std::nullopt}, // the 4-band code would read 4.7 kOhm
        {"0.001", 2, std::nullopt}, // below silver's reach: black digits, 0 Ohm
        {"1e12", 3, std::nullopt},  // no multiplier that high
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " in " + std::to_string(c.digit_count) + " digits");
        EXPECT_EQ(exact_code_for_value(read_entry(c.text).magnitude, c.digit_count, Au), c.code);
    }
}

// The exact value of digit and multiplier bands, where each band has a meaning there.
TEST(BandCode, ValueOfIsExact) {
    const struct {
        ColourCode code;
        std::optional<Magnitude> value;
    } cases[] = {
        {{{Br, Bk}, Rd, {}, {}}, Magnitude{"1", 4}},        // 1 kOhm
        {{{Ye, Vi}, Ag, Au, {}}, Magnitude{"47", 0}},       // 0.47 Ohm, the tolerance aside
        {{{Bk, Ye, Vi}, Au, {}, {}}, Magnitude{"47", 1}},   // a leading black digit
        {{{Wh, Wh, Wh}, Wh, {}, {}}, Magnitude{"999", 12}}, // 999 GOhm, beyond a double's digits
        {{{Bk, Bk}, Bk, {}, {}}, Magnitude{}},              // zero
        {{{Au, Vi}, Rd, {}, {}}, std::nullopt},             // gold as a digit
        {{{Ye, Vi}, kNoBand, {}, {}}, std::nullopt},        // no band as a multiplier
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.code));
        EXPECT_EQ(value_of(c.code), c.value);
    }
}

TEST(BandCode, BandsInResistorOrder) {
    // A 6-band code is the 5-band code with a temperature-coefficient band after the
    // tolerance: 47.5 kOhm, 1 %, 50 ppm/K.
    ColourCode six{{Ye, Vi, Gn}, Rd, Br, Rd};
    EXPECT_EQ(bands_of(six), (std::vector<int>{Ye, Vi, Gn, Rd, Br, Rd}));
    EXPECT_EQ(temperature_coefficient_of(*six.temperature_coefficient), 50);
    six.temperature_coefficient.reset();
    EXPECT_EQ(bands_of(six), (std::vector<int>{Ye, Vi, Gn, Rd, Br}));
    const ColourCode four{{Ye, Vi}, Rd, kNoBand, {}};
    EXPECT_EQ(bands_of(four), (std::vector<int>{Ye, Vi, Rd, kNoBand}));
    EXPECT_EQ(bands_of(ColourCode{{Ye, Vi}, Rd, {}, {}}), (std::vector<int>{Ye, Vi, Rd}));
}

// Bands split by their places; what each band means there is left to the callers.
TEST(BandCode, CodeInBandsByCount) {
    const struct {
        std::vector<int> bands;
        std::optional<ColourCode> code;
    } cases[] = {
        {{Ye, Vi}, std::nullopt},
        {{Ye, Vi, Rd}, ColourCode{{Ye, Vi}, Rd, kNoBand, {}}},
        {{Ye, Vi, Rd, Au}, ColourCode{{Ye, Vi}, Rd, Au, {}}},
        {{Ye, Vi, Gn, Rd, Br}, ColourCode{{Ye, Vi, Gn}, Rd, Br, {}}},
        {{Ye, Vi, Gn, Rd, Br, Rd}, ColourCode{{Ye, Vi, Gn}, Rd, Br, Rd}},
        {{Au, Au, Au, Au}, ColourCode{{Au, Au}, Au, Au, {}}},
        {{Ye, Vi, Gn, Rd, Br, Rd, Rd}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bands));
        EXPECT_EQ(code_in_bands(c.bands), c.code);
    }
}

TEST(BandCode, DigitsValueDropsLeadingBlack) {
    EXPECT_EQ(digits_value(std::vector<int>{Bk, Vi}), 7);
    EXPECT_EQ(digits_value(std::vector<int>{Ye, Vi, Gn}), 475);
    EXPECT_EQ(digits_value(std::vector<int>{Bk, Bk, Bk}), 0);
    EXPECT_EQ(digits_value(std::vector<int>{}), 0);
}

} // namespace
} // namespace bands
