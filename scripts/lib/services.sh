#!/usr/bin/env bash
# Sourced by scripts/test before building: starts what the application's tests
# need and exports where to find it. Safe to source again: a server that
# already answers is reused.
#
# A PulseAudio server of our own, with only a null sink, so that the sound test
# can show that a cue really plays (it records the sink's monitor) without a
# sound card and without touching a desktop's own server.
#   PULSE_SERVER        the server's socket; the cue players and pactl/parec use it
#   ZARBEL_PULSE_SINK   the null sink's name (its monitor is <name>.monitor)

zarbel_start_pulse() {
  local dir="/tmp/zarbel-pulse-$(id -u)"
  local socket="$dir/native"
  export ZARBEL_PULSE_SINK=zarbel_null
  if ! command -v pulseaudio >/dev/null || ! command -v pactl >/dev/null; then
    echo "services: pulseaudio or pactl missing; the sound test will be skipped" >&2
    return 0
  fi
  if [ -S "$socket" ] && PULSE_SERVER="unix:$socket" pactl info >/dev/null 2>&1; then
    export PULSE_SERVER="unix:$socket"
    return 0
  fi
  mkdir -p "$dir"
  chmod 700 "$dir"
  rm -f "$socket"
  # -n: no default configuration (no sound card, no desktop modules);
  # no idle exit, so the server outlives the gaps between tests.
  XDG_RUNTIME_DIR="$dir" HOME="$dir" pulseaudio --daemonize=yes -n \
    --exit-idle-time=-1 --disallow-exit --log-target=file:"$dir/log" \
    --load="module-null-sink sink_name=$ZARBEL_PULSE_SINK" \
    --load="module-native-protocol-unix socket=$socket auth-anonymous=1" \
    2>>"$dir/log" || true
  local tries
  for tries in $(seq 50); do
    if PULSE_SERVER="unix:$socket" pactl info >/dev/null 2>&1; then
      export PULSE_SERVER="unix:$socket"
      echo "services: PulseAudio with a null sink at $PULSE_SERVER"
      return 0
    fi
    sleep 0.1
  done
  echo "services: PulseAudio did not start (see $dir/log); the sound test will be skipped" >&2
  return 0
}

zarbel_start_pulse
