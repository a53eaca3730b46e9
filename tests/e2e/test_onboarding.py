"""The first launch's introduction: its pages, its two ways out, and the launches after it."""

from lunavendrel_e2e import SPLASH, App, run_flows, wait_until

PAGE_TITLES = ("Easily Fall Asleep", "Relax After a Stressful Day", "Consistent Sleep Schedule")
RATE_QUESTION = "Enjoying your experience?"


def next_page(app, title):
    # The arrow is there again once the page's half-second pause is over.
    app.click("Next", role="push button")
    app.wait_for(title)


def wait_for_the_sounds_tab(app):
    wait_until(lambda: app.is_selected("Sounds", role="page tab"), what="the Sounds tab to be selected")


def wait_for_the_second_launch(app):
    """The second open's rating prompt comes only after a splash, never after the onboarding:
    it shows that this launch had the splash (whose texts are too brief to poll for)."""
    app.wait_for_setting("appOpenCount", 2)
    app.wait_for(RATE_QUESTION)
    assert not app.is_showing(SPLASH)
    assert not app.is_showing(PAGE_TITLES[0])


def test_get_started_after_the_three_pages(data_dir, binary):
    with App(binary, data_dir) as app:
        app.wait_for(PAGE_TITLES[0])
        app.wait_for_setting("isFirstLaunch", False)
        next_page(app, PAGE_TITLES[1])
        next_page(app, PAGE_TITLES[2])
        assert not app.is_showing("Next", role="push button")
        app.click("Get Started", role="push button")
        app.wait_gone(PAGE_TITLES[2])
        wait_for_the_sounds_tab(app)
    with App(binary, data_dir) as app:
        wait_for_the_second_launch(app)


def test_skip_on_the_first_page(data_dir, binary):
    with App(binary, data_dir) as app:
        app.wait_for(PAGE_TITLES[0])
        # "Skip" is there only once it begins to fade in.
        app.click("Skip", role="push button")
        app.wait_gone(PAGE_TITLES[0])
        wait_for_the_sounds_tab(app)
        assert not app.is_showing(PAGE_TITLES[1])
        # The permission was never asked: the suggestion follows the ending.
        app.wait_for("Enable Notifications")


def test_a_launch_killed_during_the_onboarding_shows_the_splash_next(data_dir, binary):
    with App(binary, data_dir) as app:
        next_page(app, PAGE_TITLES[1])
        app.wait_for_setting("isFirstLaunch", False)
        app.process.kill()
        app.process.wait()
    with App(binary, data_dir) as app:
        wait_for_the_second_launch(app)


if __name__ == "__main__":
    run_flows(globals())
