#!/usr/bin/env bash
# check_installed_package.sh BUILD CONSUMER EXAMPLE CHECKER
# Installs BUILD into a fresh prefix, configures the CONSUMER project against
# that prefix only (it builds the EXAMPLE and every public header on its own)
# and starts the example on the offscreen platform. Then it shows the example
# on an X server of its own at three window sizes and lets CHECKER
# (example_window_check) look at each screenshot; the screenshots stay in
# BUILD/tests/lib/example-shots. The prefix is removed in every case.
set -euo pipefail
build=$1 consumer=$2 example=$3 checker=$4
prefix=$(mktemp -d)
xvfb=""
shown=""
cleanup() {
  local pid
  for pid in $shown $xvfb; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$prefix"
}
trap cleanup EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

# What a user of the library gets: a versioned library, its soname link for
# the loader and the link for the linker.
lib=$(find "$prefix" -name 'libzarbel_board.so.1.0.0' -print -quit)
[ -n "$lib" ] || { echo "libzarbel_board.so.1.0.0 not installed" >&2; exit 1; }
libdir=$(dirname "$lib")
[ "$(readlink "$libdir/libzarbel_board.so.1")" = libzarbel_board.so.1.0.0 ] ||
  { echo "libzarbel_board.so.1 does not point to the library" >&2; exit 1; }
[ -L "$libdir/libzarbel_board.so" ] || { echo "no libzarbel_board.so for the linker" >&2; exit 1; }
soname=$(objdump -p "$lib" | awk '$1 == "SONAME" {print $2}')
[ "$soname" = libzarbel_board.so.1 ] || { echo "soname is '$soname'" >&2; exit 1; }
[ -f "$prefix/include/zarbelschach/chess_brd.h" ] || { echo "board header missing" >&2; exit 1; }
[ -f "$prefix/include/ZarbelSchach/TChessBrd" ] || { echo "forwarding header missing" >&2; exit 1; }
# Nothing of the engine, the thread or the board's parts is installed.
private=$(find "$prefix/include" -type f | grep -E 'engine|thread/|chess_game|board_painter|drag_input|_p\.h' || true)
[ -z "$private" ] || { echo "private headers installed:"$'\n'"$private" >&2; exit 1; }

# The package is found in the prefix only: no user package registry, and the
# build tree is nowhere on the search path.
cmake -S "$consumer" -B "$prefix/consumer-build" -G Ninja \
  -DCMAKE_PREFIX_PATH="$prefix" -DZARBEL_PREFIX="$prefix" \
  -DZARBEL_EXAMPLE_DIR="$example" \
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_BUILD_TYPE=Release
cmake --build "$prefix/consumer-build" -j 2

# The same with clang, where it is installed: the headers are clean there too.
if command -v clang++ >/dev/null; then
  CXX=clang++ cmake -S "$consumer" -B "$prefix/consumer-clang" -G Ninja \
    -DCMAKE_PREFIX_PATH="$prefix" -DZARBEL_PREFIX="$prefix" \
    -DZARBEL_EXAMPLE_DIR="$example" \
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_BUILD_TYPE=Release
  cmake --build "$prefix/consumer-clang" -j 2
  QT_QPA_PLATFORM=offscreen "$prefix/consumer-clang/subclass"
fi
QT_QPA_PLATFORM=offscreen "$prefix/consumer-build/subclass"
QT_QPA_PLATFORM=offscreen "$prefix/consumer-build/clicks_and_keys"

program="$prefix/consumer-build/example/two_players"
[ -x "$program" ] || { echo "the example was not built" >&2; exit 1; }
resolved=$(ldd "$program" | awk '$1 == "libzarbel_board.so.1" {print $3}')
[ "$(readlink -f "$resolved")" = "$(readlink -f "$lib")" ] ||
  { echo "the example loads '$resolved', not the installed library" >&2; exit 1; }

# The example must come up and keep running until it is stopped.
set +e
QT_QPA_PLATFORM=offscreen timeout 5 "$program"
rc=$?
set -e
[ $rc -eq 124 ] || { echo "the example ended by itself with code $rc" >&2; exit 1; }
echo "example built against $prefix and ran"

# What the example shows. Without a window manager the window takes the size
# it is given; each size must show a whole board that fills the room beside
# the buttons and the list: where the height decides, from the top margin to
# the bottom one; where the width decides, from the left margin, centred in
# height.
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/packages/app.txt)" >&2; exit 1; }
done
shots="$build/tests/lib/example-shots"
rm -rf "$shots"
mkdir -p "$shots"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$prefix/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$prefix/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$prefix/display")"
QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
shown=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$shown" | head -n1)
[ -n "$window" ] || { echo "the example showed no window" >&2; exit 1; }
failed=0
for size in 640x480:width 1100x600:height 560x780:width; do
  width=${size%%x*} rest=${size#*x} height=${rest%%:*} mode=${size##*:}
  xdotool windowsize "$window" "$width" "$height"
  sleep 1
  shot="$shots/two_players-${width}x${height}.png"
  import -window "$window" "$shot"
  echo "== $shot"
  "$checker" "$shot" 1 "$mode" || failed=1
done
[ $failed -eq 0 ] || { echo "the example's window does not show a whole board that fills it" >&2; exit 1; }
echo "the example's board follows its window: $shots"
