// Runs Chromohm and the baseline side by side and prints what each costs: time from
// process start to the first painted frame, peak resident memory, CPU time and
// repaints while idle. Runs alternate between the two (ABBA order) so drifts of the
// machine fall on both alike; the first run of each is a warm-up and not counted.
//
// Two kinds of run:
//  - probe runs (chromohm_probe, baseline_probe): the probe prints the CLOCK_MONOTONIC
//    time of its first frame; the runner took the same clock just before spawning it.
//  - program runs (chromohm, baseline as users start them), measured from outside only:
//    CPU time of all threads from /proc/PID/task/*/schedstat, peak memory from
//    /proc/PID/status, then SIGTERM.
#include "bench/process_cpu.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the children
// run with the runner's own environment.
extern char** environ;

namespace {

// The four paths on the first line are required and parse() stops without them; everything else
// has a usable default. An empty reference path means that its runs and its report paragraph are
// skipped.
struct Config {
    std::string program_probe, baseline_probe, program, baseline;
    std::string reference;       // optional: the baseline with Chromohm's timers and credit sweep
    std::string sweep_reference; // optional: the least program showing the sweep
    // Only a label here: it is printed in the heading and picks the start-up target, but is not
    // passed to the children, which get their settings from the inherited environment.
    std::string platform = "offscreen";
    int startup_runs = 40;
    int idle_runs = 2;
    int idle_ms = 10000;
    // No option sets this one. Probes receive it as --settle-ms, and run_program() waits a further
    // second on top of it.
    int settle_ms = 1000;
    std::string log = "/dev/null"; // where the children's stderr goes
};

// A global so that spawn() and the failure messages can reach the path without a Config. main()
// must set it before the first child starts.
std::string g_log = "/dev/null";

// Ends the whole run with status 2. Being noreturn, it lets functions such as vm_hwm_kb() finish
// with a call to it instead of a made-up result.
[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "bench_runner: %s\n", message.c_str());
    std::exit(2);
}

long long now_ns() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

// Starts args[0] with its stdout on stdout_fd, or on /dev/null when that is negative, and its
// stderr appended to the log. The first argument has to be a path, because posix_spawn does not
// search PATH. The caller owns the returned pid and has to reap it with wait_for().
pid_t spawn(const std::vector<std::string>& args, int stdout_fd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdout_fd >= 0) {
        // File actions run in the child in the order they are added, so the descriptor is
        // duplicated onto stdout before the spare copy is closed.
        posix_spawn_file_actions_adddup2(&actions, stdout_fd, STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, stdout_fd);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    // Append mode lets successive children share one log without overwriting what earlier ones
    // wrote.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, g_log.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    // The argument array must end in a null pointer. The other entries borrow the strings in args,
    // which outlive the call.
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns the error number itself rather than setting errno, hence strerror(rc)
    // below.
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        fail("cannot start " + args[0] + ": " + std::strerror(rc));
    return pid;
}

