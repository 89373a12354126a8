#!/usr/bin/env bash
# hydrodrive.exe under Wine, its screen a pipe that nobody reads, ended by a
# control event that the system's control routine delivers on a thread of the
# program's own: the blocked write gives way, the run ends with
# STATUS_CONTROL_C_EXIT, standard error tells the cause and the report keeps
# every line written before the event.
# Usage: control_event_test.sh CONTROL_EVENT.exe HYDRODRIVE.exe
set -u
tool=$1
exe=$2
wine=${WINE:-wine}
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../shell_checks.sh"

# The pressure, then the actuator type rejected time and again: its question
# fills the screen pipe.
{ printf '16\n'; for i in $(seq 300); do printf '3\n'; done; } >"$work/answers.txt"
# The report so far: the opening rule of asterisks and the pressure's echo.
{
  printf '  %s\r\n\r\n' "$(head -c 73 /dev/zero | tr '\0' '*')"
  printf '%s\r\n\r\n' "$(cp866 '     HOMИHAЛЬHOE ДABЛEHИE P= 16.00 MПA')"
} >"$work/expected-report"

for event in "ctrl-c Ctrl-C" "ctrl-break Ctrl-Break" "close closing the console"; do
  name=${event%% *}
  cause=${event#* }
  dir=$work/$name
  mkdir "$dir"
  status=$(cd "$dir" && "$wine" "$tool" "$name" pipe "$work/answers.txt" "$exe" r.txt 2>err | tr -d '\r')
  check "$name: STATUS_CONTROL_C_EXIT" $([ "$status" = c000013a ]; echo $?)
  check "$name: the cause on standard error" \
    $(cmp -s "$dir/err" <(printf '\r\nrun interrupted by %s\r\n' "$cause"); echo $?)
  check "$name: the report kept" $(cmp -s "$dir/r.txt" "$work/expected-report"; echo $?)
done

echo "$passes passed, $failures failed"
[ $failures = 0 ]
