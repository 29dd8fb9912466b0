/*
 * Reads up to two registry values through GetKeyValue and passes the resulting path to the
 * Programs backend.
 */
#include "about/sysinfo.h"

namespace platform {

SysInfoOutcome StartSysInfo(Registry& registry, Programs& programs) {
    const auto started = [&](const std::string& path) {
        return programs.start(path) ? SysInfoOutcome::Started : SysInfoOutcome::Unavailable;
    };

    std::string path;
    if (GetKeyValue(registry, kSysInfoRoot, kSysInfoPathKey, kSysInfoPathValue, path)) {
        // Key 1 settles the outcome once it is read: a failed start does not fall through to key
        // 2.
        return started(path);
    }
    std::string folder;
    if (GetKeyValue(registry, kSysInfoRoot, kSysInfoFolderKey, kSysInfoFolderValue, folder)) {
        path = folder + kSysInfoFileName;
        if (programs.file_exists(path)) {
            return started(path);
        }
    }
    return SysInfoOutcome::Unavailable;
}

} // namespace platform
