#!/usr/bin/env bash
# deb_search_test.sh ROOT APP_ID: the search provider as unpacked from the .deb into ROOT
# answers the desktop's search. On a session bus of its own, whose one service is the
# package's D-Bus service file with its Exec moved into ROOT, gdbus asks the objects
# that the package's GNOME Shell .ini and KRunner .desktop name, as the shells do.
set -euo pipefail
source "$(dirname "$0")/../testing/tools.sh"
root=$1 id=$2
if [[ -z ${CHROMOHM_TEST_BUS:-} ]]; then
    require_tool dbus-run-session dbus-daemon 'dbus-run-session' --version
    require_tool gdbus libglib2.0-bin 'Usage:' help
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir "$work/services"
    service=$root/usr/share/dbus-1/services/$id.SearchProvider.service
    [[ -f $service ]] || { echo "the package has no $service"; exit 1; }
    sed "s|^Exec=/|Exec=$root/|" "$service" >"$work/services/$(basename "$service")"
    cat >"$work/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$work/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
    export CHROMOHM_TEST_BUS=1
    # The provider answers in English.
    LANGUAGE=C dbus-run-session --config-file="$work/session.conf" -- bash "$0" "$@"
    exit
fi

value() { sed -n "s/^$1=//p" "$2"; }
ini=$root/usr/share/gnome-shell/search-providers/$id.search-provider.ini
plugin=$root/usr/share/krunner/dbusplugins/$id.desktop
status=0
check() { # check WHAT OUTPUT EXPECTED: OUTPUT holds EXPECTED.
    if grep -qF -- "$3" <<<"$2"; then
        echo "$1: $3"
    else
        echo "$1 answered $2, not $3"
        status=1
    fi
}

answer=$(gdbus call --session --timeout 20 --dest "$(value BusName "$ini")" \
    --object-path "$(value ObjectPath "$ini")" \
    --method org.gnome.Shell.SearchProvider2.GetInitialResultSet "['4k7']" 2>&1) || true
check "GNOME Shell, 4k7" "$answer" "(['value:4:4k7', 'value:5:4k7'],)"
answer=$(gdbus call --session --timeout 20 --dest "$(value X-Plasma-DBusRunner-Service "$plugin")" \
    --object-path "$(value X-Plasma-DBusRunner-Path "$plugin")" \
    --method org.kde.krunner1.Match "yellow violet red gold" 2>&1) || true
check "KRunner, yellow violet red gold" "$answer" \
    "('bands:yellow violet red gold', '4.7 kΩ ±5 %', '$id', 100, 1.0, {'subtext': <'yellow, violet, red, gold'>})"
exit $status
