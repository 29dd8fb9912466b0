#!/usr/bin/env bash
# bus_test.sh BUS_CONFIG TEST: runs the search provider's bus test TEST on a session bus
# of its own (BUS_CONFIG: the build tree's provider and nothing else), with a file for
# the provider's recorder to write the windows it opens into.
set -euo pipefail
source "$(dirname "$0")/../testing/tools.sh"
config=$1 test=$2
require_tool dbus-run-session dbus-daemon 'dbus-run-session' --version
log_dir=$(mktemp -d)
trap 'rm -rf "$log_dir"' EXIT
export CHROMOHM_TEST_OPEN_LOG=$log_dir/opened
dbus-run-session --config-file="$config" -- "$test"
