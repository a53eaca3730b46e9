"""The accessibility tree read as a screen reader reads it: roles, names, descriptions,
states, the text interface and the actions. The search field is one editable text with its
text and caret, the selected chip and a favourite tile say so, the tile's long press is a
named action, a mix card with a blank name is still named, the time picker is named by its
title, and what an opaque layer covers is not reported as showing."""

import json
import os
import sqlite3

import pyatspi

from lunavendrel_e2e import App, run_flows, wait_until
from sounds_tab import catalogue, open_sounds_tab
from test_bedtime import open_reminder_screen, prepare, tap_switch
from test_keyboard import accessible_value, focus_window, tab_to
from test_focus_return import shown_tiles
from test_tiles import favourite_flag

PLACEHOLDER = "Search for sounds..."


def showing_roles(app, name):
    """The role names of every showing object with the name."""
    return [node.getRoleName() for node in app.find_all(name)]


def action_names(node):
    action = node.queryAction()
    return [action.getName(index) for index in range(action.nActions)]


def store_mixes(data_dir, mixes):
    """Stores mixes, (id, name, {sound id: volume}) each, into the store of a data root that the
    app has made and left."""
    path = os.path.join(data_dir, "Library", "Application Support", "LunavendrelDataModel.sqlite")
    connection = sqlite3.connect(path)
    with connection:
        connection.executemany('INSERT INTO "Mix" ("id", "name", "sounds") VALUES (?, ?, ?)',
                               [(id, name, json.dumps(sounds)) for id, name, sounds in mixes])
    connection.close()


def test_the_search_field_chips_and_a_favourite_tile_as_read(data_dir, binary):
    App.write_returning_user(data_dir)
    with App(binary, data_dir) as app:
        [tile] = shown_tiles(app, open_sounds_tab(app, data_dir), 1)
        focus_window(app)

        # The field is one editable text, described by its placeholder, with its text and caret.
        app.key("ctrl+f")
        app.type_text("rain")
        field = wait_until(lambda: (lambda nodes: nodes[0] if len(nodes) == 1 else None)(app.find_all(PLACEHOLDER)),
                           what="one object for the search field")
        assert field.getRoleName() == "text", showing_roles(app, PLACEHOLDER)
        wait_until(lambda: field.queryText().getText(0, -1) == "rain", what="the typed text in the field's text")
        text = field.queryText()
        assert text.caretOffset == 4, text.caretOffset
        assert field.description == PLACEHOLDER, field.description
        state = field.getState()
        assert state.contains(pyatspi.STATE_EDITABLE) and state.contains(pyatspi.STATE_FOCUSED), state.getStates()
        app.key("ctrl+a", "BackSpace")
        wait_until(lambda: field.queryText().getText(0, -1) == "", what="the field emptied")

        # The long press is the tile's toggle action, and a favourite tile says it is one.
        node = app.wait_for(tile, role="push button")
        names = action_names(node)
        toggle = next((index for index, name in enumerate(names) if name.lower() == "toggle"), None)
        assert toggle is not None, f"the tile's actions: {names}"
        assert node.description == "", node.description
        node.queryAction().doAction(toggle)
        wait_until(lambda: favourite_flag(data_dir, tile) == 1, what=f"{tile} stored as a favourite")
        wait_until(lambda: app.wait_for(tile, role="push button").description == "Favorite",
                   what="the tile described as a favourite")

        # The selected chip says so, and only it.
        assert app.is_selected("All", role="push button") and not app.is_selected("My", role="push button")
        app.click("My", role="push button")
        wait_until(lambda: app.is_selected("My", role="push button"), what='the "My" chip selected')
        assert not app.is_selected("All", role="push button")
        app.wait_for(tile, role="push button")


def test_a_blank_named_card_is_named_and_the_options_under_the_delete_sheet_are_not_showing(data_dir, binary):
    App.write_returning_user(data_dir)
    with App(binary, data_dir):
        wait_until(lambda: catalogue(data_dir), what="the built-in sounds in the store")
    sounds = App.query_store(data_dir, "SELECT id FROM Sound WHERE type = 'sound' ORDER BY name LIMIT 2")
    store_mixes(data_dir, [("E2E-BLANK", "", {sound: 0.5 for sound, in sounds})])
    with App(binary, data_dir) as app:
        app.wait_for_launch_to_settle()
        app.select_tab("Mixes")
        app.wait_for("Mix of 2 Sounds", role="push button")

        app.click("Options", role="push button")
        app.click("Delete mix", role="push button", looks=4)
        app.wait_for("Delete Mix", role="push button")
        # The options sheet under the confirmation is faded out: none of it shows.
        for name in ("Rename mix", "Delete mix"):
            app.wait_gone(name, role="push button")


def test_the_time_picker_is_named_by_its_title_and_its_spin_button_goes_up_on_up(data_dir, binary):
    prepare(data_dir, authorization="authorized")
    with App(binary, data_dir) as app:
        open_reminder_screen(app)
        # The time row takes taps while the reminder is on.
        tap_switch(app)
        app.wait_for_setting("isBedtimeReminderActive", True)
        focus_window(app)
        app.click("Remind me at:", role="push button")
        app.wait_for("Remind me at:", role="dialog")
        assert "dialog" not in showing_roles(app, "00"), showing_roles(app, "00")
        tab_to(app, "Hour", "spin button")
        hour = app.find("Hour", role="spin button")
        app.key("Home")
        wait_until(lambda: accessible_value(hour)[0] == accessible_value(hour)[1], what="the first hour")
        first = accessible_value(hour)[0]
        app.key("Up")
        # The row after the first: 1, on a twelve- and on a twenty-four-hour clock.
        wait_until(lambda: accessible_value(hour)[0] == 1, what=f"the hour to go up from {first}")


def test_the_onboarding_covers_the_tabs(data_dir, binary):
    with App(binary, data_dir) as app:
        app.wait_for("Next", role="push button")
        # The tab bar is made with the window, the Sounds tab as the onboarding comes.
        shown = app.names()
        for entry in ("page tab list: Tab Bar", "panel: Sounds", f"text: {PLACEHOLDER}"):
            assert entry not in shown, f"{entry} shows under the onboarding: {shown}"
        app.click("Skip", role="push button")
        app.wait_for_launch_to_settle()


def test_the_mixer_sheet_covers_the_mixer_bar(data_dir, binary):
    App.write_returning_user(data_dir)
    with App(binary, data_dir) as app:
        [tile] = shown_tiles(app, open_sounds_tab(app, data_dir), 1)
        app.click(tile, role="push button")
        app.click("Mixer", role="push button")
        app.wait_for("Save Mix", role="push button")
        app.wait_gone("Mixer", role="push button")
        app.click("Close", role="push button", looks=4)
        app.wait_for("Mixer", role="push button")


if __name__ == "__main__":
    run_flows(globals())
