"""Saved mixes as a user meets them: the empty Mixes tab, a mix saved from the
mixer, its card that stops and plays it, and its renaming and deletion through
the card's options."""

import json
import os
import re
import sqlite3

import pyatspi

from lunavendrel_e2e import App, E2EError, run_flows, wait_until
from screen_pixels import ScreenRegion
from sounds_tab import open_sounds_tab

UUID = re.compile(r"^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$")


def stored_mixes(data_dir):
    """Id, name and sound volumes of every stored mix; empty before the store exists."""
    try:
        rows = App.query_store(data_dir, "SELECT id, name, sounds FROM Mix ORDER BY pk")
    except sqlite3.OperationalError:
        return []
    return [(id, name, json.loads(sounds or "{}")) for id, name, sounds in rows]


def playable_sounds(data_dir):
    """Id and name of the built-in sounds whose audio is on the device, once imported."""
    try:
        rows = App.query_store(data_dir, "SELECT id, name FROM Sound WHERE localAudioFilePath IS NOT NULL"
                                         " AND type = 'sound' ORDER BY name")
    except sqlite3.OperationalError:
        return []
    return rows


def showing_playable_sounds(app, data_dir, count):
    """The first `count` playable sounds whose tiles show, once that many show: the tab's
    search field shows before its tiles are built."""
    def showing():
        buttons = {entry.partition(": ")[2] for entry in app.names() if entry.startswith("push button: ")}
        shown = [sound for sound in playable_sounds(data_dir) if sound[1] in buttons][:count]
        return shown if len(shown) == count else None

    try:
        return wait_until(showing, app.timeout, f"{count} playable sound tiles to show")
    except E2EError as error:
        raise E2EError(f"{error}; showing: {app.names()}") from None


def click_in_sheet(app, name):
    """Clicks a button of a sheet once the sheet has slid into place: a slide that a busy
    app draws seldom can show one place at two looks, so it takes four."""
    app.click(name, role="push button", looks=4)


def save_from_mixer(app, name):
    """Opens the mixer sheet and saves the mix under a typed name."""
    app.click("Mixer", role="push button")
    click_in_sheet(app, "Save Mix")
    app.wait_for("Name your mix", role="label")
    app.key("ctrl+a", "BackSpace")
    app.type_text(name)
    click_in_sheet(app, "Save")


def click_until(app, name, role, done):
    """Clicks until done() holds. A sheet that closes stops naming its controls
    as it starts to slide away, and its backdrop takes a click that comes
    before it has gone; such a click only closes the sheet, which is closing
    already. The control that was clicked still shows and done() does not
    hold: that proves the click did nothing, and it is clicked again."""
    for _ in range(5):
        app.click(name, role=role)
        try:
            return wait_until(done, timeout=5, what=f'the click on "{name}" to act')
        except E2EError:
            if not app.is_showing(name, role=role):
                raise
    raise E2EError(f'clicking "{name}" did nothing; showing: {app.names()}')


def test_the_empty_tab_leads_to_every_sound(data_dir, binary):
    App.write_returning_user(data_dir)
    with App(binary, data_dir) as app:
        open_sounds_tab(app, data_dir)
        app.select_tab("Mixes")
        app.wait_for("You have no mixes", role="label")
        app.click("Create a Mix", role="push button")
        app.wait_for("Search for sounds...")
        app.wait_gone("You have no mixes")


