#!/usr/bin/env bash
# check_debian_packages.sh SOURCE WORK [QML_GAME]
# Builds the Debian packages from a copy of SOURCE in WORK as a packager
# would (dpkg-buildpackage -us -uc -b, with nocheck: scripts/test runs the
# tests itself), and runs lintian on them and on the source package
# (dpkg-source -b): no error and no warning may remain.
# Then it looks at what each package holds and where, installs the five with
# dpkg, talks UCI to the installed engine, starts the game by the command of
# its installed desktop entry under Xvfb and waits for its window, builds the
# example two_players that the development package brings against it, and lets the
# QML example QML_GAME find the module ZarbelSchach in Qt's own QML folder.
# At last it purges the packages and checks that none of their files is left.
# The packages are purged again on any failure.
#
# WORK keeps the packages and the logs (build.log, lintian.txt); the copy of
# the source and its build are removed at the end. WORK is a fixed folder so
# that a compiler launcher from the environment (CMAKE_CXX_COMPILER_LAUNCHER=
# ccache) finds its earlier results.
# Needs root (to install), dpkg-buildpackage, lintian and Xvfb; skipped (77)
# without root or Xvfb.
set -euo pipefail
source_dir=$(cd "$1" && pwd) work=$2 qml_game=${3:-}
[ "$(id -u)" -eq 0 ] || { echo "not root: skipped"; exit 77; }
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb: skipped"; exit 77; }
for tool in dpkg-buildpackage lintian; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/packages/lib.txt)" >&2; exit 1; }
done

packages=(zarbel-schach zarbel-engine libzarbel-board1 libzarbel-board-dev qml6-module-zarbelschach)
for p in "${packages[@]}"; do
  if dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    echo "$p is installed already; not touching the system: skipped"
    exit 77
  fi
done

version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
rm -rf "$work"
mkdir -p "$work"
src=$work/zarbel-schach-$version
mkdir -p "$src"
cleanup() {
  dpkg --purge "${packages[@]}" >/dev/null 2>&1 || true
  rm -rf "$src" "$work/consumer"
}
trap cleanup EXIT

# The source as the developer has it, without build trees: what git tracks
# and what it would track, or everything but build*/ where there is no git.
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
    tar -C "$source_dir" --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -C "$src" -xf -
else
  tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$src" -xf -
fi
[ -f "$src/debian/rules" ] || { echo "no debian/rules copied to $src" >&2; exit 1; }

# The source package too, made before the build leaves anything in the copy.
(cd "$work" && dpkg-source -b "$(basename "$src")" >"$work/source.log" 2>&1) ||
  { cat "$work/source.log" >&2; echo "dpkg-source -b failed" >&2; exit 1; }
dsc=$work/zarbel-schach_${version}.dsc

