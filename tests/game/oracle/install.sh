#!/usr/bin/env bash
# install.sh DIR: installs the npm packages that DIR/package-lock.json pins
# into DIR/node_modules. Does nothing when that same lock file was installed
# there before, so only the first run needs the network. Without node or
# npm it says so and leaves the differential test to skip.
set -euo pipefail
dir=$1
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  echo "node or npm not found: the differential PGN test will be skipped"
  exit 0
fi
if cmp -s "$dir/package-lock.json" "$dir/installed.lock" &&
  [ -f "$dir/node_modules/chess.js/package.json" ]; then
  echo "chess.js already installed in $dir"
  exit 0
fi
(cd "$dir" && npm ci --no-audit --no-fund --loglevel=error)
cp "$dir/package-lock.json" "$dir/installed.lock"
