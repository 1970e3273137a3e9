#!/bin/sh
# Runs a Windows program of the cross build under Wine's 64-bit loader (this
# machine cannot run 32-bit Windows programs), in the prefix that the caller
# made for the run: never in the user's own ~/.wine.
set -eu
if [ -z "${WINEPREFIX:-}" ]; then
  echo "wine-run.sh: WINEPREFIX is not set (scripts/test.sh makes a fresh one)" >&2
  exit 2
fi
export WINEDEBUG="${WINEDEBUG:--all}"
# No .NET or HTML engine: nothing of ours needs them, and Wine would offer to
# download them.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
exec /usr/lib/wine/wine64 "$@"
