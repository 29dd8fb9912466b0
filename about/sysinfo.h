// Finding and starting the system information viewer.
//
// The registry names the viewer in one of two ways: its full path (key 1), or
// the folder it lies in (key 2). StartSysInfo tries them in that order through
// a Registry and a Programs backend and says whether the viewer was started;
// showing the failure is left to the caller. Plain C++: no toolkit.
#pragma once

#include "about/registry.h"

#include <string>

namespace platform {

// Where the registry names the viewer.
inline constexpr RegRoot kSysInfoRoot = RegRoot::LocalMachine;
inline constexpr const char* kSysInfoPathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char* kSysInfoPathValue = "PATH";
inline constexpr const char* kSysInfoFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr const char* kSysInfoFolderValue = "MSINFO";
// Appended to the folder of key 2.
inline constexpr const char* kSysInfoFileName = "\\MSINFO32.EXE";

// Starting programs and testing files, as the desktop does it.
class Programs {
public:
    virtual ~Programs() = default;

    // Starts the program at `path` with no arguments, in a normal window with
    // the focus, and does not wait for it. False when it could not be started.
    virtual bool start(const std::string& path) = 0;

    // True when `path` names an existing file (not a folder). False when it
    // does not, or when that cannot be found out.
    virtual bool file_exists(const std::string& path) = 0;
};

enum class SysInfoOutcome {
    Started,
    Unavailable,
};

// Starts the viewer named by key 1, or else the one in the folder of key 2 when
// that file exists. Unavailable when neither is named or the start fails.
SysInfoOutcome StartSysInfo(Registry& registry, Programs& programs);

} // namespace platform
