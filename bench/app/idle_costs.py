"""What the app costs while it sits there: frames per second, share of a core
and context switches per second, over a span of each case, against floors
measured in the same run, interleaved round by round.

Cases: (a) the Sounds tab shown, nothing playing, nothing new; (b) the same
with sounds marked new; (c) 3 and 12 sounds playing, shown; (d) 12 playing
with the window unmapped; (e) 12 playing with another window over the whole
of ours; (f) 12 playing under the mixer sheet; (h) a sleep timer counting
under the mixer sheet and (i) on the Mixes tab, the mix saved and so shown
as the current one, its animation playing; (g) the process CPU of a later
launch in its first 12 s, and of its splash's fades alone: the 5 s up to the
last frame of its fade-out, found from the frames (the app is idle after
it), which leave out the splash's first second, when the first screen is
built behind it. Floors, our own programs: a minimal Qt Quick app
(a 430x932 window, one text) for (a), (b), (e) and the launch; a plain window
of the same size swinging the selected tiles (c) shows, at their places and
drawn the same way (each block and its glow a layer turned about its top
centre, over the Sounds tab's ground, with the string, the hole and the name
a swing repaints), by Qt's default renderer and by the software one; a
ticking text for (f) and (h), and with the mix's animation at its card's
size for (i); the splash (its picture, its texts
fading in, then all of it fading out over a still picture) for the fades, its
span found the same way; a bare C program that plays the same mix through
PulseAudio for (d). With IDLE_COSTS_OTHER_BINARY, a second build of the app
runs the same cases in the same rounds.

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

import pyatspi

from lunavendrel_e2e import QUIET_OPEN_COUNT, App, wait_until
from sounds_tab import catalogue, open_sounds_tab

TICKS = os.sysconf("SC_CLK_TCK")
# The roles a switch takes on the accessibility bus.
SWITCH_ROLES = ("push button", "check box", "toggle button")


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


def launch_floor(build, program="bench_minimal_window", arguments=(), renderer=None):
    """A floor window's first seconds, as a launch of the app is measured."""
    floor = FloorWindow(build, program, arguments, renderer)
    try:
        return launch_figures(floor.process.pid, floor.log_path)
    finally:
        floor.close()


# The splash's schedule: its texts fade in over 4 s, it rests, then it fades
# out over the last of its 6 s. The span measured leaves out its first
# second, in which a later launch builds its first screen behind it.
FADES_SECONDS = 5.0


def launch_figures(pid, log_path, seconds=12, step=0.05):
    """The process CPU in the first `seconds` after the process start, and the
    CPU and frame rate of the splash's fades: the FADES_SECONDS up to the last
    frame drawn (the fade-out's end; nothing is drawn after it)."""
    samples = []  # (seconds since the start, CPU seconds, frames so far)
    start = process_start(pid)
    while (now := time.monotonic() - start) < seconds:
        samples.append((now, cpu_seconds(pid), frame_lines(log_path)))
        time.sleep(step)  # a sampling step, not a wait for a state
    samples.append((time.monotonic() - start, cpu_seconds(pid), frame_lines(log_path)))
    last_frame = next(t for t, _, frames in samples if frames == samples[-1][2])
    if last_frame > seconds - 2:
        raise RuntimeError("frames were still drawn at the end of the launch's span")

    def at(t):
        return min(samples, key=lambda sample: abs(sample[0] - t))

    figures = {"cpu": 100 * samples[-1][1] / samples[-1][0]}
    begin, end = at(last_frame - FADES_SECONDS), at(last_frame)
    span = end[0] - begin[0]
    if span > 0:  # a window that moved
        figures.update({"fades cpu": 100 * (end[1] - begin[1]) / span, "fades fps": (end[2] - begin[2]) / span})
    return figures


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


def start_timer(app):
    """From the open mixer sheet: a new timer, switched on, its list closed again."""
    app.click("Set Time", role="push button", looks=4)
    app.click("New timer", role="push button", looks=4)
    app.click("Create", role="push button", looks=4)
    app.wait_gone("Create")
    name = wait_until(lambda: (App.query_store(app.data_dir, "SELECT name FROM SleepTimer") or [[None]])[0][0],
                      what="the timer in the store")
    switch = wait_until(lambda: next((node for node in app.find_all(name) if node.getRoleName() in SWITCH_ROLES), None),
                        what="the timer's switch")
    app.click(name, role=switch.getRoleName())
    wait_until(lambda: any(node.getRoleName() in SWITCH_ROLES and node.getState().contains(pyatspi.STATE_CHECKED)
                           for node in app.find_all(name)), what="the timer switched on")
    app.click("Close", role="push button", looks=4)
    app.wait_gone("New timer")
    time.sleep(1)  # past the list's slide


