"""The Profile tab as a returning user meets it: its switches write their settings,
the Legal screen comes and goes, and Manage Storage deletes a downloaded sound."""

import os
import sqlite3
import subprocess

from lunavendrel_e2e import App, run_flows, wait_until
from sounds_tab import catalogue

DOWNLOADED_ID = "e2e-downloaded-noise"
DOWNLOADED_PATH = f"sounds/{DOWNLOADED_ID}/{DOWNLOADED_ID}.mp3"


def open_profile(app):
    app.wait_for_launch_to_settle()
    app.select_tab("Profile")
    app.wait_for("Manage Storage", role="push button")


def scroll_to_the_end(app):
    """Turns the wheel over the list: its last rows sit under the tab bar until it scrolls."""
    app.move_pointer(*app.centre(app.wait_for("Manage Storage", role="push button")))
    subprocess.run(["xdotool", "click", "--repeat", "15", "--delay", "30", "5"], check=True)


def add_downloaded_sound(data_dir):
    """A sound of the catalogue whose audio file was downloaded: its record and its file."""
    wait_until(lambda: catalogue(data_dir), what="the built-in sounds in the store")
    path = os.path.join(data_dir, "Library", "Application Support", "LunavendrelDataModel.sqlite")
    connection = sqlite3.connect(path)
    with connection:
        connection.execute('INSERT INTO "Sound" ("id", "name", "type", "localAudioFilePath") VALUES (?, ?, ?, ?)',
                           (DOWNLOADED_ID, "white NOISE", "sound", DOWNLOADED_PATH))
    connection.close()
    audio = os.path.join(data_dir, "Library", DOWNLOADED_PATH)
    os.makedirs(os.path.dirname(audio), exist_ok=True)
    with open(audio, "wb") as file:
        file.write(b"\xff" * 1500)
    return audio


def test_haptic_touch_switch_writes_its_setting(data_dir, binary):
    App.write_returning_user(data_dir)
    with App(binary, data_dir) as app:
        open_profile(app)
        app.click("Haptic Touch", role="check box")
        app.wait_for_setting("isHapticTouchEnabled", False)


def test_legal_is_pushed_and_back_returns(data_dir, binary):
    App.write_returning_user(data_dir)
    with App(binary, data_dir) as app:
        open_profile(app)
        scroll_to_the_end(app)
        app.click("Legal", role="push button")
        app.wait_for_all(["Acceptable Use Policy", "Privacy Policy", "Terms and Conditions", "Disclaimer"])
        app.click("Back", role="push button")
        app.wait_gone("Privacy Policy")
        app.wait_for("Manage Storage", role="push button")


def test_manage_storage_deletes_a_downloaded_sound(data_dir, binary):
    App.write_returning_user(data_dir)
    with App(binary, data_dir):
        audio = add_downloaded_sound(data_dir)
    with App(binary, data_dir) as app:
        open_profile(app)
        app.click("Manage Storage", role="push button")
        app.wait_for("Delete All (1.50 KB)", role="push button")
        app.wait_gone("Loading")
        app.click("White Noise", role="push button")
        app.wait_for("Are you sure you want to delete \u2068white NOISE\u2069? You can download it again anytime.")
        app.click("Delete Sound", role="push button")
        app.wait_for("No downloaded sounds")
        assert not os.path.exists(audio)
        assert os.path.exists(os.path.dirname(audio)), "the sound's folder stays"
        rows = App.query_store(data_dir, 'SELECT "localAudioFilePath" FROM "Sound" WHERE "id" = ?', (DOWNLOADED_ID,))
        assert rows == [(None,)], rows


if __name__ == "__main__":
    run_flows(globals())
