/*
 * Checks reading and writing of numbers mostly through tables of inputs with exact expected
 * results. Reading is also tried on very long texts, on each possible first byte, on views that
 * end inside a longer buffer, and on generated decimals compared with strtod. Writing is checked
 * for rounding, exponent form and digit patterns, and some results are read back to the same
 * value. The last test repeats a selection under a locale with a decimal comma. The locale belongs
 * to the whole process, and the strtod comparison needs the "C" one, so the fixture has to put
 * back what it changes.
 */
#include "bands/colours_to_value.h"
#include "bands/number_text.h"
#include "bands/testing/abbreviated_words.h"
#include "bands/value_to_colours.h"
#include "testing/missing_tool.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>

namespace bands {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The text is a std::string, not a C string, because one case has a zero byte in the middle and
// must keep its full length of 5.
struct ReadCase {
    std::string text;
    double value;
};

TEST(LeadingNumber, ReadsTheNumberThatBeginsTheText) {
    // Some literals are split in two because a hex escape takes in every hex digit that follows:
    // "\xAC5" in one piece would not be the byte AC and then a 5. The exponents of 26 digits fit
    // no built-in integer type, so they check that the exponent cannot wrap round; with a mantissa
    // of 0 the result must stay 0 however large the exponent is.
    const ReadCase cases[] = {
        {"47", 47},
        {"4.7k", 4.7},
        {"07", 7},
        {"", 0},
        {"1e3", 1000},
        {"12abc", 12},
        {"-5", -5},
        {"+5", 5},
        {"-", 0},
        {"+", 0},
        {".", 0},
        {"-.", 0},
        {"abc", 0},
        {"k47", 0},
        {"  42", 42},
        {"\t42", 42},
        {"4 7", 4}, // blanks end the number
        {"- 5", 0}, // also between sign and digits
        {"\n5", 0}, // only spaces and tabs are blanks
        {".5", 0.5},
        {"-.5", -0.5},
        {"5.", 5},
        {"5..5", 5},
        {"1.2.3", 1.2},
        {"1e", 1}, // an exponent letter needs digits to belong to the number
        {"1e+", 1},
        {"1e-x", 1},
        {"1E-2", 0.01},
        {"1e+3x", 1000},
        {"2.5e1.5", 25},
        {".e5", 0},
        {"0.1", 0.1},
        {"00000.000001e6", 1},
        {"1,5", 1},
        {"4k7", 4},
        {"0x10", 0},
        {"Infinity", 0},
        {"-Infinity", 0},
        {"inf", 0},
        {"nan", 0},
        {"\xE2\x82\xAC"
         "5",
         0}, // a euro sign before the digits
        {"5\xE2\x82\xAC", 5},
        {"\xFF\xFE"
         "12",
         0},
        {std::string("12\0"
                     "34",
                     5),
         12},
        {"1.5E+20", 1.5e20},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
        // Beyond the double range: an infinity of the same sign, or zero.
        {"1.7976931348623159e308", kInf},
        {"1e400", kInf},
        {"-1e400", -kInf},
        {"1e99999999999999999999999999", kInf},
        {"1e-400", 0},
        {"1e-99999999999999999999999999", 0},
        {"0e99999999999999999999999999", 0},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Compared for exact equality, because reading promises the nearest double. 0 and -0
        // compare equal, so the sign of a zero is not checked here.
        EXPECT_EQ(leading_number(c.text), c.value);
    }
}

TEST(LeadingNumber, TakesLongTextsWhole) {
    const std::size_t n = 100000;
    // This is 1 + 2^-53 written out in full, half of the 2^-52 step from 1 to the next double. A
    // reader that kept only a limited number of digits would miss the final 1 appended far out and
    // return 1 instead of 1 + 2^-52.
    const std::string kHalfwayAfterOne = "1.00000000000000011102230246251565404236316680908203125";
    struct Case {
        std::string text;
        double value;
    };
    const Case cases[] = {
        {"1" + std::string(n - 1, '0'), kInf},
        {"-" + std::string(n - 1, '9'), -kInf},
        {"0." + std::string(n - 3, '0') + "1", 0},
        // Exactly halfway between 1 and the next double, the tie going to the even 1,
        // and a last digit far out that tips it past the halfway point.
        {kHalfwayAfterOne + std::string(n - 60, '0'), 1},
        {kHalfwayAfterOne + std::string(n - 60, '0') + "1", 1 + 0x1p-52},
        {"0." + std::string(n - 2, '3'), 1.0 / 3},
        {std::string(n, '\xFF'), 0},
        {std::string(n, ' '), 0},
        {std::string(n - 2, ' ') + "42", 42},
        {"7" + std::string(n - 1, 'e'), 7},
    };
    // A failure prints only the first 40 characters, as the texts run to about 100,000.
    for (const Case& c : cases)
        EXPECT_EQ(leading_number(c.text), c.value) << c.text.substr(0, 40);
}

TEST(LeadingNumber, TakesEveryByte) {
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        const std::string text{c, '5'};
        // A blank or a plus in front leaves 5 and a minus gives -5; any other byte that is not a
        // digit or a point keeps the text from beginning with a number, so the result is 0.
        const double expected = c == ' ' || c == '\t' || c == '+' ? 5 : c == '-' ? -5 : 0;
        // A digit in front makes a two-digit number: for the byte '4' the text is "45" and the sum
        // is 4 x 10 + 5.
        if (c >= '0' && c <= '9')
            EXPECT_EQ(leading_number(text), (b - '0') * 10 + 5) << b;
        else if (c == '.')
            EXPECT_EQ(leading_number(text), 0.5);
        else
            EXPECT_EQ(leading_number(text), expected) << b;
    }
}

