#!/usr/bin/env bash
# `hydrodrive --design` from the outside: standard error in code page 866
# redirected, whatever the locale and HYDRODRIVE_CHARSET, and at a terminal in
# the character set the screen's rule picks for it;
# the requirements file by a Cyrillic name, a folder, a missing or unreadable
# file, a failed read, a signal while a named pipe is read; the checks'
# options over the file's own values; --figures refused with it.
# Usage: design_cli_test.sh PATH-TO-hydrodrive [unreadable|terminal|failed-read]
# With "unreadable", only the unreadable file: as root, run as nobody (setpriv),
# for whom its permissions hold; skipped (77) where it can be read all the same.
# With "terminal", only standard error at a terminal; skipped (77) without
# util-linux's script. With "failed-read", only a file whose first read fails
# (/proc/self/mem); skipped (77) where that cannot be opened.
set -u
prog=$(realpath "$1")
part=${2:-all}
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/shell_checks.sh"

finish() {
  echo "$passes passed, $failures failed"
  [ $failures = 0 ]
  exit
}

if [ "$part" = unreadable ]; then
  printf '{}\n' >unreadable.json
  chmod 000 unreadable.json
  as=()
  if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null; then
    # Root reads any file; nobody, in a folder it may enter, does not.
    chmod 755 .
    as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    "${as[@]}" test -r unreadable.json && skip "the unreadable file can be read by nobody here"
    "${as[@]}" test -x "$prog" || skip "nobody cannot run the program where it is built"
  elif [ -r unreadable.json ]; then
    skip "the unreadable file can be read here"
  fi
  "${as[@]}" "$prog" --design unreadable.json >out 2>err
  check "an unreadable file: status 1" $(($? != 1))
  check "an unreadable file: its line" $(cmp -s err <(printf 'hydrodrive: unreadable.json: cannot open the requirements file: access denied\n') && [ ! -s out ]; echo $?)
  finish
fi

# A file that cannot be read: one line, status 1, nothing on standard output.
cannot() {  # name, file, expected line
  "$prog" --design "$2" >out 2>err
  check "$1: status 1" $(($? != 1))
  check "$1: its line" $(cmp -s err <(printf '%s\n' "$3") && [ ! -s out ]; echo $?)
}

if [ "$part" = failed-read ]; then
  # The program's own memory from its start: opened, and its first read fails.
  [ -r /proc/self/mem ] || skip "no readable /proc/self/mem for a read that fails"
  cannot "a failed read" /proc/self/mem "hydrodrive: /proc/self/mem: cannot read the requirements file: input/output error"
  finish
fi

cylinder='{"actuator": "cylinder", "mode": "pulling", "p": 10, "f": 50, "v": 0.1, "kzu": 1.2, "kzc": 1.1, "nob": 0.92,
 "rg": 900, "nyu": 40, "lbc": 1, "lhp": 5, "lcl": 3, "kmhp": 10, "kmcl": 6}'
# The design of the cylinder example's load (tests/figures/proposal.py's design_of).
answers=$'10\n1\n50 0.1\n1.2 1.1\n0.0355 25 0.92\n1 4.1 1.825\n32.4 16 24\n900 40\n1 5 3\n10 6\n3\n'
# Its suction line of 200 m: no standard design (tests/figures/no_design.py):
# 80000 Pa the least inlet pressure, 0,5 m/s the low end of the suction band.
printf '%s\n' "${cylinder/\"lbc\": 1, \"lhp\": 5, \"lcl\": 3/\"lbc\": 200, \"lhp\": 200, \"lcl\": 200}" >suction.json
printf '%s\n' "$cylinder" >cylinder.json
no_design="hydrodrive: suction.json: Стандартного проекта нет: при длине всасывающей линии 200 м давление на входе насоса не меньше 80000 Па даёт лишь труба, в которой жидкость течёт медленнее рекомендованных 0,5 м/с; укоротите всасывающую линию или поставьте насос ниже бака.
hydrodrive: suction.json: No standard design: with a suction line of 200 m, the pump's inlet keeps at least 80000 Pa only in a tube where the fluid runs slower than the recommended 0.5 m/s; shorten the suction line or set the pump below the tank."
# The alternatives of the cylinder (tests/design_command_test.cpp works them out).
printf '%s\r\n' "Варианты проекта (наименьшая установленная мощность, затем наименьшие трубы):" \
  "  при 1000 об/мин: P = 10 МПа, двигатель 11 кВт, насос 50 см3 (0,05 дм3 при 16,7 об/с)" \
  "  при 1500 об/мин: P = 10 МПа, двигатель 15 кВт, насос 35,5 см3 (0,0355 дм3 при 25 об/с)" \
  "  при 3000 об/мин: P = 10 МПа, двигатель 11 кВт, насос 16 см3 (0,016 дм3 при 50 об/с)" \
  "  при P = 12,5 МПа (1500 об/мин): двигатель 15 кВт, насос 28 см3 (0,028 дм3 при 25 об/с)" \
  "  при P = 6,3 МПа (1500 об/мин): двигатель 11 кВт, насос 50 см3 (0,05 дм3 при 25 об/с)" |
  iconv -f UTF-8 -t CP866 >alternatives.866
