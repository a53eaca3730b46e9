"""A returning user's very large catalogue update: a stand-in host (bench_stand_in_host)
serves 100,000 new sounds with their icons, and the app runs under the usual limit of
1,024 file descriptors. Three launches on one data root are ended by SIGTERM at 10, 60
and 120 s into their sync; each must end within a second of the signal. The app's
resident memory at the signal and its peak are printed. A fourth launch, with
`--screenshot … --after 6`, must come up, quit on its own and leave its picture.

Run through large_catalogue.sh, which gives it a test session (X server, buses):
    bench/hosted/large_catalogue.sh <build folder> [documents]
"""

import os
import resource
import subprocess
import sys
import time

from lunavendrel_e2e import App, wait_until

DESCRIPTOR_LIMIT = 1024
ANSWER_SECONDS = 1.0


def memory_kib(pid):
    """The resident memory now and at its peak, in KiB."""
    values = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            key, _, rest = line.partition(":")
            if key in ("VmRSS", "VmHWM"):
                values[key] = int(rest.split()[0])
    return values.get("VmRSS", 0), values.get("VmHWM", 0)


def limited():
    resource.setrlimit(resource.RLIMIT_NOFILE, (DESCRIPTOR_LIMIT, DESCRIPTOR_LIMIT))


def launch(binary, data_dir, configuration, log, arguments=()):
    return subprocess.Popen([binary, "--data-dir", data_dir, "--services-config", configuration, *arguments],
                            stdout=log, stderr=subprocess.STDOUT, preexec_fn=limited)


def wait_or_kill(process, seconds):
    """Waits for the process to end; kills it after `seconds`."""
    try:
        process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def stored_sounds(data_dir):
    try:
        return App.query_store(data_dir, "SELECT COUNT(*) FROM Sound")[0][0]
    except Exception:
        return 0


def main():
    binary = sys.argv[1]
    build = os.environ["LARGE_CATALOGUE_BUILD"]
    documents = int(os.environ.get("LARGE_CATALOGUE_DOCUMENTS", "100000"))
    scratch = os.environ["TMPDIR"]
    configuration = os.path.join(scratch, "services.json")
    data_dir = os.path.join(scratch, "large-catalogue-data")
    os.makedirs(data_dir)
    App.write_returning_user(data_dir)
    host = subprocess.Popen([os.path.join(build, "bench", "hosted", "bench_stand_in_host"), str(documents),
                             configuration])
    failures = []
    try:
        wait_until(lambda: os.path.exists(configuration), 300, "the stand-in host")
        for seconds in (10, 60, 120):
            with open(os.path.join(scratch, f"run-{seconds}.log"), "w") as log:
                app = launch(binary, data_dir, configuration, log)
                time.sleep(seconds)
                if app.poll() is not None:
                    failures.append(f"the app ended by itself before {seconds} s, status {app.returncode}")
                    continue
                resident, peak = memory_kib(app.pid)
                signalled = time.monotonic()
                app.terminate()
                wait_or_kill(app, 30)
                answered = time.monotonic() - signalled
            lines = sum(1 for _ in open(log.name, errors="replace"))
            print(f"SIGTERM at {seconds:3d} s: ended after {answered:.2f} s with status {app.returncode}; "
                  f"RSS {resident / 1024:.0f} MiB, peak {peak / 1024:.0f} MiB; {stored_sounds(data_dir)} sounds "
                  f"stored; {lines} lines of output", flush=True)
            if answered > ANSWER_SECONDS:
                failures.append(f"SIGTERM at {seconds} s took {answered:.2f} s")

        picture = os.path.join(scratch, "window.png")
        started = time.monotonic()
        with open(os.path.join(scratch, "run-screenshot.log"), "w") as log:
            app = launch(binary, data_dir, configuration, log, ["--screenshot", picture, "--after", "6"])
            wait_or_kill(app, 60)
        took = time.monotonic() - started
        print(f"next launch with --screenshot --after 6: ended after {took:.1f} s with status {app.returncode}; "
              f"{stored_sounds(data_dir)} sounds stored", flush=True)
        if app.returncode != 0 or not os.path.exists(picture):
            failures.append(f"the next launch ended with status {app.returncode} and no picture")
        elif took > 6 + 10:
            failures.append(f"the next launch took {took:.1f} s to quit after 6 s")
    finally:
        host.terminate()
        host.wait()
    for failure in failures:
        print(f"FAIL: {failure}")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
