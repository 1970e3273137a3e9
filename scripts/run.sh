#!/bin/sh
# Installs what is missing, builds, and runs Orbelune with the given arguments
# (none: the setup dialog; /s: the show; /p ID, /a, --record FILE ...).
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh >/dev/null
exec ./build/src/orbelune "$@"