cp866 "$no_design"$'\n' >no_design.866
heading866=$(cp866 "ПРОВЕРКА ПРОЕКТА")

# At a terminal (standard error there, the answers to a file): the screen's
# rule for the error stream's own descriptor, UTF-8 unless the terminal shows
# code page 866 itself (HYDRODRIVE_CHARSET=cp866); the terminal's own CR before
# each LF aside.
printf '%s\n' "$no_design" >no_design.utf8
iconv -f CP866 -t UTF-8 <alternatives.866 >alternatives.utf8
printf '%s\n' "hydrodrive: отчёт.json: member 'a' is not a requirement" >cyrillic.utf8
printf '{"a": 1}\n' >'отчёт.json'
if [ "$part" = terminal ]; then
  command -v script >/dev/null || skip "no script (util-linux) for a terminal"
  # The setting is the program's alone (the shell inside would warn of a missing locale).
  for setting in "LC_ALL=C" "LC_ALL=C.UTF-8" "LC_ALL=xx_NOWHERE.ISO-8859-5" "LC_ALL=C HYDRODRIVE_CHARSET=utf-8" \
                 "LC_ALL=C.UTF-8 HYDRODRIVE_CHARSET=cp866" "LC_ALL=C HYDRODRIVE_CHARSET=cp866"; do
    case $setting in *cp866) shown() { tr -d '\r' <"$1" | iconv -f UTF-8 -t CP866; } ;; *) shown() { tr -d '\r' <"$1"; } ;; esac
    what="terminal, $setting"
    script -qec "env $setting '$prog' --design suction.json 2>&1 >out" /dev/null </dev/null | tr -d '\r' >tty.out
    check "$what: the reason" $(cmp -s tty.out <(shown no_design.utf8); echo $?)
    script -qec "env $setting '$prog' --check --design cylinder.json 2>&1 >out" /dev/null </dev/null | tr -d '\r' >tty.out
    check "$what: the check block" $(LC_ALL=C grep -qaF -- "$(printf 'ПРОВЕРКА ПРОЕКТА' | shown /dev/stdin)" tty.out; echo $?)
    check "$what: the alternatives" $(cmp -s <(tail -c "$(shown alternatives.utf8 | wc -c)" tty.out) <(shown alternatives.utf8); echo $?)
    script -qec "env $setting '$prog' --design отчёт.json 2>&1 >out" /dev/null </dev/null | tr -d '\r' >tty.out
    check "$what: a Cyrillic name" $(cmp -s tty.out <(shown cyrillic.utf8); echo $?)
  done
  finish
fi

# Redirected, under every locale and setting: the same code page 866 bytes.
locales=(C)
locale -a 2>/dev/null | grep -qix 'c.utf8' && locales+=(C.UTF-8)
for loc in "${locales[@]}"; do
  for charset in "" cp866 utf-8; do
    what="LC_ALL=$loc${charset:+ HYDRODRIVE_CHARSET=$charset}"
    env LC_ALL=$loc ${charset:+HYDRODRIVE_CHARSET=$charset} "$prog" --design suction.json >out 2>err
    check "$what: no design, status 3" $(($? != 3))
    check "$what: the reason in code page 866" $(cmp -s err no_design.866 && [ ! -s out ]; echo $?)
    env LC_ALL=$loc ${charset:+HYDRODRIVE_CHARSET=$charset} "$prog" --check --design cylinder.json >out 2>err
    check "$what: the design, status 0" $(($? != 0))
    check "$what: the answers" $(cmp -s out <(printf '%s' "$answers"); echo $?)
    check "$what: the check block in code page 866" $(LC_ALL=C; [[ "$(head -c ${#heading866} err)" == "$heading866" ]]; echo $?)
    check "$what: the alternatives in code page 866" $(cmp -s <(tail -c "$(wc -c <alternatives.866)" err) alternatives.866; echo $?)
  done
done