// Reaps the child and returns the raw wait status, to be taken apart with WIFEXITED and
// WEXITSTATUS. A wait interrupted by a signal is started again.
int wait_for(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// Starts a probe, returns its "key value" lines once it has exited, with "spawn_ns".
std::multimap<std::string, std::string> run_probe(const std::vector<std::string>& args) {
    int fds[2];
    if (pipe(fds) != 0)
        fail("pipe");
    // Taken before the spawn, so the cost of creating the process counts towards start-up time.
    const long long t0 = now_ns();
    const pid_t pid = spawn(args, fds[1]);
    // The parent must drop its copy of the write end; while it stays open, read() would never
    // report end of file and the loop below would hang.
    close(fds[1]);
    std::string out;
    char buf[4096];
    // The pipe is drained before the child is waited for. The other way round, a child with more
    // output than the pipe holds would block on writing while the runner blocks on waiting.
    for (;;) {
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n > 0)
            out.append(buf, static_cast<size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    close(fds[0]);
    const int status = wait_for(pid);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(args[0] + " failed (status " + std::to_string(status) + "), see " + g_log);
    // A multimap because a key may repeat: there can be several "paint" lines, one for each
    // widget. The split is at the first space, so the rest of the line stays together as the
    // value, and lines without a space are dropped.
    std::multimap<std::string, std::string> lines;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        const auto space = line.find(' ');
        if (space != std::string::npos)
            lines.emplace(line.substr(0, space), line.substr(space + 1));
    }
    lines.emplace("spawn_ns", std::to_string(t0));
    return lines;
}

// For keys the probe must print: a missing one stops the run, so no figure is silently reported as
// zero.
long long number(const std::multimap<std::string, std::string>& lines, const std::string& key) {
    const auto it = lines.find(key);
    if (it == lines.end())
        fail("probe printed no " + key);
    return std::stoll(it->second);
}

// CPU time of every thread of a process so far, in nanoseconds.
long long cpu_ns(pid_t pid) {
    // A negative result is the failure mark, and must not reach the subtraction in run_program().
    const long long ns = process_cpu_ns(pid);
    if (ns < 0)
        fail("cannot read the threads of process " + std::to_string(pid));
    return ns;
}

// Peak resident memory in units of 1024 bytes, so callers divide by 1024 to get MiB. The process
// must still be running, since the kernel drops the memory lines once it has exited.
long long vm_hwm_kb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // The prefix is six characters long; stoll skips the blanks after it and stops at the
        // unit, so "VmHWM:   5120 kB" gives 5120.
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stoll(line.substr(6));
    }
    fail("no VmHWM for process " + std::to_string(pid));
}

// CPU time is summed over all threads and divided by wall time; 1 ms/s is 0.1 % of one core.
struct ProgramIdle {
    double cpu_ms_per_s;
    double hwm_mb;
};

// Starts a program as a user would, lets it settle, measures it idle from outside.
ProgramIdle run_program(const std::string& path, const Config& c) {
    const pid_t pid = spawn({path}, -1);
    std::this_thread::sleep_for(std::chrono::milliseconds(c.settle_ms + 1000));
    // With WNOHANG, 0 means that the child is still running. Any other result means it has ended
    // or cannot be waited for, and there is nothing left to measure.
    if (waitpid(pid, nullptr, WNOHANG) != 0)
        fail(path + " ended on its own, see " + g_log);
    const long long cpu0 = cpu_ns(pid), t0 = now_ns();
    std::this_thread::sleep_for(std::chrono::milliseconds(c.idle_ms));
    const long long cpu1 = cpu_ns(pid), t1 = now_ns();
    const long long hwm = vm_hwm_kb(pid);
    // Both readings from /proc have to come before this signal. The exit status is ignored below
    // because being terminated is the expected end; the wait only reaps the child.
    kill(pid, SIGTERM);
    wait_for(pid);
    // The measured interval is used rather than idle_ms, as a sleep may overrun. For example,
    // 5,000,000 ns of CPU over 10 s is 5 ms / 10 s = 0.5 ms/s.
    return {(cpu1 - cpu0) / 1e6 / ((t1 - t0) / 1e9), hwm / 1024.0};
}

struct Stats {
    double median, p25, p75, min, max;
};

// Takes its argument by value because it sorts it. An empty sample gives NaN throughout, which
// row() prints without a ratio.
Stats stats(std::vector<double> v) {
    if (v.empty())
        return {NAN, NAN, NAN, NAN, NAN};
    std::sort(v.begin(), v.end());
    // Quantile by linear interpolation between neighbouring ranks. For {1, 2, 4, 8} the median
    // sits at position 1.5, giving 2 + 2 * 0.5 = 3, and the lower quartile at 0.75, giving 1.75.
    // Clamping hi keeps a sample of one value in bounds.
    auto at = [&](double q) {
        const double pos = q * static_cast<double>(v.size() - 1);
        const auto lo = static_cast<size_t>(std::floor(pos));
        const auto hi = std::min(lo + 1, v.size() - 1);
        return v[lo] + (v[hi] - v[lo]) * (pos - static_cast<double>(lo));
    };
    return {at(0.5), at(0.25), at(0.75), v.front(), v.back()};
}

