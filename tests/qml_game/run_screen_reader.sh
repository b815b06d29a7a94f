#!/usr/bin/env bash
# run_screen_reader.sh GAME IMPORT_DIR
# The QML game through the real accessibility bus, as a screen reader meets
# it: an X server of its own, a D-Bus session started here, the AT-SPI bus
# and registry of at-spi2-core, and screen_reader_check.py (pyatspi) reading
# the board and playing e2-e4 by keys (xdotool).
# Exit 77 (skipped) when a tool is missing.
set -euo pipefail
game=$1 import_dir=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && launcher=$candidate && break
done
[ -n "$launcher" ] || { echo "SKIP: at-spi-bus-launcher is missing (at-spi2-core)"; exit 77; }
for tool in Xvfb xdotool dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  { echo "SKIP: python3-pyatspi is missing"; exit 77; }

work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

# Inside the session: the accessibility bus, the game (with Qt's bridge on
# whatever the desktop's settings say), then the check.
export QML_IMPORT_PATH=$import_dir QML2_IMPORT_PATH=$import_dir QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 LC_ALL=C.UTF-8 LANGUAGE=
export GAME=$game LAUNCHER=$launcher HERE=$here WORK=$work
dbus-run-session -- bash -c '
  set -u
  "$LAUNCHER" --launch-immediately >"$WORK/bus.log" 2>&1 &
  bus=$!
  for _ in $(seq 50); do
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
      --method org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.1
  done
  "$GAME" --depth 1 --slide 50 >"$WORK/game.log" 2>&1 &
  game=$!
  timeout 20 xdotool search --sync --onlyvisible --name "Zarbel Schach \\(QML\\)" >/dev/null ||
    { echo "the game showed no window" >&2; cat "$WORK/game.log" >&2; kill $game $bus; exit 1; }
  timeout 90 /usr/bin/python3 "$HERE/screen_reader_check.py" qml_game
  rc=$?
  kill $game 2>/dev/null; wait $game 2>/dev/null
  kill $bus 2>/dev/null; wait $bus 2>/dev/null
  [ $rc -eq 0 ] || { echo "--- game output" >&2; cat "$WORK/game.log" >&2; }
  exit $rc
'
