// A program starter for tests: it starts only the programs it was told of,
// finds only the files it was told of, and records what it was asked.
#pragma once

#include "about/sysinfo.h"

#include <set>
#include <string>
#include <vector>

namespace platform {

class RecordingPrograms : public Programs {
public:
    std::set<std::string> startable;
    std::set<std::string> files;
    std::vector<std::string> starts;
    std::vector<std::string> file_tests;

    bool start(const std::string& path) override {
        starts.push_back(path);
        return startable.contains(path);
    }
    bool file_exists(const std::string& path) override {
        file_tests.push_back(path);
        return files.contains(path);
    }
};

} // namespace platform
