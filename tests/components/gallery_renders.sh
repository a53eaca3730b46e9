#!/usr/bin/env bash
# A screen tool (the gallery, the timer sheets, the Mixes tab) draws its pages
# on a large and a small screen; it fails on any warning of the QML engine.
set -euo pipefail
gallery=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for device in large small; do
    "$gallery" --device "$device" --output "$work/$device"
    for png in "$work/$device"/*.png; do
        [[ $(head -c 8 "$png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]]
    done
done
