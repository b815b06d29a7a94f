#!/usr/bin/env bash
# check_debian_packages.sh BUILD
# Builds the four Debian packages from BUILD, installs them with dpkg, talks
# UCI to the installed engine, starts the installed program under Xvfb and
# looks for its window, then removes the packages and checks that none of
# their files is left. The packages are removed again on any failure.
# Needs root and Xvfb; skipped (77) otherwise.
set -euo pipefail
build=$1
[ "$(id -u)" -eq 0 ] || { echo "not root: skipped"; exit 77; }
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb: skipped"; exit 77; }
packages=(zarbel-schach zarbel-engine libzarbel-board-dev libzarbel-board1)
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
[ ${#debs[@]} -eq 4 ] || { echo "expected 4 packages, got ${#debs[@]}" >&2; exit 1; }
for deb in "${debs[@]}"; do
  echo "$(dpkg-deb -f "$deb" Package) $(stat -c %s "$deb") bytes: $(dpkg-deb -f "$deb" Depends)"
done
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
