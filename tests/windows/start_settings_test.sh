#!/usr/bin/env bash
# hydrodrive.exe under Wine, redirected: `/?` shows the usage as --help does,
# and HYDRODRIVE_CHARSET sets what the screen gets when it is not a console:
# utf-8 gives a pipe (Git Bash's terminal) the screen in UTF-8, a file keeps
# the code page 866 bytes, cp866 keeps them everywhere; the report is code
# page 866 whatever the setting.
# Usage: start_settings_test.sh HYDRODRIVE.exe EXAMPLES-DIRECTORY
set -u
exe=$1
examples=$2
wine=${WINE:-wine}
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../shell_checks.sh"

"$wine" "$exe" --help </dev/null >help.txt 2>/dev/null
help_status=$?
"$wine" "$exe" '/?' </dev/null >slash.txt 2>/dev/null
slash_status=$?
check "/?: status 0" $([ $slash_status = 0 ] && [ $help_status = 0 ]; echo $?)
check "/?: the usage" $(head -n 1 slash.txt | grep -q '^Usage: hydrodrive' && cmp -s help.txt slash.txt; echo $?)

run() {  # name, charset or empty, through a pipe (pipe) or to a file (file)
  mkdir "$1"
  if [ "$3" = pipe ]; then
    (cd "$1" && env ${2:+HYDRODRIVE_CHARSET=$2} "$wine" "$exe" r.txt <"$examples/cylinder.txt" 2>/dev/null | cat >screen)
  else
    (cd "$1" && env ${2:+HYDRODRIVE_CHARSET=$2} "$wine" "$exe" r.txt <"$examples/cylinder.txt" >screen 2>/dev/null)
  fi
}
run plain "" pipe
run utf8-pipe utf-8 pipe
run utf8-upper UTF8 pipe
run utf8-file utf-8 file
run cp866-pipe cp866 pipe
# The model of the UTF-8 screen: the plain screen's code page 866 bytes converted.
iconv -f CP866 -t UTF-8 plain/screen >utf8-expected
check "a plain run's screen is code page 866" $(grep -qF "$(cp866 'ДИAMETP')" plain/screen; echo $?)
check "utf-8 through a pipe: the screen in UTF-8" $(cmp -s utf8-pipe/screen utf8-expected; echo $?)
check "UTF8 through a pipe: the screen in UTF-8" $(cmp -s utf8-upper/screen utf8-expected; echo $?)
check "utf-8 to a file: code page 866" $(cmp -s utf8-file/screen plain/screen; echo $?)
check "cp866 through a pipe: code page 866" $(cmp -s cp866-pipe/screen plain/screen; echo $?)
for dir in utf8-pipe utf8-file cp866-pipe; do
  check "$dir: the report in code page 866" $(cmp -s $dir/r.txt plain/r.txt; echo $?)
done

# U+0080 on the command line (UTF-8 to Wine): a character code page 866 lacks,
# so the name is invalid, not the file "rА.txt" (А is byte 0x80 there).
mkdir control-name
(cd control-name && printf '16\n' | "$wine" "$exe" "r$(printf '\302\200').txt" >screen 2>err)
check "U+0080 in the name: status 1" $([ $? = 1 ]; echo $?)
check "U+0080 in the name: F6412" \
  $(cmp -s control-name/err <(printf '\r\nrun-time error F6412: OPEN(r?.txt)\r\n- invalid argument\r\n'); echo $?)
check "U+0080 in the name: no file" $([ "$(ls control-name)" = "$(printf 'err\nscreen')" ]; echo $?)

echo "$passes passed, $failures failed"
[ $failures = 0 ]
