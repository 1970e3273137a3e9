# Sourced by the scripts of this folder that drive Windows programs under
# Wine from outside, on the X server that $DISPLAY names.

fail() { echo "FAILED: $*" >&2; exit 1; }
# Waits up to 120 s (Wine is slow to start on a busy machine) for a window.
window_named() {
  for _ in $(seq 1200); do
    id="$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1 || true)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
# Waits up to 60 s for the process $1 to end.
ends() {
  for _ in $(seq 600); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  return 1
}
