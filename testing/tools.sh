# Sourced by the test scripts: what a test does when a tool it needs is missing.
# Outside CI the test is skipped (exit 77, which ctest counts as skipped, never as
# passed) with the reason. Under CI (CI=true) a missing tool fails the test, naming
# the tool, so that a set-up that did not install something cannot pass hollow.

# missing_tool WHAT: skips (or, under CI, fails) saying that WHAT is missing.
missing_tool() {
    if [[ ${CI:-} == true ]]; then
        echo "FAILED: $* (CI=true: a missing tool fails the test)"
        exit 1
    fi
    echo "SKIPPED: $*"
    exit 77
}

# require_tool COMMAND PACKAGE PATTERN [ARG...]: COMMAND is on PATH and is the tool:
# run with ARGs (its version or help option) it prints a line matching the extended
# regular expression PATTERN. Anything else on PATH under that name does not count.
require_tool() {
    local command=$1 package=$2 pattern=$3
    shift 3
    local path
    path=$(command -v "$command") ||
        missing_tool "$command is not installed (Debian package $package)"
    local output
    output=$(timeout 30 "$path" "$@" 2>&1 </dev/null)
    if ! grep -qE -- "$pattern" <<<"$output"; then
        missing_tool "$command at $path is not the tool of Debian package $package:" \
            "'$command $*' printed '$(head -c 200 <<<"$output" | tr '\n' ' ')'"
    fi
}
