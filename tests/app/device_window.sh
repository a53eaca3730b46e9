#!/usr/bin/env bash
# --device picks the phone screen that the window shows; the default is a large phone.
set -euo pipefail
app=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Width and height of a PNG, from its header.
png_size() {
    local bytes
    bytes=$(od -An -tu1 -j16 -N8 "$1" | tr -s ' ' | sed 's/^ //')
    set -- $bytes
    echo "$(( ($1 << 24) + ($2 << 16) + ($3 << 8) + $4 ))x$(( ($5 << 24) + ($6 << 16) + ($7 << 8) + $8 ))"
}

check() {
    local expected=$1
    shift
    "$app" --data-dir "$work/data" --screenshot "$work/window.png" --after 0.2 "$@"
    local actual
    actual=$(png_size "$work/window.png")
    [[ $actual == "$expected" ]] || { echo "$* gave $actual, not $expected"; exit 1; }
}

check 430x932
check 375x667 --device small
check 375x812 --device compact
check 393x852 --device medium
check 430x932 --device large

status=0
"$app" --data-dir "$work/data" --device tiny || status=$?
[[ $status == 2 ]]
