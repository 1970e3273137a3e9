#!/bin/sh
# How fast the show flies, and what it costs, by the display's refresh rate:
# the full-screen show with the default settings on the dummy-driver Xorg
# (scripts/monitor-rig.sh), one 1920x1080 monitor at each rate, and two side
# by side at 60 and 144 Hz. The programs of several build folders are
# measured side by side, in interleaved rounds (a change of load on the
# machine touches them alike); each figure is the median of the rounds.
#
#   bench/refresh_speed.sh [build-dir ...]       default: build
#   RATES="30 60 144+60" ROUNDS=5 SECONDS_EACH=10 DISPLAY_NUMBER=13 bench/refresh_speed.sh ...
#
# RATES (default "30 60 75 144 240 60+144") are the monitors' rates, the
# primary first. For each, from the run's frame log (ORBELUNE_FRAME_LOG):
# the turns a second of each monitor's flight, which is its speed (every
# turn moves the objects by the same steps: the same flight takes 60/turns
# times as long as at 60 turns a second); the frames a second each window
# got; the time the first 14 turns took (the warp ramp at the default
# speed). A turn without a frame is logged in LOG.skipped; a program that
# writes none takes one turn a frame. And over the same seconds the
# program's wake-ups a second (the context switches of all its threads) and
# its CPU and the X server's, in % of a core. Needs root (Xorg without a
# console) and xdotool.
set -eu
[ "$#" -gt 0 ] || set -- build
display_number="${DISPLAY_NUMBER:-13}"
seconds="${SECONDS_EACH:-10}"
rounds="${ROUNDS:-3}"
rates="${RATES:-30 60 75 144 240 60+144}"
warmup=3
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=bench/subject_on_x.sh
. "$here/subject_on_x.sh"

# A home with a copy of each build's program and the default settings.
n=0
for build in "$@"; do
  n=$((n + 1))
  mkdir -p "$work/home$n"
  cp "$(cd "$build" && pwd)/src/orbelune" "$work/home$n/"
done

# "turns/s frames/s ramp-ms" of one monitor's logs between FROM and TO.
monitor_figures() {  # LOG FROM TO
  { awk '{ print $1, "f" }' "$1"; [ -s "$1.skipped" ] && awk '{ print $1, "s" }' "$1.skipped"; } |
    sort -n | awk -v from="$2" -v to="$3" '
      NR == 1 { first = $1 } NR == 14 { ramp = 1000 * ($1 - first) }
      $1 >= from && $1 < to { turns++; if ($2 == "f") frames++ }
      END { printf "%.2f %.2f %.0f", turns / (to - from), frames / (to - from), ramp }'
}

# run BUILD-NUMBER RATE: one measurement, appended to the results as
# "rate build turns1 frames1 ramp1 turns2 frames2 wakeups cpu server".
run() {
  monitors=""
  for hz in $(echo "$2" | tr + ' '); do monitors="$monitors 1920x1080@$hz"; done
  # shellcheck disable=SC2086
  server=$("$here/../scripts/monitor-rig.sh" "$display_number" $monitors 2>"$work/xorg.log")
  rm -f "$work"/frames*
  env XDG_CONFIG_HOME="$work/home$1/config" HOME="$work/home$1" QT_QPA_PLATFORM=xcb \
    ORBELUNE_FRAME_LOG="$work/frames" "$work/home$1/orbelune" /s &
  subject=$!
  measure "$warmup" "$seconds"
  stop
  one=$(monitor_figures "$work/frames" "$from" "$to")
  two="- - -"
  [ -s "$work/frames.2" ] && two=$(monitor_figures "$work/frames.2" "$from" "$to")
  awk -v r="$2" -v b="$1" -v one="$one" -v two="$two" -v c="$cpu" -v s="$server_cpu" \
    -v w="$wakeups" -v d="$seconds" 'BEGIN {
      split(two, t, " ")
      printf "%s %s %s %s %s %.1f %.2f %.2f\n", r, b, one, t[1], t[2], w / d, c / d / 1e7, s / d / 1e7
    }' >>"$work/results"
  tail -n 1 "$work/results" >&2
}

for round in $(seq "$rounds"); do
  echo "round $round of $rounds" >&2
  for rate in $rates; do
    b=1
    while [ "$b" -le "$#" ]; do run "$b" "$rate"; b=$((b + 1)); done
  done
done

# The median of every column, one line per rate and build.
b=1
for build in "$@"; do echo "build $b: $(cd "$build" && pwd)"; b=$((b + 1)); done
printf '%-8s %-6s %9s %9s %8s %10s %10s %9s %7s %8s\n' "Hz" "build" "turns/s" "frames/s" \
  "14 turns" "turns/s 2" "frames/s 2" "wakeups/s" "CPU %" "server %"
for rate in $rates; do
  b=1
  for _ in "$@"; do
    grep "^$rate $b " "$work/results" | awk -v rate="$rate" -v name="$b" '
      { for (i = 3; i <= NF; i++) v[i, NR] = $i; n = NR; cols = NF }
      function median(i,   k, j, t, a) {
        for (k = 1; k <= n; k++) a[k] = v[i, k]
        for (k = 1; k <= n; k++) for (j = k + 1; j <= n; j++) if (a[j] + 0 < a[k] + 0) { t = a[k]; a[k] = a[j]; a[j] = t }
        return a[int((n + 1) / 2)]
      }
      END {
        printf "%-8s %-6s %9s %9s %6s ms %10s %10s %9s %7s %8s\n", rate, name, median(3), median(4),
          median(5), median(6), median(7), median(8), median(9), median(10)
      }'
    b=$((b + 1))
  done
done
