#!/usr/bin/env bash
# The zip's README.txt as a Windows user reads it in Notepad or at a console:
# CR LF text in ASCII, lines that fit 80 columns, the version first, how to run
# each example the zip holds, the exit statuses as cmd.exe shows them, and no
# file named that the zip lacks (no link into the sources).
# Usage: windows_readme_check.sh UNPACKED-FOLDER VERSION
set -u
root=$1
version=$2
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../shell_checks.sh"
readme=$root/README.txt
[ -f "$readme" ] || { echo "FAIL: no README.txt"; exit 1; }
text=$(tr -d '\r' <"$readme")

lfs=$(tr -cd '\n' <"$readme" | wc -c)
crs=$(tr -cd '\r' <"$readme" | wc -c)
check "README.txt: CR LF line ends throughout" $([ "$lfs" -gt 0 ] && [ "$crs" = "$lfs" ] &&
  [ "$(grep -c $'\r$' "$readme")" = "$lfs" ] && [ "$(tail -c 2 "$readme" | od -An -tx1 | tr -d ' \n')" = 0d0a ]; echo $?)
check "README.txt: ASCII" $(! LC_ALL=C grep -q $'[^\t\r -~]' "$readme"; echo $?)
check "README.txt: 79 characters a line at most" $([ -z "$(awk 'length > 79' <<<"$text")" ]; echo $?)
check "README.txt: the version first" $([ "$(head -n 1 <<<"$text")" = "hydrodrive $version for Windows" ]; echo $?)
check "README.txt: no Markdown link or code fence" $(! grep -qE '\]\(|```' <<<"$text"; echo $?)

# How to run each example, as typed at cmd.exe in the unpacked folder.
for example in "$root"/examples/*.txt; do
  name=$(basename "$example")
  check "README.txt runs examples\\$name" $(grep -qF "hydrodrive.exe report.txt < examples\\$name" <<<"$text"; echo $?)
done

# The statuses of hydrodrive.exe, each at the start of a line of the table.
for status in 0 1 131 132 141 -1073741510; do
  check "README.txt: the status $status" $(grep -qE "^ +$status +[^ ]" <<<"$text"; echo $?)
done

# Every file or folder it names: in the zip, at the top or among the
# examples, but for the report and figures names the user's own runs write
# and the programs of Windows itself.
written="report.txt run.json cmd.exe"
names=$(grep -oE '[A-Za-z0-9_.\\/-]+\.(txt|exe|md|json|html|dll|cmake|py|sh|png)\b|\b[A-Za-z0-9_]+\\' <<<"$text" | sort -u)
for name in $names; do
  case " $written " in *" $name "*) continue ;; esac
  path=${name//\\//}
  check "README.txt names $name, which the zip holds" $([ -e "$root/$path" ] || [ -e "$root/examples/$path" ]; echo $?)
done

echo "README.txt: $passes passed, $failures failed"
[ $failures = 0 ]
