#!/bin/sh
# What the full-screen show costs in a Wayland session, drawn natively through
# the toolkit's Wayland platform or through Xwayland, side by side in one run:
# the choice that platform/toolkit_platform.* makes where a session offers both.
#
#   bench/wayland_cost.sh [build-dir] [seconds] [rounds]
#
# Every subject runs alone in a fresh headless sway (one 1920x1080 output,
# pixman renderer), run as the user orbelune-test when this runs as root (sway
# refuses root; scripts/test.sh makes that user). The subjects are measured in
# interleaved rounds (default 3), each line the round of the median total: over
# `seconds` (default 15) of steady running after a warm-up, the CPU of the
# program, of the compositor and of Xwayland (from /proc/PID/stat over the same
# window), and from the show's frame log the frames a second and the worst gap
# between two frames. Native: sway without Xwayland; Xwayland: sway with it, the
# program told to use X11 (QT_QPA_PLATFORM=xcb); locked: the show with a
# password, which draws through Orbelune's own Wayland host (layer-shell
# overlays with the input inhibitor in this sway), without Xwayland; it
# writes no frame log, so its frame columns stay empty.
set -eu
build=$(cd "${1:-build}" && pwd)
seconds="${2:-15}"
rounds="${3:-3}"
warmup=3
program="$build/src/orbelune"
user=""
[ "$(id -u)" -eq 0 ] && user=orbelune-test