// Runs f(for_program, warm_up) n times for each program in ABBA order, after one
// warm-up run of each when asked.
template <typename F> void alternate(int n, bool warm_up, F f) {
    for (int i = warm_up ? -1 : 0; i < n; ++i) {
        // Adding 2 keeps the remainder from going negative at the warm-up index: -1 gives 1, so
        // the program goes first. Index 0 then starts with the baseline and index 1 with the
        // program, so each order comes up every other round.
        const bool program_first = (i + 2) % 2 == 1;
        f(program_first, i < 0);
        f(!program_first, i < 0);
    }
}

// The target is only printed beside the figures; nothing compares them, and a missed target does
// not change the exit status. The ratio column stays blank when it is switched off or when the
// baseline is zero or NaN.
void row(const char* what, double program, double baseline, const char* unit, const char* target,
         bool ratio = true) {
    char r[32] = "";
    if (ratio && baseline > 0)
        std::snprintf(r, sizeof r, "%.3f", program / baseline);
    std::printf("  %-38s %10.3f %10.3f %-6s %7s   %s\n", what, program, baseline, unit, r, target);
}

void spread(const char* what, double p_lo, double p_hi, double b_lo, double b_hi,
            const char* unit) {
    char p[32], b[32];
    // Each range is formatted into one string first, such as "98.2..99.7", so that it can be
    // right-aligned under the single numbers printed by row().
    std::snprintf(p, sizeof p, "%.1f..%.1f", p_lo, p_hi);
    std::snprintf(b, sizeof b, "%.1f..%.1f", b_lo, b_hi);
    std::printf("  %-38s %10s %10s %-6s\n", what, p, b, unit);
}

Config parse(int argc, char** argv) {
    Config c;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Only the first '=' splits, so a value may itself contain one. Without any '=' the whole
        // argument is the key and the value is empty.
        const auto eq = a.find('=');
        const std::string key = a.substr(0, eq), value = eq == a.npos ? "" : a.substr(eq + 1);
        if (key == "--program-probe")
            c.program_probe = value;
        else if (key == "--baseline-probe")
            c.baseline_probe = value;
        else if (key == "--program")
            c.program = value;
        else if (key == "--baseline")
            c.baseline = value;
        else if (key == "--reference")
            c.reference = value;
        else if (key == "--sweep-reference")
            c.sweep_reference = value;
        else if (key == "--platform")
            c.platform = value;
        else if (key == "--startup-runs")
            c.startup_runs = std::stoi(value);
        else if (key == "--idle-runs")
            c.idle_runs = std::stoi(value);
        else if (key == "--idle-ms")
            c.idle_ms = std::stoi(value);
        else if (key == "--log")
            c.log = value;
        else
            fail("unknown option " + a);
    }
    if (c.program_probe.empty() || c.baseline_probe.empty() || c.program.empty() ||
        c.baseline.empty())
        fail("usage: bench_runner --program-probe=P --baseline-probe=P --program=P --baseline=P "
             "[--reference=P] [--sweep-reference=P] [--platform=NAME] [--startup-runs=N] "
             "[--idle-runs=N] [--idle-ms=MS] "
             "[--log=FILE]");
    return c;
}

} // namespace

