#!/usr/bin/env bash
# hydrodrive.exe --design under Wine against the Linux program: the same
# standard output, standard error and status byte for byte, the requirements
# file opened by its UTF-16 name (a Cyrillic one), a folder, a missing file;
# the checks' options; --figures refused. Standard error redirected to a file
# is code page 866 on both systems; through a pipe it follows the screen's rule.
# Usage: design_test.sh PATH-TO-hydrodrive.exe PATH-TO-LINUX-hydrodrive
set -u
exe=$(realpath "$1")
linux=$(realpath "$2")
wine=${WINE:-wine}
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../shell_checks.sh"
mkdir "$work/linux" "$work/windows"

cylinder='{"actuator": "cylinder", "mode": "pulling", "p": 10, "f": 50, "v": 0.1, "kzu": 1.2, "kzc": 1.1, "nob": 0.92, "rg": 900, "nyu": 40, "lbc": 1, "lhp": 5, "lcl": 3, "kmhp": 10, "kmcl": 6'
pushing='{"actuator": "cylinder", "mode": "pushing", "p": 12.5, "f": 80, "v": 0.15, "kzu": 1.2, "kzc": 1.1, "nob": 0.9, "rg": 890, "nyu": 46, "lbc": 1, "lhp": 4, "lcl": 3, "kmhp": 10, "kmcl": 6'
for system in linux windows; do
  d=$work/$system
  printf '%s}\n' "$cylinder" >"$d/cylinder.json"
  printf '%s}\n' "$cylinder" >"$d/требования.json"
  printf '{"a": 1}\n' >"$d/отчёт.json"
  printf '%s}\n' "${cylinder/\"lbc\": 1, \"lhp\": 5, \"lcl\": 3/\"lbc\": 200, \"lhp\": 200, \"lcl\": 200}" >"$d/suction.json"
  printf '%s, "stroke": 1}\n' "$pushing" >"$d/pushing.json"
  printf '%s}\n%s, "stroke": 1}\n' "$pushing" "$pushing" >"$d/many.jsonl"
  mkdir "$d/folder"
done

compare() {  # name, arguments...: both systems, the same bytes and status
  local name=$1
  shift
  (cd "$work/linux" && "$linux" "$@" >out 2>err </dev/null; echo $? >status)
  (cd "$work/windows" && "$wine" "$exe" "$@" >out 2>err </dev/null; echo $? >status)
  local differ=0 f
  for f in out err status; do
    cmp -s "$work/linux/$f" "$work/windows/$f" || { echo "  $name: $f differs"; differ=1; }
  done
  check "$name" $differ
}

compare "a design with --check" --check --design cylinder.json
compare "no standard design" --design suction.json
compare "a Cyrillic name: its design" --design требования.json
check "a Cyrillic name: the design written" $(cmp -s "$work/windows/out" <(printf '10\n1\n50 0.1\n1.2 1.1\n0.0355 25 0.92\n1 4.1 1.825\n32.4 16 24\n900 40\n1 5 3\n10 6\n3\n'); echo $?)
compare "a Cyrillic name in the line of wrong requirements" --design отчёт.json
compare "a folder" --design folder
compare "a missing file" --design missing.json
compare "a missing folder" --design missing/r.json
compare "the options over the file's own" --stroke 3 --mounting fixed-pinned --check --design pushing.json
compare "JSON Lines with an option" --stroke 3 --design many.jsonl
compare "--figures with --design" --figures f.json --design cylinder.json
compare "standard input" --design -

# The Cyrillic name in code page 866 on Windows too.
(cd "$work/windows" && "$wine" "$exe" --design отчёт.json >/dev/null 2>err)
check "the Cyrillic name in code page 866" \
  $(cmp -s "$work/windows/err" <(cp866 "hydrodrive: отчёт.json: member 'a' is not a requirement"; echo); echo $?)

# Standard error through a pipe (a terminal such as Git Bash's): by the
# screen's rule, UTF-8 with HYDRODRIVE_CHARSET=utf-8, else code page 866; the
# Linux program's redirected bytes are the code page 866 expected.
(cd "$work/linux" && "$linux" --design suction.json 2>expected.866 >/dev/null)
for charset in "" cp866 utf-8; do
  (cd "$work/windows" && env ${charset:+HYDRODRIVE_CHARSET=$charset} "$wine" "$exe" --design suction.json 2>&1 >/dev/null | cat >piped)
  if [ "$charset" = utf-8 ]; then want=$(iconv -f CP866 -t UTF-8 <"$work/linux/expected.866"); else want=$(cat "$work/linux/expected.866"); fi
  check "standard error a pipe${charset:+, HYDRODRIVE_CHARSET=$charset}" \
    $(cmp -s "$work/windows/piped" <(printf '%s\n' "$want"); echo $?)
done

echo "$passes passed, $failures failed"
[ $failures = 0 ]
