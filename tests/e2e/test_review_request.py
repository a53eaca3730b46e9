"""Review requests as the desktop answers them: the one the app makes on its own
at the onboarding's end opens no web page; one that follows the user's tap does.
A fake xdg-open, first on the app's PATH, records each address it is given."""

import json
import os

from lunavendrel_e2e import App, run_flows, wait_until

FAKE_OPENER = """#!/bin/sh
printf '%s\\n' "$1" >> "$LUNAVENDREL_E2E_OPENED"
"""


def review_page(binary):
    package = os.path.join(os.path.dirname(os.path.abspath(binary)), "..", "share", "lunavendrel")
    with open(os.path.join(package, "PageAddresses.json"), encoding="utf-8") as file:
        return json.load(file)["reviewPageAddress"]


def app_with_recording_opener(binary, data_dir):
    """The app with the fake opener first on its PATH, and the file it records into."""
    scratch = os.path.dirname(data_dir)
    folder = os.path.join(scratch, "opener")
    os.makedirs(folder, exist_ok=True)
    opener = os.path.join(folder, "xdg-open")
    with open(opener, "w", encoding="utf-8") as file:
        file.write(FAKE_OPENER)
    os.chmod(opener, 0o755)
    record = os.path.join(scratch, "opened.txt")
    environment = {"PATH": folder + os.pathsep + os.environ["PATH"], "LUNAVENDREL_E2E_OPENED": record}
    return App(binary, data_dir, environment=environment), record


def opened(record):
    if not os.path.exists(record):
        return []
    with open(record, encoding="utf-8") as file:
        return file.read().splitlines()


def test_the_onboarding_end_opens_no_page(data_dir, binary):
    app, record = app_with_recording_opener(binary, data_dir)
    with app:
        app.wait_for("Easily Fall Asleep")
        app.click("Skip", role="push button")
        app.wait_gone("Easily Fall Asleep")
        # The suggestion follows the ending, after its review request.
        app.wait_for("Enable Notifications")
        assert opened(record) == []
        app.click("Maybe Later")
        app.wait_gone("Enable Notifications")
        assert opened(record) == []


def test_yes_on_the_rating_prompt_opens_the_review_page(data_dir, binary):
    App.write_settings(data_dir, {"isFirstLaunch": False, "appOpenCount": 1})
    app, record = app_with_recording_opener(binary, data_dir)
    with app:
        app.wait_for("Enjoying your experience?")
        assert opened(record) == []
        app.click("Yes")
        app.wait_gone("Enjoying your experience?")
        app.wait_for_setting("didTapYesToRateApp", True)
        wait_until(lambda: opened(record), what="the review page to be opened")
        assert opened(record) == [review_page(binary)]


if __name__ == "__main__":
    run_flows(globals())
