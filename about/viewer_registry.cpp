/*
 * Answers one registry value by searching the file system. Opening the known key gives a fixed
 * handle, and querying its path value runs find_viewer and copies the result out under the Win32
 * buffer contract. No search result is kept between calls.
 */
#include "about/viewer_registry.h"

#include "about/sysinfo.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

// Not zero, so a handle still at its initial 0 is refused by query_value.
constexpr RegKey kViewerKey = 1;

// The characters are taken as unsigned because std::tolower is undefined for negative values other
// than EOF. Names of different length are unequal.
bool same_name(const std::string& a, const std::string& b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Follows symbolic links, so a link to a program counts. One execute bit of owner, group or others
// is enough; whether the current user may run the file is not checked. Errors give false instead
// of an exception.
bool is_program(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    constexpr auto executable =
        fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    return !error && fs::is_regular_file(status) &&
           (status.permissions() & executable) != fs::perms::none;
}

} // namespace

ViewerRegistry::ViewerRegistry()
    : ViewerRegistry({"/usr/local/bin", "/usr/bin"},
                     {"hardinfo2", "hardinfo", "kinfocenter", "gnome-system-monitor",
                      "mate-system-monitor"}) {}

ViewerRegistry::ViewerRegistry(std::vector<std::string> folders, std::vector<std::string> programs)
    : folders_(std::move(folders)), programs_(std::move(programs)) {}

// The program order outweighs the folder order: "hardinfo2" in /usr/bin is chosen before
// "hardinfo" in /usr/local/bin.
std::string ViewerRegistry::find_viewer() const {
    for (const std::string& program : programs_) {
        for (const std::string& folder : folders_) {
            const std::filesystem::path path = std::filesystem::path(folder) / program;
            if (is_program(path)) {
                return path.string();
            }
        }
    }
    return {};
}

long ViewerRegistry::open_key(RegRoot root, const std::string& name, RegKey& key) {
    if (root != kSysInfoRoot || !same_name(name, kSysInfoPathKey)) {
        return reg_status::NotFound;
    }
    key = kViewerKey;
    return reg_status::Success;
}

long ViewerRegistry::query_value(RegKey key, const std::string& name, std::uint32_t& type,
                                 unsigned char* data, std::uint32_t& size) {
    if (key != kViewerKey) {
        return reg_status::InvalidHandle;
    }
    const std::string viewer = same_name(name, kSysInfoPathValue) ? find_viewer() : "";
    if (viewer.empty()) {
        return reg_status::NotFound;
    }
    // A string with its terminating zero byte, as Windows stores one.
    const auto needed = static_cast<std::uint32_t>(viewer.size() + 1);
    type = reg_type::String;
    // With "/usr/bin/hardinfo", 17 characters, 18 bytes are needed. A smaller buffer is left
    // untouched and `size` tells the caller how much to provide.
    if (needed > size) {
        size = needed;
        return reg_status::MoreData;
    }
    std::memcpy(data, viewer.c_str(), needed);
    size = needed;
    return reg_status::Success;
}

void ViewerRegistry::close_key(RegKey) {}

} // namespace platform
#include "about/system_platform.h"

namespace platform {

// Built on the first call and shared by later ones.
Registry& system_registry() {
    static ViewerRegistry registry;
    return registry;
}

} // namespace platform
