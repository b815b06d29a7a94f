#!/usr/bin/env bash
# check_debian_packages.sh BUILD [QML_GAME]
# Builds the Debian packages from BUILD (four, and the QML module's where
# BUILD has Qt Quick), installs them with dpkg, talks UCI to the installed
# engine, starts the installed program under Xvfb and looks for its window;
# the QML example QML_GAME must then find the module ZarbelSchach in Qt's
# own QML folder and play a few moves with it. Then it removes the packages
# and checks that none of their files is left. The packages are removed
# again on any failure.
# Needs root and Xvfb; skipped (77) otherwise.
set -euo pipefail
build=$1 qml_game=${2:-}
[ "$(id -u)" -eq 0 ] || { echo "not root: skipped"; exit 77; }
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb: skipped"; exit 77; }
packages=(zarbel-schach zarbel-engine libzarbel-board-dev libzarbel-board1)
qml_package=qml6-module-zarbelschach
with_qml=0
if grep -q '^set(CPACK_COMPONENTS_ALL "[^"]*qml' "$build/CPackConfig.cmake"; then
  packages+=("$qml_package")
  with_qml=1
fi
for p in "${packages[@]}"; do
  if dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    echo "$p is installed already; not touching the system: skipped"
    exit 77
  fi
done
work=$(mktemp -d)
cleanup() {
  dpkg --purge "${packages[@]}" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
debs=("$work"/*.deb)
[ ${#debs[@]} -eq ${#packages[@]} ] ||
  { echo "expected ${#packages[@]} packages, got ${#debs[@]}" >&2; exit 1; }
for deb in "${debs[@]}"; do
  echo "$(dpkg-deb -f "$deb" Package) $(stat -c %s "$deb") bytes: $(dpkg-deb -f "$deb" Depends)"
done

# The QML module's package: exactly the module's three files, in the folder
# where Qt looks for QML modules, and the Qt Quick it needs at run time.
qml_dir=usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/qt6/qml/ZarbelSchach
if [ $with_qml -eq 1 ]; then
  deb=$(ls "$work/${qml_package}"_*.deb)
  contents=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort)
  wanted=$(printf '%s\n' "$qml_dir/libzarbel_quick.so" "$qml_dir/qmldir" \
    "$qml_dir/zarbel_quick.qmltypes")
  [ "$contents" = "$wanted" ] ||
    { echo "$qml_package holds:"$'\n'"$contents"$'\n'"expected:"$'\n'"$wanted" >&2; exit 1; }
  depends=$(dpkg-deb -f "$deb" Depends)
  for dep in qml6-module-qtquick qml6-module-qtqml-models libqt6quick6 libqt6qml6; do
    grep -qE "(^|, )$dep( |,|$)" <<<"$depends" ||
      { echo "$qml_package does not depend on $dep: $depends" >&2; exit 1; }
  done
  if grep -q zarbel <<<"$depends"; then
    echo "$qml_package depends on another package of ours: $depends" >&2
    exit 1
  fi
  [ "$(dpkg-deb -f "$deb" Section)" = libs ] || { echo "$qml_package is not in section libs" >&2; exit 1; }
  dpkg-deb -f "$deb" Description | grep -q 'QML module ZarbelSchach' ||
    { echo "$qml_package has no description" >&2; exit 1; }
fi
dpkg -i "${debs[@]}" >/dev/null

# Everything the packages put on the system, to look for after removal.
files=$(dpkg -L "${packages[@]}" | while read -r f; do [ -d "$f" ] || echo "$f"; done)

answer=$(printf 'uci\nisready\nquit\n' | timeout 20 /usr/bin/zarbel-engine)
grep -q '^uciok' <<<"$answer" || { echo "engine gave no uciok: $answer" >&2; exit 1; }
grep -q '^readyok' <<<"$answer" || { echo "engine gave no readyok" >&2; exit 1; }

xvfb-run -a bash -c '
  /usr/bin/zarbel-schach & pid=$!
  for i in $(seq 100); do
    if xdotool search --name "Zarbel Schach" >/dev/null 2>&1; then kill $pid; exit 0; fi
    sleep 0.1
  done
  kill $pid; exit 1' || { echo "the installed program showed no window" >&2; exit 1; }

# The installed module, found where Qt looks by itself: no import path set.
if [ $with_qml -eq 1 ] && [ -n "$qml_game" ]; then
  out=$(env -u QML_IMPORT_PATH -u QML2_IMPORT_PATH QML_IMPORT_TRACE=1 QT_QPA_PLATFORM=offscreen \
    timeout 60 "$qml_game" --autoplay --depth 1 --slide 0 --quit-at-end --move-limit 3 2>"$work/qml.log")
  grep -q "loaded \"/$qml_dir/qmldir\"" "$work/qml.log" ||
    { echo "the QML example did not load /$qml_dir:" >&2; grep -i zarbel "$work/qml.log" >&2; exit 1; }
  grep -q ' 3\. ' <<<"$out" && grep -q '^Result: \* (Zuglimit)' <<<"$out" ||
    { echo "the QML example played no moves with the installed module:"$'\n'"$out" >&2; exit 1; }
  echo "the QML example plays with /$qml_dir"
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
exit $left
