#!/usr/bin/env bash
# Black-box checks of the built program: exact bytes on standard output and
# standard error, the report file and the exit status.
# Usage: cli_test.sh PATH-TO-hydrodrive EXAMPLES-DIRECTORY VERSION
set -u
prog=$1
examples=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0
passes=0

check() {  # name, condition result
  if [ "$2" = 0 ]; then passes=$((passes + 1)); else echo "FAIL: $1"; failures=$((failures + 1)); fi
}
cp866() { printf '%s' "$1" | iconv -f UTF-8 -t CP866; }
sp() { printf '%*s' "$1" ''; }

prompt=$(cp866 "    BBEДИTE HOMИHAЛЬHOE ДABЛEHИE P, MПA")
question=$(cp866 "    УKAЖИTE TИП ГИДPOДBИГATEЛЯ :")$'\r\n'$(cp866 "         ЦИФPOЙ  1  - ECЛИ ГИДPOЦИЛИHДP")$'\r\n'$(cp866 "         ЦИФPOЙ  2  - ECЛИ ГИДPOMOTOP")
stars="  $(printf '%073d' 0 | tr 0 '*')"

# A short run: the pressure, a rejected type answer, the motor; input then ends.
printf '16\n3\n2\n' | "$prog" r.txt >out 2>err
status=$?
check "short run ends on the end of input" $([ $status = 1 ]; echo $?)
expected_start="$prompt"$'\r\n'"$question"$'\r\n'"$question"$'\r\n'$(cp866 "    BЫПOЛHЯETCЯ PACЧET ГИДPOMOTOPA")
check "short run screen" $([ "$(head -c ${#expected_start} out)" = "$expected_start" ]; echo $?)
check "short run fault frame" $(cmp -s err <(printf '\r\nrun-time error F6501: READ(CON)\r\n- end of file encountered\r\n'); echo $?)
report_start="$stars"$'\r\n\r\n'$(cp866 "     HOMИHAЛЬHOE ДABЛEHИE P= 16.00 MПA")$'\r\n\r\n'$(cp866 "$(sp 25)ГИДPOMOTOP")$'\r\n\r\n'
check "short run report" $(cmp -s r.txt <(printf '%s' "$report_start"); echo $?)

# A whole motor run ends with the message and an empty line, status 0.
printf '16\n2\n0.5 10\n1.1 1.2\n0.1 25 0.95\n1.2 4 2\n50 28 40\n880 30\n1.5 6 4\n12 8\n' >motor.txt
"$prog" r.txt <motor.txt >out 2>err
check "motor run status" $(($? != 0))
check "motor run ends with the message" $(cmp -s <(tail -c 32 out) <(printf '\r\nStop - Program terminated.\r\n\r\n'); echo $?)
check "motor run report ends with the rule" $(cmp -s <(tail -c 79 r.txt) <(printf '%s\r\n\r\n' "$stars"); echo $?)
check "nothing on standard error" $([ ! -s err ]; echo $?)
cp r.txt first.txt

# The same run under other locales writes the same bytes. A locale the machine
# lacks would leave the run in the C locale and prove nothing: it is skipped, and
# said so.
has_locale() {  # name such as ru_RU.UTF-8
  local want
  want=$(printf '%s' "$1" | sed 's/\.UTF-8$/.utf8/I')
  locale -a 2>/dev/null | grep -qix -- "$want"
}
for loc in "LC_NUMERIC=ru_RU.UTF-8" "LC_ALL=ru_RU.UTF-8" "LC_ALL=de_DE.UTF-8" "LC_ALL=C.UTF-8" "LANG=C"; do
  if ! has_locale "${loc#*=}"; then
    echo "skipped: same bytes with $loc (no such locale here)"
    continue
  fi
  env "$loc" "$prog" r.txt <motor.txt >out.loc 2>/dev/null
  check "same bytes with $loc" $(cmp -s r.txt first.txt && cmp -s out out.loc; echo $?)
done

# A division by zero: nominal pressure 0.
printf '0\n2\n0.5 10\n1 1\n' | "$prog" r.txt >out 2>err
check "zero pressure status 131" $(($? != 131))
check "zero pressure frame" $(cmp -s err <(printf '\r\nrun-time error M6103: MATH\r\n- floating-point error: divide by 0\r\n'); echo $?)

# Report-file faults.
mkdir adir
printf '16\n' | "$prog" adir >out 2>err
check "directory status" $(($? != 1))
check "directory frame" $(cmp -s err <(printf '\r\nrun-time error F6414: OPEN(adir)\r\n- access denied\r\n'); echo $?)
printf '16\n' | "$prog" missing/r.txt >out 2>err
check "missing directory frame" $(cmp -s err <(printf '\r\nrun-time error F6416: OPEN(missing/r.txt)\r\n- file not found\r\n'); echo $?)
if [ -w /dev/full ]; then
  "$prog" /dev/full <motor.txt >out 2>err
  check "full device status" $(($? != 1))
  check "full device frame" $(cmp -s err <(printf '\r\nrun-time error F6422: WRITE(/dev/full)\r\n- disk full\r\n'); echo $?)
else
  echo "skipped: full device (no writable /dev/full here)"
fi

# The name asked for when none is given; standard input ends at once, before
# the report is named: the folder the program runs in gets no file.
mkdir quiet
(cd quiet && "$prog" </dev/null >../out 2>../err)
check "no input status" $(($? != 1))
check "no input leaves no report" $([ -z "$(ls -A quiet)" ]; echo $?)

# --help and --version print and exit; a name that begins with "-" is a report
# name after "--" or with a path in front (the option rules: options_test.sh).
"$prog" --help >out 2>err
check "--help status" $(($? != 0))
check "--help text" $(grep -q '^Usage: hydrodrive \[OPTION\]\.\.\. \[REPORT-FILE\]' out; echo $?)
check "--help names the character set setting" $(grep -q 'HYDRODRIVE_CHARSET=cp866' out; echo $?)
check "--help names the screen that refuses its output" $(grep -q 'screen refused its output' out; echo $?)
"$prog" --version >out
check "--version" $([ "$(cat out)" = "hydrodrive $version" ]; echo $?)
printf '16\n' | "$prog" ./--help >out 2>err
check "./--help names a file" $([ -s ./--help ] && head -c 2 ./--help | grep -q '  '; echo $?)

# The example answer files run to their normal end.
for example in "$examples"/*.txt; do
  "$prog" ex.txt <"$example" >out 2>err
  status=$?
  check "example $(basename "$example")" $((status != 0))
done

echo "$passes passed, $failures failed"
[ $failures = 0 ]
