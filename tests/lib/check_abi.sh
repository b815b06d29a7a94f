#!/usr/bin/env bash
# check_abi.sh BUILD BASELINE SYMBOLS
# The guard on the board library's binary interface. The library in BUILD is
# compared with the stored BASELINE (abidw's description of libzarbel_board.so.1
# as first released), limited to the installed headers: any change that would
# break a program built against the baseline fails, and abidiff's report says
# what changed. Additions (new functions, new signals) pass. Then the Debian
# symbols file SYMBOLS must still list every exported symbol: a lost one fails.
# To take a new baseline on purpose, see docs/binary_interface.md.
set -euo pipefail
build=$1 baseline=$2 symbols=$3
command -v abidiff >/dev/null || { echo "abidiff not installed (abigail-tools)" >&2; exit 77; }
lib="$build/lib/libzarbel_board.so.1.0.0"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --component dev --prefix "$prefix" >/dev/null

set +e
abidiff --headers-dir2 "$prefix/include" --drop-private-types --no-added-syms \
  "$baseline" "$lib" >"$prefix/report" 2>&1
rc=$?
set -e
cat "$prefix/report"
# abidiff's exit status is a set of bits: 1 an error, 2 a usage error,
# 4 a change of the interface, 8 a change it knows to be incompatible. A
# class that grows or moves its fields is only "a change" to it, so both
# fail; what abidiff knows to be harmless (added functions, given
# --no-added-syms; added non-virtual members) does not set either bit.
if (( rc & 3 )); then echo "abidiff could not compare (status $rc)" >&2; exit 1; fi
if (( rc & 12 )); then echo "INCOMPATIBLE change of the binary interface" >&2; exit 1; fi
echo "binary interface compatible with the baseline"

# Every symbol of the symbols file is still exported (dpkg-gensymbols fails on
# a lost one at check level 1, as a packager's build does).
command -v dpkg-gensymbols >/dev/null || { echo "dpkg-gensymbols not installed" >&2; exit 77; }
mkdir -p "$prefix/pkg/DEBIAN" "$prefix/pkg/usr/lib"
cp "$lib" "$prefix/pkg/usr/lib/"
(cd "$prefix" && dpkg-gensymbols -c1 -plibzarbel-board1 -v1.0.0 -Ppkg -epkg/usr/lib/libzarbel_board.so.1.0.0 \
   -I"$symbols" -O"$prefix/symbols.now" -q) || { echo "symbols lost against $symbols" >&2; exit 1; }
echo "every symbol of $(basename "$symbols") still exported"
