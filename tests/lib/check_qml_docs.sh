#!/usr/bin/env bash
# check_qml_docs.sh QMLLINT IMPORT_DIR PAGE QMLTYPES
# Keeps the page "Using the board in QML" true to the module: every QML
# example on it passes qmllint against the built module (IMPORT_DIR holds
# ZarbelSchach), and every property, function and signal of ChessBoard that
# the module describes (QMLTYPES) is named on the page, notifications
# (...Changed) aside. Skipped (77) without qmllint.
set -uo pipefail
qmllint=$1 import=$2 page=$3 types=$4
if [ -z "$qmllint" ] || ! [ -x "$qmllint" ]; then
  echo "qmllint not found" >&2
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# The examples: each ```qml block is a file of its own.
awk -v dir="$work" '
  /^```qml$/ { n++; file = sprintf("%s/example%d.qml", dir, n); inside = 1; next }
  /^```$/ { inside = 0; next }
  inside { print > file }' "$page"
examples=("$work"/example*.qml)
if ! [ -f "${examples[0]}" ]; then
  echo "no QML example on $page" >&2
  exit 1
fi
for example in "${examples[@]}"; do
  if ! "$qmllint" -I "$import" "$example" >"$work/lint.out" 2>&1 || [ -s "$work/lint.out" ]; then
    echo "qmllint finds fault with $(basename "$example"):" >&2
    cat -n "$example" >&2
    cat "$work/lint.out" >&2
    status=1
  fi
done

# The interface: the names ChessBoard's component lists, after its
# Property, Method and Signal headings.
awk '
  /name: "zarbel::ChessBoardItem"/ { board = 1 }
  board && /^    Component \{/ && seen { board = 0 }
  board { seen = 1 }
  board && /^        (Property|Method|Signal) \{ name: "/ { want = 1 }
  board && /^        (Property|Method|Signal) \{$/ { want = 1; next }
  board && want && /name: "/ { sub(/.*name: "/, ""); sub(/".*/, ""); print; want = 0 }
' "$types" | sort -u | grep -v 'Changed$' >"$work/names"
if ! [ -s "$work/names" ]; then
  echo "no ChessBoard interface found in $types" >&2
  exit 1
fi
while read -r name; do
  grep -q "\`$name\`\|\`$name(" "$page" || { echo "$page does not name \`$name\`" >&2; status=1; }
done <"$work/names"
[ $status = 0 ] && echo "$(wc -l <"$work/names") names and ${#examples[@]} examples checked"
exit $status
