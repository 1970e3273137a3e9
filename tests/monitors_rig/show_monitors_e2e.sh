#!/bin/sh
# The show over the two monitors of the test run's monitor rig
# (scripts/monitor-rig.sh, display ORBELUNE_MONITORS_DISPLAY), on a green
# desktop: both monitors covered and animating with no green anywhere, the
# second monitor turned off and on again during the show and covered again,
# its window and the show window destroyed by another program and made
# again, and a click on the second monitor or a key after the pointer went there
# ending the show. Arguments: the command that runs the program (the Linux
# program, or the wine runner and orbelune.scr). Exit 77: no rig.
set -eu
restore_monitors() {
  xrandr --output DUMMY1 --mode 800x600_60 --pos 1024x0 >/dev/null 2>&1 || true
}
. "$(dirname "$0")/rig_common.sh"

# Wine learns the monitors from the desktop process of its prefix, which sits
# on the display the prefix was first used on: the Windows program gets a
# prefix of its own on the rig, whose server and desktop stay up from the
# prefix's making on.
case "$1" in
  *wine-run.sh)
    wine=1
    export WINEPREFIX="$work/wine"
    mkdir "$WINEPREFIX"
    /usr/lib/wine/wineserver -p
    timeout 900 /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
    sleep 2
    ;;
esac
xsetroot -solid '#00ff00'
PRIMARY=1024x768+0+0 SECOND=800x600+1024+0

shot() { import -window root "$work/$1.png"; }
# Green (desktop) and lit pixels of a monitor's part of a shot.
green() { convert "$work/$1.png" -crop "$2" +repage -fill black +opaque '#00ff00' -fill white -opaque '#00ff00' -format '%[fx:round(mean*w*h)]' info:; }
lit() { convert "$work/$1.png" -crop "$2" +repage -threshold 5% -format '%[fx:round(mean*w*h)]' info:; }
# Waits up to 20 s until the monitor's part shows no green and is lit.
covered() {
  for i in $(seq 40); do
    shot "c$i"
    if [ "$(green "c$i" "$1")" -eq 0 ] && [ "$(lit "c$i" "$1")" -gt 100 ]; then
      cp "$work/c$i.png" "$work/covered.png"; return 0
    fi
    sleep 0.5
  done
  return 1
}
# Whether the monitor's part moves within 10 s (the screen may hold still for
# a moment while the monitors change).
animating() {
  for _ in $(seq 20); do
    shot a; sleep 0.5; shot b
    convert "$work/a.png" -crop "$1" +repage "$work/ac.png"
    convert "$work/b.png" -crop "$1" +repage "$work/bc.png"
    n="$(compare -metric AE -fuzz 5% "$work/ac.png" "$work/bc.png" null: 2>&1 || true)"
    [ "${n%% *}" -gt 50 ] 2>/dev/null && return 0
  done
  return 1
}
start() {
  "$@" /s >/dev/null 2>&1 &
  pid=$!
}
ends() {
  for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || { pid=""; return 0; }; sleep 0.1; done
  return 1
}

start "$@"
covered "$PRIMARY" || fail "the primary monitor shows the desktop"
covered "$SECOND" || fail "the second monitor shows the desktop"
animating "$PRIMARY" || fail "the primary monitor does not animate"
animating "$SECOND" || fail "the second monitor does not animate"

xrandr --output DUMMY1 --off
sleep 2
covered "$PRIMARY" || fail "with the second monitor off, the primary shows the desktop"
animating "$PRIMARY" || fail "with the second monitor off, the primary does not animate"
xrandr --output DUMMY1 --mode 800x600_60 --pos 1024x0
covered "$SECOND" || fail "the second monitor, on again, shows the desktop"
animating "$SECOND" || fail "the second monitor, on again, does not animate"

# Another program destroys the second monitor's window: it is made again
# (the Linux program's; Wine's windows are Wine's).
if [ -z "$wine" ]; then
  monitor="$(xdotool search --name '^Orbelune Monitor$' | head -1)"
  [ -n "$monitor" ] || fail "no window over the second monitor"
  xdotool windowclose "$monitor"
  sleep 0.3
  covered "$SECOND" || fail "the second monitor's window, destroyed, is not made again"
  animating "$SECOND" || fail "the second monitor's window, made again, does not animate"
  # And the show window over the primary monitor: made again too, over it.
  show="$(xdotool search --onlyvisible --name '^Orbelune$' | head -1)"
  [ -n "$show" ] || fail "no show window over the primary monitor"
  xdotool windowclose "$show"
  sleep 0.3
  kill -0 "$pid" 2>/dev/null || fail "the show ended when its window was destroyed"
  again="$(xdotool search --onlyvisible --name '^Orbelune$' | head -1)"
  [ -n "$again" ] && [ "$again" != "$show" ] || fail "the show window, destroyed, is not made again"
  place="$(xdotool getwindowgeometry --shell "$again" | grep -v WINDOW= | tr '\n' ' ')"
  [ "$place" = "X=0 Y=0 WIDTH=1024 HEIGHT=768 SCREEN=0 " ] || fail "the show window made again lies at $place, not over the primary monitor"
  covered "$PRIMARY" || fail "the show window, made again, leaves the primary monitor uncovered"
  animating "$PRIMARY" || fail "the show window, made again, does not animate"
  covered "$SECOND" || fail "with the show window made again, the second monitor shows the desktop"
fi

xdotool mousemove 1300 300
sleep 0.3
xdotool click 1
ends || fail "a click on the second monitor does not end the show"

start "$@"
covered "$SECOND" || fail "the second run does not cover the second monitor"
xdotool mousemove 1300 300
sleep 0.5
xdotool key space
ends || fail "a key after the pointer went to the second monitor does not end the show"
echo "both monitors covered and animating, the second followed off and on and its window made again, input on either ends the show"
