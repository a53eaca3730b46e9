#!/usr/bin/env bash
# Runs a benchmark flow of this folder with its own sound server (a null sink)
# inside the e2e environment (Xvfb, private session bus, accessibility bus).
#   bench/app/in_session.sh <build folder> <flow file>
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'kill "$(cat "$scratch/run/pulse/pid" 2>/dev/null)" 2>/dev/null || true; rm -rf "$scratch"' EXIT
mkdir -m 0700 "$scratch/run" "$scratch/home"
export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/run
pulseaudio -D -n --exit-idle-time=-1 --disallow-exit --load=module-native-protocol-unix \
  --load="module-null-sink sink_name=bench_null rate=44100 channels=2" --load=module-always-sink
export PYTHONPATH="$here/../../tests/e2e"
"$here/../../tests/e2e/run_e2e.sh" "$build/package/bin/lunavendrel" "$here/$2"
