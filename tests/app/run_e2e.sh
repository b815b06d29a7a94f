#!/usr/bin/env bash
# Runs the end-to-end check of the real program on an X server of its own,
# without a window manager. Usage: run_e2e.sh CHECKER GAME SCREENSHOT_DIR
# The X server lives exactly as long as this script; exit 77 means "skipped"
# (a tool is missing).
set -euo pipefail
checker=$1
game=$2
shots=$3

for tool in Xvfb xdotool xwininfo xprop import; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is missing (scripts/packages/app.txt lists it)" >&2
    exit 77
  fi
done

work=$(mktemp -d)
xvfb=""
cleanup() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# -displayfd picks a free display and writes its number once the server is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"
mkdir -p "$shots"
ZARBEL_E2E_GAME="$game" ZARBEL_E2E_SHOTS="$shots" "$checker"
