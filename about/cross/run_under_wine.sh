#!/usr/bin/env bash
# Cross-builds the platform layer and its tests for 64-bit Windows with
# MinGW-w64 and runs them under Wine, in a fresh prefix inside the build folder.
#   run_under_wine.sh BUILD_DIR [WEB_ADDRESS MAIL_ADDRESS]
# Exits 77 (which the test counts as skipped, never as passed) when MinGW-w64,
# Wine or the GoogleTest sources are not installed; under CI (CI=true) that fails.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../testing/tools.sh"
build=$1
shift

require_tool x86_64-w64-mingw32-g++-posix g++-mingw-w64-x86-64-posix 'mingw32-g\+\+' --version
require_tool x86_64-w64-mingw32-gcc-posix gcc-mingw-w64-x86-64-posix 'mingw32-gcc' --version
require_tool wine wine '^wine-[0-9]' --version
require_tool wineserver wine64 '^Wine [0-9]' --version
wine=$(command -v wine)
wineserver=$(command -v wineserver)
[[ -f /usr/src/googletest/CMakeLists.txt ]] ||
    missing_tool "the GoogleTest sources are not installed (Debian package googletest)"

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
