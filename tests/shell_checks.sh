# The black-box scripts' common part, sourced after their arguments are read:
# a scratch folder to run in, the count of checks, a skip that CTest reports
# as skipped (status 77), and text in code page 866.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0
passes=0

check() {  # name, condition result
  if [ "$2" = 0 ]; then passes=$((passes + 1)); else echo "FAIL: $1"; failures=$((failures + 1)); fi
}
skip() {  # why
  echo "skipped: $1"
  exit 77
}
cp866() { printf '%s' "$1" | iconv -f UTF-8 -t CP866; }
