#!/bin/sh
# What a frame costs, the program and the X server together, side by side with
# two xscreensaver display modes (galaxy, ripples) in one run.
#
#   bench/show_cost.sh [build-dir] [display-number] [seconds] [rounds]
#   ONLY="orbelune galaxy" bench/show_cost.sh ...   # some subjects only
#
# Every subject runs alone on a fresh X server of its own (display-number,
# default 13), so the server's CPU is the subject's. The subjects are measured
# in interleaved rounds (default 3) and each figure is the median of the
# rounds: over `seconds` (default 20) of steady running after a warm-up, the
# CPU of all the program's threads and of the X server's (their run time in
# /proc/PID/task/*/schedstat, exact to the nanosecond, which the rare
# wake-ups of a hidden run need) over the same window, the wake-ups of the
# program's threads (context switches), its peak resident memory, and from
# the run's frame log the frames a second, the worst gap between two frames
# and the time from the process start to the first frame handed to the X
# server (with several monitors, to the last of their first frames).
#
# Subjects: the show at 1920x1080 with the default settings and with the
# largest (99 pictures, 10 stars each, coloured, speed 100), the preview in a
# 152x112 window, the preview whose window is unmapped (its settings window
# minimised), the daemon's display mode in an unmapped 1920x1080 window, the
# show at 3840x2160, galaxy and ripples at 1920x1080 and galaxy at 3840x2160,
# and the floor: the least an X client can do for a frame 60 times a second
# (floor/x_client_floor.cpp, built here), which none of the others can
# undercut. These run on Xvfb. With root, also the show over two monitors of
# 1920x1080 and the same show over one, and over one at 144 Hz (whose turns,
# and so its frames, still come 60 a second), each on an Xorg with the dummy
# video driver (scripts/monitor-rig.sh; Xvfb has one monitor a screen). The
# frames a second are those handed to the window; bench/refresh_speed.sh
# compares the speed of the flight by refresh rate. The display
# modes are installed here when missing (xscreensaver-data); the ordinary test
# run does not need them.
set -eu
build=$(cd "${1:-build}" && pwd)
display_number="${2:-13}"
seconds="${3:-20}"
rounds="${4:-3}"
warmup=3
hacks=/usr/libexec/xscreensaver
program="$build/src/orbelune"
here=$(cd "$(dirname "$0")" && pwd)

[ -x "$hacks/galaxy" ] && [ -x "$hacks/ripples" ] || {
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get install -y -qq --no-install-recommends xscreensaver-data
}

# shellcheck source=bench/subject_on_x.sh
. "$here/subject_on_x.sh"

# -noreset: as a desktop's server, it does not start over when its last
# client (the xdpyinfo that sees it ready) leaves; a subject started during
# that reset would wait for it, some 45 ms of the time to its first frame.
# A size of "rig:WxH+WxH" is the dummy-driver Xorg with one monitor of each
# size, side by side.
start_server() {  # WIDTHxHEIGHT | rig:WIDTHxHEIGHT[+WIDTHxHEIGHT...]
  case "$1" in
    rig:*)
      # shellcheck disable=SC2046
      server=$("$here/../scripts/monitor-rig.sh" "$display_number" $(echo "${1#rig:}" | tr + ' ') \
        2>"$work/xorg.log")
      ;;
    *)
      Xvfb "$DISPLAY" -screen 0 "${1}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
      server=$!
      ;;
  esac
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.05; done
  echo "the X server did not start" >&2
  exit 1
}

peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }

# A fresh home with a copy of the program and its settings beside it: the
# defaults, or the largest show.
make_home() {  # NAME [largest]
  mkdir -p "$work/$1"
  cp "$program" "$work/$1/"
  if [ "${2:-}" = largest ]; then
    printf '[orbelune]\nPlayspeed=100\nNumPics=99\nNumStars=10\nStarColor=-1\n' \
      >"$work/$1/orbelune.ini"
  fi
}
make_home defaults
make_home largest largest
c++ -std=c++20 -O2 -o "$work/x_client_floor" "$here/floor/x_client_floor.cpp" -lxcb

