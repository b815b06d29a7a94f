#!/usr/bin/env bash
# Start-up time and memory of two programs side by side, typically a QML
# board against a widget board: starts each RUNS times, alternately, and
# prints per program the medians of the time from launch to its first frame
# on screen and of its resident memory (VmRSS) and peak (VmHWM) then. Not a
# test: nothing is asserted.
#
# Usage: bench/quick/startup_compare.sh [--xvfb] FIRST SECOND [RUNS]
#   e.g. bench/quick/startup_compare.sh build/bench/quick/quick_startup_probe \
#          build/bench/quick/widget_startup_probe 15
# Each program is started with ZARBEL_QUIT_AFTER_FIRST_FRAME=1 and must then
# print "zarbel-first-frame <CLOCK_REALTIME ns> <VmRSS KiB> <VmHWM KiB>" once
# its first frame is shown, and quit (bench/quick/first_frame.h); a program
# that prints nothing within 20 s counts as a failed run. The offscreen
# platform unless --xvfb, which starts an X server of its own. The
# environment passes through (QT_SCALE_FACTOR, QT_QUICK_BACKEND, ...).
set -euo pipefail
xvfb_wanted=0
if [ "${1:-}" = "--xvfb" ]; then xvfb_wanted=1; shift; fi
[ $# -ge 2 ] || { sed -n '2,/^set -e/p' "$0" | sed '$d'; exit 2; }
programs=("$(realpath "$1")" "$(realpath "$2")")
runs=${3:-10}

work=$(mktemp -d)
xvfb=""
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

if [ $xvfb_wanted = 1 ]; then
  Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$work/display")"
  export QT_QPA_PLATFORM=xcb
  echo "platform xcb on Xvfb $DISPLAY"
else
  export QT_QPA_PLATFORM=offscreen
  echo "platform offscreen"
fi
export ZARBEL_QUIT_AFTER_FIRST_FRAME=1
# No sound server is needed: a missing one only mutes the cues.
export PULSE_SERVER=unix:/nonexistent
echo "QT_SCALE_FACTOR=${QT_SCALE_FACTOR:-1} QT_QUICK_BACKEND=${QT_QUICK_BACKEND:-default}"

# One run: "ms rss hwm", or nothing when the program gave no report.
run_once() {
  local program=$1 out=$work/out start line
  start=$(date +%s%N)
  (cd "$(dirname "$program")" && exec timeout 20 "$program") >"$out" 2>/dev/null || true
  line=$(grep -m1 '^zarbel-first-frame ' "$out" || true)
  [ -n "$line" ] || return 0
  set -- $line
  echo "$(( ($2 - start) / 1000 )) $3 $4"
}

median() { sort -n | awk '{a[NR]=$1} END {if (NR) print a[int((NR + 1) / 2)]; else print "-"}'; }

for i in $(seq "$runs"); do
  for p in 0 1; do
    row=$(run_once "${programs[$p]}")
    if [ -n "$row" ]; then echo "$row" >>"$work/rows$p"; else echo "run $i of ${programs[$p]}: no report" >&2; fi
  done
done

printf '%-28s %5s %16s %12s %12s\n' program runs "first frame ms" "RSS KiB" "HWM KiB"
for p in 0 1; do
  rows=$work/rows$p
  touch "$rows"
  n=$(grep -c . "$rows" || true)
  us=$(awk '{print $1}' "$rows" | median)
  ms=$([ "$us" = "-" ] && echo "-" || awk -v u="$us" 'BEGIN {printf "%.1f", u / 1000}')
  printf '%-28s %5s %16s %12s %12s\n' "$(basename "${programs[$p]}")" "$n" "$ms" \
    "$(awk '{print $2}' "$rows" | median)" "$(awk '{print $3}' "$rows" | median)"
done
