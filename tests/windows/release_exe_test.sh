#!/usr/bin/env bash
# hydrodrive.exe as released: it carries the project's version in its version
# resource and its application manifest (the systems it was made for, long
# paths), its header has no link time stamp (or SOURCE_DATE_EPOCH's), and
# linking it again from the same objects gives the same bytes.
# Usage: release_exe_test.sh BUILD-DIR HYDRODRIVE.exe VERSION WINDRES SOURCE-DATE-EPOCH-OR-EMPTY
set -u
build=$1
exe=$2
version=$3
windres=$4
epoch=${5:-0}
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../shell_checks.sh"

# The resources read back from the .exe.
"$windres" -i "$exe" -J coff -O rc >"$work/resources.rc" 2>"$work/windres.err"
IFS=. read -r major minor patch <<<"$version"
for line in "FILEVERSION $major, $minor, $patch, 0" "PRODUCTVERSION $major, $minor, $patch, 0" \
            "VALUE \"FileVersion\", \"$version\"" "VALUE \"ProductVersion\", \"$version\"" \
            "1 24 /* RT_MANIFEST */" "<longPathAware" "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}" \
            "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}" "level=\"\"asInvoker\"\""; do
  check "resource holds: $line" $(grep -qF -- "$line" "$work/resources.rc"; echo $?)
done

# The header's TimeDateStamp: four bytes, little-endian, 8 bytes past the PE
# signature, whose place is at offset 0x3C.
le32() { od -An -tu4 -j "$2" -N4 "$1" | tr -d ' '; }
pe=$(le32 "$exe" 60)
check "no link time stamp" $([ "$(le32 "$exe" $((pe + 8)))" = "$epoch" ]; echo $?)

# The same link again, to another name.
link=$(grep -- ' -o hydrodrive.exe ' "$build/CMakeFiles/hydrodrive.dir/link.txt")
[ -n "$link" ] || skip "no link command in $build"
link=${link/ -o hydrodrive.exe / -o $work/relinked.exe }
link=${link/--out-implib,libhydrodrive.dll.a/--out-implib,$work/relinked.dll.a}
(cd "$build" && eval "$link") || skip "the link could not be made again"
check "linked again: the same bytes" $(cmp -s "$exe" "$work/relinked.exe"; echo $?)

# The program as the zip has it: installed stripped, still with its resources
# and without a time stamp.
cmake --install "$build" --strip --prefix "$work/installed" >/dev/null || skip "no install of $build"
stripped=$work/installed/hydrodrive.exe
check "stripped: no time stamp" $([ "$(le32 "$stripped" $(($(le32 "$stripped" 60) + 8)))" = "$epoch" ]; echo $?)
check "stripped: the version resource" \
  $("$windres" -i "$stripped" -J coff -O rc 2>/dev/null | grep -qF "VALUE \"ProductVersion\", \"$version\""; echo $?)

echo "$passes passed, $failures failed"
[ $failures = 0 ]
