"""The mix's sound as the desktop around it changes: the only output goes and comes back,
the sound server restarts, the machine sleeps and wakes, the desktop's player controls play
and pause it, and a paused mix stays silent when "Play with other apps" is switched or a mix
renamed. Each flow checks what is heard on the test session's own sound server and what
MPRIS says."""

import os

from gi.repository import Gio, GLib

from lunavendrel_e2e import (MPRIS_NAME, App, PlaybackStatusWatch, SinkRecording, load_test_sink, playerctl,
                             restore_sound_server, run_flows, start_sound_server, stop_sound_server,
                             unload_test_sink, wait_until)
from sounds_tab import open_sounds_tab
from test_mixes import click_in_sheet, click_until, stored_mixes

# A built-in sound (type "sound") shown on the Sounds tab's first screen.
SOUND = "Drizzle"
# Well above the dither of a silent stream, well below any of the built-in loops at half volume.
AUDIBLE_LEVEL = 0.002
# What a paused mix may leave on the sink: nothing a person could hear.
SILENT_DBFS = -80


def launched(binary, data_dir, environment=None):
    """The app of a returning user, on a sound server as the test session made it: an earlier
    flow that took the server or its sink away may have ended before it gave them back."""
    restore_sound_server()
    App.write_returning_user(data_dir)
    return App(binary, data_dir, environment=environment)


def play_a_sound(app, data_dir):
    """Plays one sound and returns its level on the app's stream."""
    open_sounds_tab(app, data_dir)
    app.click(SOUND, role="push button")
    app.wait_for("Mixer", role="push button")
    app.wait_for_playback_status("Playing")
    return app.wait_for_own_level(lambda level: level > AUDIBLE_LEVEL, "the sound to be heard")


def taken_away_and_given_back(app, loud, take_away, give_back):
    """Takes away what the playing mix sounds through, then gives it back. While nothing can
    be heard the mix counts as interrupted: it does not say it plays. Then it is heard again."""
    take_away()
    app.wait_for_playback_status("Paused")
    app.wait_for("Play", role="push button")
    give_back()
    app.wait_for_playback_status("Playing")
    app.wait_for_own_level(lambda level: level > loud / 2, f"the sound again after {give_back.__name__}")


def test_the_only_output_goes_and_comes_back(data_dir, binary):
    with launched(binary, data_dir) as app:
        loud = play_a_sound(app, data_dir)
        # Unplugged while playing, as the only headset can be.
        taken_away_and_given_back(app, loud, unload_test_sink, load_test_sink)

        # Paused by the user first: the output that comes back does not start it.
        app.click("Pause", role="push button")
        app.wait_for_playback_status("Paused")
        unload_test_sink()
        load_test_sink()
        with SinkRecording() as recording:
            recording.wait_for_more(1.0)
        assert recording.peak_dbfs() < SILENT_DBFS, recording.peak_dbfs()
        assert app.playback_status() == "Paused"

        # It lives on, and plays on the new output when asked.
        app.click("Play", role="push button")
        app.wait_for_playback_status("Playing")
        app.wait_for_own_level(lambda level: level > loud / 2, "the sound after the user's play")


def test_the_sound_server_restarts(data_dir, binary):
    with launched(binary, data_dir) as app:
        loud = play_a_sound(app, data_dir)
        taken_away_and_given_back(app, loud, stop_sound_server, start_sound_server)


def test_a_pause_while_nothing_can_be_heard_holds(data_dir, binary):
    with launched(binary, data_dir) as app:
        loud = play_a_sound(app, data_dir)
        # The desktop's Pause, and its Stop, while the only output is gone: the output that
        # comes back finds the mix paused, and it says so all along.
        for command in ("pause", "stop"):
            unload_test_sink()
            app.wait_for_playback_status("Paused")
            with PlaybackStatusWatch() as statuses:
                playerctl(command)
                assert app.playback_status() == "Paused"
                load_test_sink()
                with SinkRecording() as recording:
                    recording.wait_for_more(1.5)
                assert app.playback_status() == "Paused"
                app.wait_for("Play", role="push button")
                # A play ends what the app announces: every announcement before it has come.
                playerctl("play")
                statuses.wait_for_last("Playing")
            assert recording.peak_dbfs() < SILENT_DBFS, \
                f"the mix paused by {command} was heard at {recording.peak_dbfs():.1f} dBFS"
            assert statuses.seen() == ["Playing"], statuses.seen()
            app.wait_for_own_level(lambda level: level > loud / 2, f"the sound after the play that followed {command}")


def test_nothing_plays_while_nothing_can_be_heard(data_dir, binary):
    for take_away, give_back in [(unload_test_sink, load_test_sink), (stop_sound_server, start_sound_server)]:
        app = launched(binary, data_dir)
        take_away()
        with app:
            with PlaybackStatusWatch() as statuses:
                open_sounds_tab(app, data_dir)
                # The mix is there, shown paused: it plays once an output comes.
                app.click(SOUND, role="push button")
                app.wait_for("Mixer", role="push button")
                app.wait_for_playback_status("Paused")
                app.wait_for("Play", role="push button")
                playerctl("play")
                playerctl("play-pause")
                assert app.playback_status() == "Paused"
                # The output's coming ends what the app announces.
                give_back()
                statuses.wait_for_last("Playing")
            assert "Playing" not in statuses.seen()[:-1], f"{take_away.__name__}: {statuses.seen()}"
            app.wait_for("Pause", role="push button")
            app.wait_for_own_level(lambda level: level > AUDIBLE_LEVEL, f"the sound after {give_back.__name__}")


