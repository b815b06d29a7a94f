#!/usr/bin/env bash
# The help window beside the main window on X11 with a window manager
# (openbox), as a person meets it:
#   1. opened on a 1600 x 1000 screen with the main window in the middle, the
#      help stands right of it, narrower than usual, wholly on the screen;
#   2. closed by its close button, the main window dragged near the screen's
#      right edge, opened again: the help stands left of the main window;
#   3. dragged elsewhere by its title bar, closed and opened again: the help
#      comes back where the person put it.
# Screenshots of each step go to SCREENSHOT_DIR for people to look at.
# Usage: run_wm_help.sh GAME SCREENSHOT_DIR
# Exit status 0 when all hold, 1 when one fails, 77 when a tool is missing.
set -euo pipefail
game=$(realpath "$1")
shots=$2

for tool in Xvfb openbox xdotool xwininfo xprop import; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is missing (scripts/packages/app.txt lists it)" >&2
    exit 77
  fi
done
mkdir -p "$shots"

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
# A home of its own, so that no settings of the machine's user reach openbox.
HOME=$work openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "openbox did not start" >&2; exit 1; }

# No sound server: the cues stay silent and out of other tests' way.
(cd "$(dirname "$game")" && exec env PULSE_SERVER=unix:/nonexistent "$game" >/dev/null 2>"$work/game.err") &
game_pid=$!
pids+=("$game_pid")

# find_window TITLE: the id of the visible window of that title, waiting up
# to 20 s; empty when there is none.
find_window() {
  local id=""
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && break
    sleep 0.2
  done
  echo "$id"
}

# frame ID: "left top right bottom" of the window's frame on the screen
# (the inside as X knows it, widened by the frame openbox announces).
frame() {
  local info extents x y w h l r t b
  info=$(xwininfo -id "$1")
  x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  w=$(awk '/Width:/ {print $2}' <<<"$info")
  h=$(awk '/Height:/ {print $2}' <<<"$info")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  read -r l r t b <<<"$extents"
  echo "$((x - l)) $((y - t)) $((x + w + r - 1)) $((y + h + b - 1))"
}
inside() { # inside ID: "x y" of the window's inside
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    END {print x, y}'
}

# drag_title ID DX DY: drags the window by its title bar, as a hand would.
drag_title() {
  local l t r b
  read -r l t r b < <(frame "$1")
  local x=$((l + 60)) y=$((t + 8))
  xdotool mousemove "$x" "$y"
  sleep 0.2
  xdotool mousedown 1
  for step in $(seq 1 10); do
    xdotool mousemove $((x + $2 * step / 10)) $((y + $3 * step / 10))
    sleep 0.05
  done
  sleep 0.2
  xdotool mouseup 1
  sleep 0.8
}

# close_by_button ID: a click on the close button at the title bar's right end.
close_by_button() {
  local l t r b
  read -r l t r b < <(frame "$1")
  xdotool mousemove $((r - 9)) $((t + 10)) click 1
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Zarbel Schach - Hilfe$' >/dev/null 2>&1 || return 0
    sleep 0.2
  done
  fail "the help window did not close"
}

open_help() {
  local mx my
  read -r mx my < <(inside "$main")
  xdotool mousemove $((mx + 376 + 24 + 56)) $((my + 296 + 12)) click 1
  help=$(find_window '^Zarbel Schach - Hilfe$')
  [ -n "$help" ] || { echo "FAIL: the help window did not open" >&2; exit 1; }
  sleep 1
}

main=$(find_window 'Zarbel Schach - nur')
[ -n "$main" ] || { echo "FAIL: the main window did not appear" >&2; exit 1; }
sleep 1.5

# ---- 1. Beside it on the right.
open_help
import -window root "$shots/wm-help-right.png"
read -r ml mt mr mb < <(frame "$main")
read -r hl ht hr hb < <(frame "$help")
echo "main window's frame: $ml,$mt to $mr,$mb; help's: $hl,$ht to $hr,$hb"
if [ "$hl" -gt "$mr" ] && [ "$hr" -le 1599 ] && [ "$ht" -ge 0 ] && [ "$hb" -le 999 ]; then
  echo "ok: the help stands right of the main window, wholly on the screen"
else
  fail "the help is not right of the main window on the screen"
fi
if [ $((hr - hl + 1)) -lt 686 ]; then
  echo "ok: narrower ($((hr - hl + 1)) pixels) to fit the strip"
else
  fail "the help is $((hr - hl + 1)) pixels wide, too wide for the strip beside"
fi

# ---- 2. Left of it, the main window near the right edge.
close_by_button "$help"
drag_title "$main" 500 0
read -r ml mt mr mb < <(frame "$main")
open_help
import -window root "$shots/wm-help-left.png"
read -r hl ht hr hb < <(frame "$help")
echo "main window's frame: $ml,$mt to $mr,$mb; help's: $hl,$ht to $hr,$hb"
if [ "$hr" -lt "$ml" ] && [ "$hl" -ge 0 ] && [ "$ht" -ge 0 ] && [ "$hb" -le 999 ]; then
  echo "ok: the help stands left of the main window, wholly on the screen"
else
  fail "the help is not left of the main window on the screen"
fi

# ---- 3. Where the person put it.
drag_title "$help" 150 -200
read -r px py < <(inside "$help")
close_by_button "$help"
drag_title "$main" -300 100
open_help
import -window root "$shots/wm-help-kept.png"
read -r qx qy < <(inside "$help")
echo "put at $px,$py; opened again at $qx,$qy"
if [ "$qx" -eq "$px" ] && [ "$qy" -eq "$py" ]; then
  echo "ok: the help opened again where the person put it"
else
  fail "the help opened at $qx,$qy, not at $px,$py where it was put"
fi

if ! kill -0 "$game_pid" 2>/dev/null; then
  fail "the program ended"
fi
exit "$failed"
