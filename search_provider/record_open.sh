#!/usr/bin/env bash
# Stands in for chromohm in the tests of the search provider: appends the arguments
# it was started with to the file $CHROMOHM_TEST_OPEN_LOG, one line, tab-separated.
set -euo pipefail
(IFS=$'\t'; echo "$*") >>"$CHROMOHM_TEST_OPEN_LOG"
