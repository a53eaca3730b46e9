"""Launches as a user meets them: the first with the onboarding, later ones
with the splash and, at the second open, the rating prompt. The splash's texts
show for seconds only, too short for a walk of the tree on a loaded machine:
their timeline is the Quick tests' (tst_SplashScreen, tst_RootView); here the
prompt that follows the splash is what proves it ran."""

from lunavendrel_e2e import SPLASH, App, run_flows

RATE_QUESTION = "Enjoying your experience?"


def test_first_launch_shows_the_onboarding_and_no_prompt(data_dir, binary):
    with App(binary, data_dir) as app:
        app.wait_for("Easily Fall Asleep")
        app.wait_for_setting("appOpenCount", 1)
        # The tabs under the onboarding are not read as showing.
        assert not any(app.is_showing(tab, role="page tab") for tab in ("Sounds", "Mixes", "Profile"))
        assert not app.is_showing(RATE_QUESTION)
    # The built-in catalogue was imported into the store.
    assert App.query_store(data_dir, "SELECT COUNT(*) FROM sqlite_master")[0][0] > 0


def test_second_launch_shows_the_splash_then_the_rating_prompt(data_dir, binary):
    with App(binary, data_dir) as app:
        app.wait_for_setting("isFirstLaunch", False)
    with App(binary, data_dir) as app:
        app.wait_for_setting("appOpenCount", 2)
        # The prompt comes a second after the splash has gone.
        app.wait_for(RATE_QUESTION)
        assert not app.is_showing(SPLASH)
        assert not app.is_showing("Easily Fall Asleep")
        app.click("No")
        app.wait_gone(RATE_QUESTION)
        assert "didTapYesToRateApp" not in app.settings()
    assert "didTapYesToRateApp" not in App.read_settings(data_dir)


if __name__ == "__main__":
    run_flows(globals())
