// The platform's own backends of the registry and, on Windows, of starting
// programs and of the desktop shell. Plain C++: no toolkit.
//
//   Windows: the Win32 registry, CreateProcessA, GetFileAttributesA, ShellExecuteA.
//   Elsewhere: ViewerRegistry in place of the registry; starting programs and
//   opening addresses are served by the toolkit layer above (launchers.cpp).
#pragma once

#include "about/registry.h"
#include "about/sysinfo.h"

#include <string>

namespace platform {

// The registry of this machine, or its stand-in.
Registry& system_registry();

#ifdef _WIN32
// CreateProcessA and GetFileAttributesA.
Programs& system_programs();

// Asks the desktop shell to open `target` (a web address, a "mailto:" address)
// with its default action. The result is ignored.
void shell_open(const std::string& target);
void shell_open_web_page();
void shell_open_mail_to();
#endif

} // namespace platform
