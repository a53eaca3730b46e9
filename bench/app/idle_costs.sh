#!/usr/bin/env bash
# Runs idle_costs.py with its own sound server (a null sink) inside the e2e
# environment (Xvfb, private session bus, accessibility bus).
#   bench/app/idle_costs.sh <build folder> [seconds per case] [rounds]
set -euo pipefail
build=$(cd "$1" && pwd)
shift
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'kill "$(cat "$scratch/run/pulse/pid" 2>/dev/null)" 2>/dev/null || true; rm -rf "$scratch"' EXIT
mkdir -m 0700 "$scratch/run" "$scratch/home"
export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/run
pulseaudio -D -n --exit-idle-time=-1 --disallow-exit --load=module-native-protocol-unix \
  --load="module-null-sink sink_name=bench_null rate=44100 channels=2" --load=module-always-sink
export PYTHONPATH="$here/../../tests/e2e"
export IDLE_COSTS_BUILD=$build IDLE_COSTS_SECONDS=${1:-20} IDLE_COSTS_ROUNDS=${2:-3}
"$here/../../tests/e2e/run_e2e.sh" "$build/package/bin/lunavendrel" "$here/idle_costs.py"
