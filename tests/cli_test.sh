#!/usr/bin/env bash
# Black-box checks of the built program: exact bytes on standard output and
# standard error, the report file and the exit status. Each case is a test of
# its own; a case whose prerequisite this machine lacks exits with 77, which
# CTest reports as skipped.
# Usage: cli_test.sh CASE PATH-TO-hydrodrive EXAMPLES-DIRECTORY VERSION [ARGUMENT]
set -u
case_name=$1
prog=$2
examples=$3
version=$4
argument=${5:-}
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/shell_checks.sh"
sp() { printf '%*s' "$1" ''; }

prompt=$(cp866 "    BBEДИTE HOMИHAЛЬHOE ДABЛEHИE P, MПA")
question=$(cp866 "    УKAЖИTE TИП ГИДPOДBИГATEЛЯ :")$'\r\n'$(cp866 "         ЦИФPOЙ  1  - ECЛИ ГИДPOЦИЛИHДP")$'\r\n'$(cp866 "         ЦИФPOЙ  2  - ECЛИ ГИДPOMOTOP")
stars="  $(printf '%073d' 0 | tr 0 '*')"
report_start="$stars"$'\r\n\r\n'$(cp866 "     HOMИHAЛЬHOE ДABЛEHИE P= 16.00 MПA")$'\r\n\r\n'
end_of_input=$'\r\nrun-time error F6501: READ(CON)\r\n- end of file encountered\r\n'
printf '16\n2\n0.5 10\n1.1 1.2\n0.1 25 0.95\n1.2 4 2\n50 28 40\n880 30\n1.5 6 4\n12 8\n' >motor.txt

# A short run: the pressure, a rejected type answer, the motor; input then ends.
short_run() {
  printf '16\n3\n2\n' | "$prog" r.txt >out 2>err
  status=$?
  check "short run ends on the end of input" $([ $status = 1 ]; echo $?)
  expected_start="$prompt"$'\r\n'"$question"$'\r\n'"$question"$'\r\n'$(cp866 "    BЫПOЛHЯETCЯ PACЧET ГИДPOMOTOPA")
  check "short run screen" $([ "$(head -c ${#expected_start} out)" = "$expected_start" ]; echo $?)
  check "short run fault frame" $(cmp -s err <(printf '%s' "$end_of_input"); echo $?)
  motor_title=$(cp866 "$(sp 25)ГИДPOMOTOP")$'\r\n\r\n'
  check "short run report" $(cmp -s r.txt <(printf '%s' "$report_start$motor_title"); echo $?)
}

# A whole motor run ends with the message and an empty line, status 0.
motor_run() {
  "$prog" r.txt <motor.txt >out 2>err
  check "motor run status" $(($? != 0))
  check "motor run ends with the message" $(cmp -s <(tail -c 32 out) <(printf '\r\nStop - Program terminated.\r\n\r\n'); echo $?)
  check "motor run report ends with the rule" $(cmp -s <(tail -c 79 r.txt) <(printf '%s\r\n\r\n' "$stars"); echo $?)
  check "nothing on standard error" $([ ! -s err ]; echo $?)
}

# The same run under another locale writes the same bytes as in the C locale. A
# locale the machine lacks would leave the run in the C locale and prove nothing.
has_locale() {  # name such as ru_RU.UTF-8
  local want
  want=$(printf '%s' "$1" | sed 's/\.UTF-8$/.utf8/I')
  locale -a 2>/dev/null | grep -qix -- "$want"
}
same_bytes_in_locale() {  # setting such as LC_ALL=ru_RU.UTF-8
  has_locale "${argument#*=}" || skip "same bytes with $argument (no such locale here)"
  LC_ALL=C "$prog" c.txt <motor.txt >out.c 2>/dev/null
  env -u LC_ALL "$argument" "$prog" r.txt <motor.txt >out.loc 2>/dev/null
  check "same bytes with $argument" $(cmp -s r.txt c.txt && cmp -s out.c out.loc; echo $?)
}

# A division by zero: nominal pressure 0.
zero_pressure() {
  printf '0\n2\n0.5 10\n1 1\n' | "$prog" r.txt >out 2>err
  check "zero pressure status 131" $(($? != 131))
  check "zero pressure frame" $(cmp -s err <(printf '\r\nrun-time error M6103: MATH\r\n- floating-point error: divide by 0\r\n'); echo $?)
}

