#!/usr/bin/env bash
# The figures file never harms anything else: not the report, whatever name
# or link reaches it, nor the screen, standard error or standard input; an
# ordinary file is replaced whole or kept whole; a pipe is written as it is.
# Each case is a test of its own; one whose prerequisite is missing exits 77.
# Usage: figures_target_test.sh CASE PATH-TO-hydrodrive EXAMPLES-DIRECTORY
set -u
case_name=$1
prog=$(realpath "$2")
examples=$(realpath "$3")
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/shell_checks.sh"
motor=$examples/motor.txt

# The reference: the same answers with the report alone, in a folder of its own.
mkdir ref && (cd ref && "$prog" r.txt <"$motor" >../ref.out 2>../ref.err)
[ $? = 0 ] || { echo "FAIL: the reference run"; exit 1; }
cp ref/r.txt ref.report
"$prog" --figures ref.json r.txt <"$motor" >/dev/null 2>&1 && rm -f r.txt
refusal() { printf "hydrodrive: cannot write the figures file '%s': %s\n" "$1" "$2"; }
fresh() { rm -rf d && mkdir d; }
listing() { (cd "$1" && LC_ALL=C ls -A | tr '\n' ' '); }

# Every other name of the report: the report stays the run's, one line says
# why, status 1, and nothing else is left in the folder.
spellings() {
  local setups=(
    "./r.txt|r.txt|"
    "PWD/r.txt|r.txt|"
    "d/../r.txt|d r.txt|mkdir d"
    "link|link r.txt|ln -s r.txt link"
    "hard|hard r.txt|touch r.txt && ln r.txt hard"
    "sub/link|r.txt sub|mkdir sub && ln -s ../r.txt sub/link"
  )
  for row in "${setups[@]}"; do
    IFS='|' read -r name left setup <<<"$row"
    fresh
    (cd d && eval "$setup")
    spelled=${name/PWD/$PWD/d}
    (cd d && "$prog" --figures "$spelled" r.txt <"$motor" >../out 2>../err)
    status=$?
    check "$name: status 1" $((status != 1))
    check "$name: the screen" $(cmp -s out ref.out; echo $?)
    check "$name: the line" $(cmp -s err <(refusal "$spelled" "it is the report of the run"); echo $?)
    check "$name: the report" $(cmp -s d/r.txt ref.report; echo $?)
    want=$(for f in $left; do echo "$f"; done | LC_ALL=C sort | tr '\n' ' ')
    check "$name: nothing else left ($(listing d))" \
      $([ "$(listing d)" = "$want" ] && [ -z "$(find d -name '.hydrodrive*')" ]; echo $?)
  done
  # Named at the name question instead of on the command line.
  for typed in ./r.txt r.txt "$PWD/d/r.txt"; do
    fresh
    { head -n 1 "$motor"; echo "$typed"; tail -n +2 "$motor"; } >typed.txt
    (cd d && "$prog" --figures ./r.txt <../typed.txt >../out 2>../err)
    check "typed $typed: status 1" $(($? != 1))
    check "typed $typed: the line" $(cmp -s err <(refusal ./r.txt "it is the report of the run"); echo $?)
    check "typed $typed: the report" $(cmp -s d/r.txt ref.report; echo $?)
  done
}

# The standard streams by any name: refused, and not a byte of theirs lost.
streams() {
  local name
  for name in /dev/stdout /proc/self/fd/1 /dev/fd/1; do
    fresh
    (cd d && "$prog" --figures "$name" r.txt <"$motor" >../out 2>../err)
    check "$name: status 1" $(($? != 1))
    check "$name: the screen whole" $(cmp -s out ref.out; echo $?)
    check "$name: the line" $(cmp -s err <(refusal "$name" "it is the run's screen (standard output)"); echo $?)
  done
  for name in /dev/stderr /proc/self/fd/2; do
    fresh
    (cd d && "$prog" --figures "$name" r.txt <"$motor" >../out 2>../err)
    check "$name: status 1" $(($? != 1))
    check "$name: the screen" $(cmp -s out ref.out; echo $?)
    check "$name: the error stream holds the line alone" \
      $(cmp -s err <(refusal "$name" "it is the run's standard error"); echo $?)
  done
  fresh
  cp "$motor" d/answers.txt
  (cd d && "$prog" --figures answers.txt r.txt <answers.txt >../out 2>../err)
  check "standard input by its name: status 1" $(($? != 1))
  check "standard input by its name: the line" $(cmp -s err <(refusal answers.txt "it is the run's standard input"); echo $?)
  check "standard input by its name: the answers whole" $(cmp -s d/answers.txt "$motor"; echo $?)
  # A log the screen is appended to keeps what it had.
  fresh
  printf 'old line\n' >d/log
  (cd d && "$prog" --figures log r.txt <"$motor" >>log 2>../err)
  check ">> log: status 1" $(($? != 1))
  check ">> log: the old lines and the screen" $(cmp -s d/log <(printf 'old line\n'; cat ref.out); echo $?)
  check ">> log: the line" $(cmp -s err <(refusal log "it is the run's screen (standard output)"); echo $?)
}

# What is not an ordinary file is written as it is: a pipe gets the whole
# text; a device is not truncated.
not_ordinary() {
  fresh
  mkfifo d/fifo
  cat d/fifo >got &
  local reader=$!
  (cd d && "$prog" --figures fifo r.txt <"$motor" >../out 2>../err)
  check "a named pipe: status 0" $(($? != 0))
  wait $reader
  check "a named pipe: the figures through it" $(cmp -s got ref.json; echo $?)
  check "a named pipe: still a pipe, nothing else left" $([ -p d/fifo ] && [ "$(listing d)" = "fifo r.txt " ]; echo $?)
  fresh
  (cd d && "$prog" --figures /dev/null r.txt <"$motor" >../out 2>../err)
  check "/dev/null: status 0" $(($? != 0))
  check "/dev/null: still the device" $([ -c /dev/null ]; echo $?)
}

