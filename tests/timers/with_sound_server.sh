#!/usr/bin/env bash
# Runs a test inside a sound server of its own, with one null sink "route_a",
# so the outputs the test adds and removes disturb no other test.
set -euo pipefail
scratch=$(mktemp -d)
clean_up() {
  local pid_file="$scratch/runtime/pulse/pid"
  if [[ -f $pid_file ]]; then
    local pid
    pid=$(cat "$pid_file")
    kill "$pid" 2>/dev/null || true
    # The server writes into the folder until it has ended.
    while kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
  fi
  rm -rf "$scratch"
}
trap clean_up EXIT
mkdir -m 0700 "$scratch/runtime"
mkdir -p "$scratch/home"
export XDG_RUNTIME_DIR="$scratch/runtime" HOME="$scratch/home"
unset PULSE_SERVER PULSE_RUNTIME_PATH
pulseaudio -D -n --exit-idle-time=-1 --disallow-exit \
  --load=module-native-protocol-unix \
  --load="module-null-sink sink_name=route_a rate=44100 channels=2 sink_properties=device.description=Route-A"
"$@"