# run NAME SIZE COMMAND...: one measurement, appended to results as
# "name cpu server wakeups peak fps first worstgap late". ONLY="name ..."
# in the environment measures just those subjects.
run() {
  name=$1 size=$2
  shift 2
  case " ${ONLY:-$name} " in *" $name "*) ;; *) return 0 ;; esac
  start_server "$size"
  rm -f "$work"/frames*
  begin=$(date +%s.%N)
  "$@" &
  subject=$!
  measure "$warmup" "$seconds"
  peak=$(peak_kb "$subject")
  stop
  frames="- - - -"
  if [ -s "$work/frames" ]; then
    frames=$(awk -v start="$begin" -v from="$from" -v to="$to" '
      NR == 1 { first = 1000 * ($1 - start) }
      { t[NR] = $1 }
      END {
        n = 0; worst = 0; late = 0
        for (i = 2; i <= NR; i++) {
          if (t[i] < from || t[i] > to) continue
          n++; gap = t[i] - t[i - 1]; if (gap > worst) worst = gap; if (gap > 0.025) late++
        }
        printf "%.1f %.0f %.1f %d", n / (to - from), first, 1000 * worst, late
      }' "$work/frames")
  fi
  # The other monitors' windows log beside the first: the last first frame.
  for log in "$work"/frames.*; do
    case "$log" in *.skipped) continue ;; esac  # turns without a frame
    [ -s "$log" ] || continue
    frames=$(awk -v start="$begin" -v f="$frames" 'NR == 1 {
        split(f, v, " "); first = 1000 * ($1 - start)
        if (v[2] == "-" || first > v[2] + 0) v[2] = sprintf("%.0f", first)
        print v[1], v[2], v[3], v[4]; exit }' "$log")
  done
  awk -v n="$name" -v c="$cpu" -v s="$server_cpu" -v w="$wakeups" \
    -v d="$seconds" -v p="$peak" -v f="$frames" \
    'BEGIN { printf "%s %.3f %.3f %.1f %.1f %s\n", n, c / d / 1e7, s / d / 1e7, w / d, p / 1024, f }' \
    >>"$work/results"
  tail -n 1 "$work/results" >&2
}

# Each of these replaces the shell it runs in, so that $! is the program.
show() {  # HOME-NAME
  exec env XDG_CONFIG_HOME="$work/$1/config" HOME="$work/$1" QT_QPA_PLATFORM=xcb \
    ORBELUNE_FRAME_LOG="$work/frames" "$work/$1/orbelune" /s
}
# A window of another program to draw in, WIDTHxHEIGHT at 0,0; it goes with
# the X server. With "hidden" it is unmapped a second later (a settings
# window minimised, a daemon showing something else), well before the
# measurement starts.
host_window() {  # WIDTHxHEIGHT [hidden]
  xmessage -geometry "$1+0+0" -name orbelune-host "" >/dev/null 2>&1 &
  for _ in $(seq 100); do
    id=$(xwininfo -name orbelune-host 2>/dev/null | awk '/Window id:/ { print $4 }')
    [ -n "$id" ] && break
    sleep 0.05
  done
  if [ "${2:-}" = hidden ]; then (sleep 1 && xdotool windowunmap "$id") >/dev/null 2>&1 & fi
  printf '%d' "$id"
}
preview() {  # [hidden]
  id=$(host_window 152x112 "${1:-}")
  exec env XDG_CONFIG_HOME="$work/defaults/config" HOME="$work/defaults" QT_QPA_PLATFORM=xcb \
    ORBELUNE_FRAME_LOG="$work/frames" "$work/defaults/orbelune" /p "$id"
}
display_mode() {  # [hidden]
  id=$(host_window 1920x1080 "${1:-}")
  exec env XDG_CONFIG_HOME="$work/defaults/config" HOME="$work/defaults" QT_QPA_PLATFORM=xcb \
    ORBELUNE_FRAME_LOG="$work/frames" "$work/defaults/orbelune" -window-id "$id"
}

for round in $(seq "$rounds"); do
  echo "round $round of $rounds" >&2
  run orbelune 1920x1080 show defaults
  run galaxy 1920x1080 "$hacks/galaxy" -root
  run ripples 1920x1080 "$hacks/ripples" -root
  run largest 1920x1080 show largest
  run preview 1920x1080 preview
  run preview-hidden 1920x1080 preview hidden
  run mode-hidden 1920x1080 display_mode hidden
  run orbelune-4k 3840x2160 show defaults
  run galaxy-4k 3840x2160 "$hacks/galaxy" -root
  run floor 1920x1080 "$work/x_client_floor"
  if [ "$(id -u)" -eq 0 ]; then
    run monitors-1 rig:1920x1080 show defaults
    run monitors-2 rig:1920x1080+1920x1080 show defaults
    run monitors-144 rig:1920x1080@144 show defaults
  fi
done

awk -f "$here/show_cost_table.awk" "$work/results"
