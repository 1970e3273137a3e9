#!/bin/sh
# The zip for installing by hand: exactly the screen saver and its help page,
# at its top level, the same bytes as the installer ships. Arguments: the zip
# and the folder of the shipped files.
set -eu
zip="$(realpath -m "$1")" shipped="$(realpath -m "$2")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

[ -f "$zip" ] || fail "no zip at $zip"
names="$(cmake -E tar tf "$zip" | sort | tr '\n' ' ')"
[ "$names" = "orbelune.hlp orbelune.scr " ] || fail "the zip holds: $names"
(cd "$work" && cmake -E tar xf "$zip")
for name in orbelune.scr orbelune.hlp; do
  cmp -s "$work/$name" "$shipped/$name" || fail "$name in the zip is not the shipped one"
done
# A Windows program of x86-64 (PE32+, machine 0x8664), its debugging data left out.
# (file 5.44 says "PE32+ executable (GUI) x86-64", 5.46 "PE32+ executable for
# MS Windows 5.02 (GUI), x86-64".)
file "$work/orbelune.scr" | grep -qE 'PE32\+ executable.*\(GUI\),? x86-64' \
  || fail "not a 64-bit Windows program: $(file "$work/orbelune.scr")"
file "$work/orbelune.scr" | grep -q 'stripped' || fail "not stripped: $(file "$work/orbelune.scr")"
echo "zip: $names"
