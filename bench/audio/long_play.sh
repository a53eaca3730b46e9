#!/usr/bin/env bash
# A long play of the largest mix into a null sink, recorded and checked
# (long_play.py), in a test session of its own. Not run by the test command.
#   bench/audio/long_play.sh <build folder> [minutes, 30 unless given]
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
export LONG_PLAY_BUILD=$build LONG_PLAY_MINUTES=${2:-30}
export PYTHONPATH="$here/../../tests/e2e"
exec "$here/../../tests/e2e/run_e2e.sh" "$build/package/bin/lunavendrel" "$here/long_play.py"
