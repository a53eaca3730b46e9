"""The mixer as a user meets it: a tapped sound brings up the mixer bar, whose play/pause
the desktop and the sound server follow; the bar opens the mixer sheet with its three
sections; the slider is heard; the trash empties the mix and takes the bar away; and an
"Add …" pill leads back to the Sounds tab with its filter."""

import pyatspi

from lunavendrel_e2e import App, run_flows, wait_until
from sounds_tab import open_sounds_tab, wait_for_shown

# A built-in sound (type "sound") shown on the Sounds tab's first screen.
SOUND = "Drizzle"
# Well above the dither of a silent stream, well below any of the built-in loops at half volume.
AUDIBLE_LEVEL = 0.002


def select_sound(app):
    app.click(SOUND, role="push button")
    app.wait_for("Mixer", role="push button")
    app.wait_for_all([SOUND, "1 item"])


def open_mixer(app):
    app.click("Mixer", role="push button")
    app.wait_for("Close", role="push button")


def test_bar_pauses_the_slider_is_heard_and_trash_empties_the_mix(data_dir, binary):
    App.write_returning_user(data_dir)
    with App(binary, data_dir) as app:
        open_sounds_tab(app, data_dir)
        select_sound(app)
        app.wait_for_playback_status("Playing")
        loud = app.wait_for_own_level(lambda level: level > AUDIBLE_LEVEL, "the sound to be heard")

        app.click("Pause", role="push button")
        app.wait_for("Play", role="push button")
        app.wait_for_playback_status("Paused")
        app.wait_for_own_level(lambda level: level <= AUDIBLE_LEVEL, "silence while paused")
        app.click("Play", role="push button")
        app.wait_for_playback_status("Playing")
        loud = app.wait_for_own_level(lambda level: level > loud / 2, "the sound again")

        open_mixer(app)
        app.wait_for_all(["Sounds", "1/10", "Music", "Brainwave", "Add Music", "Add Brainwave"])
        assert len(app.find_all("0/1")) == 2, app.names()
        assert not app.is_showing("Add Sounds")
        for control in ("Save Mix", "Set Time", "AirPlay", "Remove " + SOUND):
            app.wait_for(control, role="push button")

        slider = app.wait_for(SOUND, role="slider")
        # From the middle to just past its left end: the lowest volume.
        app.drag(SOUND, -(slider.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).width // 2 + 10), 0, role="slider")
        app.wait_for_own_level(lambda level: level < loud / 4, "the sound to get quieter")

        app.click("Remove " + SOUND, role="push button")
        app.wait_gone("Mixer", role="push button")
        app.wait_gone("Close", role="push button")
        assert not app.is_showing(SOUND, role="slider")


def test_add_music_pill_opens_the_sounds_tab_on_music(data_dir, binary):
    App.write_returning_user(data_dir)
    with App(binary, data_dir) as app:
        sounds = open_sounds_tab(app, data_dir)
        music = {name.lower() for name, categories, tags in sounds if "music" in categories + tags}
        assert music, "the catalogue has music"
        select_sound(app)
        app.select_tab("Mixes")
        open_mixer(app)

        app.click("Add Music", role="push button")
        app.wait_gone("Close", role="push button")
        wait_until(lambda: app.is_selected("Sounds", role="page tab"), what="the Sounds tab to be selected")
        wait_for_shown(app, sounds, lambda shown: shown <= music, "only tiles of music")
        app.wait_for("Mixer", role="push button")


if __name__ == "__main__":
    run_flows(globals())
