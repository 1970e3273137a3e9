#!/bin/sh
# Builds the Debian 13 root that the session-lock tests run their newer
# compositors in (sway 1.10 and labwc offer ext_session_lock_v1; Debian 12's
# do not): only the compositors and the tools the tests use, made with
# debootstrap from Debian's mirror. Kept between runs; built again only when
# missing or incomplete. The compositors run inside it (chroot); the program
# under test runs on the host and connects to their sockets.
#   scripts/debian13-root.sh [FOLDER]   default /var/cache/orbelune/debian13-root
set -eu
ROOT="${1:-${ORBELUNE_DEBIAN13_ROOT:-/var/cache/orbelune/debian13-root}}"
MIRROR="${ORBELUNE_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
PACKAGES="sway swaybg labwc wayland-utils grim wtype"
DONE="$ROOT/.orbelune-complete"
[ -f "$DONE" ] && [ "$(cat "$DONE")" = "$PACKAGES" ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "debian13-root: building the Debian 13 root needs root (debootstrap, chroot)" >&2
  exit 1
fi
command -v debootstrap >/dev/null || {
  echo "debian13-root: debootstrap is not installed (apt install debootstrap)" >&2
  exit 1
}
# Progress goes to standard error, as in install-deps.sh.
{
  echo "Building the Debian 13 root in $ROOT (sway, labwc and their tools)"
  rm -rf "$ROOT"
  mkdir -p "$ROOT"
  debootstrap --variant=minbase --include="$(echo $PACKAGES | tr ' ' ',')" trixie "$ROOT" "$MIRROR"
  chroot "$ROOT" apt-get clean
} >&2
echo "$PACKAGES" >"$DONE"
