#!/usr/bin/env bash
# Installs the build into a fresh folder and checks that the program, its data,
# its desktop entry, its icon and its AppStream metadata land where the program
# and the desktops look for them: the data in share/zarbel-schach beside the
# program's bin folder, the icon in the hicolor theme, the desktop entry with
# the program's installed path.
# Usage: check_install.sh BUILD_DIR APPSTREAM_ID CUE... (the sound cues whose files belong)
set -euo pipefail
build=$1
appstream_id=$2
shift 2
if [ $# -eq 0 ]; then
  echo "no sound cues given" >&2
  exit 2
fi
cue_files=()
for cue in "$@"; do cue_files+=("share/zarbel-schach/$cue.wav"); done
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
missing=0
icons=()
for size in 16 24 32 48 64 128 256; do
  icons+=("share/icons/hicolor/${size}x${size}/apps/zarbel-schach.png")
done
for file in bin/zarbel-schach share/applications/zarbel-schach.desktop \
            share/zarbel-schach/game.HLP "${cue_files[@]}" \
            "${icons[@]}" share/icons/hicolor/scalable/apps/zarbel-schach.svg \
            "share/metainfo/$appstream_id.metainfo.xml"; do
  if [ ! -f "$prefix/$file" ]; then
    echo "not installed: $file" >&2
    missing=1
  fi
done
[ -x "$prefix/bin/zarbel-schach" ] || { echo "the program is not executable" >&2; missing=1; }
entry="$prefix/share/applications/zarbel-schach.desktop"
# The entry starts the program by its installed path, whatever the prefix.
grep -qxF "Exec=$prefix/bin/zarbel-schach" "$entry" ||
  { echo "the entry does not start $prefix/bin/zarbel-schach: $(grep '^Exec' "$entry")" >&2; missing=1; }
grep -q '^Icon=zarbel-schach$' "$entry" || { echo "no Icon= line" >&2; missing=1; }
# Each installed icon picture has the size of its folder.
for size in 16 24 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/zarbel-schach.png"
  [ -f "$png" ] || continue
  # Width and height: big-endian words at bytes 16 and 20 of a PNG file.
  dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dims" = "${size}x${size}" ] || { echo "$png is $dims" >&2; missing=1; }
done
# The metadata names the installed desktop entry and the program.
meta="$prefix/share/metainfo/$appstream_id.metainfo.xml"
if [ -f "$meta" ]; then
  grep -q "<id>$appstream_id</id>" "$meta" || { echo "metadata id is not $appstream_id" >&2; missing=1; }
  grep -q '<launchable type="desktop-id">zarbel-schach.desktop</launchable>' "$meta" ||
    { echo "metadata does not launch zarbel-schach.desktop" >&2; missing=1; }
  grep -q '<binary>zarbel-schach</binary>' "$meta" ||
    { echo "metadata does not provide the program" >&2; missing=1; }
fi
exit $missing
