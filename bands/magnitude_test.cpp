#include "bands/entry.h"
#include "bands/magnitude.h"

#include <gtest/gtest.h>
#include <string>

namespace bands {
namespace {

Magnitude m(std::string_view entry) {
    return read_entry(entry).magnitude;
}

TEST(Magnitude, FromDigitsDropsZerosOnBothSides) {
    EXPECT_EQ(magnitude_of_digits("0470", -1), (Magnitude{"47", 2}));
    EXPECT_EQ(magnitude_of_digits("000", 5), Magnitude{});
    EXPECT_EQ(magnitude_of_digits("", 5), Magnitude{});
    EXPECT_EQ(magnitude_of_digits("1", 3), (Magnitude{"1", 4}));
    EXPECT_EQ(m("4.70k"), (Magnitude{"47", 4}));
    EXPECT_EQ(m("-4.7k"), (Magnitude{"47", 4}));
    EXPECT_EQ(m("0"), Magnitude{});
}

TEST(Magnitude, CompareByWeightThenDigits) {
    struct Case {
        const char* a;
        const char* b;
        int want;
    } const cases[] = {
        {"4.7", "4.7", 0},
        {"4.7", "4.70", 0},
        {"4.7", "4.71", -1},
        {"4.8", "4.79", 1},
        {"9.99", "10", -1},
        {"0", "0.001", -1},
        {"0", "0", 0},
        {"1e-400", "0", 1},
        {"1e400", "9e399", 1},
        {"0.91", "1", -1},
        {"4.6999999999999", "4.7", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(compare(m(c.a), m(c.b)), c.want);
        EXPECT_EQ(compare(m(c.b), m(c.a)), -c.want);
    }
}

TEST(Magnitude, TimesIsExact) {
    EXPECT_EQ(times(m("4.7k"), 95, -2), m("4465"));
    EXPECT_EQ(times(m("4.87k"), 105, -2), m("5113.5"));
    EXPECT_EQ(times(m("3.3k"), 99990, -5), m("3299.67"));
    EXPECT_EQ(times(m("0"), 95, -2), Magnitude{});
    EXPECT_EQ(times(m("4.7"), 0, 0), Magnitude{});
    EXPECT_EQ(times(m("99999999999999999999"), 4294967295u, 0),
              m("429496729499999999995705032705"));
}

// Sum and difference line the digits up at the lower last place, carry and borrow
// across it, and drop the zeros a result leaves at either end.
TEST(Magnitude, SumAndDifferenceAreExact) {
    const struct {
        const char* a;
        const char* b;
        const char* sum;
        const char* difference; // |a - b|
    } cases[] = {
        {"4.7k", "0.3", "4700.3", "4699.7"},
        {"999", "1", "1000", "998"},              // a carry through every digit
        {"1000", "0.001", "1000.001", "999.999"}, // a borrow through every digit
        {"4.7", "4.7", "9.4", "0"},
        {"0.01", "5", "5.01", "4.99"}, // the smaller first
        {"0", "4k7", "4700", "4700"},
        {"1e400", "1e399", "1.1e400", "9e399"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " and " + c.b);
        EXPECT_EQ(sum(m(c.a), m(c.b)), m(c.sum));
        EXPECT_EQ(sum(m(c.b), m(c.a)), m(c.sum));
        EXPECT_EQ(difference(m(c.a), m(c.b)), m(c.difference));
        EXPECT_EQ(difference(m(c.b), m(c.a)), m(c.difference));
    }
}

TEST(Magnitude, OhmsTextInSiForm) {
    struct Case {
        const char* entry;
        const char* text;
    } const cases[] = {
        {"4.7k", "4.7 kΩ"},
        {"10000", "10 kΩ"},
        {"4870", "4.87 kΩ"},
        {"470", "470 Ω"},
        {"0.47", "0.47 Ω"},
        {"2.2M", "2.2 MΩ"},
        {"1G", "1 GΩ"},
        {"0", "0 Ω"},
        {"1", "1 Ω"},
        {"999.9", "999.9 Ω"},
        {"1000", "1 kΩ"},
        {"100k", "100 kΩ"},
        {"4465", "4.465 kΩ"},
        {"3299.67", "3.29967 kΩ"},
        // Beyond four digits every digit shows.
        {"4.70001k", "4.70001 kΩ"},
        {"0.001", "0.001 Ω"},
        {"0.0047", "0.0047 Ω"},
        {"999.9G", "999.9 GΩ"},
        // Beyond the prefixes: an exponent.
        {"1e12", "1E+12 Ω"},
        {"4.7e13", "4.7E+13 Ω"},
        {"4.7e-4", "4.7E-4 Ω"},
        {"1e400", "1E+400 Ω"},
        {"1.25e-400", "1.25E-400 Ω"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(ohms_text(m(c.entry)), c.text);
        // The entry reader takes the text back as the same value.
        EXPECT_EQ(m(c.text), m(c.entry));
    }
    EXPECT_EQ(ohms_text(m("4.7k"), true), "−4.7 kΩ");
}

TEST(Magnitude, OhmsTextCutsVeryLongDigitsWithoutRounding) {
    const std::string nines(60, '9');
    EXPECT_EQ(ohms_text(m(nines)), "9." + std::string(kShownDigits - 1, '9') + "…E+59 Ω");
    EXPECT_EQ(ohms_text(m("4." + nines + "k")), "4." + std::string(kShownDigits - 1, '9') + "… kΩ");
}

// Ranges are written out in full where ohms_text would take an exponent, as far as
// kShownDigits places; each text reads back as its value.
TEST(Magnitude, PlainOhmsTextHasNoExponent) {
    const std::string forty(kShownDigits, '0');
    struct Case {
        std::string entry;
        std::string text;
    } const cases[] = {
        {"94999999999999.05", "94999.99999999905 GΩ"},
        {"1e12", "1000 GΩ"},
        {"9.5e-4", "0.00095 Ω"},
        {"4.7k", "4.7 kΩ"},
        {"0.47", "0.47 Ω"},
        {"0", "0 Ω"},
        {"1e48", "1" + std::string(kShownDigits - 1, '0') + " GΩ"},
        {"1e49", "1E+49 Ω"},
        {"1e-41", "0." + forty + "1 Ω"},
        {"1e-42", "1E-42 Ω"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(plain_ohms_text(m(c.entry)), c.text);
        EXPECT_EQ(m(c.text), m(c.entry));
    }
    // Cut, never rounded, beyond kShownDigits digits.
    EXPECT_EQ(plain_ohms_text(m(std::string(45, '9'))),
              std::string(36, '9') + "." + std::string(kShownDigits - 36, '9') + "… GΩ");
}

} // namespace
} // namespace bands
