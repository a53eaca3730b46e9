"""How long a tap or a keystroke takes to reach the screen: a tab switch to its
first frame and a search keystroke to the next frame, at 112 (the built-in
catalogue), 10,000 and 100,000 sounds, against a plain text field's keystroke
in a window of our own, medians of interleaved rounds.

The press of a tab is sent first and its release timed alone (the tab changes
on the release); a frame is one render-loop timing line, stamped by Qt on the
monotonic clock, the first one after the input counts.

Run through interaction_costs.sh (in_session.sh), which provides the X server, the session
bus, the accessibility bus and a sound server:
    bench/app/interaction_costs.sh <build folder> [rounds]
With INTERACTION_COSTS_OTHER_BINARY, a second build of the app runs the same
cases in the same rounds.
"""

import os
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time

from idle_costs import TIMING, FloorWindow
from lunavendrel_e2e import QUIET_OPEN_COUNT, App, wait_until
from sounds_tab import catalogue, open_sounds_tab

STAMPED = dict(TIMING, QT_MESSAGE_PATTERN="%{time boot} %{message}")
SIZES = (112, 10000, 100000)
KEYS = ["r", "a", "i", "n", "BackSpace", "BackSpace", "BackSpace", "BackSpace"]


def frame_times(log_path):
    times = []
    with open(log_path, errors="replace") as log:
        for line in log:
            if "rendered" in line and ("renderloop" in line or "frame" in line):
                try:
                    times.append(float(line.split()[0]))
                except ValueError:
                    pass
    return times


def to_next_frame(log_path, act):
    """Milliseconds from the input `act` sends to the first frame after it."""
    start = time.monotonic()
    act()
    frame = wait_until(lambda: next((t for t in frame_times(log_path) if t > start), None), 30, "the next frame")
    time.sleep(0.3)  # the frames that follow settle
    return 1000 * (frame - start)


def release_tab(app, centre):
    """Milliseconds from the release of the tab at `centre` to the next frame; its press is
    sent and drawn first."""
    app.move_pointer(*centre)
    xdotool("mousedown", "1")
    time.sleep(0.3)  # the press draws first
    app.log.flush()
    return to_next_frame(app.log.name, lambda: xdotool("mouseup", "1"))


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def grow_catalogue(data_dir, size):
    """Made-up sounds beside the built-in ones, up to `size` in all."""
    store = os.path.join(data_dir, "Library", "Application Support", "LunavendrelDataModel.sqlite")
    with sqlite3.connect(store) as connection:
        have = connection.execute("SELECT COUNT(*) FROM Sound").fetchone()[0]
        connection.execute(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
            "INSERT INTO Sound (creationDate, name, categories, tags, type, id, isFavorite) "
            "SELECT 1000000 + i, 'Made Up ' || i, '[\"nature\"]', '[]', 'sound', 'made-up-' || i, 0 FROM n",
            (max(0, size - have),))


def prepared(size, scratch):
    data_dir = os.path.join(scratch, f"data-{size}")
    os.makedirs(data_dir)
    with App(BINARIES[""], data_dir) as app:
        wait_until(lambda: catalogue(data_dir), what="the built-in sounds in the store")
    grow_catalogue(data_dir, size)
    settings = dict(App.read_settings(data_dir), isFirstLaunch=False, appOpenCount=QUIET_OPEN_COUNT)
    settings.pop("lastSoundsUpdateDate", None)
    App.write_settings(data_dir, settings)
    return data_dir


def app_cases(binary, data_dir, samples, prefix, size):
    with App(binary, data_dir, environment=STAMPED, timeout=120) as app:
        open_sounds_tab(app, data_dir)
        time.sleep(3)  # past the splash
        log_path = app.log.name
        centres = {name: app.settled_centre(name, role="page tab") for name in ("Sounds", "Mixes")}
        for _ in range(3):
            for name in ("Mixes", "Sounds"):
                samples.setdefault(f"{prefix}tab {name} {size}", []).append(release_tab(app, centres[name]))
                app.wait_for("Search for sounds..." if name == "Sounds" else "Create a Mix", timeout=120)
        app.click("Search for sounds...")
        time.sleep(0.5)
        for key in KEYS:
            samples.setdefault(f"{prefix}search {size}", []).append(to_next_frame(log_path, lambda: xdotool("key", key)))


def field_floor(build, samples):
    floor = FloorWindow(build, "bench_swing_floor", ["--tiles", "0", "--field"], logging=STAMPED)
    try:
        time.sleep(2)
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", floor.window],
                                  capture_output=True, text=True, check=True).stdout
        place = dict(line.split("=") for line in geometry.split())
        # A click into the field gives it the keyboard.
        App.move_pointer(int(place["X"]) + 200, int(place["Y"]) + 40)
        xdotool("click", "1")
        time.sleep(0.5)
        for key in KEYS:
            samples.setdefault("search floor", []).append(to_next_frame(floor.log_path, lambda: xdotool("key", key)))
    finally:
        floor.close()


BINARIES = {}


def main():
    BINARIES[""] = sys.argv[1]
    other = os.environ.get("INTERACTION_COSTS_OTHER_BINARY")
    if other:
        BINARIES["other "] = other
    build = os.environ["INTERACTION_COSTS_BUILD"]
    rounds = int(os.environ.get("INTERACTION_COSTS_ROUNDS", "3"))
    samples = {}
    with tempfile.TemporaryDirectory() as scratch:
        data = {size: prepared(size, scratch) for size in SIZES}
        for _ in range(rounds):
            field_floor(build, samples)
            for size in SIZES:
                for prefix, binary in BINARIES.items():
                    app_cases(binary, data[size], samples, prefix, size)
    floor = statistics.median(samples["search floor"])
    print(f"medians of {rounds} interleaved rounds, milliseconds to the next frame")
    print(f"{'plain text field keystroke':36} {floor:8.1f}")
    for key in sorted(samples):
        if key == "search floor":
            continue
        median = statistics.median(samples[key])
        ratio = f"{median / floor:6.2f}x" if "search" in key else ""
        print(f"{key:36} {median:8.1f} {ratio}")


if __name__ == "__main__":
    main()
