#!/usr/bin/env bash
# Runs idle_costs.py in its session (in_session.sh).
#   bench/app/idle_costs.sh <build folder> [seconds per case] [rounds]
set -euo pipefail
export IDLE_COSTS_BUILD=$(cd "$1" && pwd) IDLE_COSTS_SECONDS=${2:-20} IDLE_COSTS_ROUNDS=${3:-3}
exec "$(dirname "$0")/in_session.sh" "$1" idle_costs.py
