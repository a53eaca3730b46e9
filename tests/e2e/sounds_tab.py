"""The Sounds tab as a returning user reaches it, shared by the flows that start there."""

import json
import sqlite3

from lunavendrel_e2e import App, E2EError, wait_until


def catalogue(data_dir):
    """Name, categories and tags of every stored sound; empty until the import has saved."""
    try:
        rows = App.query_store(data_dir, "SELECT name, categories, tags FROM Sound")
    except sqlite3.OperationalError:
        return []
    return [(name, json.loads(categories or "[]"), json.loads(tags or "[]")) for name, categories, tags in rows]


def open_sounds_tab(app, data_dir):
    """The built-in sounds are imported after the first frame; a visit after that shows their chips."""
    sounds = wait_until(lambda: catalogue(data_dir), app.timeout, "the built-in sounds in the store")
    app.wait_for_launch_to_settle()
    app.select_tab("Mixes")
    app.select_tab("Sounds")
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
