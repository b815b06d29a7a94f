#!/usr/bin/env bash
# Validates what desktops and software centres read of the program: the
# desktop entry with desktop-file-validate, the AppStream metadata with
# appstreamcli. Usage: check_metadata.sh DESKTOP_FILE METAINFO_FILE
# Exit 77 means "skipped" (a tool is missing; scripts/packages/app.txt lists it).
set -euo pipefail
desktop=$1
metainfo=$2
for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is missing" >&2
    exit 77
  fi
done
status=0
# desktop-file-validate reports hints on stdout and exits 0 with them; any
# line it prints counts as a fault here.
report=$(desktop-file-validate "$desktop" 2>&1) || status=1
if [ -n "$report" ]; then
  echo "$report" >&2
  status=1
fi
# --no-net: the screenshot's address is not reachable before the program is
# published (see app/CMakeLists.txt); everything else is checked.
appstreamcli validate --no-net --pedantic "$metainfo" || status=1
exit $status
