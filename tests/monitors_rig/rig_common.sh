# The start every end-to-end script on the monitor rig shares (sourced after
# the script defines restore_monitors): the rig's display, a work folder, and
# an end that stops the program and the Wine server it started, puts the
# rig's monitors back as restore_monitors says and removes the folder. Exit
# 77 when there is no rig.
[ -n "${ORBELUNE_MONITORS_DISPLAY:-}" ] || { echo "no monitor rig: ORBELUNE_MONITORS_DISPLAY is not set"; exit 77; }
export DISPLAY="$ORBELUNE_MONITORS_DISPLAY"
work="$(mktemp -d)"
pid=""
wine=""
finish() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  if [ -n "$wine" ]; then
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    /usr/lib/wine/wineserver -w 2>/dev/null || true
  fi
  restore_monitors
  rm -rf "$work"
}
trap finish EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
