"""Whether the window keeps its frames while the work of a tap or a setting runs
elsewhere, and what the Mixes tab's first visit costs, medians of interleaved rounds:

- a tap on a fourth sound while 3 tiles swing, a tap on a saved mix of 12 (from a
  playing mix of 3, its animation running; a tap on another mix of 3 is its floor) and a
  settings switch on a disk slowed to 200 ms a sync (slow_sync.c, preloaded; the same
  switch on a normal disk is its floor): the longest frame interval in the 2 s after
  the click, against the display's (the median interval of bench_swing_floor, 3 tiles
  swinging) and that floor's own longest interval over as long;
- the Mixes tab's first visit and its later ones (release of the tab to its first frame)
  at 112, 10,000 and 100,000 sounds with no mix, and at 112 sounds with 1,000 mixes.

Run through gui_waits.sh (in_session.sh), which provides the X server, the session bus,
the accessibility bus and a sound server:
    bench/app/gui_waits.sh <build folder> [rounds]
"""

import json
import os
import sqlite3
import statistics
import sys
import tempfile
import time

from idle_costs import FloorWindow, mix_of_twelve, select
from interaction_costs import STAMPED, frame_times, grow_catalogue, release_tab, xdotool
from lunavendrel_e2e import QUIET_OPEN_COUNT, App, wait_until
from sounds_tab import catalogue, open_sounds_tab

SPAN = 2.0
MIX_SIZES = (112, 10000, 100000)


def intervals(times, start, end):
    """Milliseconds between the frames from the last one before `start` to `end`."""
    before = [t for t in times if t <= start]
    inside = sorted(([before[-1]] if before else []) + [t for t in times if start < t <= end])
    return [1000 * (b - a) for a, b in zip(inside, inside[1:])]


def longest_after(log_path, act):
    """The longest frame interval from the input `act` sends to SPAN seconds after it."""
    start = time.monotonic()
    act()
    time.sleep(SPAN)  # the span measured, not a wait for a state
    found = intervals(frame_times(log_path), start, start + SPAN)
    return max(found) if found else float("inf")


def insert_mixes(data_dir, mixes):
    store = os.path.join(data_dir, "Library", "Application Support", "LunavendrelDataModel.sqlite")
    with sqlite3.connect(store) as connection:
        connection.executemany("INSERT INTO Mix (name, id, sounds) VALUES (?, ?, ?)",
                               [(name, f"bench-{index}", json.dumps({id: 0.5 for id in ids}))
                                for index, (name, ids) in enumerate(mixes)])


def prepared(scratch, name, size=112, mixes=()):
    data_dir = os.path.join(scratch, name)
    os.makedirs(data_dir)
    with App(BINARY[0], data_dir):
        wait_until(lambda: catalogue(data_dir), what="the built-in sounds in the store")
    grow_catalogue(data_dir, size)
    settings = dict(App.read_settings(data_dir), isFirstLaunch=False, appOpenCount=QUIET_OPEN_COUNT)
    settings.pop("lastSoundsUpdateDate", None)
    App.write_settings(data_dir, settings)
    if mixes:
        insert_mixes(data_dir, mixes)
    return data_dir


def ids_of(data_dir, names):
    rows = dict(App.query_store(data_dir, "SELECT name, id FROM Sound"))
    return [rows[name] for name in names]


def click_at(centre):
    App.move_pointer(*centre)
    time.sleep(0.5)  # the pointer's move draws first
    return lambda: xdotool("click", "1")


