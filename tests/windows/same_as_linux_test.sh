#!/usr/bin/env bash
# hydrodrive.exe under Wine against the Linux program: the same answers and
# arguments give the same screen, standard error, report files and exit status,
# byte for byte. Also: a second run on a report the first still holds is
# refused with F6414 on both systems, and the first report stays whole.
# Usage: same_as_linux_test.sh PATH-TO-hydrodrive.exe PATH-TO-LINUX-hydrodrive EXAMPLES-DIRECTORY
set -u
exe=$1
linux=$2
examples=$3
wine=${WINE:-wine}
work=$(mktemp -d)
trap 'exec 3>&-; rm -rf "$work"' EXIT
mkdir "$work/linux" "$work/windows"
failures=0
passes=0

check() {  # name, condition result
  if [ "$2" = 0 ]; then passes=$((passes + 1)); else echo "FAIL: $1"; failures=$((failures + 1)); fi
}
cp866() { printf '%s' "$1" | iconv -f UTF-8 -t CP866; }

program() {  # system, arguments...: one program, in its own folder
  local system=$1
  shift
  if [ "$system" = windows ]; then "$wine" "$exe" "$@"; else "$linux" "$@"; fi
}

run() {  # system, answers file, arguments...: leaves out, err and status in the system's folder
  local system=$1 answers=$2
  shift 2
  (cd "$work/$system" && program "$system" "$@" <"$answers" >out 2>err; echo $? >status)
}

compare() {  # name, answers file, arguments...: both systems on the same answers
  local name=$1 answers=$2 differ=0 f
  shift 2
  run linux "$answers" "$@"
  run windows "$answers" "$@"
  local files
  files=$(cd "$work/linux" && ls -A)
  if [ "$files" != "$(cd "$work/windows" && ls -A)" ]; then
    echo "  the files differ: $(echo "$files" | tr '\n' '|') and $(cd "$work/windows" && ls -A | tr '\n' '|')"
    differ=1
  fi
  # One name a line: a name may hold blanks.
  while IFS= read -r f; do
    [ -n "$f" ] && [ -f "$work/linux/$f" ] || continue
    cmp -s "$work/linux/$f" "$work/windows/$f" || { echo "  $f differs"; differ=1; }
  done <<<"$files"
  check "$name" $differ
}

fresh() {  # clears both folders
  rm -rf "$work/linux"/* "$work/windows"/*
}

answers() {  # name, text: an answers file
  printf "$2" >"$work/$1"
  echo "$work/$1"
}

for example in "$examples"/*.txt; do
  fresh
  compare "example $(basename "$example")" "$example" r.txt
done
cp "$work/linux/r.txt" "$work/last-example-report"
last_example=$example

fresh
compare "division by zero" "$(answers zero '0\n2\n0.5 10\n1 1\n')" r.txt
fresh
compare "bad integer" "$(answers bad '16\n1.\n')" r.txt
fresh
compare "name asked, input ends" "$(answers none '16\n\n')"
fresh
compare "name asked and typed" "$(answers typed '16\n\n  asked.txt \n2\n')"
fresh
compare "name with blanks, trimmed" "$last_example" "  my report.txt "
fresh
compare "Cyrillic name" "$last_example" "отчёт.txt"
fresh
mkdir "$work/linux/adir" "$work/windows/adir"
compare "folder as the name" "$(answers p '16\n')" adir
fresh
compare "missing folder" "$(answers p '16\n')" missing/r.txt
fresh
head -c 5000 /dev/zero | tr '\0' x | tee "$work/linux/r.txt" >"$work/windows/r.txt"
compare "longer earlier report replaced" "$last_example" r.txt
for device in NUL con.lst Err; do
  fresh
  compare "device $device" "$last_example" "$device"
done
fresh
compare "--version" /dev/null --version
fresh
compare "a wrong option" "$last_example" --bogus r.txt
fresh
compare "--figures without its file" "$last_example" --figures
for example in "$examples"/*.txt; do
  fresh
  compare "example $(basename "$example") with --check and --figures" "$example" --check --figures f.json r.txt
done
fresh
compare "division by zero with --figures" "$work/zero" --figures=f.json r.txt
fresh
compare "input ends early with --figures" "$work/bad" --figures f.json r.txt
fresh
mkdir "$work/linux/adir" "$work/windows/adir"
compare "figures file a folder" "$last_example" --figures adir r.txt
fresh
compare "figures file in a missing folder" "$last_example" --figures missing/f.json r.txt
fresh
compare "a report named --check after --" "$last_example" -- --check

# A Cyrillic name in a fault frame: code page 866 on Windows, the program's
# own text; the Linux program writes the argument's bytes as they came.
fresh
run windows "$(answers p '16\n')" "нет/отчёт.txt"
check "Cyrillic name in the frame in code page 866" \
  $(cmp -s "$work/windows/err" <(printf '\r\nrun-time error F6416: OPEN(%s)\r\n- file not found\r\n' "$(cp866 'нет/отчёт.txt')"); echo $?)

# The screen gone: standard output a pipe whose reader has stopped reading.
fresh
for system in linux windows; do
  (cd "$work/$system" && { sleep 0.5; cat "$last_example"; } | program "$system" r.txt 2>err | head -c 1 >/dev/null
   echo "${PIPESTATUS[1]}" >status)
done
for f in err status; do
  check "the screen gone: the same $f" $(cmp -s "$work/linux/$f" "$work/windows/$f"; echo $?)
done

# The type question comes once the report is open: the first run holds its file by then.
type_question=$(cp866 'УKAЖИTE TИП ГИДPOДBИГATEЛЯ')

held() {  # system, earlier file or none: the first run holds held.txt while a second one tries it
  local system=$1 earlier=$2 dir=$work/$1
  fresh
  [ -z "$earlier" ] || printf '%s' "$earlier" >"$dir/held.txt"
  mkfifo "$dir/answers" "$dir/screen1"
  (cd "$dir" && program "$system" held.txt <answers >screen1 2>err1; echo $? >status1) &
  exec 3>"$dir/answers" 4<"$dir/screen1"
  head -n 1 "$last_example" >&3
  # Waits for the question on the first run's screen, which comes once its
  # report is open and held (or for the screen's end, should it never come).
  LC_ALL=C grep -qF -- "$type_question" <&4
  cat <&4 >/dev/null &
  (cd "$dir" && program "$system" held.txt <"$last_example" >out2 2>err2; echo $? >status2)
  check "$system${earlier:+, existing report}: second run on a held report" \
    $([ "$(cat "$dir/status2")" = 1 ] && cmp -s "$dir/err2" <(printf '\r\nrun-time error F6414: OPEN(held.txt)\r\n- access denied\r\n'); echo $?)
  tail -n +2 "$last_example" >&3
  exec 3>&- 4<&-
  wait
  check "$system${earlier:+, existing report}: the first run's report stays whole" \
    $([ "$(cat "$dir/status1")" = 0 ] && cmp -s "$dir/held.txt" "$work/last-example-report"; echo $?)
}
for system in linux windows; do
  held $system ""
  held $system "$(head -c 9000 /dev/zero | tr '\0' x)"
done

echo "$passes passed, $failures failed"
[ $failures = 0 ]
