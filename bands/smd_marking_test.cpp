/*
 * Checks SMD markings in both directions. One table writes each value in all three codes, another
 * reads markings back to a value and a code, and a loop sends each EIA-96 number and written
 * letter through reading and then writing. The last test feeds near misses and foreign bytes that
 * must be refused. Expected values are typed as text and parsed by read_entry, so comparisons are
 * between exact decimals.
 */
#include "bands/entry.h"
#include "bands/smd_marking.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace bands {
namespace {

// Takes just the magnitude, the part that smd_marking accepts and SmdReading holds.
Magnitude m(std::string_view entry) {
    return read_entry(entry).magnitude;
}

// Turns an absent marking into a word, so that the case table can hold plain strings and a failure
// prints something readable.
std::string shown(const std::optional<std::string>& marking) {
    return marking.value_or("none");
}

// 100M shows how the reaches differ: 10 and 7 zeros make "107", 100 and 6 zeros make "1006", but
// EIA-96 would need 100 x 10^6 and its letters stop at 10^5. 97.6M is 976 x 10^5 and still fits as
// "96F".
TEST(SmdMarking, EachCodeOfAValue) {
    struct Case {
        const char* entry;
        const char* three;
        const char* four;
        const char* eia96;
    } const cases[] = {
        {"4.7k", "472", "4701", "none"},   {"4.7", "4R7", "4R70", "none"},
        {"0.47", "R47", "R470", "none"},   {"10k", "103", "1002", "01C"},
        {"10", "100", "10R0", "01X"},      {"1", "1R0", "1R00", "01Y"},
        {"100", "101", "1000", "01A"},     {"4.87k", "none", "4871", "67B"},
        {"49.9", "none", "49R9", "68X"},   {"0.1", "R10", "R100", "01Z"},
        {"0.05", "R05", "R050", "none"},   {"0.047", "none", "R047", "none"},
        {"0.01", "R01", "R010", "none"},   {"0.0047", "none", "none", "none"},
        {"0.001", "none", "none", "none"}, {"97.6M", "none", "9765", "96F"},
        {"100M", "107", "1006", "none"}, // E96 value, beyond EIA-96's multipliers
        {"99G", "999", "9908", "none"},    {"100G", "none", "1009", "none"},
        {"999G", "none", "9999", "none"},  {"1e12", "none", "none", "none"},
        {"1e400", "none", "none", "none"}, {"4.7001k", "none", "none", "none"},
        {"0", "000", "0000", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const Magnitude v = m(c.entry);
        EXPECT_EQ(shown(smd_marking(v, SmdCode::ThreeDigit)), c.three);
        EXPECT_EQ(shown(smd_marking(v, SmdCode::FourDigit)), c.four);
        EXPECT_EQ(shown(smd_marking(v, SmdCode::Eia96)), c.eia96);
    }
}

// Covers 96 x 9 = 864 codes. R, S and H are left out because they do not come back as themselves:
// "01R" reads as 1 Ω, which is written "01Y".
TEST(SmdMarking, EveryEia96NumberAndLetter) {
    const std::string_view letters = "ZYXABCDEF";
    for (int number = 1; number <= 96; ++number) {
        for (std::size_t p = 0; p < letters.size(); ++p) {
            // Numbers below 10 need their leading zero, as in "01Z".
            std::string code{static_cast<char>('0' + number / 10),
                             static_cast<char>('0' + number % 10), letters[p]};
            SCOPED_TRACE(code);
            const auto read = read_smd_marking(code);
            // read is dereferenced below, so a refused code must end the test here.
            ASSERT_TRUE(read);
            EXPECT_EQ(read->code, SmdCode::Eia96);
            // Compares an optional with a string; an empty optional is unequal, so a missing
            // marking fails too.
            EXPECT_EQ(smd_marking(read->value, SmdCode::Eia96), code);
        }
    }
}

// "10R" looks like 10 Ω but is the tenth E96 entry, 124, times 10^-2: 1.24 Ω. "83H" is entry 83,
// 715, times 10, so 7.15 kΩ.
TEST(SmdMarking, ReadsWhatEachCodeMeans) {
    struct Case {
        const char* marking;
        const char* value; // an entry; nullptr: not a marking
        SmdCode code;
    } const cases[] = {
        {"472", "4.7k", SmdCode::ThreeDigit},
        {"4R7", "4.7", SmdCode::ThreeDigit},
        {"R47", "0.47", SmdCode::ThreeDigit},
        {"R05", "0.05", SmdCode::ThreeDigit},
        {"100", "10", SmdCode::ThreeDigit},
        {"109", "10G", SmdCode::ThreeDigit},
        {"000", "0", SmdCode::ThreeDigit},
        {"0", "0", SmdCode::ThreeDigit},
        {"0000", "0", SmdCode::FourDigit},
        {"1002", "10k", SmdCode::FourDigit},
        {"4701", "4.7k", SmdCode::FourDigit},
        {"10R0", "10", SmdCode::FourDigit},
        {"8R00", "8", SmdCode::FourDigit},
        {"R047", "0.047", SmdCode::FourDigit},
        {"01C", "10k", SmdCode::Eia96},
        {"67B", "4.87k", SmdCode::Eia96},
        {"68X", "49.9", SmdCode::Eia96},
        {"68S", "49.9", SmdCode::Eia96},
        {"01Y", "1", SmdCode::Eia96},
        {"01R", "1", SmdCode::Eia96},
        {"10R", "1.24", SmdCode::Eia96},
        {"47R", "3.01", SmdCode::Eia96},
        {"96F", "97.6M", SmdCode::Eia96},
        // H stands beside B for x 10, as R beside Y and S beside X.
        {"01H", "1k", SmdCode::Eia96},
        {"83H", "7.15k", SmdCode::Eia96},
        // A lone 0 before R, common on low values.
        {"0R22", "0.22", SmdCode::FourDigit},
        {"0R01", "0.01", SmdCode::FourDigit},
        {"0r47", "0.47", SmdCode::FourDigit},
        // Lower case letters and blanks around the marking.
        {"4r7", "4.7", SmdCode::ThreeDigit},
        {"01c", "10k", SmdCode::Eia96},
        {" 472\t", "4.7k", SmdCode::ThreeDigit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marking);
        const auto read = read_smd_marking(c.marking);
        ASSERT_TRUE(read);
        // Trailing zeros must not matter: "8R00" is 800 x 10^-2 and has to equal the entry 8.
        EXPECT_EQ(read->value, m(c.value));
        EXPECT_EQ(read->code, c.code);
    }
}

// The refusals come from different rules: "0R001" is too long, "472R" has its R last, "01G" has no
// such multiplier, and "4 7 2" is five characters because only outer blanks are trimmed.
TEST(SmdMarking, HostileTextIsNotAMarking) {
    // The text with a NUL inside needs its explicit length 4, or the view would end after "47".
    // Its literal is split in two because \0 followed directly by 2 would be read as one octal
    // escape.
    const std::string_view texts[] = {
        "",
        " ",
        "\t",
        "R",
        "RR",
        "RRR",
        "1R2R",
        "R4R",
        "99Z",
        "97A",
        "00A",
        "01G",
        "01",
        "4",
        "47",
        "047",
        "0472",
        "04R7",
        "0R5",
        "0R00",
        "0R001",
        "00R2",
        "R00",
        "R000",
        "47R0R",
        "4 7 2",
        "472 1",
        "47200",
        "4R",
        "472R" /* R last */,
        "+472",
        "-472",
        "4.7",
        "4k7",
        "１２３",
        "4R\xCE\xA9",
        "\xFF\xFE\xFD",
        std::string_view("47\0"
                         "2",
                         4),
        "0x12",
        "1e3",
        "00",
        "00000",
    };
    for (std::string_view t : texts) {
        // Building the string from the view keeps an embedded NUL in the trace.
        SCOPED_TRACE("\"" + std::string(t) + "\"");
        EXPECT_FALSE(read_smd_marking(t));
    }
    // Made of valid digits throughout, so it is the length alone that refuses it.
    EXPECT_FALSE(read_smd_marking(std::string(100000, '4')));
}

} // namespace
} // namespace bands
