#!/bin/sh
# Installs the Debian 12 packages that building, running and testing Orbelune
# need, and only those that are missing: also the cross compiler of the
# Windows program, what makes its icon (librsvg2-bin, icoutils) and its
# installer (nsis), and Wine's 64-bit loader that runs its tests (googletest,
# the sources the cross build compiles GoogleTest from, comes with libgtest-dev).
set -eu
PACKAGES="cmake ninja-build g++ pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  libxcb1-dev libxcb-shm0-dev libcrypt-dev libwebp-dev fonts-liberation2
  libgtest-dev libgmock-dev libbenchmark-dev libcairo2-dev
  xvfb xauth xdotool x11-utils imagemagick openbox
  xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils
  xscreensaver xscreensaver-data
  dpkg-dev file desktop-file-utils appstream man-db
  googletest g++-mingw-w64-x86-64-posix wine64
  librsvg2-bin icoutils nsis"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing:$missing"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
