"""The app driven with the keyboard alone, as a person without a pointer meets it: Tab moves
the focus (seen through the accessibility tree), Space and Enter act as taps, the arrows
move a slider, Ctrl+F goes to the search, and Escape steps back one sheet or one pushed
screen at a time. A screen or dialog on top keeps the keys to itself: Tab goes round its own
controls only, and Escape answers a dialog as its dismissing choice does."""

import subprocess

import pyatspi

from lunavendrel_e2e import App, E2EError, run_flows, visit_tree, wait_until, windows_of
from sounds_tab import catalogue, open_sounds_tab, shown_sounds, wait_for_shown
from test_bedtime import is_checked, open_reminder_screen, prepare, stored_authorization, switch_role
from test_mixer import SOUND, select_sound
from test_mixes import stored_mixes
from test_saved_mix_lifetime import stored_timers

CONSENT = "“Lunavendrel” Would Like to Send You Notifications"

# Tab stops before giving up on reaching a control.
MOST_TABS = 60


def focused(app):
    """The showing object that has the keyboard focus, as (role name, name), or None. A sheet
    or a dialog holding the focus reports it too: the control is the last one, the deepest."""
    found = []

    def look(node):
        state = node.getState()
        if state.contains(pyatspi.STATE_FOCUSED) and state.contains(pyatspi.STATE_SHOWING) and node.name:
            found.append((node.getRoleName(), node.name))
        return False

    visit_tree(app.application(), look)
    return found[-1] if found else None


def app_windows(app):
    return windows_of(app.process.pid)


def has_keyboard(app):
    """Whether the X server sends the keys to a window of the app."""
    focus = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True).stdout.strip()
    return focus in app_windows(app)


def focus_window(app):
    """Gives the app's window the keyboard, as a desktop does for the window it opens (the
    test's X server has no window manager to do it)."""
    windows = wait_until(lambda: app_windows(app), what="the app's window")
    subprocess.run(["xdotool", "windowfocus", "--sync", windows[0]], check=True)
    wait_until(lambda: has_keyboard(app), what="the app's window to have the keyboard")


def tab_to(app, name, role, key="Tab"):
    """Presses Tab until the control with the name and role has the focus; each press waits
    until the focus has moved off the control it was on."""
    seen = []
    for _ in range(MOST_TABS):
        before = focused(app)
        if before == (role, name):
            return
        app.key(key)
        try:
            wait_until(lambda: focused(app) != before, timeout=5, what="the focus to move")
        except E2EError:
            pass  # the only control of its chain keeps it
        seen.append(focused(app))
    raise E2EError(f'Tab never reached {role} "{name}"; focus went through {seen}')


def tab_round(app, key="Tab"):
    """Every control Tab reaches from the focused one until it comes back to it, in order. A
    sheet or dialog that holds the focus itself, as it opens, gives it to its first control."""
    start = wait_until(lambda: focused(app), what="a focused control")
    if start[0] == "dialog":
        app.key(key)
        start = wait_until(lambda: (lambda now: now if now != start else None)(focused(app)),
                           what="the focus on a control")
    seen = [start]
    for _ in range(MOST_TABS):
        before = focused(app)
        app.key(key)
        try:
            wait_until(lambda: focused(app) != before, timeout=5, what="the focus to move")
        except E2EError:
            pass  # the only control of its chain keeps it
        now = focused(app)
        if now == start:
            return seen
        seen.append(now)
    raise E2EError(f"Tab never came back to {start}; focus went through {seen}")


def accessible_value(node):
    """A slider's or a wheel's value with its bounds, as a screen reader reads them (rounded:
    a volume is a float, and a level of 0.55 reads 55.000001 %)."""
    value = node.queryValue()
    return tuple(round(number, 2) for number in (value.currentValue, value.minimumValue, value.maximumValue))


