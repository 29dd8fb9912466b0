#include "bands/band_code.h"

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
