#!/bin/sh
# Starts an X server with two monitors side by side for the tests of the show
# over several monitors: Xorg with the dummy video driver (Xvfb has one
# monitor a screen), its outputs DUMMY0 (1024x768, primary) and DUMMY1
# (800x600, right of it) made with xrandr. Prints the server's process id.
# Needs root (Xorg without a console).
#   scripts/monitor-rig.sh N    the display number to take
set -eu
display="$1"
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
  VertRefresh 5.0-200.0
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
xrandr --newmode 800x600_60 38.25 800 832 912 1024 600 603 607 624 -hsync +vsync
xrandr --addmode DUMMY1 800x600_60
xrandr --output DUMMY0 --mode 1024x768 --pos 0x0 --primary --output DUMMY1 --mode 800x600_60 --pos 1024x0
# The screen just as large as the two monitors, as a desktop's is (the
# driver starts with a larger one).
xrandr --fb 1824x768
# A query of the outputs, as the server makes at a hot-plug: until then the
# server's current resources still describe the outputs as they were before
# the new mode, and a client that reads only those (Wine does) learns one
# monitor.
xrandr >/dev/null
echo "$pid"
