#!/bin/sh
# Cross-builds the Windows program and its tests in build-win/ and runs them
# under Wine, on the X server that $DISPLAY names (scripts/test.sh starts one).
# Wine gets a fresh prefix in a temporary folder, removed at the end with its
# wineserver; a copy of it, never run in, is the start of the Wine sessions
# that tests need of their own (tests/windows_scr/own_session.sh). Arguments
# go to ctest.
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR="${WIN_BUILD_DIR:-build-win}"
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake"
fi
cmake --build "$BUILD_DIR"

WINEPREFIX="$(mktemp -d)/wine"
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
stop_wine() {
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  /usr/lib/wine/wineserver -w 2>/dev/null || true
  rm -rf "$(dirname "$WINEPREFIX")"
}
trap stop_wine EXIT INT TERM
# Making a prefix takes a while on a busy machine; the tests start after it.
timeout 900 /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
/usr/lib/wine/wineserver -w 2>/dev/null || true
ORBELUNE_WINE_TEMPLATE="$(dirname "$WINEPREFIX")/template"
cp -a "$WINEPREFIX" "$ORBELUNE_WINE_TEMPLATE"
export ORBELUNE_WINE_TEMPLATE
# One wineserver for the whole run, with the system's own processes, started
# here with their output going nowhere. Otherwise the first Windows program
# of a test starts them with that test's output and they keep it open until
# the last Windows program of any test has ended: a unit test of a tenth of a
# second lasted as long as the three-minute test beside it, holding one of
# the two test slots, and a test could start while the server and the
# desktop of the one before were shutting down.
/usr/lib/wine/wineserver -p >/dev/null 2>&1
timeout 300 /usr/lib/wine/wine64 cmd /c exit >/dev/null 2>&1 || true
cd "$BUILD_DIR"
ctest --output-on-failure --timeout 600 -j2 "$@"
