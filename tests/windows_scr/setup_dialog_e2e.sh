#!/bin/sh
# The Windows setup dialog typed as a user would (xdotool on the X server Wine
# draws on): OK writes the settings file into %APPDATA%\Orbelune, and a show
# started afterwards reads it. Arguments: the wine runner and orbelune.scr.
set -eu
wine="$1" scr="$2"
user="$(id -un)"
ini="$WINEPREFIX/drive_c/users/$user/AppData/Roaming/Orbelune/orbelune.ini"
rm -f "$ini"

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

"$wine" "$scr" /c >/dev/null 2>&1 &
setup_pid=$!
dialog="$(window_named 'Orbelune Setup')" || fail "no setup dialog"
sleep 2
xdotool windowfocus --sync "$dialog" 2>/dev/null || xdotool windowfocus "$dialog"
# The focus starts in the message box.
xdotool key --clearmodifiers End shift+Home
xdotool type --delay 60 'Hello Wine'
xdotool key --clearmodifiers Return
for _ in $(seq 600); do kill -0 "$setup_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$setup_pid" 2>/dev/null && fail "the dialog did not close on Enter (OK)"
[ -f "$ini" ] || fail "no settings file at $ini"
grep -q '^\[orbelune\]' "$ini" || fail "no [orbelune] section: $(cat "$ini")"
grep -q '^UserText=Hello Wine' "$ini" || fail "the typed message is not saved: $(cat "$ini")"

# The show reads what was saved: it starts, runs and ends on a key.
"$wine" "$scr" /s >/dev/null 2>&1 &
show_pid=$!
show="$(window_named 'Orbelune')" || fail "no show window"
sleep 3
[ -n "${ORBELUNE_SCREENSHOT:-}" ] && import -window root "$ORBELUNE_SCREENSHOT"
xdotool windowfocus "$show" 2>/dev/null || true
xdotool key --clearmodifiers space
for _ in $(seq 600); do kill -0 "$show_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$show_pid" 2>/dev/null && { kill "$show_pid"; fail "the show did not end on a key"; }
echo "the setup dialog saved what was typed and the show ran"
