#!/usr/bin/env bash
# Installs the build into a fresh folder and checks that the program, its data
# and its desktop entry land where the program looks for them: the data in
# share/zarbel-schach beside the program's bin folder.
# Usage: check_install.sh BUILD_DIR CUE... (the sound cues whose files belong)
set -euo pipefail
build=$1
shift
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
for file in bin/zarbel-schach share/applications/zarbel-schach.desktop \
            share/zarbel-schach/game.HLP "${cue_files[@]}"; do
  if [ ! -f "$prefix/$file" ]; then
    echo "not installed: $file" >&2
    missing=1
  fi
done
[ -x "$prefix/bin/zarbel-schach" ] || { echo "the program is not executable" >&2; missing=1; }
grep -q '^Exec=zarbel-schach$' "$prefix/share/applications/zarbel-schach.desktop" || missing=1
exit $missing
