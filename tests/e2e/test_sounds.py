"""The Sounds tab on the built-in catalogue: the search field and the chips narrow
the tiles a user sees, and "All" brings them all back."""

from lunavendrel_e2e import App, run_flows, wait_until
from sounds_tab import open_sounds_tab, wait_for_shown


def test_searching_rain_leaves_the_sounds_named_so(data_dir, binary):
    App.write_returning_user(data_dir)
    with App(binary, data_dir) as app:
        sounds = open_sounds_tab(app, data_dir)
        rain = {name.lower() for name, _, _ in sounds if "rain" in name.lower()}
        assert rain, "the catalogue has sounds named with rain"
        wait_for_shown(app, sounds, lambda shown: shown - rain, "tiles of other sounds before the search")

        app.click("Search for sounds...")
        app.type_text("rain")
        wait_for_shown(app, sounds, lambda shown: shown <= rain, "only tiles of sounds named with rain")


def test_nature_chip_then_all(data_dir, binary):
    App.write_returning_user(data_dir)
    with App(binary, data_dir) as app:
        sounds = open_sounds_tab(app, data_dir)
        nature = {name.lower() for name, categories, tags in sounds if "nature" in categories + tags}
        everything = wait_for_shown(app, sounds, lambda shown: shown - nature, "tiles of sounds outside nature at first")

        app.click("Nature", role="push button")
        wait_for_shown(app, sounds, lambda shown: shown <= nature, "only tiles of nature sounds")

        # The row has centred the Nature chip: back to its start, where All is.
        app.drag("Nature", 400, 0, role="push button")
        app.click("All", role="push button")
        wait_for_shown(app, sounds, lambda shown: shown == everything, "the first tiles again")


def shown_section_titles(app, sounds):
    """Category names shown as text: the listed layout's section titles (the hanged layout shows none)."""
    categories = {categories[0].lower() for _, categories, _ in sounds if categories}
    return {name.lower() for role, _, name in (entry.partition(": ") for entry in app.names())
            if role == "label" and name.lower() in categories}


def test_listed_layout_chosen_in_profile(data_dir, binary):
    App.write_returning_user(data_dir)
    with App(binary, data_dir) as app:
        sounds = open_sounds_tab(app, data_dir)
        wait_for_shown(app, sounds, lambda shown: True, "the hanged tiles")
        assert not shown_section_titles(app, sounds), "the hanged layout shows no section titles"

        app.select_tab("Profile")
        app.click("Listed", role="push button")
        app.wait_for_setting("preferredSoundsLayout", "listed")
        app.select_tab("Sounds")
        wait_until(lambda: shown_section_titles(app, sounds), what="the listed layout's section titles")
        wait_for_shown(app, sounds, lambda shown: True, "the listed rows")


if __name__ == "__main__":
    run_flows(globals())
