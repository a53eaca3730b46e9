#!/usr/bin/env bash
set -euo pipefail
app=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$app" --data-dir "$work/data" --screenshot "$work/window.png" --after 0.5
# A PNG file starts with its eight-byte signature.
[[ $(head -c 8 "$work/window.png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]]
# A first launch leaves an empty store behind.
[[ -s "$work/data/Library/Application Support/LunavendrelDataModel.sqlite" ]]
