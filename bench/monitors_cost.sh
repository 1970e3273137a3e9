#!/bin/sh
# What covering a second monitor costs: the full-screen show with the default
# settings on an X server with one 1920x1080 screen, then on one with two
# such screens (a flight on each), side by side. For each: the program's and
# the X server's share of one core over the same steady seconds, the
# program's peak resident memory, and the frames a second that the primary
# monitor's window got. Runs alternate (one, two, one, two ...) so that a
# change of load on the machine touches both alike; the median is printed.
#
#   bench/monitors_cost.sh [build-dir] [runs]
#
# Needs Xvfb and xdotool. Each run starts its own Xvfb (on a free display it
# picks itself) and stops it at the end.
set -eu
build=$(cd "${1:-build}" && pwd)
runs=${2:-3}
seconds=20
warmup=3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
cp "$build/src/orbelune" "$work/home/"
ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }

# run SCREENS: one show on a fresh Xvfb with that many 1920x1080 screens;
# appends "screens program% server% peakMB frames/s" to the results.
run() {
  screens=""
  i=0
  while [ "$i" -lt "$1" ]; do screens="$screens -screen $i 1920x1080x24"; i=$((i + 1)); done
  exec 3>"$work/displayfd"
  # shellcheck disable=SC2086
  Xvfb -displayfd 3 $screens -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  exec 3>&-
  for _ in $(seq 100); do [ -s "$work/displayfd" ] && break; sleep 0.1; done
  display=":$(head -n 1 "$work/displayfd")"
  rm -f "$work/frames"
  DISPLAY="$display" HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" QT_QPA_PLATFORM=xcb \
    ORBELUNE_FRAME_LOG="$work/frames" "$work/home/orbelune" /s &
  show=$!
  sleep "$warmup"
  p0=$(cpu_ticks "$show"); x0=$(cpu_ticks "$xvfb")
  sleep "$seconds"
  p1=$(cpu_ticks "$show"); x1=$(cpu_ticks "$xvfb")
  peak=$(peak_kb "$show")
  DISPLAY="$display" xdotool key space
  wait "$show" || true
  kill "$xvfb"
  wait "$xvfb" 2>/dev/null || true
  frames=$(awk -v s="$seconds" -v w="$warmup" 'NR == 1 { first = $1 }
    { if ($1 >= first + w && $1 < first + w + s) n++ } END { printf "%.1f", n / s }' "$work/frames")
  awk -v n="$1" -v p=$((p1 - p0)) -v x=$((x1 - x0)) -v t="$ticks" -v s="$seconds" -v m="$peak" \
    -v f="$frames" 'BEGIN { printf "%d %.2f %.2f %.1f %s\n", n, 100 * p / t / s, 100 * x / t / s, m / 1024, f }' \
    >>"$work/results"
}

r=0
while [ "$r" -lt "$runs" ]; do
  run 1
  run 2
  r=$((r + 1))
done

# The median of each column for one and for two screens, side by side.
median() { grep "^$1 " "$work/results" | awk -v c="$2" '{ print $c }' | sort -n |
  awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
printf '%-34s %12s %12s %8s\n' "median of $runs runs, ${seconds} s each" "one monitor" "two monitors" "ratio"
for row in "program, % of a core:2" "X server, % of a core:3" "program peak memory, MB:4" "frames a second (primary):5"; do
  label=${row%:*}
  col=${row##*:}
  one=$(median 1 "$col")
  two=$(median 2 "$col")
  awk -v l="$label" -v a="$one" -v b="$two" \
    'BEGIN { printf "%-34s %12s %12s %8s\n", l, a, b, (a > 0 ? sprintf("x%.2f", b / a) : "-") }'
done
awk '{ sum[$1] += $2 + $3; n[$1]++ } END {
  printf "%-34s %12.2f %12.2f\n", "program + X server (mean)", sum[1] / n[1], sum[2] / n[2] }' "$work/results"
