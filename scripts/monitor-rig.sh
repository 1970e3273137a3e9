#!/bin/sh
# Starts an X server with two monitors side by side for the tests of the show
# over several monitors: Xorg with the dummy video driver (Xvfb has one
# monitor a screen), its outputs DUMMY0 (1024x768, primary) and DUMMY1
# (800x600, right of it) made with xrandr. Prints the server's process id.
# Needs root (Xorg without a console).
#   scripts/monitor-rig.sh N [SIZE ...]
# N is the display number to take; SIZEs (WIDTHxHEIGHT, at 60 Hz, or
# WIDTHxHEIGHT@HZ at another refresh rate) give other monitors, left to
# right from DUMMY0 (the primary), one each (the benchmarks ask for two of
# 1920x1080, or for one, at the rates they compare).
set -eu
display="$1"
shift
[ "$#" -gt 0 ] || set -- 1024x768 800x600
work="$(mktemp -d)"
cat >"$work/dummy.conf" <<'CONF'
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-300.0
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 3840 2160
  EndSubSection
EndSection
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
EndSection
CONF
Xorg ":$display" -config "$work/dummy.conf" -noreset -nolisten tcp -novtswitch -sharevts \
  -logfile "$work/xorg.log" >/dev/null 2>&1 &
pid=$!
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display"
for _ in $(seq 50); do xrandr >/dev/null 2>&1 && break; sleep 0.1; done
# Each size a mode of its own, WIDTHxHEIGHT_HZ (the driver knows few; the
# tests turn an output off and on again by it), on the next output.
outputs="" x=0 height=0 i=0
for monitor in "$@"; do
  size=${monitor%@*}
  hertz=60
  [ "$size" != "$monitor" ] && hertz=${monitor#*@}
  width=${size%x*}
  high=${size#*x}
  mode="${size}_$hertz"
  # shellcheck disable=SC2046 # the modeline's numbers, one word each
  xrandr --query | grep -q "^ *$mode " || xrandr --newmode "$mode" \
    $(gtf "$width" "$high" "$hertz" | awk '/Modeline/ { $1 = ""; $2 = ""; print }')
  xrandr --addmode "DUMMY$i" "$mode"
  outputs="$outputs --output DUMMY$i --mode $mode --pos ${x}x0"
  [ "$i" -eq 0 ] && outputs="$outputs --primary"
  x=$((x + width))
  [ "$high" -gt "$height" ] && height=$high
  i=$((i + 1))
done
# shellcheck disable=SC2086
xrandr $outputs
# The screen just as large as the monitors, as a desktop's is (the driver
# starts with a larger one).
xrandr --fb "${x}x${height}"
# A query of the outputs, as the server makes at a hot-plug: until then the
# server's current resources still describe the outputs as they were before
# the new mode, and a client that reads only those (Wine does) learns one
# monitor.
xrandr >/dev/null
echo "$pid"
