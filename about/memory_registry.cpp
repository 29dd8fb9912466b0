/*
 * Keeps registry keys and values in memory and answers open, query and close calls with registry
 * status codes. Writers go through values_of; readers need a handle from open_key, valid until
 * close_key. Names are lowered when stored and when looked up, so case does not matter.
 */
#include "about/memory_registry.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

std::string lower(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

MemoryRegistry::Values& MemoryRegistry::values_of(RegRoot root, const std::string& key) {
    // Indexing creates a missing key with no values, which is all that add_key needs.
    return keys_[{root, lower(key)}];
}

void MemoryRegistry::add_key(RegRoot root, const std::string& key) {
    values_of(root, key);
}

void MemoryRegistry::set_value(RegRoot root, const std::string& key, const std::string& name,
                               std::uint32_t type, std::vector<unsigned char> data) {
    values_of(root, key)[lower(name)] = Value{type, std::move(data)};
}

void MemoryRegistry::set_string(RegRoot root, const std::string& key, const std::string& name,
                                const std::string& text, std::uint32_t type) {
    std::vector<unsigned char> data(text.begin(), text.end());
    // The closing zero counts as data: "abc" is stored as 4 bytes.
    data.push_back(0);
    set_value(root, key, name, type, std::move(data));
}

void MemoryRegistry::set_dword(RegRoot root, const std::string& key, const std::string& name,
                               std::uint32_t number) {
    std::vector<unsigned char> data;
    for (int i = 0; i < 4; ++i) {
        // Lowest byte first: 0x01020304 becomes 04 03 02 01.
        data.push_back(static_cast<unsigned char>(number >> (8 * i)));
    }
    set_value(root, key, name, reg_type::Dword, std::move(data));
}

long MemoryRegistry::open_key(RegRoot root, const std::string& name, RegKey& key) {
    const auto found = keys_.find({root, lower(name)});
    if (found == keys_.end()) {
        return reg_status::NotFound;
    }
    // A handle is the slot's index plus one, so 0 is never given out. Slots are not reused after
    // closing.
    handles_.push_back(&found->second);
    key = handles_.size();
    ++opens_;
    return reg_status::Success;
}

long MemoryRegistry::query_value(RegKey key, const std::string& name, std::uint32_t& type,
                                 unsigned char* data, std::uint32_t& size) {
    if (key == 0 || key > handles_.size() || handles_[key - 1] == nullptr) {
        return reg_status::InvalidHandle;
    }
    const Values& values = *handles_[key - 1];
    const auto found = values.find(lower(name));
    if (found == values.end()) {
        return reg_status::NotFound;
    }
    const Value& value = found->second;
    const auto needed = static_cast<std::uint32_t>(value.data.size());
    type = value.type;
    // Too small a buffer gets no data, but the type and the needed size are set, so the caller can
    // ask again with enough room.
    if (needed > size) {
        size = needed;
        return reg_status::MoreData;
    }
    std::ranges::copy(value.data, data);
    size = needed;
    return reg_status::Success;
}

void MemoryRegistry::close_key(RegKey key) {
    // Closing an unknown or already closed handle changes nothing, so closes_ counts each handle
    // once.
    if (key != 0 && key <= handles_.size() && handles_[key - 1] != nullptr) {
        handles_[key - 1] = nullptr;
        ++closes_;
    }
}

} // namespace platform
