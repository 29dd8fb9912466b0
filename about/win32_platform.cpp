/*
 * Carries out registry reads, program starts and shell opens through the ANSI Win32 calls. A
 * registry caller opens a key under one of four roots, queries values through the handle it gets
 * and then closes it; that handle is the HKEY itself, cast, so nothing is tracked here between
 * calls. Registry status codes go back unchanged. Web and mail targets pass through a replaceable
 * function pointer, and the two accessors at the end each hand out one shared backend.
 */
#include "about/win32_platform.h"

#include "about/addresses.h"
#include "about/system_platform.h"

#include <shellapi.h>
#include <vector>

namespace platform {

namespace {

HKEY root_key(RegRoot root) {
    switch (root) {
    case RegRoot::ClassesRoot:
        return HKEY_CLASSES_ROOT;
    case RegRoot::CurrentUser:
        return HKEY_CURRENT_USER;
    case RegRoot::LocalMachine:
        return HKEY_LOCAL_MACHINE;
    case RegRoot::Users:
        return HKEY_USERS;
    }
    return HKEY_LOCAL_MACHINE;
}

} // namespace

// Writes key only on success, so a failed open leaves the caller's value as it was and nothing to
// close.
long Win32Registry::open_key(RegRoot root, const std::string& name, RegKey& key) {
    HKEY opened = nullptr;
    const LONG status = RegOpenKeyExA(root_key(root), name.c_str(), 0, KEY_READ, &opened);
    if (status == ERROR_SUCCESS) {
        key = reinterpret_cast<RegKey>(opened);
    }
    return status;
}

// On entry size is the capacity of data; on return it is the byte count stored, or the count
// needed when the buffer is too small.
long Win32Registry::query_value(RegKey key, const std::string& name, std::uint32_t& type,
                                unsigned char* data, std::uint32_t& size) {
    // DWORD is unsigned long, a different type from std::uint32_t, so the call works on locals
    // that are copied back.
    DWORD value_type = REG_NONE;
    DWORD value_size = size;
    const LONG status = RegQueryValueExA(reinterpret_cast<HKEY>(key), name.c_str(), nullptr,
                                         &value_type, data, &value_size);
    type = value_type;
    size = value_size;
    return status;
}

void Win32Registry::close_key(RegKey key) {
    RegCloseKey(reinterpret_cast<HKEY>(key));
}

bool Win32Programs::start(const std::string& path) {
    // Windows reads the path up to its first zero byte; so does everything here.
    const std::string program(path.c_str());
    // A quotation mark cannot occur in a file name and would end the quoted
    // command line early.
    if (program.empty() || program.find('"') != std::string::npos) {
        return false;
    }
    const std::string quoted = '"' + program + '"';
    // CreateProcessA takes the command line as a non-const pointer, hence a writable copy with its
    // own terminating zero.
    std::vector<char> command_line(quoted.begin(), quoted.end());
    command_line.push_back('\0');

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(program.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process)) {
        return false;
    }
    // The viewer may take the focus from us.
    AllowSetForegroundWindow(process.dwProcessId);
    // Closing both handles does not end the new process; keeping them would leak two handles per
    // start.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

bool Win32Programs::file_exists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

ShellExecuteFunction shell_execute = &ShellExecuteA;

void shell_open(const std::string& target) {
    shell_execute(nullptr, nullptr, target.c_str(), nullptr, "C:\\", SW_SHOWNORMAL);
}

void shell_open_web_page() {
    shell_open(web_address());
}
void shell_open_mail_to() {
    shell_open(mail_to_address());
}

Registry& system_registry() {
    // Built on the first call and shared by every later one.
    static Win32Registry registry;
    return registry;
}

Programs& system_programs() {
    static Win32Programs programs;
    return programs;
}

} // namespace platform
