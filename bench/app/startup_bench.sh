#!/usr/bin/env bash
# Start-up time and memory of the game: starts it RUNS times on an X server of
# its own and prints, per run, the time until its window is mapped and the
# resident memory (VmRSS) and peak (VmHWM) once the window stands; then the
# medians. Not a test: nothing is asserted.
#
# Usage: bench/app/startup_bench.sh GAME [RUNS]   (needs Xvfb and xdotool)
# The game runs at the screen scale QT_SCALE_FACTOR of the caller's
# environment, e.g. QT_SCALE_FACTOR=2 for a screen of twice the density,
# where it loads its pictures at twice the size.
set -euo pipefail
game=$(realpath "$1")
runs=${2:-10}

work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Room for the window at scale 2 (1064 x 790 device pixels).
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
# No sound server is needed: a missing one only mutes the cues.
export PULSE_SERVER=unix:/nonexistent

echo "QT_SCALE_FACTOR=${QT_SCALE_FACTOR:-1}"
printf '%-4s %10s %10s %10s\n' run "mapped ms" "RSS KiB" "HWM KiB"
for i in $(seq "$runs"); do
  start=$(date +%s%N)
  (cd "$(dirname "$game")" && exec "$game") >/dev/null 2>&1 &
  pid=$!
  xdotool search --sync --onlyvisible --pid "$pid" >/dev/null 2>&1
  end=$(date +%s%N)
  sleep 0.5  # let the first paint and the engine thread's start settle
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  printf '%-4s %10d %10d %10d\n' "$i" $(((end - start) / 1000000)) "$rss" "$hwm" | tee -a "$work/rows"
done
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }
printf 'median %8s %10s %10s\n' "$(awk '{print $2}' "$work/rows" | median)" \
  "$(awk '{print $3}' "$work/rows" | median)" "$(awk '{print $4}' "$work/rows" | median)"