work=$(mktemp -d)
chmod 755 "$work"
compositor=""
subject=""
keyboard=""
cleanup() {
  [ -n "$subject" ] && kill "$subject" 2>/dev/null || true
  [ -n "$keyboard" ] && kill "$keyboard" 2>/dev/null || true
  [ -n "$compositor" ] && kill "$compositor" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM
ticks=$(getconf CLK_TCK)
mkdir -m 700 "$work/client"
# The locked subject's password ("bench"), stored as /a stores one: a salted
# yescrypt hash (through libcrypt, from perl) in the registry store.
mkdir -p "$work/locked/orbelune"
hash=$(perl -e 'my @c = ("a".."z", "A".."Z", 0..9, ".", "/");
  print crypt("bench", q($y$j9T$) . join("", map { $c[rand @c] } 1..16) . q($))')
printf 'REGEDIT4\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n"ScreenSave_Data"="%s"\n"ScreenSaveUsePassword"=dword:00000001\n' \
  "$hash" >"$work/locked/orbelune/registry.reg"
chmod 600 "$work/locked/orbelune/registry.reg"
cpu_ticks() { [ -n "$1" ] && awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0; }

# start_sway enable|disable: a fresh sway; sets compositor, socket, display.
start_sway() {
  xwayland_mode=$1
  runtime="$work/sway-$$-$1"
  rm -rf "$runtime"
  mkdir -m 700 "$runtime"
  [ -n "$user" ] && chown "$user" "$runtime"
  config="$work/sway.conf"
  {
    echo "output HEADLESS-1 mode 1920x1080"
    if [ "$1" = enable ]; then
      echo "xwayland force"
      echo "exec sh -c 'xhost +si:localuser:$(id -un) >/dev/null 2>&1; echo \$DISPLAY >$runtime/display'"
    else
      echo "xwayland disable"
    fi
  } >"$config"
  chmod 644 "$config"
  set -- env -i PATH=/usr/bin:/bin HOME="$work" XDG_RUNTIME_DIR="$runtime" WLR_BACKENDS=headless \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_HEADLESS_OUTPUTS=1 WLR_RENDERER=pixman sway -c "$config"
  if [ -n "$user" ]; then runuser -u "$user" -- "$@" >"$work/sway.log" 2>&1 & else "$@" >"$work/sway.log" 2>&1 & fi
  compositor=$!
  socket=""
  for _ in $(seq 200); do
    socket=$(ls "$runtime"/wayland-? 2>/dev/null | head -1 || true)
    [ -n "$socket" ] && break
    sleep 0.05
  done
  display=""
  if [ "$xwayland_mode" = enable ]; then
    for _ in $(seq 200); do [ -s "$runtime/display" ] && break; sleep 0.05; done
    display=$(cat "$runtime/display")
  fi
  # The process that draws: sway itself, not runuser.
  sway_pid=$(pgrep -P "$compositor" sway || echo "$compositor")
  # A keyboard that stays plugged in, as a desktop's does.
  XDG_RUNTIME_DIR="$work/client" WAYLAND_DISPLAY="$socket" wtype -s 3600000 >/dev/null 2>&1 &
  keyboard=$!
  sleep 0.5
}

stop_sway() {
  kill "$keyboard" 2>/dev/null || true
  keyboard=""
  kill "$compositor" 2>/dev/null || true
  wait "$compositor" 2>/dev/null || true
  compositor=""
}

# run NAME: one measurement, appended to results as "name program compositor
# xwayland total fps worstgap".
run() {
  name=$1
  if [ "$name" = xwayland ]; then start_sway enable; else start_sway disable; fi
  rm -f "$work/frames"
  settings="$work/config"
  [ "$name" = locked ] && settings="$work/locked"
  XDG_RUNTIME_DIR="$work/client" WAYLAND_DISPLAY="$socket" XDG_SESSION_TYPE=wayland \
    HOME="$work" XDG_CONFIG_HOME="$settings" ORBELUNE_FRAME_LOG="$work/frames" \
    DISPLAY="$display" QT_QPA_PLATFORM="$([ "$name" = xwayland ] && echo xcb || echo wayland)" \
    "$program" /s &
  subject=$!
  sleep "$warmup"
  xwayland=""
  [ "$name" = xwayland ] && xwayland=$(pgrep -n -x -u "${user:-$(id -u)}" Xwayland || true)
  p0=$(cpu_ticks "$subject") c0=$(cpu_ticks "$sway_pid") x0=$(cpu_ticks "$xwayland")
  from=$(date +%s.%N)
  sleep "$seconds"
  p1=$(cpu_ticks "$subject") c1=$(cpu_ticks "$sway_pid") x1=$(cpu_ticks "$xwayland")
  to=$(date +%s.%N)
  # A key ends the native show (and it writes its frame log); through
  # Xwayland sway gives it no keyboard, a click made in the X server ends it.
  if [ "$name" = native ]; then
    XDG_RUNTIME_DIR="$work/client" WAYLAND_DISPLAY="$socket" wtype a
  elif [ "$name" = locked ]; then
    # A key brings the prompt up; the password ends the show.
    XDG_RUNTIME_DIR="$work/client" WAYLAND_DISPLAY="$socket" wtype a
    sleep 0.5
    XDG_RUNTIME_DIR="$work/client" WAYLAND_DISPLAY="$socket" wtype bench
    XDG_RUNTIME_DIR="$work/client" WAYLAND_DISPLAY="$socket" wtype -k Return
  else
    DISPLAY="$display" xdotool mousemove 100 100 click 1
  fi
  for _ in $(seq 100); do kill -0 "$subject" 2>/dev/null || break; sleep 0.05; done
  kill "$subject" 2>/dev/null || true
  wait "$subject" 2>/dev/null || true
  subject=""
  stop_sway
  frames="- -"
  if [ -s "$work/frames" ]; then
    frames=$(awk -v from="$from" -v to="$to" '
      { t[NR] = $1 }
      END {
        n = 0; worst = 0
        for (i = 2; i <= NR; i++) {
          if (t[i] < from || t[i] > to) continue
          n++; gap = t[i] - t[i - 1]; if (gap > worst) worst = gap
        }
        printf "%.1f %.1f", n / (to - from), 1000 * worst
      }' "$work/frames")
  fi
  awk -v n="$name" -v p=$((p1 - p0)) -v c=$((c1 - c0)) -v x=$((x1 - x0)) -v t="$ticks" \
    -v d="$seconds" -v f="$frames" 'BEGIN {
      k = 100 / t / d
      printf "%s %.1f %.1f %.1f %.1f %s\n", n, p * k, c * k, x * k, (p + c + x) * k, f }' \
    >>"$work/results"
  tail -n 1 "$work/results" >&2
}

for round in $(seq "$rounds"); do
  echo "round $round of $rounds" >&2
  run native
  run locked
  run xwayland
done

# The round of the median total, and the whole cost against the native one.
sort -k1,1 -k5,5n "$work/results" | awk -v rounds="$rounds" '
  { rows[$1] = rows[$1] $0 "\n"; count[$1]++ }
  END {
    printf "%-9s %8s %11s %9s %7s %6s %9s %11s\n", "subject", "program%", "compositor%",
      "xwayland%", "total%", "fps", "worst ms", "vs native"
    for (s in rows) {
      split(rows[s], line, "\n"); split(line[int((count[s] + 1) / 2)], f, " ")
      total[s] = f[5]; row[s] = sprintf("%-9s %8.1f %11.1f %9.1f %7.1f %6s %9s", f[1], f[2], f[3], f[4], f[5], f[6], f[7])
    }
    for (s in row) printf "%s %10.2fx\n", row[s], (total["native"] > 0 ? total[s] / total["native"] : 0)
  }'