TEST(LeadingNumber, StopsAtTheEndOfItsText) {
    // Each view ends inside a longer buffer; what lies beyond must not count.
    const std::string buffer = "1e5 12345 1.5 -2";
    // The view is "1e", while the buffer goes on with 5: reading one byte too far would give
    // 100000. The views after it are "12", "1." and "-", each also followed by characters that
    // would change the result.
    EXPECT_EQ(leading_number(std::string_view(buffer).substr(0, 2)), 1);
    EXPECT_EQ(leading_number(std::string_view(buffer).substr(4, 2)), 12);
    EXPECT_EQ(leading_number(std::string_view(buffer).substr(10, 2)), 1);
    EXPECT_EQ(leading_number(std::string_view(buffer).substr(14, 1)), 0);
    // A default view has a null data pointer and length 0, so nothing may be read through it.
    EXPECT_EQ(leading_number(std::string_view()), 0);
}

// A small deterministic generator, so every run checks the same texts.
class Texts {
public:
    // Returns 0 to n - 1, so n must not be 0. The unsigned arithmetic wraps by definition. The
    // upper bits are taken because the low bits of such a generator repeat after short cycles.
    // Each call moves the state on, so one more draw anywhere changes all the texts after it.
    std::size_t below(std::size_t n) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::size_t>(state_ >> 33) % n;
    }
    // The length is drawn first, from 0 to max, so the result may be empty.
    std::string digits(std::size_t max) {
        std::string out(below(max + 1), '0');
        for (char& c : out)
            c = static_cast<char>('0' + below(10));
        return out;
    }

private:
    std::uint64_t state_ = 2718281828;
};

// glibc's strtod is correctly rounded; in the "C" locale it reads the same decimal
// numbers, so it serves as a reference for texts without words or hex.
TEST(LeadingNumber, AgreesWithTheCLibraryOnDecimalTexts) {
    // With a null argument setlocale only asks for the current setting. Under a comma locale
    // strtod would stop at the point and the comparison would mean nothing.
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    Texts gen;
    for (int i = 0; i < 50000; ++i) {
        std::string text(gen.below(3), ' ');
        text += std::string_view("+- ").substr(gen.below(3), 1);
        // One time in four up to 40 digits are allowed, well past the 17 that identify a double,
        // so that rounding of long inputs is covered as well.
        text += gen.digits(gen.below(4) == 0 ? 40 : 8);
        if (gen.below(2)) {
            text += '.';
            text += gen.digits(gen.below(4) == 0 ? 40 : 8);
        }
        if (gen.below(2)) {
            text += gen.below(2) ? 'e' : 'E';
            // Index 2 is the end of "+-", where substr gives an empty view rather than throwing,
            // so a third of the exponents have no sign.
            text += std::string_view("+-").substr(gen.below(3), 1);
            // Up to four digits reach far beyond the double range both ways, giving infinities and
            // zeros; no digits at all leaves a bare exponent letter that must not count.
            text += gen.digits(4);
        }
        // One of nine characters or, at index 9, nothing. Some can still extend the number, such
        // as 5, and others must end it.
        text += std::string_view("k.-+ ,5eE").substr(gen.below(10), 1);
        SCOPED_TRACE(text);
        // ASSERT stops at the first mismatch, which avoids up to 50,000 reports of one fault.
        ASSERT_EQ(leading_number(text), std::strtod(text.c_str(), nullptr));
    }
}

// x is a double also for the Single cases; a float widens to it without change, so 4.7f keeps its
// float error and only the rounding to seven digits turns it back into "4.7".
struct WriteCase {
    double x;
    Precision precision;
    std::string text;
};

