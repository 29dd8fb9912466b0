#!/usr/bin/env bash
# install_test.sh CMAKE BUILD PREFIX APP_ID [chromohm]: installs the build tree BUILD under
# PREFIX and checks that the program (when named) and its search provider, its icons,
# desktop entry and metainfo land in the standard places below it, the provider's
# D-Bus service file starting the provider installed there.
set -euo pipefail
cmake=$1 build=$2 prefix=$3 id=$4 program=${5:-}
rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix"

expected=(
    "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$id.svg"
)
for size in 16 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x$size/apps/$id.png")
done
service=share/dbus-1/services/$id.SearchProvider.service
if [[ -n $program ]]; then
    expected+=("bin/$program" libexec/chromohm-search-provider "$service"
        "share/gnome-shell/search-providers/$id.search-provider.ini"
        "share/krunner/dbusplugins/$id.desktop")
fi
status=0
for path in "${expected[@]}"; do
    if [[ ! -f $prefix/$path ]]; then
        echo "not installed: $prefix/$path"
        status=1
    fi
done
if [[ -n $program && -f $prefix/$service ]] &&
    ! grep -qxF "Exec=$prefix/libexec/chromohm-search-provider" "$prefix/$service"; then
    echo "the service file starts another program: $(grep '^Exec=' "$prefix/$service")"
    status=1
fi
if [[ -n $program && $status == 0 ]]; then
    answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/$program" bands 4k7 --json)
    if [[ $answer != *'"value_ohms":"4700"'* ]]; then
        echo "the installed program answers '$answer' to: bands 4k7 --json"
        status=1
    fi
    # The window runs until it is closed: still running after a few seconds, it found
    # its module and opened.
    window_status=0
    QT_QPA_PLATFORM=offscreen timeout 3 "$prefix/bin/$program" >"$prefix/window.log" 2>&1 ||
        window_status=$?
    if [[ $window_status != 124 ]]; then
        echo "the installed program's window ended with status $window_status:"
        cat "$prefix/window.log"
        status=1
    fi
fi
exit $status
