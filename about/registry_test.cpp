/*
 * Checks GetKeyValue against a MemoryRegistry, which stores the bytes each case gives it and
 * counts opens and closes. Value types, sizes and terminators run as a table through one
 * parameterised test; a missing key, a missing value and differing letter case have tests of their
 * own. The result text usually starts as "kept", so a text left alone can be told from one that
 * was cleared.
 */
#include "about/memory_registry.h"
#include "about/registry.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace platform {
namespace {

const std::string kKey = "SOFTWARE\\Chromohm\\Test";

// Copies the string's full length, embedded zero bytes included. A plain literal loses its
// terminator on the way in, so a case that needs the zero passes a std::string with an explicit
// length: "C:\\x.exe" gives 8 bytes, the same literal with length 9 gives the zero too.
std::vector<unsigned char> bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// `what` also becomes the test's name, so it must be unique and hold only letters, digits or
// underscores. `read` is the result expected of GetKeyValue.
struct ValueCase {
    const char* what;
    std::uint32_t type;
    std::vector<unsigned char> data;
    bool read;
    std::string text; // KeyVal afterwards; it starts as "kept"
};

class GetKeyValueTest : public testing::TestWithParam<ValueCase> {};

// The key exists in every case, so exactly one open is expected, and it must be closed even when
// the value is refused.
TEST_P(GetKeyValueTest, ReadsTheValueAndClosesTheKey) {
    const ValueCase& c = GetParam();
    MemoryRegistry registry;
    registry.set_value(RegRoot::LocalMachine, kKey, "Value", c.type, c.data);

    std::string text = "kept";
    EXPECT_EQ(GetKeyValue(registry, RegRoot::LocalMachine, kKey, "Value", text), c.read);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(registry.open_count(), 1);
    EXPECT_EQ(registry.keys_left_open(), 0);
}

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ValueCase& c, std::ostream* out) {
    *out << c.what;
}

// These sit at the edge of the 1024-byte buffer: k1023 plus a zero fills it, k1024 fills it with
// no room for a terminator, and k1024 plus a zero is one byte too many.
const std::string k1023(1023, 'a');
const std::string k1024(1024, 'b');

INSTANTIATE_TEST_SUITE_P(
    Values, GetKeyValueTest,
    testing::Values(
        ValueCase{"StringWithZero", reg_type::String, bytes(std::string("C:\\x.exe", 9)), true,
                  "C:\\x.exe"},
        ValueCase{"StringWithoutZero", reg_type::String, bytes("C:\\x.exe"), true, "C:\\x.exe"},
        ValueCase{"OnlyOneZeroDropped", reg_type::String, bytes(std::string("ab\0\0", 4)), true,
                  std::string("ab\0", 3)},
        ValueCase{"EmptyStringWithZero", reg_type::String, {0}, true, ""},
        ValueCase{"Exactly1024WithZero", reg_type::String, bytes(k1023 + '\0'), true, k1023},
        ValueCase{"Exactly1024WithoutZero", reg_type::String, bytes(k1024), true, k1024},
        ValueCase{"TooLarge1025", reg_type::String, bytes(k1024 + '\0'), false, ""},
        ValueCase{"SizeZero", reg_type::String, {}, false, ""},
        ValueCase{"Dword", reg_type::Dword, {0x39, 0x30, 0, 0}, true, "12345"},
        ValueCase{"DwordLargest", reg_type::Dword, {0xff, 0xff, 0xff, 0xff}, true, "4294967295"},
        ValueCase{"DwordZero", reg_type::Dword, {0, 0, 0, 0}, true, "0"},
        ValueCase{"ExpandStringKeepsText", reg_type::ExpandString,
                  bytes(std::string("%SystemRoot%\\x.exe", 19)), true, "kept"},
        ValueCase{"BinaryKeepsText", reg_type::Binary, {1, 2, 3}, true, "kept"},
        ValueCase{"EmptyBinaryFails", reg_type::Binary, {}, false, ""}),
    [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.what); });

// The key is missing once by path and once by root. A failed open must not count as an open, so
// there is nothing to close.
TEST(GetKeyValue, MissingKeyFailsWithEmptyText) {
    MemoryRegistry registry;
    registry.set_string(RegRoot::LocalMachine, kKey, "Value", "x");
    std::string text = "kept";
    EXPECT_FALSE(GetKeyValue(registry, RegRoot::LocalMachine, kKey + "\\Missing", "Value", text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(GetKeyValue(registry, RegRoot::CurrentUser, kKey, "Value", text));
    EXPECT_EQ(registry.open_count(), 0);
}

// The value "Other" makes the key exist, so the open succeeds and the failure comes from the
// query.
TEST(GetKeyValue, MissingValueFailsAndClosesTheKey) {
    MemoryRegistry registry;
    registry.set_string(RegRoot::LocalMachine, kKey, "Other", "x");
    std::string text = "kept";
    EXPECT_FALSE(GetKeyValue(registry, RegRoot::LocalMachine, kKey, "Value", text));
    EXPECT_EQ(text, "");
    EXPECT_EQ(registry.open_count(), 1);
    EXPECT_EQ(registry.keys_left_open(), 0);
}

TEST(GetKeyValue, NamesAreCaseInsensitive) {
    MemoryRegistry registry;
    registry.set_string(RegRoot::LocalMachine, kKey, "Path", "C:\\x.exe");
    std::string text;
    EXPECT_TRUE(
        GetKeyValue(registry, RegRoot::LocalMachine, "software\\CHROMOHM\\test", "PATH", text));
    EXPECT_EQ(text, "C:\\x.exe");
}

} // namespace
} // namespace platform
