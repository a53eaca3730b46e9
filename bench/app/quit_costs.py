"""How long a quit takes while a mix plays and every host takes the connection and never
answers: from the request to the end of the process, for the window's close button, SIGTERM
(the desktop's log-out) and Ctrl+Q, against the floor of the same run: the close of a bare
Qt Quick window (bench_minimal_window). The rounds are interleaved; the figures are medians.
With QUIT_COSTS_OTHER_BINARY, a second build of the app (main's, say) runs the same cases
in the same rounds.

Run through quit_costs.sh (in_session.sh), which provides the X server, the session bus, the
accessibility bus and a sound server:
    bench/app/quit_costs.sh <build folder> [rounds]
"""

import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from lunavendrel_e2e import App, close_window, wait_until, windows_of
from silent_host import SilentHost, package_served_by
from sounds_tab import open_sounds_tab
from test_keyboard import focus_window
from test_mixes import showing_playable_sounds


def timed_end(process, end):
    """Seconds from the request to the end of the process."""
    started = time.monotonic()
    end()
    process.wait(timeout=60)
    return time.monotonic() - started


def floor_close(build):
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    process = subprocess.Popen([os.path.join(build, "bench", "app", "bench_minimal_window"), "--print-first-frame"],
                               env=environment, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    wait_until(lambda: "first frame" in process.stdout.readline(), what="the floor's first frame")
    window = wait_until(lambda: windows_of(process.pid), what="the floor's window")[0]
    return timed_end(process, lambda: close_window(window))


def app_quit(package, way, scratch):
    """One launch of the app (its executable and arguments) with a mix playing, ended one way."""
    data_dir = tempfile.mkdtemp(dir=scratch)
    App.write_returning_user(data_dir)
    executable, arguments = package
    app = App(executable, data_dir, arguments=arguments)
    app.start()
    try:
        open_sounds_tab(app, data_dir)
        [(_, sound)] = showing_playable_sounds(app, data_dir, 1)
        app.click(sound, role="push button")
        app.wait_for_playback_status("Playing")
        if way == "window close":
            window = windows_of(app.process.pid)[0]
            return timed_end(app.process, lambda: close_window(window))
        if way == "SIGTERM":
            return timed_end(app.process, lambda: app.process.send_signal(signal.SIGTERM))
        focus_window(app)
        return timed_end(app.process, lambda: app.key("ctrl+q"))
    finally:
        app.stop()


def main():
    binary = sys.argv[1]
    build = os.environ["QUIT_COSTS_BUILD"]
    rounds = int(os.environ.get("QUIT_COSTS_ROUNDS", "5"))
    other = os.environ.get("QUIT_COSTS_OTHER_BINARY")
    binaries = {"": binary, **({"other ": other} if other else {})}
    ways = ("window close", "SIGTERM", "Ctrl+Q")
    samples = {}
    scratch = tempfile.mkdtemp()
    try:
        with SilentHost() as host:
            packages = {prefix: package_served_by(app_binary, os.path.join(scratch, f"package{index}"), host)
                        for index, (prefix, app_binary) in enumerate(binaries.items())}
            for _ in range(rounds):
                samples.setdefault("floor", []).append(floor_close(build))
                for prefix, package in packages.items():
                    for way in ways:
                        samples.setdefault(prefix + way, []).append(app_quit(package, way, scratch))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)

    floor = statistics.median(samples["floor"])
    print(f"medians of {rounds} interleaved rounds, every host silent, a mix playing")
    print(f"{'case':28} {'seconds':>8} {'over floor':>11}")
    print(f"{'floor: a bare window closed':28} {floor:8.3f}")
    for prefix in binaries:
        for way in ways:
            median = statistics.median(samples[prefix + way])
            print(f"{prefix + way:28} {median:8.3f} {median / floor:10.2f}x")


if __name__ == "__main__":
    main()
