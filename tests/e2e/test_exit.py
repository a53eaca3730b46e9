"""How the app ends when ended from outside, quit with Ctrl+Q or its window closed, and what it
says of a data folder it cannot write: while every host takes the connection and never answers,
each end writes out a change whose save had failed, gives the data folder's lock up, begins no
upload and leaves the analytics events in their queue for the next launch; a folder made
read-only after a run is named with the reason, not as in use by another app."""

import os
import pwd
import shutil
import signal
import stat
import sqlite3
import subprocess
import tempfile
import time

from lunavendrel_e2e import App, close_window, run_flows, wait_until, windows_of
from silent_host import SilentHost, analytics_queue, package_served_by
from sounds_tab import open_sounds_tab
from test_keyboard import focus_window
from test_mixes import click_in_sheet, showing_playable_sounds, stored_mixes

# The exit waits on no host and the store's write takes milliseconds; a desktop ends a
# process that takes longer than this at log-out. (How fast a quit is, bench/app/quit_costs.py
# measures.)
EXIT_BOUND = 10.0


def store_path(data_dir):
    return os.path.join(data_dir, "Library", "Application Support", "LunavendrelDataModel.sqlite")


def lock_path(data_dir):
    return os.path.join(data_dir, "Library", "Lunavendrel.lock")


def log_text(data_dir):
    with open(os.path.join(data_dir, "..", os.path.basename(data_dir) + ".log"), encoding="utf-8", errors="replace") as log:
        return log.read()


def queued_events(data_dir, binary):
    connection = sqlite3.connect(analytics_queue(data_dir, binary))
    try:
        return [name for (name,) in connection.execute("SELECT name FROM events")]
    finally:
        connection.close()


def ends_writing_a_change_whose_save_failed(data_dir, binary, end):
    App.write_settings(data_dir, {"isFirstLaunch": False})
    with SilentHost() as host:
        executable, arguments = package_served_by(binary, data_dir + "-package", host)
        app = App(executable, data_dir, arguments=arguments)
        app.start()
        try:
            open_sounds_tab(app, data_dir)
            [(_, sound)] = showing_playable_sounds(app, data_dir, 1)
            app.click(sound, role="push button")
            app.click("Mixer", role="push button")
            click_in_sheet(app, "Save Mix")
            app.wait_for("Name your mix", role="label")
            app.key("ctrl+a", "BackSpace")
            app.type_text("Kept at exit")

            # Another writer holds the store: the app's save fails and keeps the mix.
            blocker = sqlite3.connect(store_path(data_dir), timeout=0, isolation_level=None)
            blocker.execute("BEGIN EXCLUSIVE")
            click_in_sheet(app, "Save")
            wait_until(lambda: "database is locked" in log_text(data_dir), what="the failed save")
            # The failure is told, not shown as saved.
            app.wait_for("Couldn't Save", role="label")
            blocker.execute("ROLLBACK")
            blocker.close()
            assert stored_mixes(data_dir) == []

            uploads = host.requests_seen("/track")
            started = time.monotonic()
            end(app)
            status = app.process.wait(timeout=60)
            took = time.monotonic() - started
        finally:
            app.stop()
        assert host.requests_seen("/track") == uploads, "the quit began an upload of the analytics"
    assert status == 0, f"status {status}; output: {log_text(data_dir)[-2000:]}"
    assert took < EXIT_BOUND, f"the app took {took:.1f} s to end"
    assert [name for _, name, _ in stored_mixes(data_dir)] == ["Kept at exit"]
    assert not os.path.exists(lock_path(data_dir)), "the lock file is left behind"
    assert "Tapped Sound" in queued_events(data_dir, binary)


def test_sigterm_writes_a_change_whose_save_failed(data_dir, binary):
    ends_writing_a_change_whose_save_failed(data_dir, binary, lambda app: app.process.send_signal(signal.SIGTERM))


def quit_with_ctrl_q(app):
    focus_window(app)
    app.key("ctrl+q")


def test_ctrl_q_writes_a_change_whose_save_failed(data_dir, binary):
    ends_writing_a_change_whose_save_failed(data_dir, binary, quit_with_ctrl_q)


def test_closing_the_window_writes_a_change_whose_save_failed(data_dir, binary):
    ends_writing_a_change_whose_save_failed(data_dir, binary,
                                            lambda app: close_window(windows_of(app.process.pid)[0]))


def test_a_read_only_data_folder_is_named_with_its_reason(data_dir, binary):
    App.write_settings(data_dir, {"isFirstLaunch": False})
    # An earlier run that did not end cleanly leaves its lock behind.
    earlier = subprocess.Popen([binary, "--data-dir", data_dir, "--print-first-frame"], stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, text=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    wait_until(lambda: "first frame" in earlier.stdout.readline(), what="the earlier run's first frame")
    earlier.kill()
    earlier.wait()
    assert os.path.exists(lock_path(data_dir))

    # Root writes anywhere: the folder is read-only for an ordinary user.
    scratch = tempfile.mkdtemp(prefix="lunavendrel-readonly-")
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=scratch, XDG_RUNTIME_DIR=scratch,
                       XDG_CACHE_HOME=scratch)
    command = [binary, "--data-dir", data_dir, "--screenshot", os.path.join(scratch, "shot.png"), "--after", "1"]
    user = None
    if os.geteuid() == 0:
        user = pwd.getpwnam("nobody")
        os.chown(scratch, user.pw_uid, user.pw_gid)
        os.chmod(scratch, 0o700)
        for folder in (data_dir, os.path.dirname(data_dir)):
            os.chmod(folder, 0o755)
        # The folders above (the test session's own) must let the user through.
        folder = os.path.dirname(os.path.dirname(data_dir))
        while folder != os.path.dirname(folder):
            mode = os.stat(folder).st_mode
            if not mode & stat.S_IXOTH:
                os.chmod(folder, mode | stat.S_IXOTH)
            folder = os.path.dirname(folder)
        command = ["setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}", "--clear-groups"] + command
    for root, folders, files in os.walk(data_dir):
        for name in folders + files:
            os.chmod(os.path.join(root, name), 0o555 if name in folders else 0o444)
    os.chmod(data_dir, 0o555)
    try:
        ended = subprocess.run(command, capture_output=True, text=True, env=environment, timeout=120)
    finally:
        for root, folders, files in os.walk(data_dir):
            os.chmod(root, 0o755)
        shutil.rmtree(scratch, ignore_errors=True)
    errors = ended.stdout + ended.stderr
    assert "in use by another" not in errors, errors
    assert f"The data folder “{data_dir}” cannot be written: " in errors, errors


if __name__ == "__main__":
    run_flows(globals())
