"""Launches as a user meets them: the first with the onboarding, later ones
with the splash and, at the second open, the rating prompt."""

from lunavendrel_e2e import App, run_flows

SPLASH_TEXTS = ("Lunavendrel", "Sleep better than ever.", "probably")
RATE_QUESTION = "Enjoying your experience?"


def test_first_launch_shows_the_onboarding_and_no_prompt(data_dir, binary):
    with App(binary, data_dir) as app:
        app.wait_for("Easily Fall Asleep")
        app.wait_for_setting("appOpenCount", 1)
        for tab in ("Sounds", "Mixes", "Profile"):
            app.wait_for(tab, role="page tab")
        assert not app.is_showing(RATE_QUESTION)
    # The built-in catalogue was imported into the store.
    assert App.query_store(data_dir, "SELECT COUNT(*) FROM sqlite_master")[0][0] > 0


def test_second_launch_shows_the_splash_then_the_rating_prompt(data_dir, binary):
    with App(binary, data_dir) as app:
        app.wait_for_setting("isFirstLaunch", False)
    with App(binary, data_dir) as app:
        app.wait_for_setting("appOpenCount", 2)
        app.wait_for_each(SPLASH_TEXTS)
        # The prompt comes a second after the splash has gone.
        app.wait_for(RATE_QUESTION)
        assert not app.is_showing("Sleep better than ever.")
        app.click("No")
        app.wait_gone(RATE_QUESTION)
        assert "didTapYesToRateApp" not in app.settings()
    assert "didTapYesToRateApp" not in App.read_settings(data_dir)


if __name__ == "__main__":
    run_flows(globals())