def tap_cases(data_dir, samples, environment=None, settings=None):
    # Launches that count up to a prompt would cover the screen.
    App.write_settings(data_dir, dict(App.read_settings(data_dir), appOpenCount=QUIET_OPEN_COUNT))
    with App(BINARY[0], data_dir, environment=dict(STAMPED, **(environment or {})), timeout=120) as app:
        open_sounds_tab(app, data_dir)
        time.sleep(3)  # past the splash
        log_path = app.log.name
        names = mix_of_twelve(data_dir)
        for name in names[:3]:
            select(app, name)
        app.wait_for_playback_status("Playing")
        if settings:
            app.select_tab("Profile")
            time.sleep(1)  # past the tab's change
            centre = app.settled_centre("Haptic Touch", role="check box")
            samples.setdefault(settings, []).append(longest_after(log_path, click_at(centre)))
            return
        playable = [name for name, kind in App.query_store(data_dir, "SELECT name, type FROM Sound "
                                                           "WHERE localAudioFilePath IS NOT NULL")
                    if kind == "sound" and name not in names[:3]]
        fourth = wait_until(lambda: next((name for name in playable if app.find(name, role="push button")), None),
                            what="a fourth tile showing")
        centre = app.settled_centre(fourth, role="push button")
        samples.setdefault("tap a 4th, 3 swinging", []).append(longest_after(log_path, click_at(centre)))
        app.select_tab("Mixes")
        # From a playing mix of 3 (its card's animation runs) to another mix: of 3, the floor
        # that the card's change alone costs, then of 12.
        for name, key in (("Bench Three", None), ("Bench Other Three", "tap a saved mix of 3"),
                          ("Bench Twelve", "tap a saved mix of 12")):
            centre = app.settled_centre(name)
            if key:
                samples.setdefault(key, []).append(longest_after(log_path, click_at(centre)))
            else:
                xdotool("mousemove", str(centre[0]), str(centre[1]), "click", "1")
                time.sleep(2)  # the mix plays


def visit_cases(data_dir, samples, key, shows):
    with App(BINARY[0], data_dir, environment=STAMPED, timeout=120) as app:
        open_sounds_tab(app, data_dir)
        time.sleep(3)  # past the splash
        centres = {name: app.settled_centre(name, role="page tab") for name in ("Sounds", "Mixes")}
        for visit in range(4):
            for name in ("Mixes", "Sounds"):
                took = release_tab(app, centres[name])
                if name == "Mixes":
                    samples.setdefault(f"{key} {'first' if visit == 0 else 'later'}", []).append(took)
                app.wait_for(shows if name == "Mixes" else "Search for sounds...", timeout=120)


def floor_case(build, samples):
    floor = FloorWindow(build, "bench_swing_floor", ["--tiles", "3"], logging=STAMPED)
    try:
        time.sleep(2)  # past its start-up
        start = time.monotonic()
        time.sleep(SPAN)
        found = intervals(frame_times(floor.log_path), start, start + SPAN)
        samples.setdefault("floor: frame interval", []).append(statistics.median(found))
        samples.setdefault("floor: longest interval", []).append(max(found))
    finally:
        floor.close()


BINARY = []


def main():
    BINARY.append(sys.argv[1])
    build = os.environ["GUI_WAITS_BUILD"]
    rounds = int(os.environ.get("GUI_WAITS_ROUNDS", "3"))
    slow = {"LD_PRELOAD": os.path.join(build, "bench", "app", "libbench_slow_sync.so")}
    samples = {}
    with tempfile.TemporaryDirectory() as scratch:
        taps = prepared(scratch, "taps")
        names = mix_of_twelve(taps)
        insert_mixes(taps, [("Bench Three", ids_of(taps, names[:3])), ("Bench Other Three", ids_of(taps, names[3:6])),
                            ("Bench Twelve", ids_of(taps, names))])
        visits = {f"Mixes tab, {size} sounds": (prepared(scratch, f"visits-{size}", size), "Create a Mix")
                  for size in MIX_SIZES}
        visits["Mixes tab, 1,000 mixes"] = (prepared(scratch, "visits-mixes", mixes=[
            (f"Mix {index:04}", ids_of(taps, names[:3])) for index in range(1000)]), "Mix 0000")
        for _ in range(rounds):
            floor_case(build, samples)
            tap_cases(taps, samples)
            # The same switch on a disk of normal speed is the floor of the slow one: the
            # Profile tab draws only while the switch moves, so its intervals include rest.
            tap_cases(taps, samples, settings="settings write, normal disk")
            tap_cases(taps, samples, environment=slow, settings="settings write, 200 ms sync")
            for key, (data_dir, shows) in visits.items():
                visit_cases(data_dir, samples, key, shows)
    display = statistics.median(samples["floor: frame interval"])
    print(f"medians of {rounds} interleaved rounds, milliseconds")
    print(f"{'display frame interval (floor)':40} {display:8.1f}")
    for key in sorted(samples):
        if key == "floor: frame interval":
            continue
        median = statistics.median(samples[key])
        ratio = f"{median / display:6.2f}x the display's" if "visits" not in key and "Mixes tab" not in key else ""
        print(f"{key:40} {median:8.1f} {ratio}")


if __name__ == "__main__":
    main()
