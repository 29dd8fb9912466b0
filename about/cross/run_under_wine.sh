#!/usr/bin/env bash
# Cross-builds the platform layer and its tests for 64-bit Windows with
# MinGW-w64 and runs them under Wine, in a fresh prefix inside the build folder.
#   run_under_wine.sh BUILD_DIR [WEB_ADDRESS MAIL_ADDRESS]
# Exits 77 (which the test counts as skipped, never as passed) when MinGW-w64,
# Wine or the GoogleTest sources are not installed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
shift

skip() {
    echo "SKIPPED: $* is not installed (scripts/debian-packages.txt lists it)"
    exit 77
}
command -v x86_64-w64-mingw32-g++-posix >/dev/null || skip "g++-mingw-w64-x86-64-posix"
command -v x86_64-w64-mingw32-gcc-posix >/dev/null || skip "gcc-mingw-w64-x86-64-posix"
wine=$(command -v wine || true)
[[ -n $wine ]] || skip "wine"
wineserver=$(command -v wineserver || true)
[[ -n $wineserver ]] || skip "wine64 (wineserver)"
[[ -f /usr/src/googletest/CMakeLists.txt ]] || skip "googletest (its sources)"

settings=()
if [[ $# -ge 2 ]]; then
    settings=("-DCHROMOHM_WEB_ADDRESS=$1" "-DCHROMOHM_MAIL_ADDRESS=$2")
fi
cmake -S "$here" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo "${settings[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"

# A fresh prefix each run: nothing from an earlier run or from the user's own
# Wine setup takes part. No display, no downloads of Wine's optional parts.
export WINEPREFIX="$build/wineprefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
if [[ -d $WINEPREFIX ]]; then
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
fi
"$wine" wineboot --init >/dev/null 2>&1
"$wineserver" -w

cd "$build"
status=0
"$wine" ./chromohm_platform_wintest.exe || status=$?
# Waits for the prefix's programs and server to end, so nothing outlives the test.
"$wineserver" -w
exit "$status"
