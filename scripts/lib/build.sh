#!/usr/bin/env bash
# configure_and_build DIR [cmake options...]: configures (once) and builds one tree.
configure_and_build() {
  local dir=$1
  shift
  cmake -S "$ZARBEL_ROOT" -B "$ZARBEL_ROOT/$dir" -G Ninja "$@" >/dev/null
  cmake --build "$ZARBEL_ROOT/$dir" -j "$(nproc)"
}