# A Cyrillic name: its design; in a line of standard error spelled in code page 866.
cp cylinder.json 'требования.json'
"$prog" --design 'требования.json' >out 2>err
check "Cyrillic name: its design" $(cmp -s out <(printf '%s' "$answers") && [ ! -s err ]; echo $?)
"$prog" --design 'отчёт.json' >out 2>err
check "Cyrillic name: status 1" $(($? != 1))
check "Cyrillic name: in code page 866" \
  $(cmp -s err <(cp866 "hydrodrive: отчёт.json: member 'a' is not a requirement"$'\n') && [ ! -s out ]; echo $?)

# Files that cannot be opened (the unreadable one and the failed read are parts
# of their own).
mkdir folder
cannot "a folder" folder "hydrodrive: folder: cannot open the requirements file: it is a folder"
cannot "a missing file" missing.json "hydrodrive: missing.json: cannot open the requirements file: file not found"
cannot "a missing folder" missing/r.json "hydrodrive: missing/r.json: cannot open the requirements file: file not found"
cannot "a file as a folder" cylinder.json/r.json \
  "hydrodrive: cylinder.json/r.json: cannot open the requirements file: a part of the path is not a folder"

# A signal while a named pipe is read: its status and one line.
mkfifo pipe.json
"$prog" --design pipe.json >out 2>err &
pid=$!
# Once our open returns, so has the program's: its interrupt watch, set up at
# its start, takes the signal whether it comes before the read or during it.
exec 3>pipe.json
kill -TERM $pid
wait $pid
status=$?
exec 3>&-
check "SIGTERM while the pipe is read: 143" $((status != 143))
check "SIGTERM while the pipe is read: its line" \
  $(cmp -s err <(printf 'hydrodrive: the design was interrupted by SIGTERM\n') && [ ! -s out ]; echo $?)

# Standard output whose reader has gone, then a full device: the design's
# line for each, status 141 as the dialogue's broken pipe, and 1.
mkfifo gone.out
exec 4<>gone.out 5>gone.out 4<&-
"$prog" --design cylinder.json >&5 2>err
check "a reader gone: 141" $(($? != 141))
exec 5>&-
check "a reader gone: its line" $(cmp -s err <(printf "hydrodrive: the design's reader is gone (broken pipe)\n"); echo $?)
"$prog" --design cylinder.json >/dev/full 2>err
check "a full device: status 1" $(($? != 1))
check "a full device: its line" $(cmp -s err <(printf 'hydrodrive: cannot write the design\n'); echo $?)

# The checks' options over the file's own values: the same answers and checks
# as the file holding the options' values.
pushing='{"actuator": "cylinder", "mode": "pushing", "p": 12.5, "f": 80, "v": 0.15, "kzu": 1.2, "kzc": 1.1, "nob": 0.9,
 "rg": 890, "nyu": 46, "lbc": 1, "lhp": 4, "lcl": 3, "kmhp": 10, "kmcl": 6'
printf '%s, "stroke": 1, "mounting": "fixed-free", "suctionHeight": 1}\n' "$pushing" >own.json
printf '%s, "stroke": 3, "mounting": "fixed-pinned", "suctionHeight": 0.5, "tank": 20000}\n' "$pushing" >same.json
"$prog" --stroke 3 --mounting fixed-pinned --suction-height 0.5 --tank 20000 --check --design own.json >out 2>err
status=$?
"$prog" --check --design same.json >out.same 2>err.same
check "options over the file's values: status 0" $((status != 0))
check "options over the file's values: the same answers and checks" $(cmp -s out out.same && cmp -s err err.same; echo $?)
# Euler's load of the 80 mm rod over 0.7 x 3 m (tests/figures/actuator_checks.py): 942 kN.
check "options over the file's values: the buckling judged" $(grep -aqF "cylinder.buckling: buckling = 942 kN" err; echo $?)

# --figures with --design: one line, status 1, no file.
"$prog" --figures f.json --design cylinder.json >out 2>err
check "--figures with --design: status 1" $(($? != 1))
check "--figures with --design: one line" \
  $(cmp -s err <(printf "hydrodrive: option '--figures' does not go with '--design': run the design's answers with it\n") && [ ! -s out ] && [ ! -e f.json ]; echo $?)

# A report name after --design's file: one line, status 1, no design, no report.
"$prog" --design cylinder.json extra.txt >out 2>err
check "an operand with --design: status 1" $(($? != 1))
check "an operand with --design: its lines" \
  $(cmp -s err <(printf "hydrodrive: extra operand 'extra.txt' with '--design'\nTry 'hydrodrive --help' for more information.\n") && [ ! -s out ] && [ ! -e extra.txt ]; echo $?)

finish
