// A read-only view of the registry, and GetKeyValue on top of it.
//
// The interface has exactly the three operations the launchers need: open a key
// under a root for reading, query one value into the caller's buffer, close the
// key. Status codes, value types and the buffer contract are those of the Win32
// registry, so the Windows backend passes them straight through and the other
// backends (the Linux stand-in, the in-memory registry of the tests) answer the
// way Windows would. Plain C++: no toolkit.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

enum class RegRoot {
    ClassesRoot,
    CurrentUser,
    LocalMachine,
    Users,
};

// Value types, numbered as Windows numbers them.
namespace reg_type {
inline constexpr std::uint32_t None = 0;
inline constexpr std::uint32_t String = 1;       // REG_SZ
inline constexpr std::uint32_t ExpandString = 2; // REG_EXPAND_SZ
inline constexpr std::uint32_t Binary = 3;       // REG_BINARY
inline constexpr std::uint32_t Dword = 4;        // REG_DWORD (little-endian)
inline constexpr std::uint32_t MultiString = 7;  // REG_MULTI_SZ
} // namespace reg_type

// Status codes, numbered as Windows numbers them.
namespace reg_status {
inline constexpr long Success = 0;      // ERROR_SUCCESS
inline constexpr long NotFound = 2;     // ERROR_FILE_NOT_FOUND
inline constexpr long AccessDenied = 5; // ERROR_ACCESS_DENIED
inline constexpr long InvalidHandle = 6;
inline constexpr long MoreData = 234; // ERROR_MORE_DATA
} // namespace reg_status

// An open key. Its meaning belongs to the registry that handed it out.
using RegKey = std::uintptr_t;

class Registry {
public:
    virtual ~Registry() = default;

    // Opens `name` (backslash-separated, case-insensitive) under `root` for
    // reading. On success `key` is the open key.
    virtual long open_key(RegRoot root, const std::string& name, RegKey& key) = 0;

    // Reads the value `name` of an open key into `data`, which holds `size` bytes.
    // On success `type` is the value's type and `size` the count of bytes it
    // occupies. A value larger than the buffer gives MoreData and its size.
    virtual long query_value(RegKey key, const std::string& name, std::uint32_t& type,
                             unsigned char* data, std::uint32_t& size) = 0;

    virtual void close_key(RegKey key) = 0;
};

// Reads the value `SubKeyRef` of key `KeyName` under `KeyRoot` as text.
// True when it was read: a string value gives its text (without one terminating
// zero byte, whether stored or not), a 32-bit number its decimal digits, and any
// other type leaves `KeyVal` as the caller passed it. False when the key or the
// value is missing, the value is larger than 1024 bytes or empty, with `KeyVal`
// set to the empty text. The key is closed again on every path.
bool GetKeyValue(Registry& registry, const RegRoot& KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal);

} // namespace platform
