#!/bin/sh
# Installs the Debian packages that Orbelune needs (Debian 12 or 13, each by
# its own names), and only those that are missing:
#   scripts/install-deps.sh --run    building, running, installing and packaging
#                                    the program (scripts/run.sh)
#   scripts/install-deps.sh [--test] that, and everything the tests use
#                                    (scripts/test.sh): test libraries, X
#                                    servers and tools, Wayland compositors
#                                    (weston, sway) with Xwayland, the
#                                    toolkit's Wayland platform (qt6-wayland),
#                                    wtype and grim that type into sway and
#                                    read its screen, xscreensaver, the
#                                    package checkers, D-Bus's launcher (that
#                                    nothing of ours starts a bus of its own is
#                                    a test), the cross compiler of the
#                                    Windows program, what makes its icon
#                                    (librsvg2-bin, icoutils) and its installer
#                                    (nsis), and Wine's 64-bit loader
#                                    that runs its tests (googletest, the sources
#                                    the cross build compiles GoogleTest from),
#                                    and DejaVu Serif Italic for the font tests;
#                                    then, as root, the Debian 13 root with the
#                                    newer compositors that the session-lock
#                                    tests use (scripts/debian13-root.sh,
#                                    debootstrap; kept between runs, and the
#                                    tests skip it where it cannot be built).
#   --list after either: print the packages, one a line, and install nothing.
set -eu
# The Liberation fonts 2 (the faces that stand in for Arial and the like) are
# fonts-liberation2 on Debian 12; from Debian 13 on fonts-liberation holds
# them, and fonts-liberation2 is only a transitional package.
release="$(. /etc/os-release 2>/dev/null && echo "${VERSION_ID:-}")"
case "$release" in
  12) LIBERATION=fonts-liberation2 ;;
  *) LIBERATION=fonts-liberation ;;
esac
RUN_PACKAGES="cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libpam0g-dev
  libxcb1-dev libxcb-shm0-dev libfontconfig-dev libcrypt-dev libwebp-dev $LIBERATION
  libwayland-dev libxkbcommon-dev wayland-protocols librust-wayland-protocols-dev
  dpkg-dev file"
TEST_PACKAGES="git libgtest-dev libgmock-dev libbenchmark-dev libcairo2-dev
  xvfb xauth xdotool x11-utils imagemagick openbox
  xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils
  xscreensaver xscreensaver-data
  desktop-file-utils appstream man-db lintian dbus-x11 weston xwayland
  sway swaybg wtype grim qt6-wayland wayland-utils debootstrap
  googletest g++-mingw-w64-x86-64-posix wine64
  librsvg2-bin icoutils nsis fonts-dejavu-extra"
case "${1:---test}" in
  --run) PACKAGES="$RUN_PACKAGES" ;;
  --test) PACKAGES="$RUN_PACKAGES $TEST_PACKAGES" ;;
  *) echo "usage: scripts/install-deps.sh [--run | --test] [--list]" >&2; exit 2 ;;
esac
if [ "${2:-}" = "--list" ]; then
  printf '%s\n' $PACKAGES
  exit 0
fi
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
# The newer compositors' root, for the tests only; a root that cannot be
# built (no root here, no mirror) leaves their tests skipped, not the set-up
# failed.
test_root() {
  [ "$PACKAGES" = "$RUN_PACKAGES" ] && return 0
  [ "$(id -u)" -eq 0 ] || return 0
  "$(dirname "$0")/debian13-root.sh" ||
    echo "install-deps: no Debian 13 root; the session-lock tests in sway 1.10 and labwc are skipped" >&2
}
if [ -z "$missing" ]; then
  test_root
  exit 0
fi
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
# Progress goes to standard error: what the scripts print on standard output
# is the program's own.
{
  echo "Installing:$missing"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
} >&2
test_root
