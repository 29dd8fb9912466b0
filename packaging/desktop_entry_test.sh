#!/usr/bin/env bash
# desktop_entry_test.sh ENTRY: the desktop entry validates with neither error nor warning.
set -euo pipefail
entry=$1
report=$(desktop-file-validate "$entry" 2>&1) || { echo "$report"; exit 1; }
[[ -n $report ]] && echo "$report"
if grep -qE ': (error|warning): ' <<<"$report"; then
    exit 1
fi
echo "$entry is valid"
