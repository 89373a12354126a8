#!/usr/bin/env bash
# cmake --install puts the program in bin/ and its manual page, compressed, in
# share/man/man1/.
# Usage: install_test.sh CMAKE BUILD-DIRECTORY
set -u
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$1" --install "$2" --prefix "$prefix" >/dev/null || { echo "0 passed, 1 failed"; exit 1; }
failed=0
[ -x "$prefix/bin/hydrodrive" ] || { echo "FAIL: no bin/hydrodrive"; failed=1; }
gzip -t "$prefix/share/man/man1/hydrodrive.1.gz" || { echo "FAIL: no man page"; failed=1; }
"$prefix/bin/hydrodrive" --version | grep -q '^hydrodrive ' || { echo "FAIL: installed program"; failed=1; }
[ $failed = 0 ]