start=$(date +%s)
if ! (cd "$src" && DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" \
      dpkg-buildpackage -us -uc -b) >"$work/build.log" 2>&1; then
  tail -n 60 "$work/build.log" >&2
  echo "dpkg-buildpackage failed (whole log: $work/build.log)" >&2
  exit 1
fi
echo "dpkg-buildpackage took $(($(date +%s) - start)) s"
changes=$work/zarbel-schach_${version}_${arch}.changes
[ -f "$changes" ] || { echo "no $changes" >&2; exit 1; }

# lintian over the source and everything built; informational tags are
# shown, never fatal.
set +e
lintian --display-info --fail-on error,warning "$dsc" "$changes" >"$work/lintian.txt" 2>&1
lintian_status=$?
set -e
cat "$work/lintian.txt"
[ $lintian_status -eq 0 ] || { echo "lintian found errors or warnings" >&2; exit 1; }
echo "lintian: no error, no warning"

deb() { echo "$work/${1}_${version}_${arch}.deb"; }
failed=0
fail() { echo "$*" >&2; failed=1; }
for p in "${packages[@]}"; do
  [ -f "$(deb "$p")" ] || fail "no package $p"
  [ -f "$(deb "$p-dbgsym")" ] || fail "no debug symbols package $p-dbgsym"
done
[ $failed -eq 0 ] || exit 1
for p in "${packages[@]}"; do
  echo "$p: $(dpkg-deb -f "$(deb "$p")" Depends)"
done

# Files of a package, without folders, as absolute paths.
files_of() { dpkg-deb -c "$(deb "$1")" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\.||' | sort; }
holds() {
  local p=$1 f
  shift
  for f in "$@"; do grep -qxF "$f" <<<"$(files_of "$p")" || fail "$p does not hold $f"; done
}
lib=/usr/lib/$multiarch
qml_dir=$lib/qt6/qml/ZarbelSchach
holds zarbel-schach /usr/games/zarbel-schach /usr/share/applications/zarbel-schach.desktop \
  /usr/share/man/man6/zarbel-schach.6.gz /usr/share/zarbel-schach/game.HLP \
  /usr/share/icons/hicolor/scalable/apps/zarbel-schach.svg \
  /usr/share/doc/zarbel-schach/copyright /usr/share/doc/zarbel-schach/changelog.gz
holds zarbel-engine /usr/games/zarbel-engine /usr/share/man/man6/zarbel-engine.6.gz \
  /usr/share/doc/zarbel-engine/copyright
holds libzarbel-board1 "$lib/libzarbel_board.so.1.0.0" "$lib/libzarbel_board.so.1"
holds libzarbel-board-dev "$lib/libzarbel_board.so" /usr/include/zarbelschach/chess_brd.h \
  /usr/include/ZarbelSchach/TChessBrd "$lib/cmake/ZarbelSchach/ZarbelSchachConfig.cmake" \
  "$lib/qt6/plugins/designer/libzarbel_board_designer.so" /usr/share/qt6/doc/zarbelschach.qch \
  /usr/share/doc/libzarbel-board-dev/examples/two_players/main.cpp
holds qml6-module-zarbelschach /usr/share/doc/qml6-module-zarbelschach/examples/qml_game/Main.qml
# The QML module: exactly its three files besides its documentation, where
# Qt looks for QML modules.
qml_files=$(files_of qml6-module-zarbelschach | grep -v '^/usr/share/doc/')
[ "$qml_files" = "$(printf '%s\n' "$qml_dir/libzarbel_quick.so" "$qml_dir/qmldir" \
  "$qml_dir/zarbel_quick.qmltypes")" ] || fail "qml6-module-zarbelschach holds:"$'\n'"$qml_files"
# Nothing anywhere else: no /usr/bin, no /usr/lib without the multiarch folder.
stray=$(for p in "${packages[@]}"; do files_of "$p"; done |
  grep -vE "^(/usr/games/|/usr/share/|/usr/include/|$lib/)" || true)
[ -z "$stray" ] || fail "files outside their places:"$'\n'"$stray"
# The library can be installed for several architectures at once.
ma=$(dpkg-deb -f "$(deb libzarbel-board1)" Multi-Arch)
[ "$ma" = same ] || fail "libzarbel-board1 is Multi-Arch '$ma'"

# The library package's control files: the symbols file, the shlibs file and
# the trigger that runs ldconfig.
ctrl=$work/ctrl
rm -rf "$ctrl"
dpkg-deb -e "$(deb libzarbel-board1)" "$ctrl"
grep -q '^libzarbel_board.so.1 libzarbel-board1 #MINVER#' "$ctrl/symbols" || fail "no symbols file"
grep -q ' _ZN6zarbel9TChessBrd12TakeBackMoveEv@ZARBEL_BOARD_1 ' "$ctrl/symbols" ||
  fail "the symbols file lacks the board's symbols"
grep -q '^activate-noawait ldconfig$' "$ctrl/triggers" || fail "no ldconfig trigger"

# The programs are stripped; their debugging information is in the -dbgsym packages.
mkdir -p "$work/unpacked"
dpkg-deb -x "$(deb zarbel-schach)" "$work/unpacked"
file "$work/unpacked/usr/games/zarbel-schach" | grep -q ', stripped' || fail "zarbel-schach is not stripped"
rm -rf "$work/unpacked"

# Dependencies: what the binaries link, and the QML side that no binary shows.
depends_on() {
  local p=$1 dep=$2
  grep -qE "(^|, )$dep( |,|$)" <<<"$(dpkg-deb -f "$(deb "$p")" Depends)" || fail "$p does not depend on $dep"
}
depends_on libzarbel-board1 libqt6widgets6
depends_on libzarbel-board-dev libzarbel-board1
depends_on libzarbel-board-dev qt6-base-dev
for dep in qml6-module-qtquick qml6-module-qtqml-models libqt6quick6 libqt6qml6; do
  depends_on qml6-module-zarbelschach "$dep"
done
if dpkg-deb -f "$(deb qml6-module-zarbelschach)" Depends | grep -q zarbel; then
  fail "qml6-module-zarbelschach depends on another package of ours (it carries the board inside)"
fi
# The help file for Qt Creator: a help database with the board's page and its
# name among the keywords that context help looks up.
mkdir -p "$work/qch"
dpkg-deb --fsys-tarfile "$(deb libzarbel-board-dev)" |
  tar -xf - -C "$work/qch" ./usr/share/qt6/doc/zarbelschach.qch
python3 - "$work/qch/usr/share/qt6/doc/zarbelschach.qch" <<'EOF' || fail "the Qt help file lacks the board"
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
pages = {row[0] for row in db.execute("SELECT Name FROM FileNameTable")}
keywords = {row[0] for row in db.execute("SELECT Name FROM IndexTable")}
namespace = db.execute("SELECT Name FROM NamespaceTable").fetchone()[0]
print(f"zarbelschach.qch: namespace {namespace}, {len(pages)} files, {len(keywords)} keywords")
sys.exit(0 if "classzarbel_1_1TChessBrd.html" in pages and "zarbel::TChessBrd" in keywords else 1)
EOF
[ $failed -eq 0 ] || exit 1

debs=()
for p in "${packages[@]}"; do debs+=("$(deb "$p")"); done
dpkg -i "${debs[@]}" >/dev/null
# Everything the packages put on the system, to look for after the purge.
files=$(dpkg -L "${packages[@]}" | while read -r f; do [ -d "$f" ] || echo "$f"; done)

answer=$(printf 'uci\nisready\nquit\n' | timeout 20 /usr/games/zarbel-engine)
grep -q '^uciok' <<<"$answer" || { echo "engine gave no uciok: $answer" >&2; exit 1; }
grep -q '^readyok' <<<"$answer" || { echo "engine gave no readyok" >&2; exit 1; }
echo "the installed engine answers UCI"

# The game, started as a desktop starts it: the Exec line of its installed
# entry, with a PATH that lacks /usr/games.
entry=/usr/share/applications/zarbel-schach.desktop
command=$(sed -n 's/^Exec=//p' "$entry" | sed 's/ *%[fFuUick]//g')
[ "$command" = /usr/games/zarbel-schach ] || { echo "the desktop entry runs '$command'" >&2; exit 1; }
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry"; fi
PATH=/usr/bin:/bin xvfb-run -a bash -c '
  '"$command"' & pid=$!
  for i in $(seq 100); do
    if xdotool search --name "Zarbel Schach" >/dev/null 2>&1; then kill $pid; exit 0; fi
    sleep 0.1
  done
  kill $pid; exit 1' || { echo "the game started by its desktop entry showed no window" >&2; exit 1; }
echo "the game started by its desktop entry ($command) shows its window"

# The example that comes with the development package, built against it alone.
example=/usr/share/doc/libzarbel-board-dev/examples/two_players
cmake -S "$example" -B "$work/consumer" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >"$work/consumer.log" 2>&1 &&
  cmake --build "$work/consumer" -j "$(nproc)" >>"$work/consumer.log" 2>&1 ||
  { cat "$work/consumer.log" >&2; echo "two_players does not build against the packages" >&2; exit 1; }
grep -q "^ZarbelSchach_DIR:PATH=$lib/cmake/ZarbelSchach$" "$work/consumer/CMakeCache.txt" ||
  { echo "the example found ZarbelSchach elsewhere: $(grep ZarbelSchach_DIR "$work/consumer/CMakeCache.txt")" >&2; exit 1; }
resolved=$(ldd "$work/consumer/two_players" | awk '$1 == "libzarbel_board.so.1" {print $3}')
[ "$(readlink -f "$resolved")" = "$lib/libzarbel_board.so.1.0.0" ] ||
  { echo "two_players loads '$resolved'" >&2; exit 1; }
echo "$example builds against the development package and loads $lib/libzarbel_board.so.1"

# The installed module, found where Qt looks by itself: no import path set.
if [ -n "$qml_game" ]; then
  out=$(env -u QML_IMPORT_PATH -u QML2_IMPORT_PATH QML_IMPORT_TRACE=1 QT_QPA_PLATFORM=offscreen \
    timeout 60 "$qml_game" --autoplay --depth 1 --slide 0 --quit-at-end --move-limit 3 2>"$work/qml.log")
  grep -q "loaded \"$qml_dir/qmldir\"" "$work/qml.log" ||
    { echo "the QML example did not load $qml_dir:" >&2; grep -i zarbel "$work/qml.log" >&2; exit 1; }
  grep -q ' 3\. ' <<<"$out" && grep -q '^Result: \* (Zuglimit)' <<<"$out" ||
    { echo "the QML example played no moves with the installed module:"$'\n'"$out" >&2; exit 1; }
  echo "the QML example plays with $qml_dir"
fi

dpkg --purge "${packages[@]}" >/dev/null
left=0
while read -r f; do
  [ -n "$f" ] && [ -e "$f" ] && { echo "left behind: $f" >&2; left=1; }
done <<<"$files"
# Not even the packages' records stay.
for p in "${packages[@]}"; do
  if dpkg-query -W "$p" >/dev/null 2>&1; then echo "dpkg still knows $p" >&2; left=1; fi
done
[ $left -eq 0 ] && echo "purged: no file of the packages is left"
exit $left
