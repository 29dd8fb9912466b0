#!/usr/bin/env bash
# deb_build.sh CPACK BUILD OUT: builds the .deb of the build tree BUILD into OUT with CPACK
# and unpacks it into OUT/root, as dpkg would install it.
set -euo pipefail
source "$(dirname "$0")/../testing/tools.sh"
cpack=$1 build=$2 out=$3
# CPack's .deb generator runs dpkg-shlibdeps and file.
require_tool dpkg-shlibdeps dpkg-dev 'dpkg-shlibdeps' --version
require_tool file file '^file-[0-9]' --version
rm -rf "$out"
mkdir -p "$out"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out"
debs=("$out"/*.deb)
if [[ ${#debs[@]} -ne 1 || ! -f ${debs[0]} ]]; then
    echo "expected one .deb in $out"
    exit 1
fi
dpkg-deb -x "${debs[0]}" "$out/root"
