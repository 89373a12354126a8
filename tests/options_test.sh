#!/usr/bin/env bash
# The command-line options from the outside: the option rules, the runs with
# --check and --figures against the same runs without them (screen, standard
# error, report and status byte for byte, apart from the block --check appends),
# and a figures file that cannot be written.
# Usage: options_test.sh PATH-TO-hydrodrive EXAMPLES-DIRECTORY [terminal]
# With "terminal", only the --check block at a terminal (UTF-8 or code page 866
# as the screen is); exits 77 (skipped) without util-linux's script.
set -u
prog=$(realpath "$1")
examples=$(realpath "$2")
part=${3:-all}
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/shell_checks.sh"
heading="ПРОВЕРКА ПРОЕКТА ("

if [ "$part" = terminal ]; then
  command -v script >/dev/null || skip "no script (util-linux) for a terminal"
  # At a terminal the block follows the screen's character set like every other line.
  for charset in utf-8 cp866; do
    HYDRODRIVE_CHARSET=$charset script -qec "'$prog' --check r.txt <'$examples/motor.txt'" /dev/null </dev/null >tty.out
    if [ $charset = utf-8 ]; then want=$heading; else want=$(cp866 "$heading"); fi
    check "terminal, $charset: the heading in the screen's characters" $(LC_ALL=C grep -qaF -- "$want" tty.out; echo $?)
    after=$(tr -d '\r' <tty.out | LC_ALL=C grep -aA2 -- '^Stop - Program terminated\.$' | tail -n 1)
    check "terminal, $charset: the heading after the end-of-run message and its empty line" \
      $(LC_ALL=C; [[ "$after" == "$want"* ]]; echo $?)
  done
  echo "$passes passed, $failures failed"
  [ $failures = 0 ]
  exit
fi

# Every run in a folder of its own, so that the files it leaves are seen.
fresh() { rm -rf d && mkdir d; }
in_d() { (cd d && "$prog" "$@"); }
usage_error() { printf "hydrodrive: %s\nTry 'hydrodrive --help' for more information.\n" "$1"; }

cp866 "$heading" >heading.866
"$prog" --help >help.txt 2>/dev/null
"$prog" --version >version.txt 2>/dev/null

# A wrong option: its message and the line on --help, status 1, no run.
refused() {  # name, message, arguments...
  local name=$1 message=$2
  shift 2
  fresh
  printf '16\n2\n' | in_d "$@" >out 2>err
  local status=$?
  check "$name: status 1" $((status != 1))
  check "$name: the message" $(cmp -s err <(usage_error "$message"); echo $?)
  check "$name: no run, no file" $([ ! -s out ] && [ -z "$(ls -A d)" ]; echo $?)
}
refused "unknown option" "unrecognized option '--bogus'" --bogus r.txt
refused "unknown option with a value" "unrecognized option '--bogus=1'" --bogus=1 r.txt
refused "three dashes" "unrecognized option '---'" --- r.txt
refused "--figures without its file" "option '--figures' requires an argument" --figures
refused "--figures= with an empty name" "option '--figures' requires an argument" --figures= r.txt
refused "--check with a value" "option '--check' doesn't allow an argument" --check=yes r.txt
refused "--help with a value" "option '--help' doesn't allow an argument" --help=x
refused "a wrong option before --help" "unrecognized option '--bogus'" --bogus --help
refused "a wrong option after --check" "unrecognized option '--bogus'" --check --bogus r.txt

# --help and --version act where they stand, also shortened, whatever follows.
prints() {  # name, expected file, arguments...
  local name=$1 expected=$2
  shift 2
  fresh
  in_d "$@" </dev/null >out 2>err
  local status=$?
  check "$name: status 0" $((status != 0))
  check "$name: the text" $(cmp -s out "$expected" && [ ! -s err ] && [ -z "$(ls -A d)" ]; echo $?)
}
prints "--help then a report name" help.txt --help x
prints "--help after --check" help.txt --check --help
prints "--help after --figures FILE" help.txt --figures f.json --help r.txt
prints "--he" help.txt --he
prints "--help then a wrong option" help.txt --help --bogus
prints "--version then a wrong option" version.txt --version --bogus
prints "--vers" version.txt --vers
if [ -w /dev/full ]; then
  "$prog" --help >/dev/full 2>/dev/null
  check "--help on a full device: status 1" $(($? != 1))
  "$prog" --version >/dev/full 2>/dev/null
  check "--version on a full device: status 1" $(($? != 1))
else
  echo "skipped: --help on a full device (no writable /dev/full here)"
fi
check "the usage names the options" $(grep -q -- '--figures FILE' help.txt && grep -q -- '--check' help.txt; echo $?)

