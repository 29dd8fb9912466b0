# Sourced by the test scripts: what a test does when a tool it needs is missing.
# Outside CI the test is skipped (exit 77, which ctest counts as skipped, never as
# passed) with the reason. Under CI (CI=true) a missing tool fails the test, naming
# the tool, so that a set-up that did not install something cannot pass hollow.

# missing_tool WHAT: skips (or, under CI, fails) saying that WHAT is missing.
missing_tool() {
    if [[ ${CI:-} == true ]]; then
        echo "FAILED: $* (CI=true: a missing tool is a failure)"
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
    # Some tools end their help with a non-zero status.
    output=$(timeout 30 "$path" "$@" 2>&1 </dev/null) || true
    if ! grep -qE -- "$pattern" <<<"$output"; then
        local printed="nothing"
        [[ -n ${output//[[:space:]]/} ]] && printed="'$(head -c 200 <<<"$output" | tr '\n' ' ')'"
        missing_tool "$command at $path is not the tool of Debian package $package:" \
            "'$command $*' printed $printed"
    fi
}

# test_reasons CTEST_OUTPUT TREE Skipped|Failed: for every test that ctest's output (the
# file CTEST_OUTPUT) reports as skipped (or failed), a line with its name and the reason
# it gave, read from the tree TREE's log of that run: a line starting "SKIPPED: " (or
# "FAILED: "), else the line after GoogleTest's "...: Skipped" (or "...: Failure").
test_reasons() {
    local log=$2/Testing/Temporary/LastTest.log kind=$3 name
    sed -n -E "s/^[[:space:]]*[0-9]+ - (.*) \\($kind\\)\$/\\1/p" "$1" | sort -u |
        while read -r name; do
            local reason=
            [[ -f $log ]] && reason=$(awk -v name="$name" -v kind="$kind" '
                BEGIN { word = (kind == "Skipped") ? "SKIPPED: " : "FAILED: "
                        mark_re = (kind == "Skipped") ? ": Skipped$" : ": Failure$" }
                $0 ~ /^[0-9]+\/[0-9]+ Test: / { current = substr($0, index($0, ": ") + 2); mark = 0; next }
                current != name { next }
                index($0, word) == 1 { print substr($0, length(word) + 1); exit }
                mark { print; exit }
                { mark = ($0 ~ mark_re) }
            ' "$log")
            echo "  $name: ${reason:-(see its output above)}"
        done
}