TEST(GeneralText, RoundsToTheSignificantDigitsOfItsPrecision) {
    constexpr auto D = Precision::Double;
    constexpr auto S = Precision::Single;
    // 1000000000000015 has 16 digits, one more than Double keeps, so it lies exactly between two
    // results ending in 1 and 2 and takes the even 2. 999999999999999.6 rounds up to 10^15, and
    // the exponent after rounding selects the form, hence "1E+15".
    const WriteCase cases[] = {
        {4.7, D, "4.7"},
        {47, D, "47"},
        {0.1 + 0.2, D, "0.3"},
        {0, D, "0"},
        {-0.0, D, "0"},
        {-4.7, D, "-4.7"},
        {7, D, "7"},
        {1000, D, "1000"},
        {4.7 / 1000, D, "0.0047"},
        {1.0 / 3, D, "0.333333333333333"},
        {2.0 / 3, D, "0.666666666666667"},
        {123456789012345, D, "123456789012345"},
        {999999999999999.4, D, "999999999999999"},
        {999999999999999.6, D, "1E+15"},
        {1e15, D, "1E+15"},
        {1.5e20, D, "1.5E+20"},
        {-1.5e20, D, "-1.5E+20"},
        {1e300, D, "1E+300"},
        {0.0001, D, "0.0001"},
        {0.00012345, D, "0.00012345"},
        {0.00001, D, "1E-05"},
        {1.25e-7, D, "1.25E-07"},
        {1e-300, D, "1E-300"},
        {std::numeric_limits<double>::denorm_min(), D, "4.94065645841247E-324"},
        // Exact ties go to the even digit.
        {1000000000000005, D, "1E+15"},
        {1000000000000015, D, "1.00000000000002E+15"},
        {4.7f, S, "4.7"},
        {0.1f, S, "0.1"},
        {1234567, S, "1234567"},
        {12345678, S, "1.234568E+07"},
        {12345665, S, "1.234566E+07"},
        {12345675, S, "1.234568E+07"},
        {static_cast<float>(123456789012.0), S, "1.234568E+11"},
        {22000000.0f, S, "2.2E+07"},
        {1.0f / 3, S, "0.3333333"},
        {std::numeric_limits<float>::max(), S, "3.402823E+38"},
        {kInf, D, "Infinity"},
        {-kInf, S, "-Infinity"},
        {std::nan(""), D, "NaN"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(general_text(c.x, c.precision), c.text);
    }
}

TEST(GeneralText, ReadsBackThroughLeadingNumber) {
    // These are mostly short decimals on purpose. 15 digits do not identify every double, nor 7
    // every float, so an arbitrary value need not survive the round trip.
    const double values[] = {4.7,   47,     0.3,     1e15,   1.5e20, -1.5e20, 1e-5,
                             1e300, 1e-300, 0.00047, 123456, 3.3e9,  1e-320};
    for (double x : values) {
        SCOPED_TRACE(x);
        EXPECT_EQ(leading_number(general_text(x, Precision::Double)), x);
        const auto f = static_cast<float>(x);
        // 1e300 does not fit a float, and an infinity would be written as a word that reads back
        // as 0.
        if (std::isfinite(f)) {
            EXPECT_EQ(static_cast<float>(leading_number(general_text(f, Precision::Single))), f);
        }
    }
    // Infinities are words, so they read back as a value below 1000.
    EXPECT_EQ(leading_number(general_text(kInf, Precision::Single)), 0);
    EXPECT_EQ(leading_number(general_text(-kInf, Precision::Double)), 0);
}

struct PatternCase {
    double x;
    std::string_view pattern;
    std::string text;
};

TEST(PatternText, ShapesByThePattern) {
    // A 0 in a pattern forces a digit and a # allows one, so this pattern gives one to five
    // decimals with grouping, the next one or two, and the last exactly one.
    constexpr std::string_view full = "###,###,###,##0.0####";
    constexpr std::string_view abbrev = "##0.0#";
    constexpr std::string_view one = "##0.0";
    // The tie cases use 0.125, 0.375, 0.25 and 0.75 because binary holds them exactly; most
    // decimals ending in 5 are stored slightly above or below the half and would not test the tie
    // rule. -0.01 to one decimal becomes -0.0, and the minus is then dropped.
    const PatternCase cases[] = {
        {4700, full, "4,700.0"},
        {0.47, full, "0.47"},
        {0, full, "0.0"},
        {999e9, full, "999,000,000,000.0"},
        {99e9, full, "99,000,000,000.0"},
        {1000, full, "1,000.0"},
        {100, full, "100.0"},
        {4.7, full, "4.7"},
        {0.1, full, "0.1"},
        {47 * 0.1, full, "4.7"},
        {1234567.123456, full, "1,234,567.12346"},
        {0.000001, full, "0.0"},
        {1e21, full, "1,000,000,000,000,000,000,000.0"},
        {1000, abbrev, "1000.0"},
        {0.047, abbrev, "0.05"},
        {470, abbrev, "470.0"},
        {4.7, abbrev, "4.7"},
        {0.1, abbrev, "0.1"},
        {0, abbrev, "0.0"},
        {999.999, abbrev, "1000.0"},
        {4.7, one, "4.7"},
        {999.96, one, "1000.0"},
        {123.456, one, "123.5"},
        {22, one, "22.0"},
        {0.04, one, "0.0"},
        {1e11, one, "100000000000.0"},
        // Exact ties go to the even digit.
        {0.125, abbrev, "0.12"},
        {0.375, abbrev, "0.38"},
        {0.25, one, "0.2"},
        {0.75, one, "0.8"},
        // Patterns beyond the three in use, and values they never get.
        {0.5, "#.##", ".5"},
        {5, "000.00", "005.00"},
        {1234.5, "#,##0", "1,234"},
        {1235.5, "#,##0", "1,236"},
        {-4.7, one, "-4.7"},
        {-0.01, one, "0.0"},
        {kInf, one, "Infinity"},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.text);
        EXPECT_EQ(pattern_text(c.x, c.pattern), c.text);
    }
}

