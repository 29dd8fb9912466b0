#!/usr/bin/env bash
# Runs an end-to-end script against the program on a display server of its own, with a
# session bus of its own; the script starts the accessibility bus in that session.
#   run_headless.sh x11|wayland SCRIPT PROGRAM
# x11: a virtual X server (Xvfb); wayland: weston with its headless backend. The script is
# run as SCRIPT PROGRAM BUS_LAUNCHER, with QT_QPA_PLATFORM naming the platform to use.
# Every server is waited for until it answers a client, each wait with a bound. When
# anything fails, the display server's, the buses' and the program's logs are printed
# before this run's directory is removed.
# Exits 77 (counted as skipped, never as passed) when a tool is missing; under CI
# (CI=true) that fails instead, naming the tool.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../testing/tools.sh"
mode=$1 script=$2 program=$3
[[ $mode == x11 || $mode == wayland ]] || {
    echo "FAILED: unknown display server '$mode' (x11 or wayland)"
    exit 1
}

require_tool dbus-daemon dbus-daemon '^D-Bus Message Bus Daemon' --version
# The distribution's Python, which the accessibility client is packaged for.
python=/usr/bin/python3
[[ -x $python ]] || python=$(command -v python3) || missing_tool "python3 is not installed"
"$python" -c 'import pyatspi' 2>/dev/null ||
    missing_tool "pyatspi is not installed (Debian package python3-pyatspi)"
launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher \
    /usr/lib/at-spi2/at-spi-bus-launcher; do
    [[ -x $candidate ]] && launcher=$candidate && break
done
[[ -n $launcher ]] ||
    missing_tool "at-spi-bus-launcher is not installed (Debian package at-spi2-core)"
if [[ $mode == x11 ]]; then
    require_tool Xvfb xvfb 'use: X \[:<display>\]' -help
    require_tool xdpyinfo x11-utils '^xdpyinfo [0-9]' -version
else
    require_tool weston weston '^weston [0-9]' --version
    # The Qt plugin directory comes from the build (CHROMOHM_QT_PLUGINS).
    plugin=${CHROMOHM_QT_PLUGINS:-/usr/lib/x86_64-linux-gnu/qt6/plugins}/platforms/libqwayland-generic.so
    [[ -f $plugin ]] ||
        missing_tool "Qt's Wayland platform plugin $plugin is not installed (Debian package qt6-wayland)"
fi
[[ -x $program ]] || {
    echo "FAILED: no program at $program"
    exit 1
}

work=$(mktemp -d)
logs=$work/logs
mkdir "$logs"
# Runtime files of the compositor and the buses stay in this run's own directory.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
pids=()
status=1
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    for pid in "${pids[@]}"; do # up to 5 s each, then killed
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    if ((status != 0)); then
        local log
        for log in "$logs"/*; do
            [[ -s $log ]] || continue
            echo "----- $(basename "$log")"
            tail -n 200 "$log"
        done
        echo "----- end of logs"
    fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAILED: $*"
    exit 1
}

# Waits until the file $1 is not empty while the process $2 runs, for up to $3 seconds.
# Fails when the process ends first.
wait_for_file() {
    local file=$1 pid=$2 seconds=$3 what=$4
    local deadline=$((SECONDS + seconds))
    until [[ -s $file ]]; do
        kill -0 "$pid" 2>/dev/null || return 1
        ((SECONDS < deadline)) || fail "timed out after $seconds s waiting for $what"
        sleep 0.1
    done
}

start_x_server() {
    # The display number is chosen here, not by the server (-displayfd alone takes no
    # lock file, so xvfb-run -a and others would start a second server on the same
    # number). Started on an explicit number, Xvfb takes /tmp/.X<n>-lock as every X server
    # does and ends at once when another server holds the number; then the next is
    # tried. -displayfd tells when the server listens. -noreset: the server would
    # otherwise reset each time its last client leaves (the accessibility clients
    # connect briefly to read the bus address), and a reset drops a client that is
    # connecting at that moment ("could not connect to display").
    # Numbers from 20 up: below them are the servers that pick the lowest free number
    # themselves, from 99 up those of xvfb-run -a.
    local n attempts=0
    for ((n = 20; n < 100 && attempts < 10; n++)); do
        [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
        attempts=$((attempts + 1))
        : >"$work/display"
        Xvfb ":$n" -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 -audit 4 \
            3>"$work/display" >>"$logs/xvfb.log" 2>&1 &
        local pid=$!
        if wait_for_file "$work/display" "$pid" 60 "Xvfb on :$n to listen"; then
            pids+=("$pid")
            export DISPLAY=:$n
            # Listening is not yet accepting: ready once a client has connected.
            local deadline=$((SECONDS + 30))
            until timeout 10 xdpyinfo >/dev/null 2>>"$logs/xdpyinfo.log"; do
                kill -0 "$pid" 2>/dev/null || fail "Xvfb on $DISPLAY ended"
                ((SECONDS < deadline)) || fail "Xvfb on $DISPLAY accepts no client after 30 s"
                sleep 0.2
            done
            echo "X server on $DISPLAY accepts clients"
            return
        fi
        wait "$pid" 2>/dev/null
        echo "display :$n is taken, trying another" >>"$logs/xvfb.log"
    done
    fail "no X server could be started (tried $attempts display numbers)"
}

start_compositor() {
    local socket=wayland-e2e
    weston --backend=headless-backend.so --socket="$socket" --width=1280 --height=1024 \
        --idle-time=0 --no-config --log="$logs/weston.log" >>"$logs/weston.log" 2>&1 &
    pids+=("$!")
    unset DISPLAY
    export WAYLAND_DISPLAY=$socket
    "$python" "$here/wayland_ready.py" "$XDG_RUNTIME_DIR/$socket" 30 \
        wl_compositor wl_shm xdg_wm_base || fail "weston does not answer"
    echo "weston (headless) on $WAYLAND_DISPLAY accepts clients"
}

if [[ $mode == x11 ]]; then
    start_x_server
    export QT_QPA_PLATFORM=xcb
else
    start_compositor
    export QT_QPA_PLATFORM=wayland
    # Weston's headless backend has no seat (no keyboard or pointer), and Qt 6.4's Wayland
    # input context then crashes in QComboBox::showPopup, reading the text input of a
    # seat that is not there. The plain compose input context, Qt's default on X11,
    # avoids it; desktops always have a seat.
    export QT_IM_MODULE=compose
fi

# The session bus: ready once it has written its address, which it does when it listens.
dbus-daemon --session --nofork --nopidfile --nosyslog --print-address=3 \
    --address="unix:path=$XDG_RUNTIME_DIR/bus" 3>"$work/bus-address" \
    >>"$logs/session-bus.log" 2>&1 &
pids+=("$!")
wait_for_file "$work/bus-address" "$!" 30 "the session bus" || fail "the session bus ended"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus-address")

export CHROMOHM_E2E_LOGS=$logs
"$python" "$script" "$program" "$launcher"
status=$?
exit "$status"
