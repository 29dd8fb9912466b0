#!/usr/bin/env bash
# deb_runs_test.sh ROOT APP_ID: starts ROOT/usr/bin/chromohm, as unpacked from the .deb, on
# a private X server and waits until its main window has painted. Checks that the window
# carries the icon and that its class is the one the desktop entry names (so an X11 desktop
# groups the window under the entry's icon), then closes it with the "&Exit" command and
# expects a clean exit.
set -euo pipefail
source "$(dirname "$0")/../testing/tools.sh"
root=$1 id=$2
if [[ -z ${CHROMOHM_TEST_XVFB:-} ]]; then
    require_tool xvfb-run xvfb 'Usage: xvfb-run' --help
    require_tool xauth xauth '^usage: .*xauth' -help
    require_tool xdotool xdotool '^xdotool version' --version
    require_tool import imagemagick 'ImageMagick' -version
    require_tool identify imagemagick 'ImageMagick' -version
    export CHROMOHM_TEST_XVFB=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi
# xprop needs a display even to say its version.
require_tool xprop x11-utils '^xprop [0-9]' -version

program=$root/usr/bin/chromohm
entry=$root/usr/share/applications/$id.desktop
work=$(mktemp -d)
log=$work/log
pid=
cleanup() {
    [[ -n $pid ]] && kill "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "$*"
    echo "--- program output:"
    cat "$log"
    exit 1
}
# Polls CONDITION (a command) every tenth of a second for up to 30 seconds.
wait_until() {
    local what=$1
    shift
    local deadline=$((SECONDS + 30))
    until "$@"; do
        kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for $what"
        ((SECONDS < deadline)) || fail "timed out waiting for $what"
        sleep 0.1
    done
}

export QT_QPA_PLATFORM=xcb
"$program" >"$log" 2>&1 &
pid=$!

window=
find_window() {
    local candidate
    for candidate in $(xdotool search --onlyvisible --name '^Chromohm$' 2>/dev/null); do
        if [[ $(xdotool getwindowpid "$candidate" 2>/dev/null) == "$pid" ]]; then
            window=$candidate
            return 0
        fi
    done
    return 1
}
wait_until "the window to show" find_window

# A window that has not painted shows the plain background behind it; the painted one has
# its texts, lines and colours.
painted() {
    import -window "$window" "$work/window.png" 2>/dev/null &&
        (($(identify -format '%k' "$work/window.png") >= 16))
}
wait_until "the window to paint" painted
echo "window $window painted with $(identify -format '%k colours, %wx%h' "$work/window.png")"

wm_class=$(xprop -id "$window" WM_CLASS)
wanted_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
grep -qF ", \"$wanted_class\"" <<<"$wm_class" ||
    fail "window class is $wm_class, the desktop entry expects \"$wanted_class\""
icon=$(xprop -id "$window" _NET_WM_ICON)
for size in 16 32; do
    grep -qF "Icon ($size x $size):" <<<"$icon" || fail "the window has no $size-pixel icon"
done

timeout 10 xdotool windowfocus --sync "$window" || fail "the window did not take the focus"
xdotool key --clearmodifiers alt+e
exited() { ! kill -0 "$pid" 2>/dev/null; }
deadline=$((SECONDS + 30))
until exited; do
    ((SECONDS < deadline)) || fail "the program did not end after Alt+E"
    sleep 0.1
done
rc=0
wait "$pid" || rc=$?
pid=
((rc == 0)) || fail "the program ended with status $rc"
echo "the program painted its window and ended cleanly"