def save_mix(app):
    """From the open mixer sheet: the mix saved under a name, so that the Mixes tab shows
    it as the current mix, its animation playing."""
    app.click("Save Mix", role="push button", looks=4)
    app.wait_for("Name your mix", role="label")
    app.type_text("Bench")
    app.click("Save", role="push button", looks=4)
    app.wait_gone("Name your mix")
    wait_until(lambda: App.query_store(app.data_dir, "SELECT name FROM Mix"), what="the mix in the store")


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
                launch = launch_figures(app.process.pid, app.log.name)
                results["launch"] = {"cpu": launch["cpu"]}
                results["fades"] = {"cpu": launch["fades cpu"], "fps": launch["fades fps"]}
            open_sounds_tab(app, data_dir)
            # Past the splash's fade, or the tab's fade-in, which may still run
            # when the tab's search field is found.
            time.sleep(3 if mark_new else 1)
            log_path = app.log.name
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
            start_timer(app)
            results["timer sheet"] = measure(app.process.pid, log_path, seconds)
            save_mix(app)
            app.key("Escape")
            app.wait_gone("Close", role="push button")
            app.select_tab("Mixes")
            time.sleep(1)  # past the tab's change
            results["timer mixes"] = measure(app.process.pid, log_path, seconds)
            app.select_tab("Sounds")
            app.wait_for("Search for sounds...")
            subprocess.run(["xdotool", "windowunmap", window], check=True)
            time.sleep(1)  # the unmap reaches the app
            results["d"] = measure(app.process.pid, log_path, seconds)
            subprocess.run(["xdotool", "windowmap", window], check=True)
    return results


NAMES = {
    "floor": "minimal Qt Quick app", "a": "(a) Sounds tab, idle", "b": "(b) a sound marked new",
    "c3": "(c) 3 playing, shown", "swing3": "floor: 3 tiles swing", "swing3 software": "  same, software renderer",
    "c12": "(c) 12 playing, shown", "swing12": "floor: 12's 7 shown swing", "swing12 software": "  same, software renderer",
    "covered": "(e) 12 playing, covered", "sheet": "(f) 12 playing, mixer sheet",
    "timer sheet": "(h) timer counting, mixer sheet", "timer mixes": "(i) timer counting, Mixes tab, its mix playing",
    "ticker": "floor: a ticking text", "ticker lottie": "floor: the same and a mix's animation",
    "pulse floor": "C mix through PulseAudio", "d": "(d) 12 playing, unmapped",
    "launch": "(g) later launch, first 12 s", "launch floor": "floor: minimal window, 12 s",
    "fades": "  its splash's fades, 5 s", "fade floor": "floor: the splash's fades, 5 s",
}
# Each case and the floor it is read against.
FLOORS = {"a": "floor", "b": "floor", "c3": "swing3 software", "c12": "swing12 software", "covered": "floor", "sheet": "ticker",
          "timer sheet": "ticker", "timer mixes": "ticker lottie", "d": "pulse floor", "launch": "launch floor",
          "fades": "fade floor"}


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
        add("launch floor", {"cpu": launch_floor(build)["cpu"]})
        fade_floor = launch_floor(build, program="bench_swing_floor", arguments=["--tiles", "0", "--fade"],
                                  renderer="software")
        add("fade floor", {"cpu": fade_floor["fades cpu"], "fps": fade_floor["fades fps"]})
        for tiles in (3, 12):
            add(f"swing{tiles}", window_floor(build, seconds, "bench_swing_floor", ["--tiles", str(tiles)]))
            add(f"swing{tiles} software",
                window_floor(build, seconds, "bench_swing_floor", ["--tiles", str(tiles)], renderer="software"))
        add("ticker", window_floor(build, seconds, "bench_swing_floor", ["--tiles", "0", "--ticker"], renderer="software"))
        add("ticker lottie", window_floor(build, seconds, "bench_swing_floor", ["--tiles", "0", "--ticker", "--lottie"],
                                          renderer="software"))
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
