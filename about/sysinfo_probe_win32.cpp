// A stand-in system information viewer for the Windows tests: when started it
// writes, next to itself as "<its path>.ran", the command line it was given and
// how it was asked to show its window, then ends.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <cstdio>
#include <windows.h>

int main() {
    char path[MAX_PATH + 8] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        return 1;
    }
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);

    // Written under another name first, so that the mark appears whole.
    char partial[MAX_PATH + 16];
    char mark[MAX_PATH + 16];
    std::snprintf(partial, sizeof partial, "%s.part", path);
    std::snprintf(mark, sizeof mark, "%s.ran", path);
    std::FILE* file = std::fopen(partial, "wb");
    if (!file) {
        return 1;
    }
    std::fprintf(file, "%s\n%lu\n%u\n", GetCommandLineA(), startup.dwFlags,
                 unsigned{startup.wShowWindow});
    std::fclose(file);
    return MoveFileA(partial, mark) ? 0 : 1;
}
