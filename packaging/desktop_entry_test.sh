#!/usr/bin/env bash
# desktop_entry_test.sh ENTRY: the desktop entry validates with neither error nor warning.
set -euo pipefail
source "$(dirname "$0")/../testing/tools.sh"
entry=$1
require_tool desktop-file-validate desktop-file-utils 'desktop-file-validate' --help
report=$(desktop-file-validate "$entry" 2>&1) || { echo "$report"; exit 1; }
[[ -n $report ]] && echo "$report"
if grep -qE ': (error|warning): ' <<<"$report"; then
    exit 1
fi
echo "$entry is valid"
