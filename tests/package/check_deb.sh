#!/bin/sh
# Makes the .deb with cpack from the build folder $1 and checks what a user
# gets: every file in its place, one program and a link in the daemon's folder,
# dependencies worked out from the linked libraries, and the installed program
# answering --version from a throwaway root (the package unpacked, nothing of
# the system touched), and what Debian's checker, lintian, says of it: no
# error, no warning, nothing about hardening or stripping.
set -eu
build="$1" version="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack could not make the package"; }
deb="$(ls "$work"/orbelune_"$version"_*.deb)" || fail "no orbelune_${version}_ARCH.deb"
echo "made $(basename "$deb") ($(wc -c <"$deb") bytes)"

contents="$(dpkg-deb -c "$deb")"
for file in usr/bin/orbelune usr/share/orbelune/orbelune.hlp usr/share/man/man6/orbelune.6.gz \
    usr/share/applications/orbelune.desktop usr/share/applications/screensavers/orbelune.desktop \
    usr/share/icons/hicolor/scalable/apps/orbelune.svg \
    usr/share/metainfo/example.tavlin.orbelune.metainfo.xml \
    usr/share/xscreensaver/config/orbelune.xml usr/lib/pam.d/orbelune \
    usr/share/doc/orbelune/copyright usr/share/doc/orbelune/changelog.gz; do
  echo "$contents" | grep -q " \./$file\$" || fail "$file is not in the package"
done
echo "$contents" | grep -q " \./usr/libexec/xscreensaver/orbelune -> \.\./\.\./bin/orbelune\$" ||
  fail "the daemon's folder holds no link to the program"
[ "$(echo "$contents" | grep -c '^-rwx')" -eq 1 ] || fail "more than one program in the package"
echo "$contents" | grep -q ' \./usr/local/' && fail "files under /usr/local"

# The summary once, as the first line; the long description after it.
description="$(dpkg-deb -f "$deb" Description)"
summary="$(echo "$description" | head -1)"
echo "$description" | tail -n +2 | grep -qF "$summary" && fail "the Description repeats its summary"

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
names="$(echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/[ (].*//')"
# From Debian 13 on some libraries carry the suffix t64 (64-bit time), so
# either name is the library.
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libxcb1 libxcb-shm0 \
    libcrypt1 libpam0g libwebp7 libwebpmux3 libwayland-client0 libxkbcommon0 qt6-qpa-plugins; do
  echo "$names" | grep -qx -e "$package" -e "${package}t64" || fail "Depends does not name $package"
done

# In a Wayland session the windows run natively through this platform.
recommends="$(dpkg-deb -f "$deb" Recommends)"
echo "Recommends: $recommends"
recommended="$(echo "$recommends" | tr ',|' '\n\n' | sed 's/^ *//; s/[ (].*//')"
echo "$recommended" | grep -qxF qt6-wayland || fail "Recommends does not name qt6-wayland"
# The Liberation fonts 2 by the name of either release.
for fonts in fonts-liberation fonts-liberation2; do
  echo "$recommended" | grep -qxF "$fonts" || fail "Recommends does not name $fonts"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
file -L "$root/usr/bin/orbelune" | grep -q ', stripped' || fail "the program is not stripped"
for program in "$root/usr/bin/orbelune" "$root/usr/libexec/xscreensaver/orbelune"; do
  answer="$(env -u DISPLAY "$program" --version)" || fail "$program --version failed"
  [ "$answer" = "orbelune $version" ] || fail "$program --version said: $answer"
done
# The login password is checked as logging in checks it.
grep -qx '@include common-auth' "$root/usr/lib/pam.d/orbelune" || fail "the PAM service does not include common-auth"
env -u DISPLAY "$root/usr/bin/orbelune" --help | grep -q -- '--window-id' || fail "--help"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/orbelune.desktop"
  desktop-file-validate "$root/usr/share/applications/screensavers/orbelune.desktop"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic \
    "$root/usr/share/metainfo/example.tavlin.orbelune.metainfo.xml" >"$work/appstream.log" ||
    { cat "$work/appstream.log"; fail "AppStream metadata"; }
fi
warnings="$(MANWIDTH=80 man --warnings -l "$root/usr/share/man/man6/orbelune.6.gz" 2>&1 >/dev/null)"
[ -z "$warnings" ] || fail "the manual: $warnings"

changes="$(zcat "$root/usr/share/doc/orbelune/changelog.gz" | head -1)"
echo "$changes" | grep -q "^orbelune ($version) " || fail "the changelog's last entry is not $version: $changes"
command -v lintian >/dev/null || fail "lintian is not installed (scripts/install-deps.sh --test installs it)"
# Pedantic, with the notes that name hardening and stripping (--display-info);
# --no-cfg: nothing of the user's own lintian settings.
lintian --no-cfg --pedantic --display-info --color never "$deb" >"$work/lintian.log" 2>&1 || true
cat "$work/lintian.log"
if grep -E '^(E|W): ' "$work/lintian.log"; then fail "lintian reports errors or warnings"; fi
if grep -E 'hardening-|unstripped-|binary-has-unneeded-section|debug-file' "$work/lintian.log"; then
  fail "lintian: the program is not hardened or not stripped as Debian's are"
fi
