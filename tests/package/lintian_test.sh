#!/usr/bin/env bash
# lintian on the Debian package: no error and no warning (the overrides the
# package carries keep their reasons beside them); its notes are shown.
# Usage: lintian_test.sh PACKAGES-DIRECTORY VERSION
set -u
command -v lintian >/dev/null || { echo "skipped: no lintian"; exit 77; }
command -v dpkg-shlibdeps >/dev/null || { echo "skipped: no dpkg-shlibdeps, so no .deb"; exit 77; }
deb=$1/hydrodrive_$2_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "FAIL: no $deb"; exit 1; }
lintian --fail-on error,warning --display-info "$deb"
