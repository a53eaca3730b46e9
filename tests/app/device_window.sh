#!/usr/bin/env bash
# --device picks the phone screen that the window shows; the default is a large phone.
set -euo pipefail
app=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/../png.sh"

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