def test_onboarding_search_play_mixer_and_escape_by_keys(data_dir, binary):
    with App(binary, data_dir) as app:
        app.wait_for("Next", role="push button")
        focus_window(app)
        # Each page pauses its button for a moment: Tab finds it again once it is back.
        for title in ("Relax After a Stressful Day", "Consistent Sleep Schedule"):
            tab_to(app, "Next", "push button")
            app.key("space")
            app.wait_for(title)
        tab_to(app, "Get Started", "push button")
        app.key("Return")
        wait_until(lambda: catalogue(data_dir), what="the built-in sounds in the store")
        app.wait_for_launch_to_settle()
        # The notification suggestion follows the onboarding; Escape puts it away.
        app.wait_for("Maybe Later")
        app.key("Escape")
        app.wait_gone("Maybe Later")
        # Ctrl+F puts the typing into the search, wherever the focus was. Right after the
        # prompt has slid away the typing can miss the field (seen on loaded machines);
        # it then reached no control that takes letters and every tile still shows, so it
        # is typed again only then.
        stored = catalogue(data_dir)
        rain = {name.lower() for name, _, _ in stored if "rain" in name.lower()}
        for attempt in range(3):
            focus_window(app)
            app.key("ctrl+f")
            app.type_text("rain")
            try:
                shown = wait_for_shown(app, stored, lambda shown: shown <= rain, "only tiles of sounds named with rain")
                break
            except E2EError:
                if attempt == 2 or shown_sounds(app, stored) <= rain:
                    raise
        tile = next(name for name, _, _ in stored if name.lower() in shown)
        tab_to(app, tile, "push button")
        app.key("space")
        app.wait_for_playback_status("Playing")
        wait_until(lambda: app.is_selected(tile, role="push button"), what="the tile to show it plays")

        # The mix bar's play button pauses and plays again from the keyboard.
        tab_to(app, "Pause", "push button")
        app.key("space")
        app.wait_for_playback_status("Paused")
        app.key("space")
        app.wait_for_playback_status("Playing")

        tab_to(app, "Mixer", "push button", key="shift+Tab")
        app.key("Return")
        app.wait_for("Close", role="push button")
        slider = app.wait_for(tile, role="slider")
        tab_to(app, tile, "slider")
        loud = wait_until(lambda: app.own_audio_level(0.5), what="the sound to be heard")
        # Eight steps of a twentieth each, from the half a tapped sound starts at.
        app.key(*["Left"] * 8)
        assert slider.getState().contains(pyatspi.STATE_SHOWING)
        wait_until(lambda: app.own_audio_level(0.5) < loud / 4, what="the sound to get quieter")

        # Saved under a typed name: the name field takes the typing as it opens.
        tab_to(app, "Save Mix", "push button")
        app.key("space")
        app.wait_for("Name your mix", role="label")
        app.key("ctrl+a", "BackSpace")
        app.type_text("Keyboard night")
        tab_to(app, "Save", "push button")
        app.key("space")
        [(_, name, _)] = wait_until(lambda: stored_mixes(data_dir), what="the mix in the store")
        assert name == "Keyboard night", name
        app.wait_gone("Name your mix")
        # One Escape closes the mixer sheet; the bar stays.
        app.key("Escape")
        app.wait_gone("Save Mix", role="push button")
        app.wait_for("Mixer", role="push button")

        tab_to(app, "Mixes", "page tab")
        app.key("space")
        wait_until(lambda: app.is_selected("Mixes", role="page tab"), what="the Mixes tab")
        app.wait_for("Keyboard Night")

        tab_to(app, "Profile", "page tab")
        app.key("space")
        wait_until(lambda: app.is_selected("Profile", role="page tab"), what="the Profile tab")
        tab_to(app, "Legal", "push button")
        app.key("space")
        app.wait_for("Privacy Policy", role="push button")
        app.key("Escape")
        app.wait_gone("Privacy Policy", role="push button")
        app.wait_for_all(["Legal", "Rate Our App", "Help & Support"])
        assert app.is_selected("Profile", role="page tab")


