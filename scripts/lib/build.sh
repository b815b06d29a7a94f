#!/usr/bin/env bash
# configure_and_build DIR [cmake options...]: configures (once) and builds one tree.
configure_and_build() {
  local dir=$1
  shift
  cmake -S "$ZARBEL_ROOT" -B "$ZARBEL_ROOT/$dir" -G Ninja "$@" >/dev/null
  cmake --build "$ZARBEL_ROOT/$dir" -j "$(nproc)"
}

# build_preset NAME: configures and builds the tree of a preset in
# CMakePresets.json (release, asan, tsan, fuzz).
build_preset() {
  (cd "$ZARBEL_ROOT" && cmake --preset "$1" >/dev/null && cmake --build --preset "$1" -j "$(nproc)")
}
