/*
 * Checks the number texts of the JSON against fixed examples, including zero and negative values.
 */
#include "cli/json.h"

#include <gtest/gtest.h>

namespace chromohm::cli {
namespace {

// Exact decimals: no exponent, no trailing zeros, every digit.
TEST(Json, DecimalText) {
    // The exponents put the point after, at the end of, inside and before the digits. The 19-digit
    // value is more than a double holds exactly.
    const struct {
        bands::Magnitude value;
        const char* text;
    } cases[] = {
        {{"47", 4}, "4700"},
        {{"47", 2}, "47"},
        {{"47", 1}, "4.7"},
        {{"47", 0}, "0.47"},
        {{"47", -2}, "0.0047"},
        {{}, "0"},
        {{"1234567890123456789", 19}, "1234567890123456789"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decimal_text(c.value), QLatin1String(c.text));
}

TEST(Json, TenthsText) {
    EXPECT_EQ(tenths_text(-21), QStringLiteral("-2.1"));
    EXPECT_EQ(tenths_text(63), QStringLiteral("6.3"));
    // The whole part is 0 here, so only a separate sign keeps the minus.
    EXPECT_EQ(tenths_text(-5), QStringLiteral("-0.5"));
    EXPECT_EQ(tenths_text(1000), QStringLiteral("100.0"));
}

} // namespace
} // namespace chromohm::cli
