#!/usr/bin/env bash
# Runs gui_waits.py in its session (in_session.sh).
#   bench/app/gui_waits.sh <build folder> [rounds]
set -euo pipefail
export GUI_WAITS_BUILD=$(cd "$1" && pwd) GUI_WAITS_ROUNDS=${2:-3}
exec "$(dirname "$0")/in_session.sh" "$1" gui_waits.py
