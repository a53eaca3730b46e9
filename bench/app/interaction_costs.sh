#!/usr/bin/env bash
# Runs interaction_costs.py in its session (in_session.sh).
#   bench/app/interaction_costs.sh <build folder> [rounds]
set -euo pipefail
export INTERACTION_COSTS_BUILD=$(cd "$1" && pwd) INTERACTION_COSTS_ROUNDS=${2:-3}
exec "$(dirname "$0")/in_session.sh" "$1" interaction_costs.py
