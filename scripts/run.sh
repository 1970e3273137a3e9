#!/bin/sh
# Installs what is missing, builds, and runs Orbelune with the given arguments
# (none: the setup dialog; /s: the show; /p ID, /a, --record FILE ...).
# Everything but the program's own output goes to standard error, so that
# for example `scripts/run.sh --version` prints only the version.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --run
# Only the program (with what installing and packaging it need): the tests
# are built by scripts/test.sh, which also installs what they need. Ninja
# shows each step as [done/total]; the first build takes some minutes.
BUILD_DIR="${BUILD_DIR:-build}"
export BUILD_DIR
[ -x "$BUILD_DIR/src/orbelune" ] ||
  echo "Building Orbelune in $BUILD_DIR/ (the first time takes a few minutes)..." >&2
configure=""
[ -f "$BUILD_DIR/build.ninja" ] || configure="-DORBELUNE_TESTS=OFF"
# shellcheck disable=SC2086
./scripts/build.sh $configure -- orbelune >&2
exec "$BUILD_DIR/src/orbelune" "$@"
