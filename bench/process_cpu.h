// CPU time of a running process, for the bench tools that measure from outside.
#pragma once

#include <dirent.h>
#include <fstream>
#include <string>
#include <sys/types.h>

// CPU time of every thread of the process so far (the scheduler's count, in
// nanoseconds); -1 when the process cannot be read.
inline long long process_cpu_ns(pid_t pid) {
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    DIR* d = opendir(dir.c_str());
    if (!d)
        return -1;
    long long total = 0;
    while (const dirent* e = readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        std::ifstream in(dir + "/" + e->d_name + "/schedstat");
        long long ns = 0;
        if (in >> ns)
            total += ns;
    }
    closedir(d);
    return total;
}
