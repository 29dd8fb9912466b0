#include "about/registry.h"

#include <array>

namespace platform {

namespace {

constexpr std::uint32_t kValueBufferSize = 1024;

// Closes an open key when the reading is over, whichever way it ends.
class OpenKey {
public:
    OpenKey(Registry& registry, RegKey key) : registry_(registry), key_(key) {}
    ~OpenKey() { registry_.close_key(key_); }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    RegKey get() const { return key_; }

private:
    Registry& registry_;
    RegKey key_;
};

} // namespace

bool GetKeyValue(Registry& registry, const RegRoot& KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal) {
    RegKey handle = 0;
    if (registry.open_key(KeyRoot, KeyName, handle) != reg_status::Success) {
        KeyVal.clear();
        return false;
    }
    const OpenKey key(registry, handle);

    std::array<unsigned char, kValueBufferSize> buffer{};
    std::uint32_t size = kValueBufferSize;
    std::uint32_t type = reg_type::None;
    if (registry.query_value(key.get(), SubKeyRef, type, buffer.data(), size) !=
            reg_status::Success ||
        size == 0 || size > kValueBufferSize) {
        KeyVal.clear();
        return false;
    }

    // One terminating zero byte is not part of the text; a value stored
    // without it reads the same.
    const std::size_t length = buffer[size - 1] == 0 ? size - 1 : size;
    if (type == reg_type::String) {
        KeyVal.assign(reinterpret_cast<const char*>(buffer.data()), length);
    } else if (type == reg_type::Dword) {
        std::uint32_t number = 0;
        for (std::size_t i = 0; i < 4 && i < size; ++i) {
            number |= std::uint32_t{buffer[i]} << (8 * i);
        }
        KeyVal = std::to_string(number);
    }
    return true;
}

} // namespace platform
