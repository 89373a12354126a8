#!/usr/bin/env bash
# A package as a user gets it: unpacked in a new folder, it holds the program,
# the documents and the examples where they belong, under the project's version;
# the unpacked program runs both unpacked examples with the same screen,
# standard error, report and exit status as the build's own program, byte for
# byte. The .exe runs under Wine (WINE names another command).
# Usage: package_test.sh deb|tgz|win64-zip PACKAGES-DIRECTORY VERSION BUILT-PROGRAM SOURCE-DIRECTORY
set -u
kind=$1
packages=$2
version=$3
built=$4
source=$5
wine=${WINE:-wine}
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
source "$here/../shell_checks.sh"
need() {  # command...: the test is skipped without them
  local c
  for c in "$@"; do command -v "$c" >/dev/null || skip "no $c"; done
}
crlf() { sed 's/\r$//; s/$/\r/' "$1"; }  # a text file with CR LF line ends

# Where each kind keeps its files, relative to the unpacked folder, and the
# files it holds besides the program and the examples.
case $kind in
  deb)
    need dpkg dpkg-deb dpkg-query dpkg-shlibdeps readelf gzip python3
    package=hydrodrive_${version}_$(dpkg --print-architecture).deb
    unpack() { dpkg-deb -x "$1" "$2"; }
    top=.
    program=usr/bin/hydrodrive
    docs=usr/share/doc/hydrodrive
    readme=$docs/README.md.gz
    files="usr/share/man/man1/hydrodrive.1.gz $readme $docs/copyright $docs/changelog.gz"
    ;;
  tgz)
    need tar gzip python3
    package=hydrodrive-${version}-linux-$(uname -m | tr '[:upper:]' '[:lower:]').tar.gz
    unpack() { tar -xzf "$1" -C "$2"; }
    top=${package%.tar.gz}
    program=bin/hydrodrive
    docs=share/doc/hydrodrive
    readme=README.md
    files="share/man/man1/hydrodrive.1.gz $readme LICENSE $docs/copyright"
    ;;
  win64-zip)
    need unzip "$wine"
    package=hydrodrive-${version}-win64.zip
    unpack() { unzip -q "$1" -d "$2"; }
    top=${package%.zip}
    program=hydrodrive.exe
    docs=.
    files="README.txt LICENSE.txt"
    ;;
  *)
    echo "unknown kind $kind"
    exit 2
    ;;
esac

run_program() {  # program, arguments...
  local p=$1
  shift
  case $p in
    *.exe) "$wine" "$p" "$@" ;;
    *) "$p" "$@" ;;
  esac
}

[ -f "$packages/$package" ] || { echo "FAIL: no $package in $packages"; echo "0 passed, 1 failed"; exit 1; }
mkdir "$work/unpacked"
unpack "$packages/$package" "$work/unpacked" || { echo "FAIL: $package does not unpack"; exit 1; }
check "one folder, $top, in $package" $([ "$(cd "$work/unpacked" && ls -A)" = "$top" ] || [ "$top" = . ]; echo $?)
root=$work/unpacked/$top
check "the program $program" $([ -f "$root/$program" ] && [ -x "$root/$program" ]; echo $?)
for f in $files; do
  check "the file $f" $([ -s "$root/$f" ]; echo $?)
done

# The examples: the answers files of the sources, byte for byte.
sources=$(cd "$source/examples" && ls -- *.txt)
check "the examples: $(echo $sources)" $([ "$(cd "$root/$docs/examples" 2>/dev/null && ls -A)" = "$sources" ]; echo $?)
for name in $sources; do
  check "examples/$name as in the sources" $(cmp -s "$source/examples/$name" "$root/$docs/examples/$name"; echo $?)
done

# Each example run by the unpacked program from the unpacked file and by the
# build's own program from the sources, each in a folder of its own: every file
# they leave is the same.
for name in $sources; do
  for side in run-built run-unpacked; do
    rm -rf "$work/$side"
    mkdir "$work/$side"
    if [ $side = run-built ]; then p=$built answers=$source/examples/$name
    else p=$root/$program answers=$root/$docs/examples/$name; fi
    (cd "$work/$side" && run_program "$p" r.txt <"$answers" >out 2>err; echo $? >status)
  done
  same=0
  [ "$(cd "$work/run-built" && ls -A)" = "$(cd "$work/run-unpacked" && ls -A)" ] || same=1
  for f in out err status r.txt; do cmp -s "$work/run-built/$f" "$work/run-unpacked/$f" || same=1; done
  check "$name: the same run as the build's program" $same
  check "$name: a whole run" $([ "$(cat "$work/run-built/status")" = 0 ] && [ -s "$work/run-built/r.txt" ]; echo $?)
done
check "--version" $(cmp -s <(run_program "$root/$program" --version) <(printf 'hydrodrive %s\n' "$version"); echo $?)

