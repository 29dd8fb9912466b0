#!/usr/bin/env bash
# Sanitizer stage: the whole project, GUI included, built in build/asan with
# AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer, and its test
# suite run there. Any sanitizer report fails the stage, even one from a test that
# otherwise passed.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
source "$top/testing/tools.sh"
tree="$top/build/asan"
jobs=$(nproc)
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"

# Also in effect while the build lists the tests of each test program.
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$top/scripts/test.d/lsan.supp:print_suppressions=0"
# On Wayland, Qt would load its EGL client buffer integration, and the EGL driver it
# loads is unloaded again before the leak check, which then reports that driver's blocks
# from an unknown module, where no suppression can name them. The windows draw into
# shared memory either way (the headless compositor has no GL).
export QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none

cmake -S "$top" -B "$tree" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCHROMOHM_SANITIZED=ON \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
    -DCMAKE_SHARED_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$tree" --parallel "$jobs"

# Not run here: the packaging checks (installed files, the .deb) and the Windows
# cross-build under Wine test files and other compilers' output, not this build's code;
# the main tree runs them.
# The end-to-end tests start the instrumented program under their own X server and
# wait for it with time limits: they run alone, after the rest, so that the load of
# the others running in parallel does not count against those limits.
status=0
scan() { # Every test's output, passed ones included, for sanitizer reports; kept as $1.
    local log="$tree/Testing/Temporary/$1.log"
    cp "$tree/Testing/Temporary/LastTest.log" "$log"
    if grep -E -q 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$log"; then
        echo "sanitizer report in the test output ($log):" >&2
        grep -E -B2 -A20 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$log" | head -80 >&2
        status=1
    fi
    # The skipped ones and why.
    test_reasons "$tree/Testing/Temporary/$1.ctest" "$tree" Skipped
}
ctest --test-dir "$tree" --output-on-failure --parallel "$jobs" \
    -E '^(packaging\.|platform_windows_under_wine$|e2e\.)' \
    --output-log "$tree/Testing/Temporary/suite-output.ctest" || status=$?
scan suite-output
ctest --test-dir "$tree" --output-on-failure -R '^e2e\.' --no-tests=ignore \
    --output-log "$tree/Testing/Temporary/e2e-output.ctest" || status=$?
scan e2e-output
exit $status
