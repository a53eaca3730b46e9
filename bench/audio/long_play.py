"""A night's play, shortened: the app plays the largest mix (10 sounds, a music and a
brainwave) for a span with its window unmapped, as with the screen off, into the test
sound server's null sink. The sink's whole output is recorded and checked as it comes
(bench_recording_check: gaps of exact silence, clicks; every loop seam of every sound
passes many times), and the app's resident memory and CPU are sampled every 10 s, with
the machine's load beside them.

Run through long_play.sh, which gives it a test session (X server, buses, sound server):
    bench/audio/long_play.sh <build folder> [minutes]
"""

import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app"))

from idle_costs import cpu_seconds, mix_of_twelve, select, window_of  # noqa: E402
from lunavendrel_e2e import QUIET_OPEN_COUNT, TEST_SINK, App, wait_until  # noqa: E402
from sounds_tab import catalogue, open_sounds_tab  # noqa: E402

SAMPLE_SECONDS = 10


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def main():
    binary = sys.argv[1]
    build = os.environ["LONG_PLAY_BUILD"]
    minutes = float(os.environ.get("LONG_PLAY_MINUTES", "30"))
    data_dir = os.path.join(os.environ["TMPDIR"], "long-play-data")
    os.makedirs(data_dir)
    # A first launch imports the catalogue; the measured one is a later launch.
    with App(binary, data_dir) as app:
        wait_until(lambda: catalogue(data_dir), what="the built-in sounds in the store")
    App.write_settings(data_dir, dict(App.read_settings(data_dir), isFirstLaunch=False, appOpenCount=QUIET_OPEN_COUNT))
    with App(binary, data_dir) as app:
        open_sounds_tab(app, data_dir)
        for name in mix_of_twelve(data_dir):
            select(app, name)
        if app.find("Maximum Sounds Selected"):
            raise RuntimeError("the mix of twelve was refused")
        app.wait_for_playback_status("Playing")
        subprocess.run(["xdotool", "windowunmap", window_of(app.process.pid)], check=True)

        recorder = subprocess.Popen(["parec", f"--device={TEST_SINK}.monitor", "--format=s16le", "--rate=44100",
                                     "--channels=2", "--latency-msec=20"], stdout=subprocess.PIPE)
        checker = subprocess.Popen([os.path.join(build, "bench", "audio", "bench_recording_check")],
                                   stdin=recorder.stdout, stdout=subprocess.PIPE, text=True)
        recorder.stdout.close()
        pid = app.process.pid
        samples = []
        start = time.monotonic()
        cpu0 = cpu_seconds(pid)
        while time.monotonic() - start < minutes * 60:
            time.sleep(SAMPLE_SECONDS)  # the sampling period of a span measured, not a wait for a state
            samples.append((time.monotonic() - start, resident_kib(pid), cpu_seconds(pid), os.getloadavg()[0]))
            if app.process.poll() is not None:
                raise RuntimeError(f"the app ended with status {app.process.returncode}")
        span = time.monotonic() - start
        cpu = cpu_seconds(pid) - cpu0
        recorder.terminate()
        recorder.wait()
        faults = checker.communicate()[0]
        status = app.playback_status()

    first_minute = [rss for t, rss, _, _ in samples if t <= 60] or [samples[0][1]]
    rss_start = statistics.median(first_minute)
    rss_end = samples[-1][1]
    shares = [100 * (c1 - c0) / (t1 - t0) for (t0, _, c0, _), (t1, _, c1, _) in zip(samples, samples[1:])]
    loads = [load for _, _, _, load in samples]
    print(faults, end="")
    print(f"played {span / 60:.1f} min, MPRIS at the end: {status}")
    print(f"RSS: first minute {rss_start / 1024:.1f} MiB, end {rss_end / 1024:.1f} MiB "
          f"(ratio {rss_end / rss_start:.3f}), highest {max(rss for _, rss, _, _ in samples) / 1024:.1f} MiB")
    print(f"CPU: {100 * cpu / span:.2f} % of a core over the run, median of {SAMPLE_SECONDS} s samples "
          f"{statistics.median(shares):.2f} %, highest {max(shares):.2f} %")
    print(f"load average (1 min) beside it: median {statistics.median(loads):.1f}, lowest {min(loads):.1f}, "
          f"highest {max(loads):.1f} on {os.cpu_count()} cores")


if __name__ == "__main__":
    main()