# An ordinary file is replaced: the new text whole, the old file's mode kept,
# a link left a link, no temporary file behind.
replaced() {
  fresh
  printf 'old\n' >d/f.json
  (cd d && "$prog" --figures f.json r.txt <"$motor" >/dev/null 2>../err)
  check "replaced: status 0" $(($? != 0))
  check "replaced: the new text" $(cmp -s d/f.json ref.json; echo $?)
  check "replaced: nothing else left" $([ "$(listing d)" = "f.json r.txt " ]; echo $?)
  # A file its owner may write and not read; root reads any file, so the run
  # is made another user's where the test runs as root.
  fresh
  printf 'old\n' >d/f.json
  chmod 200 d/f.json
  local as=()
  if [ "$(id -u)" = 0 ]; then
    command -v setpriv >/dev/null || skip "no setpriv (util-linux) to run as another user than root"
    as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    chown 65534:65534 d d/f.json
    chmod 755 "$work"
  fi
  (cd d && "${as[@]}" "$prog" --figures f.json r.txt <"$motor" >/dev/null 2>../err)
  check "write-only: status 0" $(($? != 0))
  check "write-only: the new text" $(cmp -s d/f.json ref.json; echo $?)
  check "write-only: still mode 200" $([ "$(stat -c %a d/f.json)" = 200 ]; echo $?)
  fresh
  mkdir d/keep
  printf 'old\n' >d/keep/f.json
  ln -s keep/f.json d/link.json
  (cd d && "$prog" --figures link.json r.txt <"$motor" >/dev/null 2>../err)
  check "through a link: status 0" $(($? != 0))
  check "through a link: the file it names replaced" $(cmp -s d/keep/f.json ref.json; echo $?)
  check "through a link: still a link" $([ -L d/link.json ] && [ "$(listing d/keep)" = "f.json " ]; echo $?)
}

# A failed write keeps the old file whole and leaves no temporary file.
kept_whole() {  # name, the figures file as named in d, the file from here, reason
  check "$1: status 1" $((status != 1))
  check "$1: the line" $(cmp -s err <(refusal "$2" "$4"); echo $?)
  check "$1: the old file whole" $(cmp -s "$3" ref.json.old; echo $?)
  check "$1: the report" $(cmp -s d/r.txt ref.report; echo $?)
}

# A file system of 64 KB, made full.
full_file_system() {
  mkdir small
  mount -t tmpfs -o size=64k tmpfs small 2>/dev/null || skip "no tmpfs of 64 KB can be mounted here"
  trap 'umount "$work/small"; rm -rf "$work"' EXIT
  head -c 5000 ref.json >ref.json.old
  cp ref.json.old small/f.json
  # What is left is less than the new figures file needs.
  head -c $((64 * 1024)) /dev/zero >small/filler 2>/dev/null
  local free
  free=$(df --output=avail -B1 small | tail -n 1)
  check "the file system is full ($free bytes free)" $([ "$free" -lt "$(stat -c %s ref.json)" ]; echo $?)
  fresh
  (cd d && "$prog" --figures ../small/f.json r.txt <"$motor" >../out 2>../err)
  status=$?
  kept_whole "full file system" ../small/f.json small/f.json "disk full"
  check "full file system: nothing else left" $([ "$(listing small)" = "f.json filler " ]; echo $?)
}

# A limit on the size of the files the run writes: the report fits, the figures do not.
size_limit() {
  local report_kb=$((($(stat -c %s ref.report) + 1023) / 1024)) figures_kb=$(($(stat -c %s ref.json) / 1024))
  [ "$report_kb" -lt "$figures_kb" ] || { echo "FAIL: the figures file is not longer than the report"; exit 1; }
  printf 'old figures\n' >ref.json.old
  fresh
  cp ref.json.old d/f.json
  (cd d && ulimit -f "$report_kb" && "$prog" --figures ./f.json r.txt <"$motor" >../out 2>../err)
  status=$?
  kept_whole "size limit" ./f.json d/f.json "the file would pass the size limit"
  check "size limit: nothing else left" $([ "$(listing d)" = "f.json r.txt " ]; echo $?)
}

# Plain words for the common causes.
messages() {
  local long
  long=$(printf 'a%.0s' $(seq 300))
  local rows=("folder|adir|it is a folder" "name too long|$long|the name is too long"
              "missing folder|missing/f.json|file not found" "a path through a file|r.txt/f.json|a part of the path is not a folder")
  for row in "${rows[@]}"; do
    IFS='|' read -r name figures reason <<<"$row"
    fresh
    mkdir d/adir
    (cd d && "$prog" --figures "$figures" r.txt <"$motor" >../out 2>../err)
    check "$name: status 1" $(($? != 1))
    check "$name: the line" $(cmp -s err <(refusal "$figures" "$reason"); echo $?)
  done
}

case $case_name in
  Spellings) spellings ;;
  Streams) streams ;;
  NotOrdinary) not_ordinary ;;
  Replaced) replaced ;;
  FullFileSystem) full_file_system ;;
  SizeLimit) size_limit ;;
  Messages) messages ;;
  *) echo "unknown case $case_name"; exit 2 ;;
esac
echo "$passes passed, $failures failed"
[ $failures = 0 ]
