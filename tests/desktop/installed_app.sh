#!/usr/bin/env bash
# The installed app runs from its prefix and finds the package folder there:
# its first launch copies every built-in sound and icon into the Library.
set -euo pipefail
prefix=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$prefix/bin/lunavendrel" --data-dir "$work/data" --screenshot "$work/window.png" --after 0.2
[[ -s $work/window.png ]]

package=$prefix/share/lunavendrel
sounds=0
for mp3 in "$package"/*-*-*-*-*.mp3; do
    id=$(basename "$mp3" .mp3)
    for extension in mp3 png; do
        cmp "$package/$id.$extension" "$work/data/Library/sounds/$id/$id.$extension"
    done
    sounds=$((sounds + 1))
done
((sounds > 0))
[[ $(ls "$work/data/Library/sounds" | wc -l) == "$sounds" ]]