def test_a_saved_mix_plays_stops_and_is_renamed_and_deleted(data_dir, binary):
    App.write_returning_user(data_dir)
    with App(binary, data_dir) as app:
        open_sounds_tab(app, data_dir)
        # Two showing tiles of sounds whose audio is on the device.
        chosen = showing_playable_sounds(app, data_dir, 2)
        for _, name in chosen:
            app.click(name, role="push button")
        app.wait_for(f"{chosen[0][1]} & {chosen[1][1]}", role="label")

        # Saved from the mixer under a typed name.
        save_from_mixer(app, "Evening rain")
        mixes = wait_until(lambda: stored_mixes(data_dir), what="the new mix in the store")
        [(mix_id, mix_name, volumes)] = mixes
        assert UUID.match(mix_id), mix_id
        assert mix_name == "Evening rain"
        assert volumes == {chosen[0][0]: 0.5, chosen[1][0]: 0.5}
        app.wait_gone("Name your mix")
        click_in_sheet(app, "Close")
        app.wait_gone("Save Mix")

        # The card of the playing mix stops it, then plays it again.
        click_until(app, "Mixes", "page tab", lambda: app.is_selected("Mixes", role="page tab"))
        app.wait_for("Evening Rain", role="push button")
        app.click("Evening Rain", role="push button")
        app.wait_gone("Mixer")
        app.click("Evening Rain", role="push button")
        app.wait_for("Saved Mix", role="label")
        app.wait_for("Evening rain", role="label")

        # Renamed through its options: both sheets close, the card follows.
        click_until(app, "Options", "push button", lambda: app.find("Rename mix"))
        click_in_sheet(app, "Rename mix")
        app.wait_for("Name your mix", role="label")
        app.key("ctrl+a", "BackSpace")
        app.type_text("deep FOREST")
        click_in_sheet(app, "Save")
        wait_until(lambda: [name for _, name, _ in stored_mixes(data_dir)] == ["deep FOREST"], what="the new name stored")
        app.wait_for("Deep Forest", role="push button")
        app.wait_gone("Rename mix")
        app.wait_for("deep FOREST", role="label")

        # Deleted through its options: the sounds play on, unsaved.
        click_until(app, "Options", "push button", lambda: app.find("Delete mix"))
        click_in_sheet(app, "Delete mix")
        app.wait_for("Are you sure you want to delete deep FOREST?", role="label")
        click_in_sheet(app, "Delete Mix")
        wait_until(lambda: not stored_mixes(data_dir), what="the mix gone from the store")
        app.wait_for("You have no mixes", role="label")
        app.wait_gone("Delete mix")
        app.wait_for(f"{chosen[0][1]} & {chosen[1][1]}", role="label")
        app.wait_for("Pause", role="push button")


def card_region(app, name):
    """The screen rectangle of a mix card, once it has come to rest."""
    app.settled_centre(name, role="push button")
    extents = app.find(name, role="push button").queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return ScreenRegion(extents.x, extents.y, extents.width, extents.height)


def animation_frame_rate(binary, name):
    """Frames a second of an animation file of the app package."""
    path = os.path.join(os.path.dirname(binary), "..", "share", "lunavendrel", f"{name}.json")
    with open(path) as file:
        return json.load(file)["fr"]


def check_drawn_rate(region, frame_rate, what):
    """The card draws at 90 % of the file's frame rate or more over 5 s. A busy
    moment of the machine gets two more looks; a card that has stopped drawing
    stays below on all three."""
    rates = []
    for _ in range(3):
        changes, _, seconds = region.changes(seconds=5)
        rates.append(changes / seconds)
        if rates[-1] >= 0.9 * frame_rate:
            return
    raise E2EError(f"{what}: the card drew {', '.join(f'{rate:.1f}' for rate in rates)} pictures a second,"
                   f" its animation has {frame_rate}")


def test_the_playing_mix_card_draws_its_animation_until_paused(data_dir, binary):
    App.write_returning_user(data_dir)
    with App(binary, data_dir) as app:
        open_sounds_tab(app, data_dir)
        for _, name in showing_playable_sounds(app, data_dir, 2):
            app.click(name, role="push button")
        save_from_mixer(app, "Night")
        app.wait_gone("Name your mix")
        click_in_sheet(app, "Close")
        app.wait_gone("Save Mix")
        click_until(app, "Mixes", "page tab", lambda: app.is_selected("Mixes", role="page tab"))

        frame_rate = animation_frame_rate(binary, "MixPlayingLottie")
        with card_region(app, "Night") as card:
            check_drawn_rate(card, frame_rate, "playing")

            app.click("Pause", role="push button")
            app.wait_for("Play", role="push button")
            changes, _, _ = card.changes(seconds=2)
            assert changes == 0, f"the paused card drew {changes} pictures"
            app.click("Play", role="push button")
            app.wait_for("Pause", role="push button")
            check_drawn_rate(card, frame_rate, "after Pause and Play")

            click_until(app, "Sounds", "page tab", lambda: app.is_selected("Sounds", role="page tab"))
            click_until(app, "Mixes", "page tab", lambda: app.is_selected("Mixes", role="page tab"))
            app.settled_centre("Night", role="push button")
            check_drawn_rate(card, frame_rate, "after a tab switch")


if __name__ == "__main__":
    run_flows(globals())
