#!/usr/bin/env bash
# Runs quit_costs.py in its session (in_session.sh).
#   bench/app/quit_costs.sh <build folder> [rounds]
set -euo pipefail
export QUIT_COSTS_BUILD=$(cd "$1" && pwd) QUIT_COSTS_ROUNDS=${2:-5}
exec "$(dirname "$0")/in_session.sh" "$1" quit_costs.py
