# shellcheck shell=sh
# shellcheck disable=SC2034,SC2154 # its variables are set and read by the script that sources it
# Sourced, not run, by the benchmarks that run one subject at a time on an X
# server of their own and read what it costs from /proc (show_cost.sh,
# refresh_speed.sh), with `display_number` set. Makes a work folder ($work),
# removed at the end together with the server ($server) and the subject
# ($subject) if they still run, and exports DISPLAY and a private
# XDG_RUNTIME_DIR. Gives:
#   measure W S     after W seconds of warm-up, over S seconds from $from to
#                   $to (wall-clock): the nanoseconds the subject ($cpu) and
#                   the server ($server_cpu) ran, and the subject's wake-ups
#                   ($wakeups)
#   stop            ends the subject, then the server
#   cpu_ns PID      nanoseconds that the process's threads have run so far
#   switches PID    how often its threads have given up the processor
work=$(mktemp -d)
server=""
subject=""
cleanup() {
  [ -n "$subject" ] && kill "$subject" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM
export DISPLAY=":$display_number"
XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR

measure() {
  sleep "$1"
  c0=$(cpu_ns "$subject") s0=$(cpu_ns "$server") w0=$(switches "$subject")
  from=$(date +%s.%N)
  sleep "$2"
  cpu=$(($(cpu_ns "$subject") - c0)) server_cpu=$(($(cpu_ns "$server") - s0))
  wakeups=$(($(switches "$subject") - w0))
  to=$(date +%s.%N)
}

# A key ends the show, which then writes its frame log; a preview ends on
# SIGTERM and writes it too.
stop() {
  xdotool key space 2>/dev/null || true
  for _ in $(seq 40); do kill -0 "$subject" 2>/dev/null || break; sleep 0.05; done
  kill "$subject" 2>/dev/null || true
  wait "$subject" 2>/dev/null || true
  subject=""
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  server=""
}

cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%.0f\n", n }'; }
switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(voluntary|nonvoluntary)_ctxt_switches:/ { n += $2 } END { print n + 0 }'
}
