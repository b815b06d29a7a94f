#!/usr/bin/env bash
# run_on_xvfb.sh GAME IMPORT_DIR CHECKER SHOTS [ORACLE_DIR]
# Shows the QML game (examples/qml_game) on X servers of its own, without a
# window manager: at scale 1 and at scale 2 (QT_SCALE_FACTOR, on a larger
# screen) it takes a screenshot of the starting position and lets CHECKER
# (qml_game_shot_check) look at it. Then, at scale 1, the computer plays a
# whole game against itself, with a cap on the moves and on the time; a
# screenshot of its end is checked too, and the game's PGN must carry a
# result. Where node and chess.js are installed in ORACLE_DIR,
# chess.js replays the game: every move must be legal and the result must
# be what the final position says. Screenshots stay in SHOTS.
# Exit 77 (skipped) when an X tool is missing.
set -euo pipefail
game=$1 import_dir=$2 checker=$3 shots=$4 oracle=${5:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (scripts/packages/app.txt)"; exit 77; }
done
work=$(mktemp -d)
xvfb="" shown=""
stop() {
  local pid
  for pid in "$@"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
cleanup() {
  stop $shown $xvfb
  rm -rf "$work"
}
trap cleanup EXIT
rm -rf "$shots"
mkdir -p "$shots"
export QML_IMPORT_PATH=$import_dir QML2_IMPORT_PATH=$import_dir QT_QPA_PLATFORM=xcb

# An X server of the given size; sets DISPLAY and xvfb.
start_x() {
  stop $xvfb
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$work/display")"
}

# Waits for the game's window (the only one on its server).
await_window() {
  local window
  window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Zarbel Schach \(QML\)' 2>/dev/null |
    head -n1) || true
  [ -n "$window" ] || { echo "the game showed no window" >&2; cat "$work/game.log" >&2; exit 1; }
}

failed=0
for setting in 1:1024x768 2:1920x1280; do
  scale=${setting%%:*}
  start_x "${setting#*:}"
  QT_SCALE_FACTOR=$scale "$game" >"$work/game.log" 2>&1 &
  shown=$!
  await_window
  sleep 2  # the first frame, painted
  shot="$shots/qml_game-scale$scale.png"
  import -window root "$shot"
  echo "== $shot"
  "$checker" "$shot" "$scale" start || failed=1
  stop $shown
  shown=""
done
[ $failed -eq 0 ] || { echo "the game's window is not laid out as Main.qml says" >&2; exit 1; }

# One whole game, the computer against itself at depth 2: short glides, at
# most 150 moves, at most four minutes. At the end the window's title shows
# the result, and the window stays three seconds: time for a screenshot.
start_x 1024x768
timeout 240 "$game" --autoplay --depth 2 --slide 60 --quit-at-end --move-limit 150 \
  >"$work/game.out" 2>"$work/game.log" &
shown=$!
await_window
timeout 230 xdotool search --sync --name 'Zarbel Schach \(QML\) – ' >/dev/null ||
  { echo "the game did not end in time" >&2; exit 1; }
sleep 0.5  # the last glide, ended
shot="$shots/qml_game-end.png"
import -window root "$shot"
echo "== $shot"
"$checker" "$shot" 1 end || failed=1
set +e
wait "$shown"
rc=$?
set -e
shown=""
[ $rc -eq 0 ] || { echo "the game ended with code $rc" >&2; cat "$work/game.log" >&2; exit 1; }
cp "$work/game.out" "$shots/qml_game.pgn"
cat "$work/game.out"

# The PGN: a result tag, the same result after the moves and on the last
# line, and moves before it.
pgn=$(sed '/^Result: /d' "$work/game.out")
said=$(sed -n 's/^Result: \([^ ]*\) .*/\1/p' "$work/game.out")
tag=$(sed -n 's/^\[Result "\(.*\)"\]$/\1/p' <<<"$pgn")
case "$said" in
  1-0 | 0-1 | 1/2-1/2 | '*') ;;
  *) echo "no result printed: '$said'" >&2; exit 1 ;;
esac
[ "$tag" = "$said" ] || { echo "the PGN's result tag '$tag' is not '$said'" >&2; exit 1; }
[ "$(tr -s ' \n' '  ' <<<"$pgn" | awk '{print $NF}')" = "$said" ] ||
  { echo "the moves do not end in the result" >&2; exit 1; }
grep -q '^1\. ' <<<"$pgn" || { echo "the PGN has no moves" >&2; exit 1; }
[ $failed -eq 0 ] || exit 1

if [ -n "$oracle" ] && command -v node >/dev/null && [ -d "$oracle/node_modules/chess.js" ]; then
  cp "$here/replay_game.mjs" "$oracle/"
  node "$oracle/replay_game.mjs" "$shots/qml_game.pgn" "$said" 150
else
  echo "chess.js not installed: the moves were not replayed"
fi
