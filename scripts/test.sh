#!/bin/sh
# Installs what is missing, builds, and runs every test. The tests that need an
# X server get a private Xvfb started here and stopped at the end. Then the
# Windows program, orbelune.scr, is cross-built in build-win/ and its tests run
# under Wine on the same Xvfb (scripts/test-windows.sh).
#
#   scripts/test.sh            every test; the long soak runs skip themselves
#   scripts/test.sh --asan     everything, soak runs included, built with
#                              AddressSanitizer in build-asan/
#
# ORBELUNE_TEST_DISPLAY=N picks the X display number of the private Xvfb
# (refused when it is taken); without it the first free one from 99 on.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --test
if [ "${1:-}" = "--asan" ]; then
  shift
  export BUILD_DIR=build-asan ORBELUNE_SOAK=1
  ./scripts/build.sh -DORBELUNE_ASAN=ON -DORBELUNE_TESTS=ON
else
  BUILD_DIR=build
  # The tests too, also in a folder that scripts/run.sh made without them.
  ./scripts/build.sh -DORBELUNE_TESTS=ON
fi
display_taken() { [ -e "/tmp/.X$1-lock" ] || [ -e "/tmp/.X11-unix/X$1" ]; }
if [ -n "${ORBELUNE_TEST_DISPLAY:-}" ]; then
  display="${ORBELUNE_TEST_DISPLAY#:}"
  case "$display" in ''|*[!0-9]*) echo "ORBELUNE_TEST_DISPLAY must be a display number" >&2; exit 2 ;; esac
  if display_taken "$display"; then echo "display :$display is taken" >&2; exit 2; fi
else
  display=99
  while display_taken "$display"; do display=$((display + 1)); done
fi
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/tmp/orbelune-xvfb-$display.log 2>&1 &
xvfb_pid=$!
runtime_dir="$(mktemp -d)"
trap 'kill $xvfb_pid ${rig_pid:-} 2>/dev/null || true; rm -rf "$runtime_dir"' EXIT INT TERM
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display"
# xscreensaver refuses to run display modes as root: its test runs it as this
# unprivileged user (and is skipped, saying so, when the tests do not run as root).
if [ "$(id -u)" -eq 0 ] && ! id orbelune-test >/dev/null 2>&1; then
  useradd --system --no-create-home --shell /usr/sbin/nologin orbelune-test
fi
export XDG_RUNTIME_DIR="$runtime_dir"
# The monitor rig: an Xorg with two monitors in one screen, for the show over
# several monitors (it needs root; without it those tests skip themselves).
rig_pid=""
if [ "$(id -u)" -eq 0 ]; then
  rig=$((display + 1))
  while display_taken "$rig"; do rig=$((rig + 1)); done
  if rig_pid="$(./scripts/monitor-rig.sh "$rig" 2>/tmp/orbelune-rig-$rig.log)"; then
    export ORBELUNE_MONITORS_DISPLAY=":$rig"
  else
    echo "the monitor rig did not start (see /tmp/orbelune-rig-$rig.log)" >&2
    rig_pid=""
  fi
fi
status=0
(cd "$BUILD_DIR" && ctest --output-on-failure --timeout 300 -j2 "$@") || status=$?
echo "== The Windows program under Wine"
./scripts/test-windows.sh "$@" || status=$?
exit $status
