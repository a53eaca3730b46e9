#!/usr/bin/env bash
# The desktop ties the installed app's window, media player and launcher badge
# to its desktop entry. Run on the test's private session bus, with the app on
# an X server of its own. A failure prints the logs of the server and the app.
set -euo pipefail
prefix=$1
desktop=$prefix/share/applications/org.lunavendrel.Lunavendrel.desktop
work=$(mktemp -d)
pids=()
clean_up() {
    local status=$?
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    if ((status != 0)); then
        for log in "$work"/*.log; do echo "--- $(basename "$log") ---"; cat "$log"; done
    fi
    rm -rf "$work"
}
trap clean_up EXIT

# Waits up to a minute for a command to succeed.
wait_for() {
    for _ in $(seq 600); do
        "$@" && return 0
        sleep 0.1
    done
    echo "gave up waiting for: $*"
    return 1
}

# -noreset: the server resets whenever its last client leaves, and the polls
# below are short clients; an app that connects during a reset cannot open
# the display, and Qt aborts.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3> "$work/display" 2> "$work/xvfb.log" &
pids+=($!)
wait_for test -s "$work/display"
export DISPLAY=:$(head -n 1 "$work/display")

dbus-monitor "type='signal',interface='com.canonical.Unity.LauncherEntry'" > "$work/badge.log" 2>&1 &
pids+=($!)
wait_for grep -q NameAcquired "$work/badge.log"

QT_QPA_PLATFORM=xcb "$prefix/bin/lunavendrel" --data-dir "$work/data" > "$work/app.log" 2>&1 &
pids+=($!)

# The app's top-level window is the one that carries a class.
app_window() {
    xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*(".*" ".*").*/\1/p' | head -n 1
}
has_app_window() {
    [[ -n $(app_window) ]]
}
wait_for has_app_window
wm_class=$(xprop -id "$(app_window)" WM_CLASS)
instance=$(sed -n 's/.* = "\([^"]*\)", "\([^"]*\)"$/\1/p' <<< "$wm_class")
class=$(sed -n 's/.* = "\([^"]*\)", "\([^"]*\)"$/\2/p' <<< "$wm_class")
startup_wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[[ $class == "$startup_wm_class" ]] || { echo "$wm_class, StartupWMClass=$startup_wm_class"; exit 1; }
[[ $instance.desktop == "$(basename "$desktop")" ]] || { echo "$wm_class"; exit 1; }

# The window carries the app's icon itself: X11 task bars and Alt+Tab read it
# from the window, not from the desktop entry.
/usr/bin/python3 "$(dirname "$0")/window_icon.py" "$(app_window)" \
    "$prefix/share/icons/hicolor/scalable/apps/$(basename "$desktop" .desktop).svg"

entry=$(dbus-send --session --print-reply=literal --dest=org.mpris.MediaPlayer2.lunavendrel /org/mpris/MediaPlayer2 \
    org.freedesktop.DBus.Properties.Get string:org.mpris.MediaPlayer2 string:DesktopEntry | awk '{print $NF}')
[[ $entry.desktop == "$(basename "$desktop")" ]] || { echo "DesktopEntry $entry is not the desktop entry's name"; exit 1; }

# Coming to the front resets the badge. No window manager runs here to give
# the window the focus, so the test gives it.
xdotool windowfocus --sync "$(app_window)"
wait_for grep -q 'string "application://' "$work/badge.log"
badge_uri=$(sed -n 's/^ *string "application:\/\/\(.*\)"$/\1/p' "$work/badge.log" | head -n 1)
[[ -s $prefix/share/applications/$badge_uri ]] || { echo "the badge names $badge_uri"; exit 1; }
