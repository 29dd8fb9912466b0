#!/usr/bin/env bash
# loaded_only_test.sh MODULE 'LIBRARY...' BINARY...: none of the binaries (the program, its
# window module) needs MODULE or any of the libraries to start: they load MODULE when first
# used (module_loader.h). MODULE itself links each of the libraries.
set -euo pipefail
source "$(dirname "$0")/../testing/tools.sh"
require_tool readelf binutils 'GNU readelf' --version
module=$1
read -r -a libraries <<<"$2"
shift 2
pattern="$(basename "$module" .so)$(printf '|%s' "${libraries[@]}")"
status=0
for binary in "$@"; do
    if readelf -d "$binary" | grep -E "NEEDED.*($pattern)"; then
        echo "FAILED: $binary links $(basename "$module") or what it loads"
        status=1
    fi
done
for library in "${libraries[@]}"; do
    readelf -d "$module" | grep -q "NEEDED.*$library" || {
        echo "FAILED: $module does not link $library"
        status=1
    }
done
exit $status
