#!/bin/sh
# The show's speed on monitors of other refresh rates than 60 Hz: the test
# run's monitor rig (scripts/monitor-rig.sh, display
# ORBELUNE_MONITORS_DISPLAY) with its primary monitor at 144 Hz and the
# second at 30 Hz, a flight on each. From the show's frame logs (its frames,
# and its turns without a frame in LOG.skipped) over three seconds: both
# flights take 60 turns a second, the speed the motion is made for, and
# neither window gets more frames than its monitor shows. The bounds are
# far from what a flight paced by its monitor would give (144 and 30 turns
# a second): a busy machine lowers the frames, and the turns it makes late
# are caught up. Arguments: the command that runs the program (the Linux
# program, or the wine runner and orbelune.scr). Exit 77: no rig.
set -eu
restore_monitors() {
  xrandr --output DUMMY0 --mode 1024x768_60 --pos 0x0 --primary \
    --output DUMMY1 --mode 800x600_60 --pos 1024x0 >/dev/null 2>&1 || true
}
. "$(dirname "$0")/rig_common.sh"

# A mode of the size at the rate for the output; prints its name.
mode() {  # OUTPUT WIDTH HEIGHT HZ
  name="${2}x${3}_$4"
  # shellcheck disable=SC2046 # the modeline's numbers, one word each
  xrandr --query | grep -q "^ *$name " || xrandr --newmode "$name" \
    $(gtf "$2" "$3" "$4" | awk '/Modeline/ { $1 = ""; $2 = ""; print }')
  xrandr --addmode "$1" "$name" 2>/dev/null || true
  echo "$name"
}
xrandr --output DUMMY0 --mode "$(mode DUMMY0 1024 768 144)" --pos 0x0 --primary \
  --output DUMMY1 --mode "$(mode DUMMY1 800 600 30)" --pos 1024x0
xrandr >/dev/null  # as at a hot-plug: clients learn the new modes

# The Windows program: a prefix of its own made on the rig once the modes
# are set, so that Wine's desktop learns them (as show_monitors_e2e.sh).
log="$work/frames"
case "$1" in
  *wine-run.sh)
    wine=1
    export WINEPREFIX="$work/wine"
    mkdir "$WINEPREFIX"
    /usr/lib/wine/wineserver -p
    timeout 900 /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
    sleep 2
    log="Z:$(echo "$work/frames" | tr / '\\')"
    ;;
esac
mkdir -p "$work/home"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" ORBELUNE_FRAME_LOG="$log" \
  "$@" /s >/dev/null 2>&1 &
pid=$!
sleep 15
# The pointer over the show first: the Windows program takes its keys there.
xdotool mousemove 500 300
sleep 0.5
xdotool key space
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "a key does not end the show"
pid=""
[ -s "$work/frames" ] && [ -s "$work/frames.2" ] || fail "the show logged no frames on both monitors"

# "turns/s frames/s" of a monitor over three seconds from 2 s after the
# show's first frame.
# (The Windows program ends its lines with a carriage return.)
rates() {  # LOG
  first=$(head -n 1 "$work/frames" | tr -d '\r')
  { awk '{ print $1, "f" }' "$1"; [ -s "$1.skipped" ] && awk '{ print $1, "s" }' "$1.skipped"; } |
    tr -d '\r' |
    awk -v from="$first" 'BEGIN { from += 2; to = from + 3 }
      $1 >= from && $1 < to { turns++; if ($2 == "f") frames++ }
      END { printf "%.1f %.1f\n", turns / 3, frames / 3 }'
}
within() { awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(v >= lo && v <= hi) }'; }
# shellcheck disable=SC2046 # four numbers
set -- $(rates "$work/frames") $(rates "$work/frames.2")
echo "144 Hz: $1 turns and $2 frames a second; 30 Hz: $3 turns and $4 frames a second"
within "$1" 45 66 || fail "the flight on the 144 Hz monitor takes $1 turns a second"
within "$3" 45 66 || fail "the flight on the 30 Hz monitor takes $3 turns a second"
within "$2" 1 62 || fail "the 144 Hz monitor's window gets $2 frames a second"
within "$4" 1 31.5 || fail "the 30 Hz monitor's window gets $4 frames a second"
echo "both flights take 60 turns a second; each window gets the frames its monitor shows"