class StandInLogind:
    """logind's sleep and wake-up signal, sent from a connection of its own on the session
    bus, which the app is given as its system bus."""

    def __enter__(self):
        self.bus = Gio.DBusConnection.new_for_address_sync(
            os.environ["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        self.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
                           GLib.Variant("(su)", ("org.freedesktop.login1", 4)), None, Gio.DBusCallFlags.NONE, -1, None)
        return self

    def __exit__(self, *exc):
        self.bus.close_sync(None)
        return False

    def prepare_for_sleep(self, is_going_to_sleep):
        self.bus.emit_signal(None, "/org/freedesktop/login1", "org.freedesktop.login1.Manager", "PrepareForSleep",
                             GLib.Variant("(b)", (is_going_to_sleep,)))

    def playback_status(self):
        reply = self.bus.call_sync(MPRIS_NAME, "/org/mpris/MediaPlayer2", "org.freedesktop.DBus.Properties", "Get",
                                   GLib.Variant("(ss)", ("org.mpris.MediaPlayer2.Player", "PlaybackStatus")),
                                   None, Gio.DBusCallFlags.NONE, -1, None)
        return reply.unpack()[0]


def test_the_wake_up_resumes_only_what_the_sleep_paused(data_dir, binary):
    with StandInLogind() as logind, \
            launched(binary, data_dir, {"DBUS_SYSTEM_BUS_ADDRESS": os.environ["DBUS_SESSION_BUS_ADDRESS"]}) as app:
        loud = play_a_sound(app, data_dir)

        # The app learns who owns logind's name in the background: the sleep is told
        # until it is heard.
        def asleep():
            logind.prepare_for_sleep(True)
            return logind.playback_status() == "Paused"

        wait_until(asleep, what="the sleep to pause the mix")
        logind.prepare_for_sleep(False)
        wait_until(lambda: logind.playback_status() == "Playing", what="the wake-up to resume the mix")
        app.wait_for_own_level(lambda level: level > loud / 2, "the sound after the wake-up")

        # Paused by the user (or a timer) before the night: the morning leaves it paused.
        app.click("Pause", role="push button")
        app.wait_for_playback_status("Paused")
        logind.prepare_for_sleep(True)
        logind.prepare_for_sleep(False)
        assert app.wait_for_own_level(lambda level: True, "a look at the stream after the wake-up") <= AUDIBLE_LEVEL
        assert logind.playback_status() == "Paused"


def test_player_controls_go_only_their_way(data_dir, binary):
    with launched(binary, data_dir) as app:
        loud = play_a_sound(app, data_dir)
        with PlaybackStatusWatch() as statuses:
            for command, status in [("pause", "Paused"), ("pause", "Paused"), ("play", "Playing"),
                                    ("play", "Playing"), ("stop", "Paused"), ("stop", "Paused")]:
                playerctl(command)
                app.wait_for_playback_status(status)
                if status == "Paused":
                    app.wait_for_own_level(lambda level: level <= AUDIBLE_LEVEL, f"silence after {command}")
                else:
                    app.wait_for_own_level(lambda level: level > loud / 2, f"the sound after {command}")
            playerctl("play")
            statuses.wait_for_last("Playing")
        # A command that finds its state already there changes nothing, not even for a moment.
        assert statuses.seen() == ["Paused", "Playing", "Paused", "Playing"], statuses.seen()


def save_the_mix(app, data_dir, name):
    app.click("Mixer", role="push button")
    click_in_sheet(app, "Save Mix")
    app.wait_for("Name your mix", role="label")
    app.key("ctrl+a", "BackSpace")
    app.type_text(name)
    click_in_sheet(app, "Save")
    wait_until(lambda: [stored for _, stored, _ in stored_mixes(data_dir)] == [name], what="the mix in the store")
    app.wait_gone("Name your mix")
    click_in_sheet(app, "Close")
    app.wait_gone("Save Mix")


def rename_the_mix(app, data_dir, name):
    click_until(app, "Options", "push button", lambda: app.find("Rename mix"))
    click_in_sheet(app, "Rename mix")
    app.wait_for("Name your mix", role="label")
    app.key("ctrl+a", "BackSpace")
    app.type_text(name)
    click_in_sheet(app, "Save")
    wait_until(lambda: [stored for _, stored, _ in stored_mixes(data_dir)] == [name], what=f"the name {name!r} stored")
    app.wait_gone("Rename mix")


def test_a_paused_mix_stays_silent(data_dir, binary):
    with launched(binary, data_dir) as app:
        play_a_sound(app, data_dir)
        save_the_mix(app, data_dir, "night")
        app.click("Pause", role="push button")
        app.wait_for_playback_status("Paused")

        with PlaybackStatusWatch() as statuses:
            with SinkRecording() as recording:
                app.select_tab("Profile")
                for turn in range(10):
                    app.click("Play with other apps", role="check box")
                    app.wait_for_setting("isOutsideAudioAllowed", turn % 2 == 0)
                click_until(app, "Mixes", "page tab", lambda: app.is_selected("Mixes", role="page tab"))
                for turn in range(5):
                    rename_the_mix(app, data_dir, f"night {turn}")
                recording.wait_for_more(0.5)
            # A play ends what the app announces: every announcement before it has come.
            playerctl("play-pause")
            statuses.wait_for_last("Playing")
        assert recording.peak_dbfs() < SILENT_DBFS, f"a paused mix was heard at {recording.peak_dbfs():.1f} dBFS"
        assert statuses.seen() == ["Playing"], statuses.seen()


if __name__ == "__main__":
    run_flows(globals())
