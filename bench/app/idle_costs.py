"""What the app costs while it sits there: frames per second, share of a core
and context switches per second, over a span of each case, against floors
measured in the same run, interleaved round by round.

Cases: (a) the Sounds tab shown, nothing playing, nothing new; (b) the same
with sounds marked new; (c) 3 and 12 sounds playing, shown; (d) 12 playing
with the window unmapped. Floors: a minimal Qt Quick app (a 430x932 window,
one text) for the shown cases, and a bare C program that plays the same mix
through PulseAudio for (d).

Run through idle_costs.sh, which provides the X server, the session bus, the
accessibility bus and a sound server:
    bench/app/idle_costs.sh <build folder> [seconds per case] [rounds]
Frames are counted from the scene graph's render-loop timing lines
(QSG_RENDER_TIMING), one per rendered frame.
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from lunavendrel_e2e import QUIET_OPEN_COUNT, App, wait_until
from sounds_tab import catalogue, open_sounds_tab

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def switches(pid, task=None):
    tasks = [str(task)] if task else os.listdir(f"/proc/{pid}/task")
    total = 0
    for t in tasks:
        try:
            with open(f"/proc/{pid}/task/{t}/status") as status:
                for line in status:
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        total += int(line.split()[1])
        except FileNotFoundError:
            pass
    return total


def frame_lines(log_path):
    with open(log_path, errors="replace") as log:
        return sum(1 for line in log if "rendered" in line and ("renderloop" in line or "frame" in line))


def measure(pid, log_path, seconds):
    """Frames/s, % of a core, switches/s of the process and of its main thread."""
    frames0, cpu0, all0, main0 = frame_lines(log_path) if log_path else 0, cpu_seconds(pid), switches(pid), switches(pid, pid)
    start = time.monotonic()
    time.sleep(seconds)  # the span measured, not a wait for a state
    span = time.monotonic() - start
    frames1 = frame_lines(log_path) if log_path else 0
    return {"fps": (frames1 - frames0) / span, "cpu": 100 * (cpu_seconds(pid) - cpu0) / span,
            "switches": (switches(pid) - all0) / span, "main": (switches(pid, pid) - main0) / span}


TIMING = {"QSG_RENDER_TIMING": "1"}


def window_of(pid):
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], capture_output=True, text=True)
    return result.stdout.split()[0] if result.stdout.split() else None


def minimal_floor(build, seconds):
    scratch = tempfile.mkdtemp()
    log_path = os.path.join(scratch, "minimal.log")
    with open(log_path, "w") as log:
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **TIMING)
        process = subprocess.Popen([os.path.join(build, "bench", "app", "bench_minimal_window")],
                                   env=environment, stdout=log, stderr=subprocess.STDOUT)
        try:
            wait_until(lambda: window_of(process.pid), what="the minimal window")
            time.sleep(2)  # past its start-up
            return measure(process.pid, log_path, seconds)
        finally:
            process.terminate()
            process.wait()
            shutil.rmtree(scratch)


def pulse_floor(build, seconds):
    process = subprocess.Popen([os.path.join(build, "bench", "app", "bench_pulse_mix_floor"), "12"])
    try:
        time.sleep(2)  # past its start-up
        return measure(process.pid, None, seconds)
    finally:
        process.terminate()
        process.wait()


def select(app, name):
    """Adds a sound to the mix: its name searched, its tile tapped, the search cleared."""
    app.click("Search for sounds...")
    app.key("ctrl+a")
    app.key("BackSpace")
    app.type_text(name)
    app.click(name)
    app.click("Search for sounds...")
    app.key("ctrl+a")
    app.key("BackSpace")


def mix_of_twelve(data_dir):
    """The largest mix: 10 sounds, a music and a brainwave; one more sound would be refused."""
    rows = sorted(App.query_store(data_dir, "SELECT name, type FROM Sound"))
    limits = {"sound": 10, "music": 1, "brainwave": 1}
    names = []
    for name, kind in rows:
        if limits.get(kind, 0) > 0:
            limits[kind] -= 1
            names.append(name)
    return names


def app_cases(binary, seconds, mark_new):
    """One run of the app through the cases; returns {case: figures}."""
    results = {}
    with tempfile.TemporaryDirectory() as scratch:
        data_dir = os.path.join(scratch, "data")
        os.makedirs(data_dir)
        # A first launch imports the catalogue; the measured one is a later launch.
        with App(binary, data_dir) as app:
            wait_until(lambda: catalogue(data_dir), what="the built-in sounds in the store")
        settings = dict(App.read_settings(data_dir), isFirstLaunch=False, appOpenCount=QUIET_OPEN_COUNT)
        settings.pop("lastSoundsUpdateDate", None)
        if mark_new:
            newest = App.query_store(data_dir, "SELECT MAX(creationDate) FROM Sound")[0][0]
            settings["lastSoundsUpdateDate"] = float(newest) / 1000 + 1  # stored in milliseconds
        App.write_settings(data_dir, settings)
        with App(binary, data_dir, environment=TIMING) as app:
            open_sounds_tab(app, data_dir)
            time.sleep(3)  # past the splash's fade
            log_path = app.log.name
            app.log.flush()
            key = "b" if mark_new else "a"
            results[key] = measure(app.process.pid, log_path, seconds)
            if mark_new:
                return results
            names = mix_of_twelve(data_dir)
            for name in names[:3]:
                select(app, name)
            app.wait_for_playback_status("Playing")
            results["c3"] = measure(app.process.pid, log_path, seconds)
            for name in names[3:]:
                select(app, name)
            # A refused sound raises the maximum-sounds alert, whose sheet covers the tiles.
            if app.find("Maximum Sounds Selected"):
                raise RuntimeError("the mix of twelve was refused")
            results["c12"] = measure(app.process.pid, log_path, seconds)
            window = window_of(app.process.pid)
            subprocess.run(["xdotool", "windowunmap", window], check=True)
            time.sleep(1)  # the unmap reaches the app
            results["d"] = measure(app.process.pid, log_path, seconds)
            subprocess.run(["xdotool", "windowmap", window], check=True)
    return results


def main():
    binary = sys.argv[1]
    build = os.environ["IDLE_COSTS_BUILD"]
    seconds = float(os.environ.get("IDLE_COSTS_SECONDS", "20"))
    rounds = int(os.environ.get("IDLE_COSTS_ROUNDS", "3"))
    samples = {}
    for _ in range(rounds):
        for key, figures in [("floor", minimal_floor(build, seconds))] + list(app_cases(binary, seconds, False).items()) \
                + [("pulse floor", pulse_floor(build, seconds))] + list(app_cases(binary, seconds, True).items()):
            samples.setdefault(key, []).append(figures)

    def median(key, field):
        return statistics.median(sample[field] for sample in samples[key])

    names = {"floor": "minimal Qt Quick app", "a": "(a) Sounds tab, idle", "b": "(b) a sound marked new",
             "c3": "(c) 3 playing, shown", "c12": "(c) 12 playing, shown", "d": "(d) 12 playing, unmapped",
             "pulse floor": "C mix through PulseAudio"}
    print(f"medians of {rounds} interleaved rounds, {seconds:.0f} s each")
    print(f"{'case':28} {'frames/s':>9} {'% core':>8} {'switches/s':>11} {'main/s':>8} {'% core over floor':>18}")
    for key in ["floor", "a", "b", "c3", "c12", "pulse floor", "d"]:
        floor = "pulse floor" if key == "d" else "floor"
        over = median(key, "cpu") - median(floor, "cpu")
        print(f"{names[key]:28} {median(key, 'fps'):9.1f} {median(key, 'cpu'):8.2f} {median(key, 'switches'):11.0f}"
              f" {median(key, 'main'):8.1f} {over:18.2f}")


if __name__ == "__main__":
    main()
