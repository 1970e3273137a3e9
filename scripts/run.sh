#!/bin/sh
# Installs what is missing, builds, and runs Orbelune with the given arguments
# (none: the setup dialog; /s: the show; /p ID, /a, --record FILE ...).
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
# Only the program: the tests are built by scripts/test.sh. Ninja shows each
# step as [done/total]; the first build takes some minutes.
[ -x build/src/orbelune ] || echo "Building Orbelune in build/ (the first time takes a few minutes)..."
./scripts/build.sh -- orbelune >&2
exec ./build/src/orbelune "$@"
