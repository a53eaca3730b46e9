#!/usr/bin/env bash
# Runs mix_animation_frames.py in its session (in_session.sh).
#   bench/app/mix_animation_frames.sh <build folder> [seconds per phase] [runs]
set -euo pipefail
export MIX_FRAMES_BUILD=$(cd "$1" && pwd) MIX_FRAMES_SECONDS=${2:-30} MIX_FRAMES_RUNS=${3:-10}
exec "$(dirname "$0")/in_session.sh" "$1" mix_animation_frames.py
