#!/usr/bin/env bash
# Installs the build under a scratch prefix: the executable in bin/, the whole
# package folder in share/lunavendrel/, and the desktop entry, the icon and the
# AppStream metadata where the desktop looks for them.
set -euo pipefail
cmake=$1 build=$2 prefix=$3
source "$(dirname "$0")/../png.sh"

rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" > /dev/null

[[ -x $prefix/bin/lunavendrel ]]
package=$prefix/share/lunavendrel
diff -r "$build/package/share/lunavendrel" "$package"
for file in "Time for Bed.mp3" ServicesConfiguration.json AnalyticsConfiguration.json \
    MixPlayingLottie.json CheckmarkLottie.json; do
    [[ -s $package/$file ]] || { echo "missing from the package: $file"; exit 1; }
done
ls "$package"/Inter-Regular.* > /dev/null
# Every built-in sound comes with its icon.
sounds=0
for mp3 in "$package"/*-*-*-*-*.mp3; do
    [[ -s ${mp3%.mp3}.png ]] || { echo "no icon beside $mp3"; exit 1; }
    sounds=$((sounds + 1))
done
((sounds > 0))

# Each named by the app's id.
id=org.lunavendrel.Lunavendrel
[[ -s $prefix/share/applications/$id.desktop ]]
[[ -s $prefix/share/metainfo/$id.metainfo.xml ]]
[[ -s $prefix/share/icons/hicolor/scalable/apps/$id.svg ]]
for size in 16 24 32 48 64 128 256 512; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    actual=$(png_size "$png")
    [[ $actual == "${size}x${size}" ]] || { echo "$png is $actual"; exit 1; }
done
