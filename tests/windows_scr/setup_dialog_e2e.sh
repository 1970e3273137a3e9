#!/bin/sh
# The Windows setup dialog typed as a user would (xdotool on the X server Wine
# draws on): OK writes the settings file into %APPDATA%\Orbelune, unless an
# orbelune.ini stands beside the .scr, which is then written instead; a show
# started afterwards flies what was typed. Arguments: the wine runner and
# orbelune.scr. ORBELUNE_SCREENSHOT=FILE keeps a picture of that show.
set -eu
wine="$1" scr="$2"
user="$(id -un)"
ini="$WINEPREFIX/drive_c/users/$user/AppData/Roaming/Orbelune/orbelune.ini"
rm -f "$ini"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

. "$(dirname "$0")/e2e_helpers.sh"
# Says what became of a program whose dialog never came.
no_dialog() {
  kill -0 "$setup_pid" 2>/dev/null && fail "no setup dialog: the program runs without one"
  status=0
  wait "$setup_pid" || status=$?
  fail "no setup dialog: the program ended with status $status"
}
# Opens the dialog of the program $1, replaces the message with $2, presses
# Alt+S (Use Starfield) when $3 is "stars-off", then Enter (OK).
type_settings() {
  "$wine" "$1" /c >/dev/null 2>&1 &
  setup_pid=$!
  dialog="$(window_named 'Orbelune Setup')" || no_dialog
  sleep 2
  xdotool windowfocus --sync "$dialog" 2>/dev/null || xdotool windowfocus "$dialog"
  # The focus starts in the message box.
  xdotool key --clearmodifiers End shift+Home
  xdotool type --delay 60 "$2"
  [ "$3" = stars-off ] && xdotool key --clearmodifiers alt+s
  xdotool key --clearmodifiers Return
  ends "$setup_pid" || fail "the dialog did not close on Enter (OK)"
}
# How many pixels of a picture are bright white, and how many strongly blue.
count() {
  case "$2" in
    white) convert "$1" -colorspace gray -threshold 80% -format '%[fx:round(mean*w*h)]' info: ;;
    blue) convert "$1" -channel B -separate -threshold 50% -format '%[fx:round(mean*w*h)]' info: ;;
  esac
}

# 1. The user's folder: the text, and the starfield switched off.
type_settings "$scr" 'Hello Wine' stars-off
[ -f "$ini" ] || fail "no settings file at $ini"
grep -q '^\[orbelune\]' "$ini" || fail "no [orbelune] section: $(cat "$ini")"
grep -q '^UserText=Hello Wine' "$ini" || fail "the typed message is not saved: $(cat "$ini")"
grep -q '^StarEnabl=0' "$ini" || fail "the starfield switch is not saved: $(cat "$ini")"

# 2. A copy with an orbelune.ini beside it saves there, and only there.
mkdir "$work/portable"
cp "$scr" "$work/portable/orbelune.scr"
printf '[orbelune]\r\nUserText=old\r\n' >"$work/portable/orbelune.ini"
type_settings "$work/portable/orbelune.scr" 'Beside' stars-on
grep -q '^UserText=Beside' "$work/portable/orbelune.ini" \
  || fail "the copy's own file is not saved: $(cat "$work/portable/orbelune.ini")"
grep -q '^UserText=Hello Wine' "$ini" || fail "the user's file changed: $(cat "$ini")"

# 3. The show flies what was typed: copies of the message, and no star.
"$wine" "$scr" /s >/dev/null 2>&1 &
show_pid=$!
show="$(window_named 'Orbelune')" || fail "no show window"
sleep 3
import -window root "$work/show.png"
[ -n "${ORBELUNE_SCREENSHOT:-}" ] && cp "$work/show.png" "$ORBELUNE_SCREENSHOT"
white="$(count "$work/show.png" white)" blue="$(count "$work/show.png" blue)"
[ "$white" -eq 0 ] || fail "$white white pixels: stars fly although they were switched off"
[ "$blue" -gt 50 ] || fail "only $blue blue pixels: the message does not fly"
xdotool windowfocus "$show" 2>/dev/null || true
xdotool key --clearmodifiers space
ends "$show_pid" || { kill "$show_pid"; fail "the show did not end on a key"; }
echo "the setup dialog saved what was typed where it belongs, and the show flew it"