def test_onboarding_by_enter_and_the_suggestions_dialog_by_tab_and_enter(data_dir, binary):
    with App(binary, data_dir) as app:
        app.wait_for("Next", role="push button")
        focus_window(app)
        # The arrow has the focus from the start and keeps it through each page's pause;
        # "Get Started" takes it over.
        for title in ("Relax After a Stressful Day", "Consistent Sleep Schedule"):
            wait_until(lambda: focused(app) == ("push button", "Next"), what="the focus on the arrow")
            app.key("Return")
            app.wait_for(title)
        wait_until(lambda: focused(app) == ("push button", "Get Started"), what="the focus on Get Started")
        app.key("Return")
        app.wait_for_launch_to_settle()
        app.wait_for("Maybe Later")
        tab_to(app, "Enable Now", "push button")
        app.key("Return")
        app.wait_for(CONSENT, role="dialog")
        # The preferred answer has the focus; Tab goes round the dialog's two answers only.
        wait_until(lambda: focused(app) == ("push button", "Allow"), what="the focus on Allow")
        assert tab_round(app) == [("push button", "Allow"), ("push button", "Don't Allow")]
        app.key("Return")
        app.wait_gone(CONSENT, role="dialog")
        wait_until(lambda: stored_authorization(data_dir) == {"authorizationStatus": "authorized"},
                   what="the authorisation on disk")


def test_escape_answers_the_reminders_dialog_and_nothing_behind_takes_a_key(data_dir, binary):
    prepare(data_dir)
    with App(binary, data_dir) as app:
        open_reminder_screen(app)
        focus_window(app)
        tab_to(app, "Bedtime Reminder", switch_role(app))
        app.key("space")
        app.wait_for(CONSENT, role="dialog")
        wait_until(lambda: focused(app) == ("push button", "Allow"), what="the focus on Allow")
        app.key("Escape")
        app.wait_gone(CONSENT, role="dialog")
        wait_until(lambda: stored_authorization(data_dir) == {"authorizationStatus": "denied"},
                   what="the refusal on disk")
        assert not is_checked(app.find("Bedtime Reminder", role=switch_role(app)))
        assert not App.read_settings(data_dir).get("isBedtimeReminderActive")


def test_a_timer_made_with_the_keyboard_alone(data_dir, binary):
    App.write_returning_user(data_dir)
    with App(binary, data_dir) as app:
        open_sounds_tab(app, data_dir)
        select_sound(app)
        focus_window(app)
        tab_to(app, "Mixer", "push button", key="shift+Tab")
        app.key("Return")
        slider = app.wait_for(SOUND, role="slider")
        tab_to(app, SOUND, "slider")
        assert accessible_value(slider) == (50, 0, 100), accessible_value(slider)
        app.key("Right")
        wait_until(lambda: accessible_value(slider)[0] == 55, what="the slider's value to follow the arrow")
        tab_to(app, "Set Time", "push button")
        app.key("Return")
        app.wait_for("New timer", role="push button")
        tab_to(app, "New timer", "push button")
        app.key("Return")
        app.wait_for("Create", role="push button")
        # Tab goes round the creation screen's own controls, none of the list behind it.
        chain = tab_round(app)
        for control in [("push button", "Close"), ("push button", "Create"), ("spin button", "hours"),
                        ("spin button", "min")]:
            assert control in chain, chain
        assert ("push button", "New timer") not in chain, chain
        hours = app.find("hours", role="spin button")
        shown = accessible_value(hours)[0]
        assert hours.description == f"{shown:.0f} hours", hours.description
        # The mouse wheel turns a wheel one row a notch.
        minutes = app.find("min", role="spin button")
        shown_minutes = accessible_value(minutes)[0]
        app.move_pointer(*app.settled_centre("min", role="spin button"))
        subprocess.run(["xdotool", "click", "5"], check=True)
        wait_until(lambda: accessible_value(minutes)[0] == shown_minutes + 1, what="the minutes wheel to turn a row")
        # Up goes to the next number, as on a spin button.
        tab_to(app, "hours", "spin button")
        app.key("Up")
        wait_until(lambda: accessible_value(hours)[0] == shown + 1, what="the hours wheel to turn up")
        tab_to(app, "Create", "push button")
        app.key("Return")
        [(name,)] = wait_until(lambda: stored_timers(data_dir), what="the timer in the store")
        assert name.startswith(f"{shown + 1:02.0f}:"), name
        app.wait_gone("Create")
        switch = app.wait_for(name, role="check box")
        assert not is_checked(switch)


if __name__ == "__main__":
    run_flows(globals())
