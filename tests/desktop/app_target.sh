#!/usr/bin/env bash
# scripts/run builds the target app: the executable and its package (the
# built-in sounds, the icons), and nothing of the tests or the benchmarks,
# which scripts/test builds as well.
set -euo pipefail
build=$1 run_script=$2
grep -qx 'cmake --build --preset dev --target app' "$run_script"

commands=$(ninja -C "$build" -t commands app)
grep -q -- '-o package/bin/lunavendrel ' <<< "$commands" || { echo "app does not link the executable"; exit 1; }
grep -q 'soundgen --output' <<< "$commands" || { echo "app makes no built-in sounds"; exit 1; }
grep -q 'rsvg-convert' <<< "$commands" || { echo "app renders no icons"; exit 1; }
others=$(grep -cE '(^| |/)(tests|bench)/' <<< "$commands" || true)
((others == 0)) || { echo "app builds $others steps of the tests or benchmarks"; exit 1; }
