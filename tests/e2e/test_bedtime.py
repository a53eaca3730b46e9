"""The bedtime reminder as a user sets it up from the Profile tab: the weekly
requests it leaves with the notification centre, and the badge that leads there."""

import json
import os
import time

import pyatspi

from lunavendrel_e2e import App, run_flows, wait_until

SWITCH_ROLES = ("check box", "toggle button")


def prepare(data_dir, authorization=None, app_open_count=3, **settings):
    """A data root past the onboarding; the next launch counts app_open_count + 1
    (4 and 5 raise no launch prompt)."""
    App.write_settings(data_dir, {"isFirstLaunch": False, "appOpenCount": app_open_count, **settings})
    if authorization:
        folder = os.path.join(data_dir, "Library", "Notifications")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "authorization.json"), "w") as file:
            json.dump({"authorizationStatus": authorization}, file)


def read_json(data_dir, relative_path):
    with open(os.path.join(data_dir, relative_path)) as file:
        return json.load(file)


def stored_authorization(data_dir):
    """The notification centre's stored answer (None while the file is absent)."""
    try:
        return read_json(data_dir, "Library/Notifications/authorization.json")
    except FileNotFoundError:
        return None


def pending_requests(data_dir):
    """The notification centre's pending requests by identifier ({} while the file is absent)."""
    try:
        requests = read_json(data_dir, "Library/Notifications/pending-requests.json")["requests"]
        return {request["identifier"]: request for request in requests}
    except FileNotFoundError:
        return {}


def wait_for_pending(data_dir, identifiers, what):
    wait_until(lambda: set(pending_requests(data_dir)) == set(identifiers), what=what)
    return pending_requests(data_dir)


def switch_role(app):
    """The switch shares its name with the header and the alert: it is found by its role."""
    wait_until(lambda: any(app.is_showing("Bedtime Reminder", role=role) for role in SWITCH_ROLES),
               what="the reminder's switch")
    return next(role for role in SWITCH_ROLES if app.is_showing("Bedtime Reminder", role=role))


def switch(app):
    return app.find("Bedtime Reminder", role=switch_role(app))


def tap_switch(app):
    app.click("Bedtime Reminder", role=switch_role(app))


def is_checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def open_profile_tab(app):
    app.wait_for_launch_to_settle()
    app.select_tab("Profile")


def open_reminder_screen(app):
    open_profile_tab(app)
    app.click("Bedtime Reminder", role="push button")
    app.wait_for("Remind me at:", role="push button")


def trigger_of(request):
    return request["trigger"]["dateComponents"]


def test_first_switch_on_asks_then_the_chosen_day_is_pending_and_the_badge_goes(data_dir, binary):
    prepare(data_dir)
    with App(binary, data_dir) as app:
        app.wait_for_setting("appOpenCount", 4)
        open_profile_tab(app)
        # The tab's badge and the row's badge, until the screen has been shown.
        wait_until(lambda: len(app.find_all("1", role="label")) == 2, what="the two bedtime badges")

        app.click("Bedtime Reminder", role="push button")
        app.wait_for("Remind me at:", role="push button")
        app.wait_for_setting("didShowBedtimeReminderConfiguration", True)
        tap_switch(app)
        app.click("Allow")
        app.wait_for_setting("isBedtimeReminderActive", True)
        # The answer is written by the notification centre's own queue, after the setting.
        wait_until(lambda: stored_authorization(data_dir) == {"authorizationStatus": "authorized"},
                   what="the authorisation on disk")

        app.click("Wednesday", role="push button")
        request = wait_for_pending(data_dir, ["Wednesday"], "Wednesday's request")["Wednesday"]
        assert trigger_of(request) == {"weekday": 4, "hour": 22, "minute": 0, "second": 0}
        assert request["trigger"]["repeats"] is True
        assert request["content"]["title"] == "Bedtime Reminder 💤"
        assert request["content"]["sound"] == "Time for Bed.mp3"
        assert app.settings()["bedtimeReminderDays"] == ["Wednesday"]

        app.click("Back", role="push button")
        app.wait_for("Bedtime Reminder", role="push button")
        wait_until(lambda: not app.find_all("1", role="label"), what="both badges gone")


def test_authorised_days_and_time_are_scheduled_and_switching_off_removes_them(data_dir, binary):
    prepare(data_dir, authorization="authorized")
    with App(binary, data_dir) as app:
        open_reminder_screen(app)
        tap_switch(app)
        app.wait_for_setting("isBedtimeReminderActive", True)
        app.click("Friday", role="push button")
        app.wait_for_setting("bedtimeReminderDays", ["Friday"])
        app.click("Monday", role="push button")
        pending = wait_for_pending(data_dir, ["Friday", "Monday"], "Friday's and Monday's requests")
        assert [trigger_of(pending[day])["weekday"] for day in ("Friday", "Monday")] == [6, 2]
        app.wait_for_setting("bedtimeReminderDays", ["Friday", "Monday"])

        # A new hour from the wheel replaces both requests at that hour.
        app.click("Remind me at:", role="push button")
        # Some rows up, held still before the release so that the wheel does not flick on.
        app.drag("Hour", 0, -120, hold=0.5)
        app.click("Close", role="push button")
        app.wait_gone("Hour")

        def stored_hour():
            return time.localtime(app.settings()["bedtimeReminderTime"]).tm_hour

        wait_until(lambda: stored_hour() != 22, what="a new stored hour")
        # Both requests are replaced, not only dropped: the set is waited for with the hour.
        def at_new_hour():
            pending = pending_requests(data_dir)
            return set(pending) == {"Friday", "Monday"} and all(trigger_of(request)["hour"] == stored_hour()
                                                                  for request in pending.values())

        wait_until(at_new_hour, what="Friday's and Monday's requests at the new hour")

        tap_switch(app)
        app.wait_for_setting("isBedtimeReminderActive", False)
        wait_for_pending(data_dir, [], "no request left")
        # The chosen days stay for the next time.
        assert app.settings()["bedtimeReminderDays"] == ["Friday", "Monday"]

    # The requests and the choice outlive the run: a later launch while off adds none.
    with App(binary, data_dir) as app:
        open_reminder_screen(app)
        node = app.wait_for("Friday", role="push button")
        assert is_checked(node)
        assert not is_checked(app.find("Sunday", role="push button"))
        assert pending_requests(data_dir) == {}


def test_denied_switch_shows_the_alert_and_the_settings_dialog_lets_the_user_back_in(data_dir, binary):
    prepare(data_dir, authorization="denied", bedtimeReminderDays=["Tuesday"])
    with App(binary, data_dir) as app:
        open_reminder_screen(app)
        tap_switch(app)
        app.wait_for_all(["Maybe Later", "Go To Settings"])
        wait_until(lambda: not is_checked(switch(app)), what="the switch back off")
        assert app.settings().get("isBedtimeReminderActive") is False

        app.click("Go To Settings")
        app.click("Allow Notifications")
        app.click("Done")
        app.wait_gone("Go To Settings")

        tap_switch(app)
        app.wait_for_setting("isBedtimeReminderActive", True)
        wait_for_pending(data_dir, ["Tuesday"], "Tuesday's request")


if __name__ == "__main__":
    run_flows(globals())
