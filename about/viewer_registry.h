// The registry's stand-in where there is no registry: it knows one value, the
// full path of the system information viewer (key 1 of sysinfo.h), and answers
// it with the first well-known viewer installed in a standard program folder.
// Every other key is missing. Plain C++: no toolkit.
#pragma once

#include "about/registry.h"

#include <string>
#include <vector>

namespace platform {

class ViewerRegistry : public Registry {
public:
    // Looks for the well-known viewers in the standard program folders.
    ViewerRegistry();
    // Looks for `programs` (in this order of preference) in `folders`.
    ViewerRegistry(std::vector<std::string> folders, std::vector<std::string> programs);

    long open_key(RegRoot root, const std::string& name, RegKey& key) override;
    long query_value(RegKey key, const std::string& name, std::uint32_t& type, unsigned char* data,
                     std::uint32_t& size) override;
    void close_key(RegKey key) override;

    // The viewer's full path, or empty when none is installed. Looked for anew
    // each time, so a viewer installed while the program runs is found.
    std::string find_viewer() const;

private:
    std::vector<std::string> folders_;
    std::vector<std::string> programs_;
};

} // namespace platform
