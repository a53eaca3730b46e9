"""Where the keyboard focus goes as layers come and go, read from the accessibility tree as a
person with the keyboard alone meets it: each sheet, dialog and pushed screen that closes
gives the focus back to the control that opened it (or, where none is left, to the first
control below), and the focused control always lies inside the window, clear of every bar
over it: the tab bar and the mixer bar, and a sheet's own action bar. Run on the large
device, and on the small one with LUNAVENDREL_E2E_DEVICE=small."""

import json
import os
import sqlite3

import pyatspi

from lunavendrel_e2e import App, E2EError, run_flows, visit_tree, wait_until
from sounds_tab import open_sounds_tab, wait_for_shown
from test_bedtime import prepare, switch_role
from test_keyboard import CONSENT, focus_window, tab_to
from test_profile import add_downloaded_sound, open_profile

DEVICE_ARGUMENTS = ["--device", "small"] if os.environ.get("LUNAVENDREL_E2E_DEVICE") == "small" else []


def shown_tiles(app, sounds, count):
    """The shown names of the first `count` tiles of built-in sounds on the screen."""
    shown = wait_for_shown(app, sounds, lambda shown: len(shown) >= count, f"{count} tiles")
    names = [entry.partition(": ")[2] for entry in app.names() if entry.startswith("push button: ")]
    return [name for name in names if name.lower() in shown][:count]


def launch(binary, data_dir):
    return App(binary, data_dir, arguments=DEVICE_ARGUMENTS)


def focused_node(app):
    """The deepest showing, named object that has the keyboard focus, or None."""
    found = []

    def look(node):
        state = node.getState()
        if state.contains(pyatspi.STATE_FOCUSED) and state.contains(pyatspi.STATE_SHOWING) and node.name:
            found.append(node)
        return False

    visit_tree(app.application(), look)
    return found[-1] if found else None


def showing_with_role(app, role):
    found = []

    def look(node):
        if node.getRoleName() == role and node.getState().contains(pyatspi.STATE_SHOWING):
            found.append(node)
        return False

    visit_tree(app.application(), look)
    return found


def rectangle(node):
    """(left, top, right, bottom) on the desktop."""
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.x, extents.y, extents.x + extents.width, extents.y + extents.height


def window_rectangle(app):
    return rectangle(app.application().getChildAtIndex(0))


def in_dialog(node):
    """Whether the node lies in a sheet or a dialog, which lie over the window's bars."""
    for _ in range(60):
        node = node.parent
        if node is None:
            return False
        if node.getRoleName() == "dialog":
            return True
    return False


def bars_over(app, node):
    """The bars that lie over the screen or sheet of the node, each as (name, top, bottom):
    in a sheet its own action bar, else the window's tab bar and mixer bar."""
    if in_dialog(node):
        bars = [("action bar", bar) for bar in showing_with_role(app, "tool bar")]
    else:
        bars = [("tab bar", bar) for bar in showing_with_role(app, "page tab list")]
        bars += [("mixer bar", bar) for bar in app.find_all("Mixer", role="push button")]
    # The bar itself, or a control of it, is not under it.
    return [(name, rectangle(bar)[1], rectangle(bar)[3]) for name, bar in bars if not is_within(node, bar)]


def is_within(node, ancestor):
    """Whether the node is the ancestor or lies under it in the tree."""
    for _ in range(60):
        if node is None:
            return False
        if node.path == ancestor.path:
            return True
        node = node.parent
    return False


def placement_fault(app, node):
    """Why the node is not wholly in sight, or None: it must lie inside the window and end
    above every bar over it."""
    own = rectangle(node)
    window = window_rectangle(app)
    if own[0] < window[0] or own[1] < window[1] or own[2] > window[2] or own[3] > window[3]:
        return f"{node.name} at {own} is not inside the window {window}"
    for name, top, _ in bars_over(app, node):
        if own[3] > top:
            return f"{node.name} at {own} reaches under the {name}, which starts at {top}"
    return None


def wait_for_focus_in_sight(app, name, role):
    """Waits until the control with the name and role has the focus and lies wholly in sight;
    a failure says where the focus is and why it is not seen."""
    seen = []

    def in_sight():
        node = focused_node(app)
        if node is None or (node.getRoleName(), node.name) != (role, name):
            seen.append(None if node is None else (node.getRoleName(), node.name))
            return None
        fault = placement_fault(app, node)
        seen.append(fault)
        return node if fault is None else None

    try:
        return wait_until(in_sight, app.timeout, f'the focus on {role} "{name}", in sight')
    except E2EError as error:
        raise E2EError(f"{error}; last seen: {seen[-3:]}") from None


def escape_and_find_the_focus_on(app, layer, layer_role, opener, opener_role):
    """Closes the topmost layer with Escape and waits for the focus on its opener, in sight."""
    app.key("Escape")
    app.wait_gone(layer, role=layer_role)
    wait_for_focus_in_sight(app, opener, opener_role)


