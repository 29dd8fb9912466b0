#!/usr/bin/env bash
# manual_page_test.sh PAGE: the manual page formats without a warning.
set -euo pipefail
source "$(dirname "$0")/../testing/tools.sh"
require_tool groff groff-base '^GNU groff version' --version
warnings=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$1" 2>&1)
if [[ -n $warnings ]]; then
    echo "$warnings"
    exit 1
fi
