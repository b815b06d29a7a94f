#!/usr/bin/env bash
# check_installed_qml_module.sh BUILD EXAMPLE
# Installs only the component qml of BUILD into a fresh prefix, builds a copy
# of the QML EXAMPLE (examples/qml_game) outside this tree as a project of its
# own, and runs it offscreen with the prefix's QML folder as the only import
# path: it must load the module ZarbelSchach from the prefix, never from
# BUILD, and play moves with it. The prefix is removed in every case.
set -euo pipefail
build=$(cd "$1" && pwd) example=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" --component qml >/dev/null
qmldir=$(find "$prefix" -path '*/ZarbelSchach/qmldir' -print -quit)
[ -n "$qmldir" ] || { echo "no ZarbelSchach/qmldir installed" >&2; exit 1; }
module=$(dirname "$qmldir")
import_dir=$(dirname "$module")
for file in qmldir zarbel_quick.qmltypes libzarbel_quick.so; do
  [ -f "$module/$file" ] || { echo "$file missing in $module" >&2; exit 1; }
done
# The plugin keeps no path into the build tree.
if readelf -d "$module/libzarbel_quick.so" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
  echo "the installed plugin searches the build tree: $(readelf -d "$module/libzarbel_quick.so" | grep PATH)" >&2
  exit 1
fi
echo "module installed in $module"

# A copy of the example, away from this tree.
cp -r "$example" "$work/qml_game"
cmake -S "$work/qml_game" -B "$work/qml_game-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >/dev/null
cmake --build "$work/qml_game-build" -j 2 >/dev/null
program=$work/qml_game-build/qml_game
[ -x "$program" ] || { echo "the example was not built" >&2; exit 1; }

run() {
  env -u QML_IMPORT_PATH -u QML2_IMPORT_PATH "$@" QML_IMPORT_TRACE=1 QT_QPA_PLATFORM=offscreen \
    timeout 60 "$program" --autoplay --depth 1 --slide 0 --quit-at-end --move-limit 10
}

# Without the import path the module is not found, unless a package has put
# it where Qt looks by itself: nothing else (the build tree) may supply it.
system_module=$(qtpaths6 --query QT_INSTALL_QML 2>/dev/null || true)/ZarbelSchach
if [ ! -e "$system_module" ]; then
  if run >"$work/none.out" 2>"$work/none.log"; then
    echo "the example ran without an import path: it found ZarbelSchach elsewhere" >&2
    grep 'ZarbelSchach.*qmldir' "$work/none.log" >&2 || true
    exit 1
  fi
  grep -q 'module "ZarbelSchach" is not installed' "$work/none.log" ||
    { echo "the example failed without the module, but not for want of it:" >&2; cat "$work/none.log" >&2; exit 1; }
fi

run QML_IMPORT_PATH="$import_dir" QML2_IMPORT_PATH="$import_dir" >"$work/game.out" 2>"$work/game.log" ||
  { echo "the example failed with the installed module:" >&2; cat "$work/game.log" >&2; exit 1; }
loaded=$(sed -n 's/.*importExtension: .* loaded "\(.*ZarbelSchach\/qmldir\)".*/\1/p' "$work/game.log")
[ "$loaded" = "$qmldir" ] ||
  { echo "the example loaded ZarbelSchach from '$loaded', not from $qmldir" >&2; exit 1; }
grep -q ' 10\. ' "$work/game.out" && grep -q '^Result: \* (Zuglimit)' "$work/game.out" ||
  { echo "the example played no game:" >&2; cat "$work/game.out" >&2; exit 1; }
echo "the example, built on its own, plays with $module:"
cat "$work/game.out"
