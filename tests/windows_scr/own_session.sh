#!/bin/sh
# Runs a Windows test program in a Wine session of its own whose screen has
# DPI dots an inch from the session's start: Wine 10 takes the scale once a
# session (Wine 8 at every start of a program), so a test cannot change it for
# the programs it starts. The session has a prefix of its own, a copy of the
# run's fresh one, and a wineserver of its own, ended here; the run's server
# and the tests on it are not touched.
# Usage: own_session.sh WINE_RUN DPI PROGRAM [ARGUMENT...]
set -eu
wine_run=$1 dpi=$2
shift 2
if [ -z "${ORBELUNE_WINE_TEMPLATE:-}" ] || [ ! -d "$ORBELUNE_WINE_TEMPLATE" ]; then
  echo "own_session.sh: ORBELUNE_WINE_TEMPLATE names no prefix (scripts/test-windows.sh makes one)" >&2
  exit 2
fi
session="$(mktemp -d)"
WINEPREFIX="$session/wine"
export WINEPREFIX
server=/usr/lib/wine/wineserver
end_session() {
  # WINEPREFIX names this session's prefix: only its own server is ended.
  "$server" -k 2>/dev/null || true
  "$server" -w 2>/dev/null || true
  rm -rf "$session"
}
trap end_session EXIT
trap 'exit 1' INT TERM
cp -a "$ORBELUNE_WINE_TEMPLATE" "$WINEPREFIX"
# The scale is written before the session that takes it starts: reg runs in
# a short session of its own, which ends by itself with its registry saved.
"$wine_run" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
  >/dev/null 2>&1
"$server" -w
# As for the whole run: the server and the system's processes are started
# first with their output going nowhere, so that none of them keeps the test's
# output open after the test. Should this script be killed, the server ends
# by itself half a minute after the last program of the session.
"$server" -p30 >/dev/null 2>&1
timeout 300 "$wine_run" cmd /c exit >/dev/null 2>&1 || true
status=0
"$wine_run" "$@" || status=$?
exit "$status"
