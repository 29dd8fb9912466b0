// A registry held in memory, for tests: keys and values are set up by the test,
// queries answer as RegQueryValueExA does, and every open and close is counted.
#pragma once

#include "about/registry.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class MemoryRegistry : public Registry {
public:
    // Stores raw bytes, exactly as given: a string value is stored with or
    // without its terminating zero byte as the test chooses.
    void set_value(RegRoot root, const std::string& key, const std::string& name,
                   std::uint32_t type, std::vector<unsigned char> data);
    // A string value stored with its terminating zero byte.
    void set_string(RegRoot root, const std::string& key, const std::string& name,
                    const std::string& text, std::uint32_t type = reg_type::String);
    void set_dword(RegRoot root, const std::string& key, const std::string& name,
                   std::uint32_t number);
    // A key that exists without values.
    void add_key(RegRoot root, const std::string& key);

    long open_key(RegRoot root, const std::string& name, RegKey& key) override;
    long query_value(RegKey key, const std::string& name, std::uint32_t& type, unsigned char* data,
                     std::uint32_t& size) override;
    void close_key(RegKey key) override;

    int open_count() const { return opens_; }
    // Keys opened and not closed again.
    int keys_left_open() const { return opens_ - closes_; }

private:
    struct Value {
        std::uint32_t type;
        std::vector<unsigned char> data;
    };
    using Values = std::map<std::string, Value>;     // by lower-case name
    using KeyPath = std::pair<RegRoot, std::string>; // lower-case path

    Values& values_of(RegRoot root, const std::string& key);

    std::map<KeyPath, Values> keys_;
    std::vector<const Values*> handles_; // handle n is handles_[n - 1]
    int opens_ = 0;
    int closes_ = 0;
};

} // namespace platform
