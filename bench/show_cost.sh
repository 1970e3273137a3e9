#!/bin/sh
# What a full-screen show costs: the program's share of one core and its peak
# resident memory over 20 seconds of steady running at 1920x1080 with the
# default settings, beside two xscreensaver display modes run on the same X
# server; and from the program's frame log the presented frames a second, the
# worst gap between two frames and the time from process start to the first
# frame.
#
#   bench/show_cost.sh [build-dir] [display-number]
#
# Needs Xvfb, xdotool and xscreensaver-data. Starts its own Xvfb on the
# display given (default 13) and stops it at the end.
set -eu
build=$(cd "${1:-build}" && pwd)
display=":${2:-13}"
seconds=20
warmup=3
hacks=/usr/libexec/xscreensaver

work=$(mktemp -d)
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT INT TERM
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }

# measure NAME PID: CPU share of one core over the steady seconds, peak RSS.
measure() {
  sleep "$warmup"
  before=$(cpu_ticks "$2")
  sleep "$seconds"
  after=$(cpu_ticks "$2")
  peak=$(peak_kb "$2")
  awk -v n="$1" -v d=$((after - before)) -v t="$ticks" -v s="$seconds" -v p="$peak" \
    'BEGIN { printf "%-10s cpu %6.2f %% of a core   peak rss %6.1f MB\n", n, 100 * d / t / s, p / 1024 }' \
    | tee -a "$work/results"
}

# The show, from a copy of the program in a fresh home (default settings, no
# password).
mkdir -p "$work/home"
cp "$build/src/orbelune" "$work/home/"
start=$(date +%s.%N)
HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" QT_QPA_PLATFORM=xcb \
  ORBELUNE_FRAME_LOG="$work/frames" "$work/home/orbelune" /s &
show=$!
measure orbelune "$show"
xdotool key space
wait "$show" || true
awk -v start="$start" -v warm="$warmup" -v s="$seconds" '
  NR == 1 { first = $1; printf "orbelune   first frame %.0f ms after the start\n", 1000 * ($1 - start) }
  { t[NR] = $1 }
  END {
    from = first + warm; to = from + s; n = 0; worst = 0; late = 0
    for (i = 2; i <= NR; i++) {
      if (t[i] < from || t[i] > to) continue
      n++; gap = t[i] - t[i - 1]; if (gap > worst) worst = gap; if (gap > 0.025) late++
    }
    printf "orbelune   %.1f frames a second, worst gap %.1f ms, %d gaps over 25 ms\n", n / s, 1000 * worst, late
  }' "$work/frames"

for hack in galaxy ripples; do
  "$hacks/$hack" -root >/dev/null 2>&1 &
  pid=$!
  measure "$hack" "$pid"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done

awk '{ cpu[$1] = $3; rss[$1] = $(NF - 1) }
  END {
    for (h in cpu) if (h != "orbelune" && cpu[h] > 0 && rss[h] > 0)
      printf "orbelune / %-8s cpu x%.2f   peak rss x%.2f\n", h, cpu["orbelune"] / cpu[h], rss["orbelune"] / rss[h]
  }' "$work/results"
