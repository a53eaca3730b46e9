#!/usr/bin/env bash
# The installed desktop entry and AppStream metadata pass the desktop's own
# validators without a remark, and name each other and the installed icon.
set -euo pipefail
prefix=$1
desktop=$prefix/share/applications/lunavendrel.desktop
metainfo=$prefix/share/metainfo/org.lunavendrel.Lunavendrel.metainfo.xml

remarks=$(desktop-file-validate "$desktop" 2>&1) || { echo "$remarks"; exit 1; }
[[ -z $remarks ]] || { echo "$remarks"; exit 1; }

# Success is one summary line; every remark is a line of its own (E:, W:, I:).
remarks=$(appstreamcli validate --no-net "$metainfo" 2>&1) || { echo "$remarks"; exit 1; }
if grep -E '^[EWI]:' <<< "$remarks"; then exit 1; fi

# One value of a key of the desktop entry's main group.
entry() {
    sed -n "s/^$1=//p" "$desktop"
}
[[ -x $prefix/bin/$(entry Exec) ]]
[[ -s $prefix/share/icons/hicolor/scalable/apps/$(entry Icon).svg ]]
[[ $(entry DBusActivatable) == false ]]
grep -q '<launchable type="desktop-id">lunavendrel.desktop</launchable>' "$metainfo"
