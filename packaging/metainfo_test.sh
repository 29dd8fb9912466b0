#!/usr/bin/env bash
# metainfo_test.sh METAINFO DOCS: the AppStream metainfo validates offline with no error,
# warning or note, and every screenshot it names is one of the pictures committed in DOCS.
set -euo pipefail
source "$(dirname "$0")/../testing/tools.sh"
metainfo=$1 docs=$2
require_tool appstreamcli appstream '^AppStream version' --version
appstreamcli validate --no-net --strict --explain "$metainfo"

mapfile -t images < <(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "$metainfo")
if [[ ${#images[@]} -eq 0 ]]; then
    echo "no screenshot in $metainfo"
    exit 1
fi
status=0
for url in "${images[@]}"; do
    picture=$docs/$(basename "$url")
    if [[ ! -f $picture ]]; then
        echo "screenshot $url: no $picture"
        status=1
    fi
done
exit $status
