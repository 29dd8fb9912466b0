// Measuring probe shared by chromohm_probe and baseline_probe. Each probe program is
// its window's program with this observer added, so the two differ only in the
// window under test.
//
// The probe watches every event from outside the window (an application event
// filter) and prints what it saw on stdout as "key value" lines, for bench_runner:
//   --mode=startup  first_paint_ns / first_frame_ns (CLOCK_MONOTONIC at the first paint
//                   event of the window and once that whole first paint pass is done),
//                   first_frame_cpu_ns, vm_hwm_kb, rss_anon_kb, rss_file_kb, then quits.
//   --mode=idle     shows page --tab of the tab control SSTab1 if there is one, waits
//                   --settle-ms after the first frame, then for --idle-ms counts
//                   the paint events of every widget and the process's CPU time; prints
//                   idle_wall_ns, idle_cpu_ns, vm_hwm_kb, then one line per painted widget:
//                   "paint NAME COUNT MARQUEE_ONLY" (MARQUEE_ONLY 1 when every one of its
//                   paints lay inside the credit line labels walk1/walk2). Also
//                   idle_timer_events (timer events the program received: its timer
//                   wake-ups) and idle_context_switches (all threads: every wake-up).
//                   With --minimise the window is minimised before the settling time.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

namespace probe {

// Creates the QApplication, the window from make_window, shows it and runs the event
// loop under observation. Returns the exit code for main.
int run(int argc, char** argv, const std::function<std::unique_ptr<QWidget>()>& make_window);

} // namespace probe
