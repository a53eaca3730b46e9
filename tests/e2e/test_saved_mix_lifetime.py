"""A saved mix and a timer as a new user makes them, with the script engine
collecting at every allocation: save a mix, create a timer and switch it on,
close the timers, leave the mixer through "Add Music", open the Mixes tab, then
the Sounds tab and back. Every record the screens were handed must outlive the
collector. LUNAVENDREL_E2E_REPEAT runs the flow that many times in a row."""

import os

import pyatspi

from lunavendrel_e2e import App, E2EError, run_flows, wait_until
from sounds_tab import open_sounds_tab
from test_mixes import click_in_sheet, click_until, showing_playable_sounds, stored_mixes

COLLECTING = {"QV4_MM_AGGRESSIVE_GC": "1"}
# Every step waits longer: the collector runs at every allocation.
SLOW = 180.0
# The switch shows as a push button that can be checked.
SWITCH_ROLES = ("push button", "check box", "toggle button")


def stored_timers(data_dir):
    try:
        return App.query_store(data_dir, "SELECT name FROM SleepTimer")
    except Exception:
        return []


def switched_on(switch):
    return switch is not None and switch.getState().contains(pyatspi.STATE_CHECKED)


def timer_switch(app, name):
    """The switch of the timer row with the name (its label and row share the name)."""
    for node in app.find_all(name):
        if node.getRoleName() in SWITCH_ROLES:
            return node
    return None


def run_once(data_dir, binary):
    App.write_settings(data_dir, {"isFirstLaunch": False})
    with App(binary, data_dir, environment=COLLECTING, timeout=SLOW) as app:
        open_sounds_tab(app, data_dir)
        chosen = showing_playable_sounds(app, data_dir, 3)
        for _, name in chosen:
            app.click(name, role="push button")
        app.wait_for("3 items")

        app.click("Mixer", role="push button")
        click_in_sheet(app, "Save Mix")
        app.wait_for("Name your mix", role="label")
        app.key("ctrl+a", "BackSpace")
        app.type_text("Night shift")
        click_in_sheet(app, "Save")
        wait_until(lambda: stored_mixes(data_dir), app.timeout, what="the mix in the store")
        app.wait_gone("Name your mix")

        click_in_sheet(app, "Set Time")
        click_in_sheet(app, "New timer")
        click_in_sheet(app, "Create")
        [(timer_name,)] = wait_until(lambda: stored_timers(data_dir), app.timeout, what="the timer in the store")
        # The list's switch stands still only once the creation screen has gone: a collection
        # can stall the slide for longer than the stillness check looks.
        app.wait_gone("Create")
        try:
            switch = wait_until(lambda: timer_switch(app, timer_name), app.timeout, what="the timer's switch")
        except E2EError as error:
            raise E2EError(f"{error}; showing: {app.names()}") from None
        app.click(timer_name, role=switch.getRoleName())
        # A walk of the tree can miss the switch while its row changes: look again.
        wait_until(lambda: switched_on(timer_switch(app, timer_name)), app.timeout, what="the timer switched on")
        click_in_sheet(app, "Close")
        app.wait_gone("New timer")

        click_in_sheet(app, "Add Music")
        app.wait_gone("Save Mix")
        click_until(app, "Mixes", "page tab", lambda: app.is_selected("Mixes", role="page tab"))
        app.wait_for("Night Shift")
        app.click("Sounds", role="page tab")
        app.wait_for("Search for sounds...")
        click_until(app, "Mixes", "page tab", lambda: app.is_selected("Mixes", role="page tab"))
        app.wait_for("Night Shift")
        app.wait_for("Mixer", role="push button")
        [(_, name, volumes)] = stored_mixes(data_dir)
        assert name == "Night shift" and len(volumes) == 3, (name, volumes)
        if app.process.poll() is not None:
            raise E2EError(f"the app ended with status {app.process.returncode}")


def test_saved_mix_timer_and_tabs_outlive_the_collector(data_dir, binary):
    for run in range(int(os.environ.get("LUNAVENDREL_E2E_REPEAT", "1"))):
        run_dir = os.path.join(data_dir, f"run{run}")
        os.makedirs(run_dir)
        run_once(run_dir, binary)


if __name__ == "__main__":
    run_flows(globals())
