#!/usr/bin/env bash
# A returning user's very large catalogue update (large_catalogue.py), in a
# test session of its own. Not run by the test command.
#   bench/hosted/large_catalogue.sh <build folder> [documents, 100000 unless given]
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
export LARGE_CATALOGUE_BUILD=$build LARGE_CATALOGUE_DOCUMENTS=${2:-100000}
export PYTHONPATH="$here/../../tests/e2e"
exec "$here/../../tests/e2e/run_e2e.sh" "$build/package/bin/lunavendrel" "$here/large_catalogue.py"
