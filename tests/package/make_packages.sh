#!/usr/bin/env bash
# Makes the build's packages with cpack, as a release does, after removing any
# left from an earlier run: the tests that follow must see this build's files
# and no older ones. A Debian package needs dpkg-shlibdeps for its Depends; on a
# machine without it the other packages are made alone.
# Usage: make_packages.sh CPACK BUILD-DIRECTORY GENERATOR...
set -u
cpack=$1
build=$2
shift 2
generators=()
for generator in "$@"; do
  if [ "$generator" = DEB ] && ! command -v dpkg-shlibdeps >/dev/null; then
    echo "no .deb: dpkg-shlibdeps (Debian's dpkg-dev) is missing"
    continue
  fi
  generators+=("$generator")
done
cd "$build" || exit 1
rm -f hydrodrive_*.deb hydrodrive-*.tar.gz hydrodrive-*.zip
IFS=';'
"$cpack" --config CPackConfig.cmake -G "${generators[*]}"