int main(int argc, char** argv) {
    const Config c = parse(argc, argv);
    // Has to precede the first run_probe(), or the early children would write to the default log.
    g_log = c.log;
    std::printf("== %s: %d start-up runs of each, then %d idle runs of %.0f s of each on each "
                "page and %d of the programs themselves, alternating\n",
                c.platform.c_str(), c.startup_runs, c.idle_runs, c.idle_ms / 1000.0, c.idle_runs);
    // The measurements take minutes by default; flushing shows the heading at once even when
    // stdout is a file or a pipe.
    std::fflush(stdout);

    // Start-up.
    std::vector<double> start_ms[2], paint_ms[2], cpu_ms[2], start_hwm[2], anon[2], file[2];
    // The bool indexes every pair of samples from here on: [1] is Chromohm and [0] the baseline.
    // With 40 runs each probe is started 41 times, and the warm-up result is dropped before
    // anything is stored, though a probe that fails then still ends the run.
    alternate(c.startup_runs, true, [&](bool program, bool warm_up) {
        const auto lines = run_probe({program ? c.program_probe : c.baseline_probe});
        if (warm_up)
            return;
        const long long spawn = number(lines, "spawn_ns");
        // Both times come from the same monotonic clock, so their difference is the elapsed time:
        // 150,000,000 ns becomes 150 ms.
        start_ms[program].push_back((number(lines, "first_frame_ns") - spawn) / 1e6);
        paint_ms[program].push_back((number(lines, "first_paint_ns") - spawn) / 1e6);
        cpu_ms[program].push_back(number(lines, "first_frame_cpu_ns") / 1e6);
        start_hwm[program].push_back(number(lines, "vm_hwm_kb") / 1024.0);
        anon[program].push_back(number(lines, "rss_anon_kb") / 1024.0);
        file[program].push_back(number(lines, "rss_file_kb") / 1024.0);
    });

    // Idle under the probe, once with each page shown: CPU, peak memory, wake-ups and
    // the paints of every widget; then once minimised. Timing does not matter here, so
    // there is no warm-up run. The probe says how many pages there are.
    int pages = 1;
    std::vector<double> idle_cpu[2], idle_hwm[2], timer_wakeups[2], switches[2];
    std::vector<double> min_cpu[2], min_timer_wakeups[2], min_switches[2];
    // Per page and program: paint events by widget over all runs, and whether every one
    // of them lay within the credit line.
    std::vector<std::array<std::map<std::string, std::pair<int, bool>>, 2>> paints;
    // Both programs get the same arguments, the page number included, so the baseline collects as
    // many samples as Chromohm.
    const auto idle_args = [&](bool program, int page) {
        return std::vector<std::string>{program ? c.program_probe : c.baseline_probe, "--mode=idle",
                                        "--tab=" + std::to_string(page),
                                        "--settle-ms=" + std::to_string(c.settle_ms),
                                        "--idle-ms=" + std::to_string(c.idle_ms)};
    };
    // Divides by the idle time the probe measured, not the time asked for, so an overrun does not
    // inflate the rate.
    const auto per_second = [](const std::multimap<std::string, std::string>& lines,
                               const char* key) {
        return number(lines, key) / (number(lines, "idle_wall_ns") / 1e9);
    };
    // The bound is read afresh on each pass: it starts at 1, and Chromohm's runs on page 0 raise
    // it to the real count. The CPU, memory and wake-up samples of all pages go into the same
    // vectors, so their medians cover every page; only paints are kept apart by page.
    for (int page = 0; page < pages; ++page) {
        paints.emplace_back();
        alternate(c.idle_runs, false, [&](bool program, bool) {
            const auto lines = run_probe(idle_args(program, page));
            // Only Chromohm's count is taken, so the baseline cannot change the number of pages.
            // If no count is printed, one page is measured.
            if (program && lines.count("tab_count"))
                pages = int(number(lines, "tab_count"));
            idle_cpu[program].push_back(number(lines, "idle_cpu_ns") / 1e6 /
                                        (number(lines, "idle_wall_ns") / 1e9));
            idle_hwm[program].push_back(number(lines, "vm_hwm_kb") / 1024.0);
            timer_wakeups[program].push_back(per_second(lines, "idle_timer_events"));
            switches[program].push_back(per_second(lines, "idle_context_switches"));
            auto [first, last] = lines.equal_range("paint");
            for (auto it = first; it != last; ++it) {
                // The value holds the widget's name, its paint count and a flag of 1 or 0. Reading
                // with >> means that the name ends at the first blank.
                std::istringstream in(it->second);
                std::string name;
                int count = 0, marquee_only = 0;
                in >> name >> count >> marquee_only;
                // try_emplace starts a new widget at (0, true) and otherwise returns the existing
                // entry, so runs add up. Counts of 40 and 41, both flagged 1, give (81, true); a
                // single flag of 0 turns the second member false for good.
                auto& [total, only] =
                    paints[std::size_t(page)][program].try_emplace(name, 0, true).first->second;
                total += count;
                only = only && marquee_only == 1;
            }
        });
    }
    // Page 0 stands for all pages here, and neither memory nor paints are collected.
    alternate(c.idle_runs, false, [&](bool program, bool) {
        std::vector<std::string> args = idle_args(program, 0);
        args.push_back("--minimise");
        const auto lines = run_probe(args);
        min_cpu[program].push_back(number(lines, "idle_cpu_ns") / 1e6 /
                                   (number(lines, "idle_wall_ns") / 1e9));
        min_timer_wakeups[program].push_back(per_second(lines, "idle_timer_events"));
        min_switches[program].push_back(per_second(lines, "idle_context_switches"));
    });

    // Idle, the programs themselves, measured from outside.
    // The reference, when given, runs after each pair.
    std::vector<double> ext_cpu[2], ext_hwm[2], ref_cpu, ref_hwm, sweep_cpu;
    alternate(c.idle_runs, false, [&](bool program, bool) {
        const ProgramIdle r = run_program(program ? c.program : c.baseline, c);
        ext_cpu[program].push_back(r.cpu_ms_per_s);
        ext_hwm[program].push_back(r.hwm_mb);
        // The two sample counts are equal only after the second run of a pair, so each reference
        // runs once per pair whichever program went first.
        if (!c.reference.empty() && ext_cpu[0].size() == ext_cpu[1].size()) {
            const ProgramIdle f = run_program(c.reference, c);
            ref_cpu.push_back(f.cpu_ms_per_s);
            ref_hwm.push_back(f.hwm_mb);
        }
        if (!c.sweep_reference.empty() && ext_cpu[0].size() == ext_cpu[1].size())
            sweep_cpu.push_back(run_program(c.sweep_reference, c).cpu_ms_per_s);
    });

    const Stats s1 = stats(start_ms[1]), s0 = stats(start_ms[0]);
    const Stats f1 = stats(paint_ms[1]), f0 = stats(paint_ms[0]);
    std::printf("\n  %-38s %10s %10s %-6s %7s   %s\n", "", "chromohm", "baseline", "", "ratio",
                "target");
    // The offscreen platform gets the looser limit, any other the tighter one.
    row("start-up to first frame, median", s1.median, s0.median, "ms",
        c.platform == "offscreen" ? "<= 1.25x" : "<= 1.15x");
    spread("  interquartile range", s1.p25, s1.p75, s0.p25, s0.p75, "ms");
    spread("  min..max", s1.min, s1.max, s0.min, s0.max, "ms");
    row("start-up to first paint event, median", f1.median, f0.median, "ms", "");
    row("CPU time to first frame, median", stats(cpu_ms[1]).median, stats(cpu_ms[0]).median, "ms",
        "");
    row("peak memory at first frame, median", stats(start_hwm[1]).median,
        stats(start_hwm[0]).median, "MiB", "");
    row("  resident private memory, median", stats(anon[1]).median, stats(anon[0]).median, "MiB",
        "");
    row("  resident file pages (code), median", stats(file[1]).median, stats(file[0]).median, "MiB",
        "");
    row("peak memory after idle, median", stats(idle_hwm[1]).median, stats(idle_hwm[0]).median,
        "MiB", "<= 1.10x");
    row("  the programs, from outside", stats(ext_hwm[1]).median, stats(ext_hwm[0]).median, "MiB",
        "<= 1.10x");
    // The idle targets are absolute rates, so the ratio column is switched off for these rows.
    row("idle CPU per second, median", stats(idle_cpu[1]).median, stats(idle_cpu[0]).median, "ms/s",
        "<= 0.5 ms/s", false);
    row("  the programs, from outside", stats(ext_cpu[1]).median, stats(ext_cpu[0]).median, "ms/s",
        "<= 0.5 ms/s", false);
    row("timer wake-ups per second, shown", stats(timer_wakeups[1]).median,
        stats(timer_wakeups[0]).median, "/s", "<= 4/s", false);
    row("  context switches per second, shown", stats(switches[1]).median,
        stats(switches[0]).median, "/s", "", false);
    row("idle CPU per second, minimised", stats(min_cpu[1]).median, stats(min_cpu[0]).median,
        "ms/s", "", false);
    row("timer wake-ups per second, minimised", stats(min_timer_wakeups[1]).median,
        stats(min_timer_wakeups[0]).median, "/s", "0", false);
    row("  context switches per second, minimised", stats(min_switches[1]).median,
        stats(min_switches[0]).median, "/s", "", false);

    if (!ref_cpu.empty()) {
        // The floor is subtracted from the outside measurement, because the reference was measured
        // in the same way: 0.420 against a floor of 0.300 prints +0.120. The sign is always shown,
        // since noise can make the share negative.
        const double floor = stats(ref_cpu).median;
        std::printf("  the floor: the baseline with the same three timers and a credit sweep of\n"
                    "  plain labels (%s) idles at %.3f ms/s and %.3f MiB;\n"
                    "  Chromohm's own share above it: %+.3f ms/s\n",
                    c.reference.substr(c.reference.rfind('/') + 1).c_str(), floor,
                    stats(ref_hwm).median, stats(ext_cpu[1]).median - floor);
    }
    if (!sweep_cpu.empty()) {
        const double floor = stats(sweep_cpu).median;
        std::printf("  the sweep's own floor: one timer and one widget repainting the two\n"
                    "  cells that change (%s) idles at %.3f ms/s;\n"
                    "  Chromohm's own share above it: %+.3f ms/s\n",
                    c.sweep_reference.substr(c.sweep_reference.rfind('/') + 1).c_str(), floor,
                    stats(ext_cpu[1]).median - floor);
    }

    // A double, so that per-run figures keep their fraction: 3 repaints over 2 runs are 1.5.
    const double runs = c.idle_runs;
    for (int page = 0; page < pages; ++page) {
        int unchanged[2] = {0, 0};
        for (int p = 0; p < 2; ++p) {
            // A widget that painted outside the credit line even once contributes its whole count,
            // since only the total and the combined flag were kept.
            for (const auto& [name, v] : paints[std::size_t(page)][p])
                if (!v.second)
                    unchanged[p] += v.first;
        }
        char what[64];
        std::snprintf(what, sizeof what, "repaints of unchanged controls, page %d", page);
        row(what, unchanged[1] / runs, unchanged[0] / runs, "/run", "0", false);
    }
    for (int page = 0; page < pages; ++page) {
        // Counts down so that Chromohm is listed before the baseline, matching the column order of
        // the table.
        for (int p = 1; p >= 0; --p) {
            const auto& painted = paints[std::size_t(page)][p];
            std::printf("  paint events in %.0f s idle, page %d, per run (%s):\n",
                        c.idle_ms / 1000.0, page, p ? "chromohm" : "baseline");
            if (painted.empty())
                std::printf("    none\n");
            for (const auto& [name, v] : painted)
                std::printf("    %-36s %8.1f  %s\n", name.c_str(), v.first / runs,
                            v.second ? "within the credit line" : "UNCHANGED CONTROL");
        }
    }
    std::fflush(stdout);
    return 0;
}
