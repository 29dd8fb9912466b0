// Times programs as a user starts them, from outside, side by side: each command is
// started --runs times, alternating in ABBA order after one warm-up run of each, and
// the median wall time and CPU time are printed, with each command's ratio to the
// first one.
//
//   launch_timer [--runs=N] --until=exit -- CMD ARG... -- CMD ARG...
//       from the spawn to the command's exit (its output goes to /dev/null; a
//       command that exits with a status other than 0 fails the run);
//   launch_timer [--runs=N] --until=map -- CMD... -- CMD...
//       from the spawn to the moment the X server maps the command's first top-level
//       window (the display of $DISPLAY, which should have no window manager, as
//       Xvfb has), then the command is ended with SIGTERM. CPU time is the command's
//       own up to that moment.
//
// Plain C++ and libxcb, so that what is measured shares no code with the tool.
#include "bench/process_cpu.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

extern char** environ;

namespace {

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "launch_timer: %s\n", message.c_str());
    std::exit(2);
}

long long now_ns() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

pid_t spawn(const std::vector<std::string>& args) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        fail("cannot start " + args[0] + ": " + std::strerror(rc));
    return pid;
}

struct Run {
    double wall_ms = 0, cpu_ms = 0;
};

Run run_to_exit(const std::vector<std::string>& cmd) {
    const long long t0 = now_ns();
    const pid_t pid = spawn(cmd);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const long long t1 = now_ns();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(cmd[0] + " failed (status " + std::to_string(status) + ")");
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {(t1 - t0) / 1e6, ms(usage.ru_utime) + ms(usage.ru_stime)};
}

struct Display {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
};

Display open_display() {
    Display d;
    int screen_number = 0;
    d.connection = xcb_connect(nullptr, &screen_number);
    if (xcb_connection_has_error(d.connection))
        fail("cannot connect to the X server of DISPLAY");
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(d.connection));
    for (int i = 0; i < screen_number; ++i)
        xcb_screen_next(&it);
    d.root = it.data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(d.connection, d.root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(d.connection);
    return d;
}

Run run_to_map(const Display& d, const std::vector<std::string>& cmd) {
    const long long t0 = now_ns();
    const pid_t pid = spawn(cmd);
    const int fd = xcb_get_file_descriptor(d.connection);
    for (;;) {
        while (xcb_generic_event_t* raw = xcb_poll_for_event(d.connection)) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(raw, &std::free);
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const long long t1 = now_ns();
            const long long cpu = process_cpu_ns(pid);
            kill(pid, SIGTERM);
            int status = 0;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            // Windows the command unmapped as it ended may still be queued.
            while (xcb_generic_event_t* late = xcb_poll_for_event(d.connection))
                std::free(late);
            return {(t1 - t0) / 1e6, cpu / 1e6};
        }
        if (xcb_connection_has_error(d.connection))
            fail("lost the X server");
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            fail(cmd[0] + " ended before it mapped a window");
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 100);
    }
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    int runs = 40;
    bool to_map = false;
    std::vector<std::vector<std::string>> commands;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--runs=", 0) == 0)
            runs = std::max(1, std::atoi(a.c_str() + 7));
        else if (a == "--until=exit")
            to_map = false;
        else if (a == "--until=map")
            to_map = true;
        else
            fail("unknown option " + a);
    }
    for (; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            commands.emplace_back();
        else if (!commands.empty())
            commands.back().push_back(argv[i]);
    }
    std::erase_if(commands, [](const auto& c) { return c.empty(); });
    if (commands.empty())
        fail("usage: launch_timer [--runs=N] --until=exit|map -- CMD ARG... [-- CMD ARG...]");

    Display display;
    if (to_map)
        display = open_display();
    std::vector<std::vector<double>> wall(commands.size()), cpu(commands.size());
    for (int r = -1; r < runs; ++r) {
        // ABBA: every other round runs the commands in reverse order.
        for (std::size_t k = 0; k < commands.size(); ++k) {
            const std::size_t c = (r + 2) % 2 ? commands.size() - 1 - k : k;
            const Run run = to_map ? run_to_map(display, commands[c]) : run_to_exit(commands[c]);
            if (r >= 0) {
                wall[c].push_back(run.wall_ms);
                cpu[c].push_back(run.cpu_ms);
            }
        }
    }
    if (display.connection)
        xcb_disconnect(display.connection);

    std::printf("  %-44s %9s %7s %9s\n",
                to_map ? "to the window mapped, median of runs" : "to exit, median of runs",
                "wall ms", "ratio", "CPU ms");
    const double first = median(wall[0]);
    for (std::size_t c = 0; c < commands.size(); ++c) {
        std::string name;
        for (const auto& a : commands[c]) {
            if (!name.empty())
                name += ' ';
            name += a.substr(a.rfind('/') + 1);
        }
        if (name.size() > 44)
            name = name.substr(0, 41) + "...";
        std::printf("  %-44s %9.3f %7.3f %9.3f\n", name.c_str(), median(wall[c]),
                    median(wall[c]) / first, median(cpu[c]));
    }
    return 0;
}
