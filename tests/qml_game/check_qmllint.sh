#!/usr/bin/env bash
# check_qmllint.sh QMLLINT IMPORT_DIR FILE.qml
# Lints FILE with the modules built into IMPORT_DIR on the import path.
# Fails on any message, warnings and infos alike. Also lints it once without
# IMPORT_DIR, which must fail: qmllint really reads the type information of
# ZarbelSchach there rather than passing over an import it cannot find.
set -uo pipefail
qmllint=$1 import_dir=$2 file=$3
[ -f "$import_dir/ZarbelSchach/qmldir" ] || { echo "no module ZarbelSchach in $import_dir" >&2; exit 1; }
messages=$("$qmllint" -I "$import_dir" "$file" 2>&1)
rc=$?
if [ $rc -ne 0 ] || [ -n "$messages" ]; then
  echo "qmllint (exit code $rc):"$'\n'"$messages" >&2
  exit 1
fi
if "$qmllint" "$file" >/dev/null 2>&1; then
  echo "qmllint passed $file without the module: it does not check the import" >&2
  exit 1
fi
echo "qmllint: $file is clean against $import_dir/ZarbelSchach"