def test_the_mixer_and_its_naming_sheet_give_the_focus_back_and_keep_it_clear_of_the_bars(data_dir, binary):
    App.write_returning_user(data_dir)
    with launch(binary, data_dir) as app:
        # Four rows in the first section: the last rows start under the action bar.
        chosen = shown_tiles(app, open_sounds_tab(app, data_dir), 4)
        for name in chosen:
            app.click(name, role="push button")
        app.wait_for("4 items")
        focus_window(app)

        tab_to(app, "Mixer", "push button", key="shift+Tab")
        app.key("Return")
        app.wait_for("Save Mix", role="push button")
        # The last slider and the last row, under the action bar until scrolled.
        tab_to(app, chosen[-1], "slider")
        wait_for_focus_in_sight(app, chosen[-1], "slider")
        tab_to(app, "Add Brainwave", "push button")
        wait_for_focus_in_sight(app, "Add Brainwave", "push button")

        tab_to(app, "Save Mix", "push button")
        app.key("space")
        app.wait_for("Name your mix", role="label")
        escape_and_find_the_focus_on(app, "Name your mix", "label", "Save Mix", "push button")

        escape_and_find_the_focus_on(app, "Save Mix", "push button", "Mixer", "push button")


def test_the_rating_sheet_leaves_the_focus_on_the_first_control_below(data_dir, binary):
    # The second open asks for a rating.
    App.write_settings(data_dir, {"isFirstLaunch": False, "appOpenCount": 1})
    with launch(binary, data_dir) as app:
        app.wait_for("Enjoying your experience?")
        focus_window(app)
        app.key("Escape")
        app.wait_gone("Enjoying your experience?")
        # Nothing had the focus before the sheet came: the first control of the screen takes it.
        first = wait_until(lambda: focused_node(app), app.timeout, "a focused control")
        wait_for_focus_in_sight(app, first.name, first.getRoleName())


def add_mix_with(data_dir, sound_id):
    path = os.path.join(data_dir, "Library", "Application Support", "LunavendrelDataModel.sqlite")
    connection = sqlite3.connect(path)
    with connection:
        connection.execute('INSERT INTO "Mix" ("id", "name", "sounds") VALUES (?, ?, ?)',
                           ("E2E-MIX", "Kept", json.dumps({sound_id: 0.5})))
    connection.close()


def test_unable_to_delete_and_the_pushed_screen_give_the_focus_back(data_dir, binary):
    App.write_returning_user(data_dir)
    with launch(binary, data_dir):
        add_downloaded_sound(data_dir)
    add_mix_with(data_dir, "e2e-downloaded-noise")
    with launch(binary, data_dir) as app:
        open_profile(app)
        focus_window(app)
        tab_to(app, "Manage Storage", "push button")
        app.key("Return")
        app.wait_for("Delete All (1.50 KB)", role="push button")
        app.wait_gone("Loading")
        tab_to(app, "Delete All (1.50 KB)", "push button")
        app.key("Return")
        app.wait_for("Unable to Delete")
        escape_and_find_the_focus_on(app, "Unable to Delete", None, "Delete All (1.50 KB)", "push button")
        escape_and_find_the_focus_on(app, "Delete All (1.50 KB)", "push button", "Manage Storage", "push button")


def test_the_permission_dialog_and_the_reminder_screen_give_the_focus_back(data_dir, binary):
    prepare(data_dir)
    with launch(binary, data_dir) as app:
        open_profile(app)
        focus_window(app)
        tab_to(app, "Bedtime Reminder", "push button")
        app.key("Return")
        app.wait_for("Remind me at:", role="push button")
        role = switch_role(app)
        tab_to(app, "Bedtime Reminder", role)
        app.key("space")
        app.wait_for(CONSENT, role="dialog")
        escape_and_find_the_focus_on(app, CONSENT, "dialog", "Bedtime Reminder", role)
        escape_and_find_the_focus_on(app, "Remind me at:", "push button", "Bedtime Reminder", "push button")


def test_tab_round_to_the_first_row_of_profile_brings_its_heading(data_dir, binary):
    App.write_returning_user(data_dir)
    with launch(binary, data_dir) as app:
        open_profile(app)
        focus_window(app)
        # Down to the last row, which scrolls the list, then round through the tab bar.
        tab_to(app, "Legal", "push button")
        tab_to(app, "Bedtime Reminder", "push button")
        wait_for_focus_in_sight(app, "Bedtime Reminder", "push button")
        heading = app.wait_for("Sleep", role="label")
        window = window_rectangle(app)
        assert rectangle(heading)[1] >= window[1], f"the heading at {rectangle(heading)} is above the window {window}"


if __name__ == "__main__":
    run_flows(globals())
