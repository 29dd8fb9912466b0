#!/usr/bin/env bash
# Runs an end-to-end script against the program under a virtual X server of its
# own, with a session bus of its own; the script starts the accessibility bus in
# that session.
#   run_under_xvfb.sh SCRIPT PROGRAM
# The script is run as SCRIPT PROGRAM BUS_LAUNCHER.
# Exits 77 (counted as skipped, never as passed) when a tool is missing or no
# display server can be started here.
set -uo pipefail
script=$1
program=$2

skip() {
    echo "SKIPPED: $*"
    exit 77
}

for tool in Xvfb dbus-run-session dbus-daemon; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
# The distribution's Python, which the accessibility client is packaged for.
python=/usr/bin/python3
[[ -x $python ]] || python=$(command -v python3) || skip "python3 is not installed"
"$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher \
    /usr/lib/at-spi2/at-spi-bus-launcher; do
    [[ -x $candidate ]] && launcher=$candidate && break
done
[[ -n $launcher ]] || skip "at-spi2-core's at-spi-bus-launcher is not installed"
[[ -x $program ]] || {
    echo "FAILED: no program at $program"
    exit 1
}

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display itself and writes its number once it accepts
# clients, so parallel tests never race for a display number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 200); do # up to 20 s
    [[ -s $work/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
[[ -s $work/display ]] || skip "no X server can be started: $(tr '\n' ' ' <"$work/xvfb.log")"
export DISPLAY=:$(head -n1 "$work/display")
echo "X server on $DISPLAY"

# Runtime files of the buses stay in this run's own directory.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
dbus-run-session -- "$python" "$script" "$program" "$launcher"
