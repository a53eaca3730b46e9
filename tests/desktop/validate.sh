#!/usr/bin/env bash
# The installed desktop entry and AppStream metadata pass the desktop's own
# validators without a remark, and name each other and the installed icon.
set -euo pipefail
prefix=$1 version=$2
desktop=$prefix/share/applications/org.lunavendrel.Lunavendrel.desktop
metainfo=$prefix/share/metainfo/org.lunavendrel.Lunavendrel.metainfo.xml

remarks=$(desktop-file-validate "$desktop" 2>&1) || { echo "$remarks"; exit 1; }
[[ -z $remarks ]] || { echo "$remarks"; exit 1; }

# The metadata with the installed tree it names (the desktop entry of its
# launchable, the icon). Success is one summary line; every remark is a line
# of its own (E:, W:, I:, P:). The one remark left is the upper case of the
# reverse-DNS id, which the desktops' own apps carry too.
remarks=$(appstreamcli validate-tree --strict --pedantic --no-net "$prefix" 2>&1) || { echo "$remarks"; exit 1; }
if grep -E '^ *[EWIP]:' <<< "$remarks" | grep -v ': cid-contains-uppercase-letter '; then exit 1; fi

# One value of a key of the desktop entry's main group.
entry() {
    sed -n "s/^$1=//p" "$desktop"
}
[[ -x $prefix/bin/$(entry Exec) ]]
[[ -s $prefix/share/icons/hicolor/scalable/apps/$(entry Icon).svg ]]
[[ $(entry DBusActivatable) == false ]]
grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo"
[[ $(basename "$metainfo" .metainfo.xml).desktop == "$(basename "$desktop")" ]]
# The release is the project's version.
grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\"/>" "$metainfo"
