#!/usr/bin/env bash
# The .deb's program hardened as a Debian build is (dpkg-buildflags): Debian's
# hardening-check passes on it, and what that tool cannot see in a static
# program is read from the binary itself.
# - PIE as a static PIE: an ELF of type DYN flagged PIE, with no interpreter.
#   (hardening-check takes a PIE with no PHDR header for a shared library.)
# - full RELRO: a GNU_RELRO segment and immediate binding (BIND_NOW).
# - the stack protector and _FORTIFY_SOURCE on the program's own code: its
#   functions call __stack_chk_fail and the checked libc entries (__open_2,
#   __*_chk). hardening-check looks for them among the undefined dynamic
#   symbols, which a static program has none of, so it is told not to
#   (--nostackprotector); they are read from the build's unstripped program,
#   whose code is the .deb's byte for byte.
# - control-flow protection is not asked: Debian 12's dpkg-buildflags does not
#   give -fcf-protection, and the static C library is not built with it, so no
#   static program carries the IBT/SHSTK note (--nocfprotection).
# Usage: hardening_test.sh PACKAGES-DIRECTORY VERSION BUILT-PROGRAM
set -u
packages=$1
version=$2
built=$3
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../shell_checks.sh"
command -v hardening-check >/dev/null || skip "no hardening-check (Debian's devscripts)"
for c in dpkg dpkg-deb readelf objdump objcopy; do command -v $c >/dev/null || skip "no $c"; done
deb=$packages/hydrodrive_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "FAIL: no $deb"; echo "0 passed, 1 failed"; exit 1; }
mkdir "$work/unpacked"
dpkg-deb -x "$deb" "$work/unpacked" || { echo "FAIL: $deb does not unpack"; exit 1; }
program=$work/unpacked/usr/bin/hydrodrive

hardening-check --nostackprotector --nocfprotection "$program"
check "hardening-check" $?

headers=$(readelf -hlW "$program")
dynamic=$(readelf -dW "$program")
check "an ELF of type DYN" $(grep -qE '^ *Type: +DYN ' <<<"$headers"; echo $?)
check "flagged PIE" $(grep -qE '\(FLAGS_1\).*\bPIE\b' <<<"$dynamic"; echo $?)
check "static: no interpreter" $(! grep -qE '^ *INTERP ' <<<"$headers"; echo $?)
check "static: no shared library needed" $(! grep -q '(NEEDED)' <<<"$dynamic"; echo $?)
check "RELRO" $(grep -qE '^ *GNU_RELRO ' <<<"$headers"; echo $?)
check "BIND_NOW" $(grep -qE '\(FLAGS\).*\bBIND_NOW\b|\(FLAGS_1\).*\bNOW\b|\(BIND_NOW\)' <<<"$dynamic"; echo $?)

objcopy -O binary -j .text "$built" "$work/built.text"
objcopy -O binary -j .text "$program" "$work/packed.text"
check "the .deb's code is the build's" $(cmp -s "$work/built.text" "$work/packed.text"; echo $?)
# The program's own functions (namespace hd) that call the protector's fail
# routine, and those that call a checked libc entry.
callers() {  # the called symbol's pattern
  objdump -d -C --no-show-raw-insn "$built" |
    awk -v callee="$1" '/^[0-9a-f]+ <.*>:$/ { f = $0 } $0 ~ "(call|jmp) +[0-9a-f]+ <(" callee ")(@plt)?>" { print f }' |
    grep -c ' <hd::'
}
check "the stack protector in the program's code" $([ "$(callers __stack_chk_fail)" -gt 0 ]; echo $?)
check "_FORTIFY_SOURCE in the program's code" $([ "$(callers '__[a-z0-9_]+_chk|__open_2|__openat_2')" -gt 0 ]; echo $?)

echo "$passes passed, $failures failed"
[ $failures = 0 ]
