"""The Sounds tab on the built-in catalogue: the search field and the chips narrow
the tiles a user sees, and "All" brings them all back."""

import json
import sqlite3

from lunavendrel_e2e import App, E2EError, run_flows, wait_until


def catalogue(data_dir):
    """Name, categories and tags of every stored sound; empty until the import has saved."""
    try:
        rows = App.query_store(data_dir, "SELECT name, categories, tags FROM Sound")
    except sqlite3.OperationalError:
        return []
    return [(name, json.loads(categories or "[]"), json.loads(tags or "[]")) for name, categories, tags in rows]


def open_sounds_tab(app, data_dir):
    """The built-in sounds are imported after the first frame; a visit after that shows their chips."""
    sounds = wait_until(lambda: catalogue(data_dir), what="the built-in sounds in the store")
    app.wait_gone("Sleep better than ever.")
    app.click("Mixes", role="page tab")
    app.click("Sounds", role="page tab")
    app.wait_for("Search for sounds...")
    return sounds


def shown_sounds(app, sounds):
    """The sounds whose tiles show, by their shown name (lower case). A name that is
    also a chip's (a sound named like a category) is left out: its button is ambiguous."""
    chips = {text.lower() for _, categories, tags in sounds for text in categories + tags}
    names = {name.lower() for name, _, _ in sounds} - chips
    shown = set()
    for entry in app.names():
        role, _, name = entry.partition(": ")
        if role == "push button" and name.lower() in names:
            shown.add(name.lower())
    return shown


def wait_for_shown(app, sounds, condition, what):
    """Waits until the shown sounds are some and meet the condition; a failure names them."""
    try:
        return wait_until(lambda: (lambda shown: shown if shown and condition(shown) else None)(shown_sounds(app, sounds)),
                          what=what)
    except E2EError as error:
        raise E2EError(f"{error}; shown: {sorted(shown_sounds(app, sounds))}") from None


def test_searching_rain_leaves_the_sounds_named_so(data_dir, binary):
    App.write_settings(data_dir, {"isFirstLaunch": False})
    with App(binary, data_dir) as app:
        sounds = open_sounds_tab(app, data_dir)
        rain = {name.lower() for name, _, _ in sounds if "rain" in name.lower()}
        assert rain, "the catalogue has sounds named with rain"
        wait_for_shown(app, sounds, lambda shown: shown - rain, "tiles of other sounds before the search")

        app.click("Search for sounds...")
        app.type_text("rain")
        wait_for_shown(app, sounds, lambda shown: shown <= rain, "only tiles of sounds named with rain")


def test_nature_chip_then_all(data_dir, binary):
    App.write_settings(data_dir, {"isFirstLaunch": False})
    with App(binary, data_dir) as app:
        sounds = open_sounds_tab(app, data_dir)
        nature = {name.lower() for name, categories, tags in sounds if "nature" in categories + tags}
        everything = wait_for_shown(app, sounds, lambda shown: shown - nature, "tiles of sounds outside nature at first")

        app.click("Nature", role="push button")
        wait_for_shown(app, sounds, lambda shown: shown <= nature, "only tiles of nature sounds")

        # The row has centred the Nature chip: back to its start, where All is.
        app.drag("Nature", 400, 0, role="push button")
        app.click("All", role="push button")
        wait_for_shown(app, sounds, lambda shown: shown == everything, "the first tiles again")


if __name__ == "__main__":
    run_flows(globals())