# Without options: the run as it always was. Each case: its answers, and the
# reference run it is compared with is the same answers with "r.txt" alone.
motor=$examples/motor.txt
cylinder=$examples/cylinder.txt
plain() {  # answers file: the reference run, left in ref.*
  fresh
  in_d r.txt <"$1" >ref.out 2>ref.err
  echo $? >ref.status
  if [ -f d/r.txt ]; then cp d/r.txt ref.report; else rm -f ref.report; fi
}
same_report() {  # file in d holding the report
  if [ -f ref.report ]; then cmp -s "$1" ref.report; else [ ! -e "$1" ]; fi
}
same_run() {  # name, report file in d, status: screen, errors, report and status as the reference
  check "$1: the screen" $(cmp -s out ref.out; echo $?)
  check "$1: standard error" $(cmp -s err ref.err; echo $?)
  check "$1: the report" $(same_report "$2"; echo $?)
  check "$1: the status" $([ "$3" = "$(cat ref.status)" ]; echo $?)
}

operands() {  # name, report name in d, arguments...: a plain run under other arguments
  local name=$1 report=$2
  shift 2
  fresh
  in_d "$@" <"$motor" >out 2>err
  same_run "$name" "d/$report" $?
}
plain "$motor"
operands "-- then a report named --check" --check -- --check
operands "-- then a report name" r.txt -- r.txt
operands "an option after the report name is no option" r.txt r.txt --check
operands "a lone - names a report" - -
# There are no one-letter options: one dash begins a report's name.
operands "a name with one dash" -rep.txt -rep.txt
operands "a name like a short option" -x -x
operands "a name like short options together" -cf -cf --check
operands "a name with one dash after --" -r.txt -- -r.txt
operands "--figures takes the next argument, --check too" r.txt --figures --check r.txt
check "... which gets the figures" $([ -s d/--check ]; echo $?)

# --check and --figures change nothing of the run: the block is appended to the
# screen, the figures go to their file.
printf '0\n2\n0.5 10\n1 1\n' >zero.txt
head -n 8 "$motor" >early.txt
printf '16\n1.\n' >bad.txt
for answers in "$cylinder" "$motor" zero.txt early.txt bad.txt; do
  plain "$answers"
  name=$(basename "$answers")
  for options in "--check" "--figures f.json" "--check --figures f.json" "--figures=f.json --check" "--fig f.json --ch"; do
    fresh
    # shellcheck disable=SC2086
    in_d $options r.txt <"$answers" >out.all 2>err
    status=$?
    if [[ $options == *--ch* ]]; then
      size=$(stat -c %s ref.out)
      head -c "$size" out.all >out
      tail -c +$((size + 1)) out.all >block
      check "$name $options: the block begins with its heading" \
        $(head -c "$(stat -c %s heading.866)" block | cmp -s - heading.866; echo $?)
      check "$name $options: the block's lines end with CR LF" \
        $([ -s block ] && [ "$(tail -c 2 block | od -An -c | tr -d ' ')" = '\r\n' ] && ! tr -d '\r' <block | grep -q $'\r'; echo $?)
    else
      cp out.all out
    fi
    same_run "$name $options" d/r.txt $status
    if [[ $options == *fig* ]]; then
      check "$name $options: the figures file" $([ -s d/f.json ] && head -c 1 d/f.json | grep -q '{'; echo $?)
    fi
  done
done

# A figures file that cannot be written: one line on standard error after the
# run, status 1 after a normal run, the run's own status after a fault; the
# run and its report as without the option.
unwritable() {  # name, answers file, figures file, reason
  plain "$2"
  fresh
  mkdir d/adir
  in_d --figures "$3" r.txt <"$2" >out 2>err.all
  local status=$?
  local want_status
  want_status=$(cat ref.status)
  [ "$want_status" = 0 ] && want_status=1
  head -c "$(stat -c %s ref.err)" err.all >err
  check "$1: the message" $(tail -c +$(($(stat -c %s ref.err) + 1)) err.all |
    cmp -s - <(printf "hydrodrive: cannot write the figures file '%s': %s\n" "$3" "$4"); echo $?)
  check "$1: the status" $([ $status = "$want_status" ]; echo $?)
  echo "$want_status" >ref.status
  same_run "$1" d/r.txt $status
}
unwritable "figures file a folder" "$cylinder" adir "it is a folder"
unwritable "figures file in a missing folder" "$motor" missing/f.json "file not found"
unwritable "figures file unwritable after a fault" zero.txt adir "it is a folder"
unwritable "figures file named as the report" "$motor" r.txt "it is the report of the run"
if [ -w /dev/full ]; then
  unwritable "figures file on a full device" "$motor" /dev/full "disk full"
else
  echo "skipped: full device (no writable /dev/full here)"
fi

echo "$passes passed, $failures failed"
[ $failures = 0 ]
