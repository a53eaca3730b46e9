"""A sound tile as a user meets it: a tap plays the sound (the desktop's media controls
say so and the sound server hears it), a second tap stops it, a long press marks
it a favourite in the store, an ordinary mouse wheel brings tiles from off screen,
and a window the desktop has put away stops drawing while the sound plays on."""

import subprocess
import time

import pyatspi

from lunavendrel_e2e import App, run_flows, wait_until
from sounds_tab import open_sounds_tab, shown_sounds

# Well above the dither of a silent stream, well below any of the built-in loops at half volume.
AUDIBLE_LEVEL = 0.002


def first_tile(app, sounds):
    """The accessible name of a showing tile of a built-in sound."""
    shown = wait_until(lambda: shown_sounds(app, sounds), what="tiles of the built-in sounds")
    for entry in app.names():
        role, _, name = entry.partition(": ")
        if role == "push button" and name.lower() in shown:
            return name
    raise AssertionError(f"no tile among {sorted(shown)}")


def is_selected(app, tile):
    return app.find(tile, role="push button").getState().contains(pyatspi.STATE_SELECTED)


def favourite_flag(data_dir, tile):
    rows = App.query_store(data_dir, "SELECT isFavorite FROM Sound WHERE lower(name) = ?", (tile.lower(),))
    return rows[0][0] if rows else None


# The render loop logs a line for each frame it draws.
FRAME_LOG = {"QT_LOGGING_RULES": "qt.scenegraph.time.renderloop.debug=true"}


def frame_count(app):
    app.log.flush()
    with open(app.log.name, errors="replace") as log:
        return sum(1 for line in log if "rendered" in line.lower() and "frame" in line.lower())


def draws(app):
    """Whether a frame comes within a second: a swing draws some sixty."""
    before = frame_count(app)
    time.sleep(1)  # the span looked at, not a wait for a state
    return frame_count(app) > before


def set_hidden(window, hidden):
    """The window manager's mark of a window put away (minimised, on another workspace)."""
    if hidden:
        command = ["xprop", "-id", window, "-f", "_NET_WM_STATE", "32a", "-set", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN"]
    else:
        command = ["xprop", "-id", window, "-remove", "_NET_WM_STATE"]
    subprocess.run(command, check=True)


def test_a_window_put_away_stops_drawing_and_plays_on(data_dir, binary):
    App.write_returning_user(data_dir)
    with App(binary, data_dir, environment=FRAME_LOG) as app:
        tile = first_tile(app, open_sounds_tab(app, data_dir))
        app.click(tile, role="push button")
        app.wait_for_playback_status("Playing")
        wait_until(lambda: draws(app), what="the selected tile swinging")
        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(app.process.pid)],
                                capture_output=True, text=True, check=True).stdout.split()[0]

        set_hidden(window, True)
        wait_until(lambda: not draws(app), what="no frames while the window is put away")
        assert app.playback_status() == "Playing"
        wait_until(lambda: app.own_audio_level(0.5) > AUDIBLE_LEVEL, what=f"{tile} still audible")

        set_hidden(window, False)
        wait_until(lambda: draws(app), what="the swing drawn again")


def test_tap_plays_the_sound_and_a_second_tap_stops_it(data_dir, binary):
    App.write_returning_user(data_dir)
    with App(binary, data_dir) as app:
        tile = first_tile(app, open_sounds_tab(app, data_dir))

        app.click(tile, role="push button")
        app.wait_for_playback_status("Playing")
        wait_until(lambda: is_selected(app, tile), what=f"{tile} selected")
        # The loop reaches the sound server a moment after the status changes.
        wait_until(lambda: app.own_audio_level(0.5) > AUDIBLE_LEVEL, what=f"{tile} audible on the app's stream")

        app.click(tile, role="push button")
        wait_until(lambda: app.playback_status() != "Playing", what="playback to end after the second tap")
        wait_until(lambda: not is_selected(app, tile), what=f"{tile} no longer selected")
        wait_until(lambda: app.own_audio_level(0.5) <= AUDIBLE_LEVEL, what="the app's stream silent again")


def test_long_press_marks_and_unmarks_the_favourite(data_dir, binary):
    App.write_returning_user(data_dir)
    with App(binary, data_dir) as app:
        tile = first_tile(app, open_sounds_tab(app, data_dir))
        assert favourite_flag(data_dir, tile) == 0

        app.long_press(tile, role="push button")
        wait_until(lambda: favourite_flag(data_dir, tile) == 1, what=f"{tile} stored as a favourite")
        # A long press is not also a tap.
        assert app.playback_status() != "Playing"

        app.long_press(tile, role="push button")
        wait_until(lambda: favourite_flag(data_dir, tile) == 0, what=f"{tile} no longer a favourite")


def tiles_in_view(app, sounds):
    """The shown tiles whose centre lies inside the app's window, by name."""
    window = app.find("Lunavendrel", role="frame").queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    names = shown_sounds(app, sounds)
    inside = set()
    for name in names:
        for node in app.find_all(next(n for n, _, _ in sounds if n.lower() == name), role="push button"):
            x, _ = App.centre(node)
            if window.x <= x < window.x + window.width:
                inside.add(node.name)
    return inside


def test_vertical_wheel_brings_off_screen_tiles_to_a_click(data_dir, binary):
    App.write_returning_user(data_dir)
    with App(binary, data_dir) as app:
        sounds = open_sounds_tab(app, data_dir)
        before = wait_until(lambda: tiles_in_view(app, sounds), what="tiles in view")
        x, y = app.settled_centre(sorted(before)[0], role="push button")
        app.move_pointer(x, y)
        # Button 5 is a plain wheel turned down.
        subprocess.run(["xdotool", "click", "--repeat", "6", "--delay", "50", "5"], check=True)
        arrived = wait_until(lambda: tiles_in_view(app, sounds) - before, what="tiles from off screen")
        tile = sorted(arrived)[0]
        app.click(tile, role="push button")
        wait_until(lambda: is_selected(app, tile), what=f"the {tile} tile to be selected")


if __name__ == "__main__":
    run_flows(globals())
