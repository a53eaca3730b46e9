"""What the app costs while it sits there: frames per second, share of a core
and context switches per second, over a span of each case, against floors
measured in the same run, interleaved round by round.

Cases: (a) the Sounds tab shown, nothing playing, nothing new; (b) the same
with sounds marked new; (c) 3 and 12 sounds playing, shown; (d) 12 playing
with the window unmapped; (e) 12 playing with another window over the whole
of ours; (f) 12 playing under the mixer sheet; (g) the process CPU of a later
launch in its first 12 s. Floors, our own programs: a minimal Qt Quick app (a
430x932 window, one text) for (a), (b), (e) and (g); a plain window of the same
size swinging 3 or 12 tiles the same way over a still full-window picture for
(c), by Qt's default renderer and by the software one; a ticking text for (f);
a bare C program that plays the same mix through PulseAudio for (d). With
IDLE_COSTS_OTHER_BINARY, a second build of the app runs the same cases in the
same rounds.

Run through idle_costs.sh (in_session.sh), which provides the X server, the session bus, the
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
    """Context switches so far of each thread of the process (or of one), by thread id."""
    tasks = [str(task)] if task else os.listdir(f"/proc/{pid}/task")
    counts = {}
    for t in tasks:
        try:
            with open(f"/proc/{pid}/task/{t}/status") as status:
                counts[t] = sum(int(line.split()[1]) for line in status
                                if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")))
        except FileNotFoundError:
            pass
    return counts


def switches_between(before, after):
    """The switches of the threads alive at the end since the start (or since they began):
    a thread that ended meanwhile takes its count with it, so the sum never goes back."""
    return sum(count - before.get(t, 0) for t, count in after.items())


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
            "switches": switches_between(all0, switches(pid)) / span,
            "main": switches_between(main0, switches(pid, pid)) / span}


# Every render loop, the software one too, logs a line per frame.
TIMING = {"QSG_RENDER_TIMING": "1", "QT_LOGGING_RULES": "qt.scenegraph.time.renderloop.debug=true"}


def window_of(pid):
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], capture_output=True, text=True)
    return result.stdout.split()[0] if result.stdout.split() else None


class FloorWindow:
    """One of our floor programs, running on the X server with the app's accessibility
    setting; `renderer` names Qt Quick's ("software"), else Qt's default draws."""

    def __init__(self, build, program, arguments=(), renderer=None, logging=None):
        self.scratch = tempfile.mkdtemp()
        self.log_path = os.path.join(self.scratch, "floor.log")
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **(logging or TIMING))
        if renderer:
            environment["QT_QUICK_BACKEND"] = renderer
        with open(self.log_path, "w") as log:
            self.process = subprocess.Popen([os.path.join(build, "bench", "app", program), *arguments],
                                            env=environment, stdout=log, stderr=subprocess.STDOUT)
        self.window = wait_until(lambda: window_of(self.process.pid), what="the floor's window")

    def measure(self, seconds):
        time.sleep(2)  # past its start-up
        return measure(self.process.pid, self.log_path, seconds)

    def close(self):
        self.process.terminate()
        self.process.wait()
        shutil.rmtree(self.scratch)


def window_floor(build, seconds, program="bench_minimal_window", arguments=(), renderer=None):
    floor = FloorWindow(build, program, arguments, renderer)
    try:
        return floor.measure(seconds)
    finally:
        floor.close()


def launch_floor(build, seconds=12):
    """Process CPU of the minimal window in its first seconds."""
    floor = FloorWindow(build, "bench_minimal_window")
    try:
        return first_seconds_cpu(floor.process, seconds)
    finally:
        floor.close()


def first_seconds_cpu(process, seconds):
    time.sleep(max(0.0, seconds - (time.monotonic() - process_start(process.pid))))
    return {"cpu": 100 * cpu_seconds(process.pid) / seconds}


def process_start(pid):
    """When the process began, on the monotonic clock."""
    with open(f"/proc/{pid}/stat") as stat:
        started = int(stat.read().rsplit(")", 1)[1].split()[19]) / TICKS
    with open("/proc/uptime") as uptime:
        now = float(uptime.read().split()[0])
    return time.monotonic() - (now - started)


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


def app_cases(binary, build, seconds, mark_new):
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
            if not mark_new:
                results["launch"] = first_seconds_cpu(app.process, 12)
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
            # Another window over the whole of ours.
            cover = FloorWindow(build, "bench_minimal_window")
            try:
                geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                                          capture_output=True, text=True, check=True).stdout
                place = dict(line.split("=") for line in geometry.split())
                subprocess.run(["xdotool", "windowmove", cover.window, place["X"], place["Y"],
                                "windowsize", cover.window, place["WIDTH"], place["HEIGHT"],
                                "windowraise", cover.window], check=True)
                time.sleep(1)  # the cover reaches the app
                results["covered"] = measure(app.process.pid, log_path, seconds)
            finally:
                cover.close()
            app.click("Mixer", role="push button")
            app.wait_for("Close", role="push button")
            time.sleep(1)  # past the sheet's slide
            results["sheet"] = measure(app.process.pid, log_path, seconds)
            app.key("Escape")
            app.wait_gone("Close", role="push button")
            subprocess.run(["xdotool", "windowunmap", window], check=True)
            time.sleep(1)  # the unmap reaches the app
            results["d"] = measure(app.process.pid, log_path, seconds)
            subprocess.run(["xdotool", "windowmap", window], check=True)
    return results


NAMES = {
    "floor": "minimal Qt Quick app", "a": "(a) Sounds tab, idle", "b": "(b) a sound marked new",
    "c3": "(c) 3 playing, shown", "swing3": "floor: 3 tiles swing", "swing3 software": "  same, software renderer",
    "c12": "(c) 12 playing, shown", "swing12": "floor: 12 tiles swing", "swing12 software": "  same, software renderer",
    "covered": "(e) 12 playing, covered", "sheet": "(f) 12 playing, mixer sheet", "ticker": "floor: a ticking text",
    "pulse floor": "C mix through PulseAudio", "d": "(d) 12 playing, unmapped",
    "launch": "(g) later launch, first 12 s", "launch floor": "floor: minimal window, 12 s",
}
# Each case and the floor it is read against.
FLOORS = {"a": "floor", "b": "floor", "c3": "swing3", "c12": "swing12", "covered": "floor", "sheet": "ticker",
          "d": "pulse floor", "launch": "launch floor"}


def main():
    binary = sys.argv[1]
    build = os.environ["IDLE_COSTS_BUILD"]
    seconds = float(os.environ.get("IDLE_COSTS_SECONDS", "20"))
    rounds = int(os.environ.get("IDLE_COSTS_ROUNDS", "3"))
    # Another build of the app (main's, say) measured in the same rounds.
    other = os.environ.get("IDLE_COSTS_OTHER_BINARY")
    binaries = {"": binary, **({"other ": other} if other else {})}
    samples = {}

    def add(key, figures):
        samples.setdefault(key, []).append(figures)

    for _ in range(rounds):
        add("floor", window_floor(build, seconds))
        add("launch floor", launch_floor(build))
        for tiles in (3, 12):
            add(f"swing{tiles}", window_floor(build, seconds, "bench_swing_floor", ["--tiles", str(tiles)]))
            add(f"swing{tiles} software",
                window_floor(build, seconds, "bench_swing_floor", ["--tiles", str(tiles)], renderer="software"))
        add("ticker", window_floor(build, seconds, "bench_swing_floor", ["--tiles", "0", "--ticker"]))
        add("pulse floor", pulse_floor(build, seconds))
        for prefix, app_binary in binaries.items():
            for mark_new in (False, True):
                for key, figures in app_cases(app_binary, build, seconds, mark_new).items():
                    add(prefix + key, figures)

    def median(key, field):
        return statistics.median(sample.get(field, 0) for sample in samples[key])

    print(f"medians of {rounds} interleaved rounds, {seconds:.0f} s each")
    print(f"{'case':32} {'frames/s':>9} {'% core':>8} {'switches/s':>11} {'main/s':>8} {'over floor':>11}")
    for key in NAMES:
        for prefix in binaries:
            if prefix + key not in samples:
                continue
            floor = FLOORS.get(key)
            # A floor that costs next to nothing gives no ratio worth reading.
            usable = floor and median(floor, "cpu") >= 0.1
            ratio = f"{median(prefix + key, 'cpu') / median(floor, 'cpu'):10.2f}x" if usable else ""
            print(f"{prefix + NAMES[key]:32} {median(prefix + key, 'fps'):9.1f} {median(prefix + key, 'cpu'):8.2f}"
                  f" {median(prefix + key, 'switches'):11.0f} {median(prefix + key, 'main'):8.1f} {ratio:>11}")


if __name__ == "__main__":
    main()
