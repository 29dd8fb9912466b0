#!/usr/bin/env bash
# links_no_opencv_test.sh PROGRAM MODULE: the program needs neither OpenCV nor the photo
# reader to start (it loads the module when a photo is first read); the module does.
set -euo pipefail
source "$(dirname "$0")/../testing/tools.sh"
require_tool readelf binutils 'GNU readelf' --version
program=$1 module=$2
status=0
if readelf -d "$program" | grep -E 'NEEDED.*(opencv|chromohm_photo)'; then
    echo "FAILED: $program links the photo reader or OpenCV"
    status=1
fi
for library in libopencv_core libopencv_imgproc; do
    readelf -d "$module" | grep -q "NEEDED.*$library" || {
        echo "FAILED: $module does not link $library"
        status=1
    }
done
exit $status
