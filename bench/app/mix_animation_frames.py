"""The frames the current mix card's animation draws, counted from the pixels
the X server shows: in fresh runs of the app on each device, a mix is saved
and played on the Mixes tab, and its card's rectangle is read hundreds of
times a second; each change of its pixels is a drawn frame. Phases: playing;
paused (Pause in the mixer bar); playing again after Play; on the Sounds tab
and back; under the open mixer sheet. Beside the card's figures, the frames
the app's window rendered in each phase (QSG_RENDER_TIMING) and the frame
rate of Qt's own Lottie player playing the same file on its own, in a window
of its own, when its QML module is installed.

Run through mix_animation_frames.sh (in_session.sh):
    bench/app/mix_animation_frames.sh <build folder> [seconds per phase] [runs]
MIX_FRAMES_DEVICES picks the devices ("large small"); MIX_FRAMES_OTHER_BINARY
names a second build of the app, measured in the same rounds.
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile

import pyatspi

from idle_costs import TIMING, frame_lines
from lunavendrel_e2e import App, wait_until
from screen_pixels import ScreenRegion
from sounds_tab import open_sounds_tab

HERE = os.path.dirname(os.path.abspath(__file__))
# A phase in which nothing should move is watched for this long.
STILL_SECONDS = 5


def card_region(app, name):
    app.settled_centre(name, role="push button")
    extents = app.find(name, role="push button").queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return ScreenRegion(extents.x, extents.y, extents.width, extents.height)


def save_playing_mix(app):
    """Two sounds played, saved as a mix from the mixer sheet, the Mixes tab shown."""
    open_sounds_tab(app, app.data_dir)
    playable = wait_until(lambda: App.query_store(app.data_dir, "SELECT name FROM Sound WHERE type = 'sound'"
                                                  " AND localAudioFilePath IS NOT NULL ORDER BY name"),
                          what="the playable sounds")
    shown = wait_until(lambda: [name for (name,) in playable if app.find(name, role="push button")][:2] or None,
                       what="playable tiles")
    for name in shown:
        app.click(name, role="push button")
    app.click("Mixer", role="push button")
    app.click("Save Mix", role="push button", looks=4)
    app.wait_for("Name your mix", role="label")
    app.key("ctrl+a", "BackSpace")
    app.type_text("Bench")
    app.click("Save", role="push button", looks=4)
    app.wait_gone("Name your mix")
    app.click("Close", role="push button", looks=4)
    app.wait_gone("Save Mix")
    select_tab(app, "Mixes")


def select_tab(app, name):
    for _ in range(5):
        app.click(name, role="page tab")
        try:
            return wait_until(lambda: app.is_selected(name, role="page tab"), timeout=5, what=f"the {name} tab")
        except Exception:
            continue
    raise RuntimeError(f"the {name} tab does not open")


def phase(app, card, seconds):
    """Drawn frames a second of the card, and frames a second the window rendered."""
    before = frame_lines(app.log.name)
    changes, _, elapsed = card.changes(seconds=seconds)
    return changes / elapsed, (frame_lines(app.log.name) - before) / elapsed


def app_run(binary, device, seconds):
    data_dir = tempfile.mkdtemp()
    try:
        App.write_returning_user(data_dir)
        with App(binary, data_dir, arguments=["--device", device], environment=TIMING) as app:
            save_playing_mix(app)
            results = {}
            with card_region(app, "Bench") as card:
                results["playing"] = phase(app, card, seconds)
                app.click("Pause", role="push button")
                app.wait_for("Play", role="push button")
                results["paused"] = phase(app, card, STILL_SECONDS)
                app.click("Play", role="push button")
                app.wait_for("Pause", role="push button")
                results["after Pause/Play"] = phase(app, card, seconds)
                select_tab(app, "Sounds")
                select_tab(app, "Mixes")
                app.settled_centre("Bench", role="push button")
                results["after a tab switch"] = phase(app, card, seconds)
                app.click("Mixer", role="push button")
                app.settled_centre("Save Mix", role="push button")
                results["under the mixer sheet"] = phase(app, card, STILL_SECONDS)
            return results
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)


def qt_lottie_run(build, seconds):
    """Drawn frames a second of Qt's own player on its own; None without its module."""
    animation = os.path.join(build, "package", "share", "lunavendrel", "MixPlayingLottie.json")
    program = [os.path.join(build, "bench", "app", "bench_qml_window"), os.path.join(HERE, "QtLottieReference.qml"),
               animation]
    process = subprocess.Popen(program, env=dict(os.environ, QT_QPA_PLATFORM="xcb"), stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True)
    try:
        def window():
            if process.poll() is not None:
                raise RuntimeError(process.stderr.read())
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)],
                                   capture_output=True, text=True).stdout.split()
            return found[0] if found else None

        try:
            found = wait_until(window, what="the reference's window")
        except RuntimeError as error:
            print(f"Qt's Lottie player does not run: {error.args[0].strip()[:200]}", file=sys.stderr)
            return None
        geometry = dict(line.split("=", 1) for line in subprocess.run(
            ["xdotool", "getwindowgeometry", "--shell", found], capture_output=True, text=True).stdout.split())
        with ScreenRegion(int(geometry["X"]) + 50, int(geometry["Y"]) + 50, 100, 100) as region:
            region.changes(seconds=2)  # past its start-up
            changes, _, elapsed = region.changes(seconds=seconds)
        return changes / elapsed
    finally:
        process.terminate()
        process.wait()


def main():
    binary = sys.argv[1]
    build = os.environ["MIX_FRAMES_BUILD"]
    seconds = float(os.environ.get("MIX_FRAMES_SECONDS", "30"))
    runs = int(os.environ.get("MIX_FRAMES_RUNS", "10"))
    devices = os.environ.get("MIX_FRAMES_DEVICES", "large small").split()
    other = os.environ.get("MIX_FRAMES_OTHER_BINARY")
    binaries = {"": binary, **({"other ": other} if other else {})}
    samples = {}
    for run in range(runs):
        for device in devices:
            for label, program in binaries.items():
                for name, (drawn, rendered) in app_run(program, device, seconds).items():
                    samples.setdefault((f"{label}{device}", name), []).append((drawn, rendered))
                    print(f"run {run + 1} {label}{device} {name}: {drawn:.1f} drawn, {rendered:.1f} rendered a second",
                          flush=True)
        reference = qt_lottie_run(build, seconds)
        if reference is not None:
            samples.setdefault(("Qt Lottie on its own", "playing"), []).append((reference, float("nan")))
            print(f"run {run + 1} Qt Lottie on its own: {reference:.1f} drawn a second", flush=True)

    print("\nFrames a second: the card's drawn pictures (median, lowest, highest of the runs)"
          " and the window's rendered frames (median)")
    for (who, name), values in samples.items():
        drawn = [d for d, _ in values]
        rendered = [r for _, r in values]
        print(f"{who:>22} {name:>22}: drawn {statistics.median(drawn):5.1f} ({min(drawn):.1f}–{max(drawn):.1f})"
              f", rendered {statistics.median(rendered):5.1f}, runs {len(values)}")


if __name__ == "__main__":
    main()
