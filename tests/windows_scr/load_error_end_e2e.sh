#!/bin/sh
# A show whose hand-edited settings raise an error box while it loads (a
# number beyond 16 bits, a colour that does not read), run with the frame log
# on, the box answered (Enter, or Escape as a close), then a
# key for the show: the process ends with status 0, and Wine's heap checks,
# switched on for it, find nothing freed twice or used after it went.
# Arguments: the wine runner and orbelune.scr.
set -eu
wine="$1" scr="$2"
work="$(mktemp -d)"
pid=""
# A show left by a failure would keep the next test's show from starting.
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

. "$(dirname "$0")/e2e_helpers.sh"

# The settings file beside the copy is the one it reads.
cp "$scr" "$work/orbelune.scr"
printf '[orbelune]\r\nNumPics=40000\r\nUserColor=abc\r\n' >"$work/orbelune.ini"
log="Z:$(printf '%s' "$work" | tr / '\\')\\frames.log"

for answer in Return Escape; do
  ORBELUNE_FRAME_LOG="$log" WINEDEBUG=warn+heap \
    "$wine" "$work/orbelune.scr" /s >/dev/null 2>"$work/errors-$answer.txt" &
  pid=$!
  box="$(window_named 'SCRNSAVE:Orbelune 32')" || fail "$answer: no error box while the show loads"
  sleep 1
  xdotool windowfocus --sync "$box" 2>/dev/null || xdotool windowfocus "$box"
  xdotool key --clearmodifiers "$answer"
  # A key for the show whenever its window is up, until the process ends.
  for _ in $(seq 600); do
    kill -0 "$pid" 2>/dev/null || break
    show="$(xdotool search --onlyvisible --name '^Orbelune$' 2>/dev/null | head -n 1 || true)"
    [ -n "$show" ] && xdotool key --window "$show" space 2>/dev/null || true
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then fail "$answer: the show does not end"; fi
  status=0
  wait "$pid" || status=$?
  pid=""
  [ "$status" -eq 0 ] || fail "$answer: status $status: $(grep -v fixme "$work/errors-$answer.txt" | tail -n 5)"
  if grep ':heap:' "$work/errors-$answer.txt" >&2; then fail "$answer: the heap checks found the lines above"; fi
  echo "$answer: the box answered, the process ended with status 0, the heap clean"
done
