// Starting programs and testing files through Qt, where the platform layer
// leaves that to the toolkit (everywhere but Windows).
#pragma once

#include "about/sysinfo.h"

#include <string>

class QtPrograms : public platform::Programs {
public:
    // QProcess::startDetached with the path as the program and no arguments:
    // no shell, no command line to split.
    bool start(const std::string& path) override;
    // QFileInfo: an existing file, not a folder.
    bool file_exists(const std::string& path) override;
};
