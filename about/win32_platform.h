// The Win32 backends, for the Windows build and its tests.
#pragma once

#ifndef _WIN32
#error "Windows only"
#endif

#include "about/registry.h"
#include "about/sysinfo.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <string>
#include <windows.h>

namespace platform {

class Win32Registry : public Registry {
public:
    long open_key(RegRoot root, const std::string& name, RegKey& key) override;
    long query_value(RegKey key, const std::string& name, std::uint32_t& type, unsigned char* data,
                     std::uint32_t& size) override;
    void close_key(RegKey key) override;
};

class Win32Programs : public Programs {
public:
    // CreateProcessA with the path as the application name and, as the command
    // line, only the quoted path: the path's text never becomes arguments.
    bool start(const std::string& path) override;
    bool file_exists(const std::string& path) override;
};

// The shell's entry point that shell_open calls; tests put a recorder in its
// place to see the arguments without opening anything.
using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);
extern ShellExecuteFunction shell_execute;

} // namespace platform
