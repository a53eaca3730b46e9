#!/usr/bin/env bash
# Runs interaction_costs.py with its own sound server (a null sink) inside the e2e
# environment (Xvfb, private session bus, accessibility bus).
#   bench/app/interaction_costs.sh <build folder> [rounds]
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
export INTERACTION_COSTS_BUILD=$build INTERACTION_COSTS_ROUNDS=${1:-3}
"$here/../../tests/e2e/run_e2e.sh" "$build/package/bin/lunavendrel" "$here/interaction_costs.py"
