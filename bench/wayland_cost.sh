#!/bin/sh
# What the full-screen show costs in a Wayland session, against the same show
# on X11, side by side in one run: drawn natively by Orbelune's own Wayland
# host, through Xwayland, and on Xvfb.
#
#   bench/wayland_cost.sh [build-dir] [seconds] [rounds] [display-number]
#   ONLY="native xvfb" bench/wayland_cost.sh ...   # some subjects only
#
# Every Wayland subject runs alone in a fresh headless sway (one 1920x1080
# output, pixman renderer), run as the user orbelune-test when this runs as
# root (sway refuses root; scripts/test.sh makes that user); the X11 subject
# runs alone on a fresh Xvfb of 1920x1080 (display-number, default 13). The
# subjects are measured in interleaved rounds (default 3), each line the round
# of the median total: over `seconds` (default 15) of steady running after a
# warm-up, the CPU of the program, of its server (the compositor, or Xvfb) and
# of Xwayland (from /proc/PID/stat over the same window), and from the show's
# frame log the frames a second and the worst gap between two frames.
# Native: the show of /s in sway without Xwayland, drawn by our host
# (layer-shell overlays); locked: the show with a password, which our host
# draws on overlays with the input inhibitor; Xwayland: sway with it, the
# program told to use X11 (QT_QPA_PLATFORM=xcb); Xvfb: the same show on X11.
# Each with the default settings and with the largest (99 pictures, 10 stars
# each, coloured, speed 100; "-largest" after the name). The last column is
# the whole cost (program + servers) over that of the same show on Xvfb.
set -eu
build=$(cd "${1:-build}" && pwd)
seconds="${2:-15}"
rounds="${3:-3}"
xvfb_display=":${4:-13}"
warmup=3
program="$build/src/orbelune"
user=""
[ "$(id -u)" -eq 0 ] && user=orbelune-test

work=$(mktemp -d)
chmod 755 "$work"
compositor=""
subject=""
keyboard=""
xvfb=""
cleanup() {
  [ -n "$subject" ] && kill "$subject" 2>/dev/null || true
  [ -n "$keyboard" ] && kill "$keyboard" 2>/dev/null || true
  [ -n "$compositor" ] && kill "$compositor" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM
ticks=$(getconf CLK_TCK)
mkdir -m 700 "$work/client"
# The settings of each subject, in a configuration folder of its own: the
# defaults, or the largest show; the locked ones with a password ("bench"),
# stored as /a stores one: a salted yescrypt hash (through libcrypt, from
# perl) in the registry store.
hash=$(perl -e 'my @c = ("a".."z", "A".."Z", 0..9, ".", "/");
  print crypt("bench", q($y$j9T$) . join("", map { $c[rand @c] } 1..16) . q($))')
for kind in defaults largest locked locked-largest; do
  mkdir -p "$work/config-$kind/orbelune"
  case "$kind" in *largest)
    printf '[orbelune]\nPlayspeed=100\nNumPics=99\nNumStars=10\nStarColor=-1\n' \
      >"$work/config-$kind/orbelune/orbelune.ini" ;;
  esac
  case "$kind" in locked*)
    printf 'REGEDIT4\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n"ScreenSave_Data"="%s"\n"ScreenSaveUsePassword"=dword:00000001\n' \
      "$hash" >"$work/config-$kind/orbelune/registry.reg"
    chmod 600 "$work/config-$kind/orbelune/registry.reg" ;;
  esac
done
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

start_xvfb() {
  Xvfb "$xvfb_display" -screen 0 1920x1080x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  sway_pid=$xvfb
  for _ in $(seq 100); do DISPLAY="$xvfb_display" xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.05; done
  echo "Xvfb did not start on $xvfb_display" >&2
  exit 1
}

stop_xvfb() {
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  xvfb=""
}

# start_subject NAME SETTINGS: the show, in the session its name asks for.
start_subject() {
  case "$1" in
    xvfb)
      env -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work/client" XDG_SESSION_TYPE=x11 HOME="$work" \
        XDG_CONFIG_HOME="$2" ORBELUNE_FRAME_LOG="$work/frames" DISPLAY="$xvfb_display" \
        QT_QPA_PLATFORM=xcb "$program" /s &
      ;;
    *)
      XDG_RUNTIME_DIR="$work/client" WAYLAND_DISPLAY="$socket" XDG_SESSION_TYPE=wayland \
        HOME="$work" XDG_CONFIG_HOME="$2" ORBELUNE_FRAME_LOG="$work/frames" \
        DISPLAY="$display" QT_QPA_PLATFORM="$([ "$1" = xwayland ] && echo xcb || echo wayland)" \
        "$program" /s &
      ;;
  esac
  subject=$!
}