case $kind in
  deb|tgz)
    # The manual page is compressed with no name and no time stamp in its
    # header (flags and time are bytes 4 to 8), and carries the version.
    man=$root/$(echo "$files" | cut -d' ' -f1)
    check "the manual page's gzip header" $([ "$(od -An -tx1 -j3 -N5 "$man" | tr -d ' \n')" = 0000000000 ]; echo $?)
    check "the manual page's version" $(gzip -dc "$man" | head -n 1 | grep -qF "\"hydrodrive $version\""; echo $?)
    # The README: compressed in the .deb (below), at the top of the .tar.gz.
    case $readme in
      *.gz) check "README" $(cmp -s "$source/README.md" <(gzip -dc "$root/$readme"); echo $?) ;;
      *) check "README" $(cmp -s "$source/README.md" "$root/$readme"; echo $?) ;;
    esac
    # The copyright file: the licence's text after its title and copyright
    # line, each line indented by a blank, an empty line as " .", in the Files
    # paragraph; the file in Debian's machine-readable form throughout, the
    # package as a whole under the licences of what the static program carries.
    check "the licence in the copyright file" $(cmp -s <(tail -n +5 "$source/LICENSE") \
      <(sed -n '/^License: Expat$/,/^$/p' "$root/$docs/copyright" | sed '1d; /^$/d; s/^ \.$//; s/^ //'); echo $?)
    check "the copyright line" $(grep -qx "Copyright: 2026 the hydrodrive authors" "$root/$docs/copyright"; echo $?)
    built_using=
    [ "$kind" = deb ] && built_using=$(dpkg-deb -f "$packages/$package" Built-Using)
    check "the copyright file in the machine-readable form" $(python3 "$here/copyright_check.py" \
      "$root/$docs/copyright" Expat LGPL-2.1+ "GPL-3+ with GCC-exception-3.1 exception" \
      --built-using "$built_using" >&2; echo $?)
    # The JSON schemas of the sources, each in the documentation folder,
    # compressed as a file over 4 kB is there, and the manual page naming the
    # figures file's schema where it is.
    for schema in "$source"/doc/*.schema.json; do
      name=$(basename "$schema")
      if [ -f "$root/$docs/$name.gz" ]; then shipped=$(gzip -dc "$root/$docs/$name.gz")
      else shipped=$(cat "$root/$docs/$name" 2>/dev/null); fi
      check "$docs/$name as in the sources" $([ "$shipped" = "$(cat "$schema")" ]; echo $?)
    done
    schema=$(cd "$root/$docs" && ls figures.schema.json* 2>/dev/null)
    check "the manual page names $docs/$schema" $([ -n "$schema" ] &&
      gzip -dc "$man" | grep -qF "/usr/share/doc/hydrodrive/$schema"; echo $?)
    ;;
  win64-zip)
    check "README.txt: not the developers' README" $(! cmp -s <(crlf "$source/README.md") "$root/README.txt"; echo $?)
    bash "$here/windows_readme_check.sh" "$root" "$version" >&2
    check "README.txt: a text for Windows users that names only the zip's files" $?
    check "LICENSE.txt: the licence in CR LF" $(cmp -s <(crlf "$source/LICENSE") "$root/LICENSE.txt"; echo $?)
    ;;
esac

if [ "$kind" = deb ]; then
  deb=$packages/$package
  field() { dpkg-deb -f "$deb" "$1"; }
  check "Package" $([ "$(field Package)" = hydrodrive ]; echo $?)
  check "Version" $([ "$(field Version)" = "$version" ]; echo $?)
  check "Architecture" $([ "$(field Architecture)" = "$(dpkg --print-architecture)" ]; echo $?)
  for f in Maintainer Section Priority; do
    check "$f" $([ -n "$(field $f)" ]; echo $?)
  done
  # dpkg-deb -I as a user reads it: the version and what the program does.
  info=$(dpkg-deb -I "$deb")
  check "dpkg-deb -I: the version" $(grep -qx " Version: $version" <<<"$info"; echo $?)
  check "dpkg-deb -I: the description" $(grep -q "^  hydrodrive sizes a volumetric hydraulic drive" <<<"$info"; echo $?)
  # Depends from the shared libraries: none for a static program, the C
  # library at least for one that loads any.
  if readelf -d "$root/$program" 2>/dev/null | grep -q '(NEEDED)'; then
    check "Depends names the C library" $(field Depends | grep -q 'libc6'; echo $?)
  else
    check "no Depends for a static program" $([ -z "$(field Depends)" ]; echo $?)
  fi
  # The licence is in the copyright file, the changelog's first entry is this version.
  check "changelog.gz: this version first" $(gzip -dc "$root/$docs/changelog.gz" | head -n 1 | grep -q "^hydrodrive ($version) "; echo $?)
  # Built-Using: the source packages, at their installed versions, of the C
  # library and of GCC 12's C++ runtime and libgcc, which the static program
  # carries (as dpkg names the packages that hold them).
  expected=$(dpkg-query -W -f='${source:Package} (= ${source:Version})\n' libc6-dev libstdc++-12-dev libgcc-12-dev |
    sort -u | paste -sd, | sed 's/,/, /g')
  check "Built-Using: $expected" $([ -n "$expected" ] && [ "$(field Built-Using)" = "$expected" ]; echo $?)
  # Debian policy on the documentation folder: the copyright file plain, every
  # other file over 4 kB compressed by gzip -9n (no name, no time stamp, the
  # header's flag of the best compression).
  while IFS= read -r -d '' f; do
    name=${f#"$root/"}
    case $f in
      */copyright) ;;
      *.gz) check "$name: gzip -9n" $([ "$(od -An -tx1 -j3 -N6 "$f" | tr -d ' \n')" = 000000000002 ]; echo $?) ;;
      *) check "$name: 4 kB at most uncompressed" $([ "$(stat -c %s "$f")" -le 4096 ]; echo $?) ;;
    esac
  done < <(find "$root/$docs" -type f -print0)
fi

if [ "$kind" = tgz ]; then
  # No file that only Debian reads: the lintian overrides, the changelog of
  # the Debian package.
  check "no Debian-only file in the .tar.gz" $([ -z "$(cd "$root" && find . -path '*lintian*' -o -name 'changelog*')" ]; echo $?)
  check "LICENSE at the top, as in the sources" $(cmp -s "$source/LICENSE" "$root/LICENSE"; echo $?)
fi

echo "$passes passed, $failures failed"
[ $failures = 0 ]
