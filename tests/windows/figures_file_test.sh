#!/usr/bin/env bash
# hydrodrive.exe under Wine: the figures file is never the report, whatever
# spelling of its name Windows takes for it, nor a file behind a standard
# handle (the screen, standard error, standard input, the log of >>), and an
# ordinary figures file is replaced whole.
# Usage: figures_file_test.sh HYDRODRIVE.exe EXAMPLES-DIRECTORY
set -u
exe=$1
examples=$(realpath "$2")
wine=${WINE:-wine}
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../shell_checks.sh"
motor=$examples/motor.txt
refusal() { printf "hydrodrive: cannot write the figures file '%s': %s\n" "$1" "$2"; }
run() { (cd d && "$wine" "$exe" "$@"); }

mkdir ref && (cd ref && "$wine" "$exe" --figures f.json r.txt <"$motor" >../ref.out 2>/dev/null)
[ $? = 0 ] || { echo "FAIL: the reference run"; exit 1; }

# The Windows path of the folder d, as Wine names it.
mkdir d
full=$(cd d && "$wine" cmd /c cd 2>/dev/null | tr -d '\r')
for spelling in R.TXT '.\r.txt' r.txt. 'r.txt ' 'sub\..\r.txt' "$full\\r.txt"; do
  rm -rf d/* && mkdir d/sub
  run --figures "$spelling" r.txt <"$motor" >out 2>err
  check "'$spelling': status 1" $(($? != 1))
  check "'$spelling': the line" $(cmp -s err <(refusal "$spelling" "it is the report of the run"); echo $?)
  check "'$spelling': the report" $(cmp -s d/r.txt ref/r.txt; echo $?)
  check "'$spelling': nothing else" $([ "$(ls -A d | tr '\n' ' ')" = "r.txt sub " ]; echo $?)
done

# The 8.3 short name of the path, as Wine's cmd tells it (Wine shortens the
# folders' long names; the file's own short name is left to the in-process test).
rm -rf d/*
: >d/report-name.txt
short=$(cd d && "$wine" cmd /c 'for %I in (report-name.txt) do @echo %~sI' 2>/dev/null | tr -d '\r')
if [ -n "$short" ] && [ "$short" != "$full\\report-name.txt" ]; then
  run --figures "$short" report-name.txt <"$motor" >out 2>err
  check "short name '$short': status 1" $(($? != 1))
  check "short name: the line" $(cmp -s err <(refusal "$short" "it is the report of the run"); echo $?)
  check "short name: the report" $(cmp -s d/report-name.txt ref/r.txt; echo $?)
else
  echo "no short name here other than the long one: left to the in-process test"
fi

rm -rf d/*
printf 'old line\r\n' >d/log
run --figures log r.txt <"$motor" >>d/log 2>err
check ">> log: status 1" $(($? != 1))
check ">> log: the old line and the screen" $(cmp -s d/log <(printf 'old line\r\n'; cat ref.out); echo $?)
check ">> log: the line" $(cmp -s err <(refusal log "it is the run's screen (standard output)"); echo $?)
run --figures ERR.TXT r.txt <"$motor" >out 2>d/err.txt
check "standard error: status 1" $(($? != 1))
check "standard error: the line alone" $(cmp -s d/err.txt <(refusal ERR.TXT "it is the run's standard error"); echo $?)
cp "$motor" d/in.txt
run --figures IN.TXT r.txt <d/in.txt >out 2>err
check "standard input: status 1" $(($? != 1))
check "standard input: the answers whole" $(cmp -s d/in.txt "$motor"; echo $?)

printf 'old\n' >d/f.json
run --figures f.json r.txt <"$motor" >out 2>err
check "replaced: status 0" $(($? != 0))
check "replaced: the new text" $(cmp -s d/f.json ref/f.json; echo $?)
check "replaced: nothing else left" $([ "$(ls -A d | tr '\n' ' ')" = "err.txt f.json in.txt log r.txt " ]; echo $?)

echo "$passes passed, $failures failed"
[ $failures = 0 ]
