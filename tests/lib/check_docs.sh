#!/usr/bin/env bash
# check_docs.sh DOXYGEN DOXYFILE OUTPUT
# Builds the reference documentation into OUTPUT and fails when Doxygen
# reports anything: an undocumented public member, a broken reference or a
# command it does not know. Skipped (77) when Doxygen is not installed.
set -uo pipefail
doxygen=$1 doxyfile=$2 output=$3
if [ -z "$doxygen" ] || ! command -v "$doxygen" >/dev/null; then
  echo "doxygen not installed" >&2
  exit 77
fi
rm -rf "$output"
mkdir -p "$output"
"$doxygen" "$doxyfile" >"$output/doxygen.out" 2>&1
status=$?
log=$output/warnings.log
if [ -s "$log" ]; then
  echo "Doxygen warnings ($(grep -c . "$log") lines):" >&2
  cat "$log" >&2
  exit 1
fi
if [ $status -ne 0 ]; then
  cat "$output/doxygen.out" >&2
  exit 1
fi
[ -f "$output/html/index.html" ] || { echo "no html/index.html written" >&2; exit 1; }
[ -f "$output/html/classzarbel_1_1TChessBrd.html" ] ||
  { echo "no page for the board class" >&2; exit 1; }
echo "documentation built in $output/html"
