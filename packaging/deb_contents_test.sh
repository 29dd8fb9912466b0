#!/usr/bin/env bash
# deb_contents_test.sh OUT APP_ID BUILD: the .deb built into OUT declares its dependencies
# (the Liberation fonts and OpenCV's core and imgproc among them) and puts the program
# with its window module, manual page and bash completion, its photo reader module, its
# icons, desktop entry and metainfo, and the search provider with the files the bus and
# the shells read, where the desktop looks for them, consistent with each other and with
# nothing pointing back into the build tree BUILD.
set -euo pipefail
source "$(dirname "$0")/../testing/tools.sh"
out=$1 id=$2 build=$3
# The tools of packaging.deb_build, which made the .deb, and those of the checks.
require_tool dpkg-shlibdeps dpkg-dev 'dpkg-shlibdeps' --version
require_tool file file '^file-[0-9]' --version
require_tool appstreamcli appstream '^AppStream version' --version
require_tool readelf binutils 'GNU readelf' --version
deb=$(echo "$out"/*.deb)
root=$out/root
status=0
fail() {
    echo "$*"
    status=1
}

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
declare -A depended
while read -r package _; do
    depended[$package]=1
done <<<"${depends//, /$'\n'}"
# The shared libraries' packages, and the faces the windows are laid out for.
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6dbus6 \
    fonts-liberation libopencv-core406 libopencv-imgproc406; do
    [[ -n ${depended[$package]:-} ]] || fail "Depends lacks $package"
done
# The photo reader needs OpenCV's core and imgproc, nothing more of it.
for package in "${!depended[@]}"; do
    case $package in
    libopencv-core406 | libopencv-imgproc406) ;;
    libopencv*) fail "Depends has $package, which the photo reader does not need" ;;
    esac
done
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
for package in qt6-wayland qt6-translations-l10n; do
    grep -qw -- "$package" <<<"$recommends" || fail "Recommends lacks $package: $recommends"
done
for field in Package Version Maintainer Description Section; do
    [[ -n $(dpkg-deb -f "$deb" "$field") ]] || fail "no $field field"
done

service=usr/share/dbus-1/services/$id.SearchProvider.service
expected=(
    usr/bin/chromohm
    usr/libexec/chromohm-search-provider
    "$service"
    "usr/share/gnome-shell/search-providers/$id.search-provider.ini"
    "usr/share/krunner/dbusplugins/$id.desktop"
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
    usr/share/doc/chromohm/copyright
    usr/share/man/man1/chromohm.1.gz
    usr/share/bash-completion/completions/chromohm
)
for size in 16 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x$size/apps/$id.png")
done
for path in "${expected[@]}"; do
    [[ -f $root/$path ]] || fail "the package lacks /$path"
done
for program in usr/bin/chromohm usr/libexec/chromohm-search-provider; do
    [[ -x $root/$program ]] || fail "/$program is not executable"
done
if [[ -f $root/$service ]]; then
    grep -qx "Exec=/usr/libexec/chromohm-search-provider" "$root/$service" ||
        fail "the D-Bus service file starts another program: $(grep '^Exec=' "$root/$service")"
fi

for size in 16 32 48 64 128 256; do
    png=$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png
    [[ -f $png ]] || continue
    file -b "$png" | grep -q "PNG image data, $size x $size," || fail "$png: $(file -b "$png")"
done

# The modules the program loads when first used: the photo reader, the camera.
for name in chromohm_photo chromohm_camera; do
    module=$(find "$root/usr/lib" -name "$name.so" -print -quit 2>/dev/null || true)
    if [[ -z $module ]]; then
        fail "the package lacks the module $name.so under /usr/lib"
    elif ldd "$module" | grep 'not found'; then
        fail "$module needs libraries that are not installed"
    fi
done

# The window module, which the program loads from its own directory of libraries.
module=$(compgen -G "$root/usr/lib*/chromohm/chromohm_window.so" || true)
[[ -n $module ]] || fail "the package lacks the window module /usr/lib/chromohm/chromohm_window.so"
for binary in "$root/usr/bin/chromohm" $module; do
    [[ -f $binary ]] || continue
    if readelf -d "$binary" | grep -F "$build"; then
        fail "/${binary#"$root"/} looks for libraries in the build tree"
    fi
    if ldd "$binary" | grep 'not found'; then
        fail "/${binary#"$root"/} needs libraries that are not installed"
    fi
done
# The metainfo as installed, with the desktop entry it launches beside it.
appstreamcli validate-tree --no-net --strict "$root" || fail "the installed metainfo does not validate"

entry=$root/usr/share/applications/$id.desktop
if [[ -f $entry ]]; then
    grep -qx "Icon=$id" "$entry" || fail "the desktop entry names another icon"
    grep -qx "Exec=chromohm" "$entry" || fail "the desktop entry starts another program"
fi
exit $status