// Runs a test under a German locale, whose decimal point is a comma, for both the
// C library and the C++ global locale. The build makes one under CHROMOHM_TEST_LOCALES
// when the machine has none installed.
class UnderGermanLocale : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into a string at once, since a later setlocale call may overwrite the text it
        // returned.
        saved_c_locale_ = std::setlocale(LC_ALL, nullptr);
        if (!install()) {
            setenv("LOCPATH", CHROMOHM_TEST_LOCALES, 1);
            // Set before the second try, so TearDown removes the variable whether or not that try
            // succeeds.
            set_locpath_ = true;
            if (!install())
                CHROMOHM_SKIP_FOR_MISSING(
                    "no German locale installed or buildable here (Debian package locales)");
        }
    }
    void TearDown() override {
        std::locale::global(saved_global_);
        // Comes after the C++ locale because setting a named global locale also changes the C
        // library's; in the other order the saved C setting could be overwritten.
        std::setlocale(LC_ALL, saved_c_locale_.c_str());
        if (set_locpath_)
            unsetenv("LOCPATH");
    }

private:
    bool install() {
        // The spelling of an installed locale differs between systems, so several are tried in
        // turn.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
            try {
                // A named global locale also becomes the C library's locale.
                std::locale::global(std::locale(name));
            } catch (const std::runtime_error&) {
                // An unknown name throws while the locale is being built, before the global one is
                // touched.
                continue;
            }
            // Loading is not enough: the tests rely on the decimal comma, so the C library is
            // asked for it.
            if (std::string(std::localeconv()->decimal_point) == ",")
                return true;
        }
        return false;
    }

    std::string saved_c_locale_;
    // A default-constructed std::locale copies the global one, so this member holds the earlier
    // locale from the fixture's construction, before SetUp changes it.
    std::locale saved_global_;
    bool set_locpath_ = false;
};

TEST_F(UnderGermanLocale, NumberTextKeepsPointAndComma) {
    // The locale really is in effect for the C library and for streams.
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 4.7);
    // ASSERT, because without the comma in effect the checks below would pass without proving
    // anything.
    ASSERT_STREQ(printed, "4,7");
    std::ostringstream streamed;
    streamed.imbue(std::locale());
    streamed << 4.7;
    ASSERT_EQ(streamed.str(), "4,7");

    EXPECT_EQ(pattern_text(4700, "###,###,###,##0.0####"), "4,700.0");
    EXPECT_EQ(pattern_text(0.047, "##0.0#"), "0.05");
    EXPECT_EQ(general_text(4.7, Precision::Double), "4.7");
    EXPECT_EQ(general_text(4.7f, Precision::Single), "4.7");
    EXPECT_EQ(general_text(1.5e20, Precision::Double), "1.5E+20");
    EXPECT_EQ(leading_number("4.7"), 4.7);
    // The comma ends the number even where the locale uses it as decimal point.
    EXPECT_EQ(leading_number("4,7"), 4);
    EXPECT_EQ(leading_number("1.5E+20"), 1.5e20);

    ColourPicks picks;
    picks.digits = {4, 7, 0};
    picks.multiplier = multiplier_of(3);
    // This text holds both a group comma and a decimal point, which a German locale would swap.
    EXPECT_EQ(colours_to_value(picks).full_text, "47,000.0");
    EXPECT_EQ(testing_words::with_ohms(abbreviated_single(value_to_colours("4.7", {}).value)),
              "4.7 ohms");
    EXPECT_EQ(testing_words::with_ohms(abbreviated_single(value_to_colours("4700", {}).value)),
              "4.7 Kilo ohms");
}

} // namespace
} // namespace bands