# Report-file faults.
report_faults() {
  mkdir adir
  printf '16\n' | "$prog" adir >out 2>err
  check "directory status" $(($? != 1))
  check "directory frame" $(cmp -s err <(printf '\r\nrun-time error F6414: OPEN(adir)\r\n- access denied\r\n'); echo $?)
  printf '16\n' | "$prog" missing/r.txt >out 2>err
  check "missing directory frame" $(cmp -s err <(printf '\r\nrun-time error F6416: OPEN(missing/r.txt)\r\n- file not found\r\n'); echo $?)
}

full_device() {
  [ -w /dev/full ] || skip "full device (no writable /dev/full here)"
  "$prog" /dev/full <motor.txt >out 2>err
  check "full device status" $(($? != 1))
  check "full device frame" $(cmp -s err <(printf '\r\nrun-time error F6422: WRITE(/dev/full)\r\n- disk full\r\n'); echo $?)
}

# The name asked for when none is given; standard input ends at once, before
# the report is named: the folder the program runs in gets no file.
no_input() {
  mkdir quiet
  (cd quiet && "$prog" </dev/null >../out 2>../err)
  check "no input status" $(($? != 1))
  check "no input leaves no report" $([ -z "$(ls -A quiet)" ]; echo $?)
}

# --help and --version alone.
help() {
  "$prog" --help >out 2>err
  check "--help status" $(($? != 0))
  check "--help text" $(grep -q '^Usage: hydrodrive \[OPTION\]\.\.\. \[REPORT-FILE\]' out; echo $?)
  check "--help names the character set setting" $(grep -q 'HYDRODRIVE_CHARSET=cp866' out; echo $?)
  check "--help names the screen that refuses its output" $(grep -q 'screen refused its output' out; echo $?)
  check "--help writes nothing on standard error" $([ ! -s err ]; echo $?)
  "$prog" --version >out
  check "--version" $([ "$(cat out)" = "hydrodrive $version" ]; echo $?)
}

# The usage that cannot be written is a screen that refused its output.
help_to_full_device() {
  [ -w /dev/full ] || skip "--help to a full device (no writable /dev/full here)"
  "$prog" --help >/dev/full 2>err
  check "--help to a full device status 1" $(($? != 1))
  "$prog" --version >/dev/full 2>err
  check "--version to a full device status 1" $(($? != 1))
}

# --help followed by another argument: options come before the report name and
# act where they stand, so the usage is printed and nothing is run or written.
help_with_another_argument() {
  "$prog" --help >help_alone 2>&1
  printf '16\n' | "$prog" --help x >out 2>err
  check "--help x status" $(($? != 0))
  check "--help x prints the usage" $(cmp -s out help_alone; echo $?)
  check "--help x writes nothing on standard error" $([ ! -s err ]; echo $?)
  check "--help x no report" $([ ! -e ./--help ] && [ ! -e x ]; echo $?)
}

# A path that only ends in --help names a file.
dot_slash_help() {
  printf '16\n' | "$prog" ./--help >out 2>err
  check "./--help names a file" $(cmp -s ./--help <(printf '%s' "$report_start"); echo $?)
}

# The example answer files run to their normal end.
examples() {
  for example in "$examples"/*.txt; do
    "$prog" ex.txt <"$example" >out 2>err
    status=$?
    check "example $(basename "$example")" $((status != 0))
  done
}

case "$case_name" in
  ShortRun) short_run ;;
  MotorRun) motor_run ;;
  SameBytesInLocale) same_bytes_in_locale ;;
  ZeroPressure) zero_pressure ;;
  ReportFaults) report_faults ;;
  FullDevice) full_device ;;
  NoInput) no_input ;;
  Help) help ;;
  HelpToFullDevice) help_to_full_device ;;
  HelpWithAnotherArgument) help_with_another_argument ;;
  DotSlashHelp) dot_slash_help ;;
  Examples) examples ;;
  *) echo "no such case: $case_name"; exit 2 ;;
esac

echo "$passes passed, $failures failed"
[ $passes -gt 0 ] && [ $failures = 0 ]
