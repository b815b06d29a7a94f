#!/usr/bin/env bash
# run_screen_reader.sh MODE PROGRAM [IMPORT_DIR]
# A board through the real accessibility bus, as a screen reader meets it:
# an X server of its own, a D-Bus session started here, the AT-SPI bus and
# registry of at-spi2-core, the program, and screen_reader_check.py (pyatspi)
# reading the board and playing e2-e4 (xdotool). MODE "keys" is the QML
# example (examples/qml_game, its module in IMPORT_DIR), played by keys;
# MODE "window" is the main window, whose board takes no focus, played with
# the mouse.
# Exit 77 (skipped) when a tool is missing.
set -euo pipefail
mode=$1 program=$2 import_dir=${3:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && launcher=$candidate && break
done
[ -n "$launcher" ] || { echo "SKIP: at-spi-bus-launcher is missing (at-spi2-core)"; exit 77; }
for tool in Xvfb xdotool dbus-run-session gdbus; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  { echo "SKIP: python3-pyatspi is missing"; exit 77; }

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

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

case "$mode" in
  keys)
    export QML_IMPORT_PATH=$import_dir QML2_IMPORT_PATH=$import_dir
    app=qml_game title='Zarbel Schach \(QML\)'
    # The reply waits until the person's move has glided (1.5 s).
    args=(--depth 1 --slide 1500)
    ;;
  window)
    app=zarbel-schach title='Zarbel Schach'
    args=()
    ;;
  *) echo "unknown mode $mode" >&2; exit 2 ;;
esac

# Inside the session: the accessibility bus, the program (Qt's bridge on
# whatever the desktop's settings say), then the check.
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8 LANGUAGE=
export PROGRAM=$program LAUNCHER=$launcher HERE=$here WORK=$work APP=$app TITLE=$title MODE=$mode
export ARGS="${args[*]:-}"
dbus-run-session -- bash -c '
  set -u
  "$LAUNCHER" --launch-immediately >"$WORK/bus.log" 2>&1 &
  bus=$!
  for _ in $(seq 50); do
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
      --method org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.1
  done
  # shellcheck disable=SC2086
  "$PROGRAM" $ARGS >"$WORK/program.log" 2>&1 &
  program=$!
  timeout 30 xdotool search --sync --onlyvisible --name "$TITLE" >/dev/null ||
    { echo "the program showed no window" >&2; cat "$WORK/program.log" >&2; kill $program $bus; exit 1; }
  timeout 90 /usr/bin/python3 "$HERE/screen_reader_check.py" "$APP" "$MODE"
  rc=$?
  kill $program 2>/dev/null; wait $program 2>/dev/null
  kill $bus 2>/dev/null; wait $bus 2>/dev/null
  [ $rc -eq 0 ] || { echo "--- program output" >&2; cat "$WORK/program.log" >&2; }
  exit $rc
'
