#!/bin/sh
# Configures and builds Orbelune and its tests in build/; arguments after --
# name the targets to build (all when none), others go to cmake, which then
# configures again (otherwise only a new build folder is configured).
#   scripts/build.sh                      everything
#   scripts/build.sh -- orbelune          only the program
#   scripts/build.sh -DORBELUNE_TESTS=ON  the tests too, in a folder made without
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
configure=""
while [ $# -gt 0 ] && [ "$1" != "--" ]; do configure="$configure $1"; shift; done
[ "${1:-}" = "--" ] && shift
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  # shellcheck disable=SC2086
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $configure
elif [ -n "$configure" ]; then
  # shellcheck disable=SC2086
  cmake -S . -B "$BUILD_DIR" $configure
fi
targets=""
for t in "$@"; do targets="$targets --target $t"; done
# shellcheck disable=SC2086
cmake --build "$BUILD_DIR" $targets
