#!/usr/bin/env bash
# Fuzzing stage: builds the fuzz tree (build/fuzz), checks the colours-to-value
# properties over every combination of picks, and runs each fuzzer for a short,
# bounded time from its committed seeds. Any crash, sanitizer report or broken
# property fails the stage. The long campaign is scripts/fuzz with a longer time.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
"$top/scripts/fuzz" --workers 2 20
ctest --test-dir "$top/build/fuzz" --output-on-failure