# end_subject NAME: as a user ends it (it then writes its frame log). A key
# ends the native show; the locked one asks its password first. Through
# Xwayland sway gives the show no keyboard: a click made in the X server
# ends it, as a key made in Xvfb ends the show there.
end_subject() {
  case "$1" in
    native) XDG_RUNTIME_DIR="$work/client" WAYLAND_DISPLAY="$socket" wtype a ;;
    locked)
      XDG_RUNTIME_DIR="$work/client" WAYLAND_DISPLAY="$socket" wtype a
      sleep 0.5
      XDG_RUNTIME_DIR="$work/client" WAYLAND_DISPLAY="$socket" wtype bench
      XDG_RUNTIME_DIR="$work/client" WAYLAND_DISPLAY="$socket" wtype -k Return
      ;;
    xwayland) DISPLAY="$display" xdotool mousemove 100 100 click 1 ;;
    xvfb) DISPLAY="$xvfb_display" xdotool key space ;;
  esac
  for _ in $(seq 100); do kill -0 "$subject" 2>/dev/null || break; sleep 0.05; done
  kill "$subject" 2>/dev/null || true
  wait "$subject" 2>/dev/null || true
  subject=""
}

# run NAME [largest]: one measurement, appended to results as "name program
# server xwayland total fps worstgap".
run() {
  name=$1
  settings="$work/config-${2:-defaults}"
  case "$name" in
    locked) settings="$work/config-locked${2:+-$2}" ;;
  esac
  label=$name${2:+-$2}
  case " ${ONLY:-$label} " in *" $label "*) ;; *) return 0 ;; esac
  case "$name" in
    xvfb) start_xvfb ;;
    xwayland) start_sway enable ;;
    *) start_sway disable ;;
  esac
  rm -f "$work/frames"
  start_subject "$name" "$settings"
  sleep "$warmup"
  xwayland=""
  [ "$name" = xwayland ] && xwayland=$(pgrep -n -x -u "${user:-$(id -u)}" Xwayland || true)
  p0=$(cpu_ticks "$subject") c0=$(cpu_ticks "$sway_pid") x0=$(cpu_ticks "$xwayland")
  from=$(date +%s.%N)
  sleep "$seconds"
  p1=$(cpu_ticks "$subject") c1=$(cpu_ticks "$sway_pid") x1=$(cpu_ticks "$xwayland")
  to=$(date +%s.%N)
  end_subject "$name"
  if [ "$name" = xvfb ]; then stop_xvfb; else stop_sway; fi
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
  awk -v n="$label" -v p=$((p1 - p0)) -v c=$((c1 - c0)) -v x=$((x1 - x0)) -v t="$ticks" \
    -v d="$seconds" -v f="$frames" 'BEGIN {
      k = 100 / t / d
      printf "%s %.1f %.1f %.1f %.1f %s\n", n, p * k, c * k, x * k, (p + c + x) * k, f }' \
    >>"$work/results"
  tail -n 1 "$work/results" >&2
}

for round in $(seq "$rounds"); do
  echo "round $round of $rounds" >&2
  for size in "" largest; do
    run native $size
    run xvfb $size
    run xwayland $size
    run locked $size
  done
done

# The round of the median total of each subject, and its whole cost against
# that of the same show (same settings) on Xvfb.
sort -k1,1 -k5,5n "$work/results" | awk -v rounds="$rounds" '
  { rows[$1] = rows[$1] $0 "\n"; count[$1]++ }
  END {
    printf "%-16s %8s %8s %9s %7s %6s %9s %9s\n", "subject", "program%", "server%",
      "xwayland%", "total%", "fps", "worst ms", "vs Xvfb"
    for (s in rows) {
      split(rows[s], line, "\n"); split(line[int((count[s] + 1) / 2)], f, " ")
      total[s] = f[5]; row[s] = sprintf("%-16s %8.1f %8.1f %9.1f %7.1f %6s %9s", f[1], f[2], f[3], f[4], f[5], f[6], f[7])
    }
    n = split("native xvfb xwayland locked native-largest xvfb-largest xwayland-largest locked-largest", order, " ")
    for (i = 1; i <= n; i++) {
      s = order[i]
      if (!(s in row)) continue
      base = s ~ /-largest$/ ? "xvfb-largest" : "xvfb"
      printf "%s %8.2fx\n", row[s], (total[base] > 0 ? total[s] / total[base] : 0)
    }
  }'
