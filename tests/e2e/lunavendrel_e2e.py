"""Drives the real Lunavendrel app from outside, as a user and a screen reader meet it.

The app runs on the X display of the caller (Xvfb, started by run_e2e.sh) with the
AT-SPI accessibility bus; controls are found in the accessibility tree by their
accessible name and clicked at the centre of their extents with xdotool. The
settings file and the store are read from the app's data root.

Run with Debian's /usr/bin/python3 (it has pyatspi); run_e2e.sh starts Xvfb, a
private D-Bus session and the AT-SPI bus, then runs one flow file:

    tests/e2e/run_e2e.sh <lunavendrel binary> tests/e2e/test_launch.py

A flow file is a plain script of functions named test_*; each gets a fresh data root:

    from lunavendrel_e2e import App, run_flows

    def test_rate_prompt_no(data_dir, binary):
        with App(binary, data_dir) as app:
            app.wait_for("Enjoying your experience?")
            app.click("No")
            app.wait_gone("Enjoying your experience?")
        assert "didTapYesToRateApp" not in App.read_settings(data_dir)

    if __name__ == "__main__":
        run_flows(globals())

Every wait is for a condition with a bounded timeout; nothing sleeps for a fixed
time and then assumes the app has got somewhere.
"""

import ctypes
import ctypes.util
import glob
import json
import math
import os
import re
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import traceback
import wave
from array import array

import pyatspi
from gi.repository import GLib

DEFAULT_TIMEOUT = 30.0
POLL_INTERVAL = 0.1

# An open count after which the next launches (up to the 14th) have no launch
# prompt due: the rating prompt comes at the 2nd, 6th and 15th open, the
# notification suggestion at the 3rd.
QUIET_OPEN_COUNT = 6
SPLASH = "Splash Screen"
# How long an accessibility call waits for the app's answer. The library's own 0.8 s is
# shorter than one pass of the script engine's collector on a busy machine, and a walk of
# the tree makes hundreds of calls.
REPLY_TIME_MS = 20000
# The library's own grace for an application that is starting.
STARTUP_TIME_MS = 15000
# The message of a call the app did not answer within the reply time.
NO_REPLY = "Did not receive a reply"
# The test session's sound server (tests/support/sound_server.sh) and its one sink.
SOUND_SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "sound_server.sh")
TEST_SINK = "test_null"
MPRIS_NAME = "org.mpris.MediaPlayer2.lunavendrel"
# The first line of a report of AddressSanitizer, LeakSanitizer or UBSan.
SANITIZER_REPORT = re.compile(r"ERROR: (Address|Leak)Sanitizer: .*|: runtime error: .*")
# A warning of the QML engine: a line that starts at a QML file (a ReferenceError, a
# TypeError, a binding loop, an unresolved type or import), or one of its messages
# printed without a place. A view that warns does not do what it shows.
QML_WARNING = re.compile(
    r"^(?:(?:qrc|file):/\S*\.qml|<Unknown File>)(?::\d+)*: .*$"
    r"|^.*(?:Binding loop detected|ReferenceError: |TypeError: |Cannot read property|is not a type"
    r"|is not installed).*$",
    re.MULTILINE)


class E2EError(AssertionError):
    pass


pyatspi.setTimeout(REPLY_TIME_MS, STARTUP_TIME_MS)


def unanswered(error):
    """Whether an accessibility call failed because the app did not answer within the reply
    time, not because the object it asked went away."""
    return isinstance(error, GLib.GError) and NO_REPLY in error.message


def visit_tree(root, look):
    """Calls look(node) on root and on every node under it, depth first, until look returns a
    true value. A node that goes away while the walk passes it is left out, with what was under
    it. A call the app leaves unanswered ends the walk with its error: a walk cut short would
    read as a tree without the nodes it did not reach, so a wait for a control to go would end
    while the control still shows."""
    def visit(node, depth):
        if node is None or depth > 60:
            return False
        try:
            return look(node) or any(visit(node.getChildAtIndex(index), depth + 1)
                                     for index in range(node.childCount))
        except Exception as error:
            if unanswered(error):
                raise
            return False

    visit(root, 0)


def wait_until(condition, timeout=DEFAULT_TIMEOUT, what="the condition"):
    """Polls condition() until it returns a true value, which it returns; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = condition()
        except GLib.GError as error:
            # An app too busy to answer the accessibility bus within its reply time
            # has not answered yet: ask again.
            if not str(error.domain).startswith("atspi"):
                raise
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise E2EError(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(POLL_INTERVAL)


class App:
    """One run of the app on a data root. Use as a context manager: the app is ended on exit."""

    def __init__(self, binary, data_dir, arguments=(), environment=None, timeout=DEFAULT_TIMEOUT):
        self.binary = binary
        # How long each wait of this app's flow may take; a slowed app (a collection at
        # every allocation) is given longer.
        self.timeout = timeout
        self.data_dir = data_dir
        self.arguments = list(arguments)
        self.environment = dict(environment or {})
        self.process = None

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    def start(self):
        environment = dict(os.environ)
        environment.update({
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
        })
        environment.update(self.environment)
        self.log = open(os.path.join(self.data_dir, "..", os.path.basename(self.data_dir) + ".log"), "w")
        command = [self.binary, "--data-dir", self.data_dir] + self.arguments
        # A flow can pin the app to some CPUs, as on a small machine.
        cpus = os.environ.get("LUNAVENDREL_E2E_APP_CPUS")
        if cpus:
            command = ["taskset", "--cpu-list", cpus] + command
        self.process = subprocess.Popen(command, env=environment, stdout=self.log, stderr=subprocess.STDOUT)
        wait_until(self.application, self.timeout, "the app in the accessibility tree")

    def stop(self):
        """Ends the app as the desktop does at log-out (SIGTERM) and waits for it."""
        if self.process and self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=15)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if getattr(self, "log", None):
            self.log.close()
            # A sanitizer build reports into the output; a report while ending
            # shows in no exit status the flow waits for.
            with open(self.log.name, encoding="utf-8", errors="replace") as file:
                output = file.read()
            report = SANITIZER_REPORT.search(output)
            if report:
                raise E2EError(f"the app's output holds a sanitizer report: {report.group(0)}")
            warning = QML_WARNING.search(output)
            if warning:
                raise E2EError(f"the app printed a QML warning: {warning.group(0)}")

    # The accessibility tree.

    def application(self):
        """The app's accessible application object (matched by process id), or None."""
        if self.process.poll() is not None:
            raise E2EError(f"the app ended with status {self.process.returncode}")
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            child = desktop.getChildAtIndex(index)
            try:
                if child is not None and child.get_process_id() == self.process.pid:
                    return child
            except Exception as error:
                if unanswered(error):
                    raise
        return None

    def find_all(self, name, role=None):
        """Every showing accessible object with exactly this name (and role name, if given)."""
        found = []

        def look(node):
            if node.name == name and (role is None or node.getRoleName() == role):
                if node.getState().contains(pyatspi.STATE_SHOWING):
                    found.append(node)

        visit_tree(self.application(), look)
        return found

    def find(self, name, role=None):
        """The first showing object with the name, or None."""
        found = self.find_all(name, role)
        return found[0] if found else None

    def names(self):
        """The names of every showing object, for failure messages and exploring."""
        result = []

        def look(node):
            if node.name and node.getState().contains(pyatspi.STATE_SHOWING):
                result.append(f"{node.getRoleName()}: {node.name}")

        visit_tree(self.application(), look)
        return result

    def wait_for(self, name, role=None, timeout=None):
        """Waits until a showing object with the name is in the tree and returns it."""
        try:
            return wait_until(lambda: self.find(name, role), timeout or self.timeout, f'"{name}" to appear')
        except E2EError as error:
            raise E2EError(f"{error}; showing: {self.names()}") from None

    def wait_for_all(self, names, timeout=None):
        """Waits until every one of the names shows at once (one walk of the tree each time)."""
        wanted = set(names)

        def all_showing():
            showing = {entry.split(": ", 1)[1] for entry in self.names()}
            return wanted <= showing

        try:
            wait_until(all_showing, timeout or self.timeout, f"{sorted(wanted)} to show")
        except E2EError as error:
            raise E2EError(f"{error}; showing: {self.names()}") from None

    def wait_gone(self, name, role=None, timeout=None):
        """Waits until no showing object has the name."""
        wait_until(lambda: self.find(name, role) is None, timeout or self.timeout, f'"{name}" to go')

    def wait_for_launch_to_settle(self, timeout=None):
        """Waits until the tab bar shows with no splash over it and the Sounds screen, which a
        later launch builds behind the splash, is built (its panel shows only then). The splash
        is made with the tab bar, in the same frame, so a walk that finds the bar and no splash
        comes after it: from then on a click reaches the control under the pointer."""
        def settled():
            shown = self.names()
            return ("page tab list: Tab Bar" in shown and "panel: Sounds" in shown
                    and not any(entry.endswith(": " + SPLASH) for entry in shown))

        try:
            wait_until(settled, timeout or self.timeout, "the splash to leave the tab bar")
        except E2EError as error:
            raise E2EError(f"{error}; showing: {self.names()}") from None

    def select_tab(self, name):
        """Clicks a tab of the settled tab bar and waits until it is the selected one."""
        self.click(name, role="page tab")
        try:
            wait_until(lambda: self.is_selected(name, role="page tab"), self.timeout, f'the "{name}" tab to be selected')
        except E2EError as error:
            raise E2EError(f"{error}; showing: {self.names()}") from None

    def is_selected(self, name, role=None):
        node = self.find(name, role)
        return node is not None and node.getState().contains(pyatspi.STATE_SELECTED)

    def is_showing(self, name, role=None):
        return self.find(name, role) is not None

    # Input.

    @staticmethod
    def centre(node):
        """The centre of the node on the desktop, or None once the node has gone."""
        try:
            extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        except NotImplementedError:
            return None  # a defunct node has no component
        return extents.x + extents.width // 2, extents.y + extents.height // 2

    @staticmethod
    def move_pointer(x, y):
        """Moves the pointer and waits until the server has moved it. xdotool's own wait never
        ends when the pointer is already there (no motion comes), so that case is left out."""
        location = subprocess.run(["xdotool", "getmouselocation", "--shell"], capture_output=True, text=True, check=True)
        current = dict(line.split("=", 1) for line in location.stdout.split())
        if (int(current["X"]), int(current["Y"])) != (x, y):
            subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y)], check=True)

    def settled_centre(self, name, role=None, timeout=None, looks=2):
        """The centre of the showing object with the name once it is there and has stopped
        moving (a sheet slides in, a list scrolls to its place): the same centre at `looks`
        looks in a row. A control that is made anew while the flow looks (a sheet rebuilds
        its row) is followed to its new object."""
        node = [self.wait_for(name, role, timeout)]
        centres = []

        def still():
            centre = self.centre(node[0]) if node[0] is not None else None
            if centre is None:
                node[0] = self.find(name, role)
                centres.clear()
                return False
            centres.append(centre)
            return len(centres) >= looks and len(set(centres[-looks:])) == 1

        wait_until(still, timeout or self.timeout, f'"{name}" to stand still')
        return centres[-1]

    def click(self, name, role=None, timeout=None, looks=2):
        """Clicks the centre of the showing object with the name, once it is there and still."""
        x, y = self.settled_centre(name, role, timeout, looks)
        self.move_pointer(x, y)
        subprocess.run(["xdotool", "click", "1"], check=True)

    def drag(self, name, dx, dy, role=None, steps=10, hold=0):
        """Drags from the centre of the showing object with the name by (dx, dy), in steps.
        A hold (seconds) before the release keeps a wheel or a list from flicking on."""
        x, y = self.settled_centre(name, role)
        self.move_pointer(x, y)
        command = ["xdotool", "mousedown", "1"]
        for step in range(1, steps + 1):
            command += ["sleep", "0.02", "mousemove", "--sync", str(x + dx * step // steps), str(y + dy * step // steps)]
        if hold:
            command += ["sleep", str(hold)]
        subprocess.run(command + ["mouseup", "1"], check=True)

    def long_press(self, name, seconds=1.0, role=None):
        """Holds the mouse down on the centre of the showing object with the name."""
        x, y = self.settled_centre(name, role)
        self.move_pointer(x, y)
        subprocess.run(["xdotool", "mousedown", "1", "sleep", str(seconds), "mouseup", "1"], check=True)

    def type_text(self, text):
        """Types the text into the control that has the keyboard focus."""
        subprocess.run(["xdotool", "type", "--delay", "50", text], check=True)

    def key(self, *keys):
        """Presses keys (xdotool names, e.g. "ctrl+a", "BackSpace") in the control that has the focus."""
        subprocess.run(["xdotool", "key", "--delay", "50", *keys], check=True)

    # What the desktop sees of the app.

    def playback_status(self):
        """The MPRIS PlaybackStatus the app publishes on the session bus ("Playing", "Paused", "Stopped"),
        or None while it publishes no player."""
        result = subprocess.run(["playerctl", "--player=lunavendrel", "status"], capture_output=True, text=True)
        return result.stdout.strip() if result.returncode == 0 else None

    def wait_for_playback_status(self, status, timeout=None):
        wait_until(lambda: self.playback_status() == status, timeout or self.timeout, f"MPRIS status {status!r}")

    def own_stream(self):
        """The sound server's index of the app's playback stream, or None while it has none."""
        result = subprocess.run(["pactl", "list", "sink-inputs"], capture_output=True, text=True)
        index = None
        for line in result.stdout.splitlines():
            line = line.strip()
            if line.startswith("Sink Input #"):
                index = line.split("#", 1)[1]
            elif line == f'application.process.id = "{self.process.pid}"' and index is not None:
                return index
        return None

    def own_audio_level(self, seconds=1.0):
        """The RMS level (0..1) of what the app's own stream plays over the next seconds. The app's
        stream alone is recorded, so other programs on the same sound server do not count."""
        stream = wait_until(self.own_stream, self.timeout, "the app's stream on the sound server")
        path = os.path.join(self.data_dir, "..", "own-stream.wav")
        recorder = subprocess.Popen(["parecord", f"--monitor-stream={stream}", "--file-format=wav",
                                     "--format=s16le", "--rate=44100", "--channels=2", path])

        def recording():
            if recorder.poll() is not None:
                raise E2EError(f"the recorder ended with status {recorder.returncode}")
            # The test's sound server is its own: any recording stream on it is this one.
            outputs = subprocess.run(["pactl", "list", "short", "source-outputs"], capture_output=True, text=True)
            return outputs.stdout.strip()

        wait_until(recording, self.timeout, "the recorder on the app's stream")
        time.sleep(seconds)  # the length of the recording, not a wait for the app
        recorder.terminate()
        recorder.wait(timeout=10)
        with wave.open(path, "rb") as recording:
            samples = array("h", recording.readframes(recording.getnframes()))
        if not samples:
            return 0.0
        return (sum(sample * sample for sample in samples) / len(samples)) ** 0.5 / 32768

    def wait_for_own_level(self, condition, what):
        """Waits until the level of the app's own stream over half a second meets the
        condition and returns that level."""
        levels = []

        def check():
            levels.append(self.own_audio_level(0.5))
            return condition(levels[-1])

        try:
            wait_until(check, self.timeout, what)
        except E2EError as error:
            raise E2EError(f"{error}; last levels heard: {[round(level, 5) for level in levels[-5:]]}") from None
        return levels[-1]

    # What the app keeps.

    @staticmethod
    def write_settings(data_dir, values):
        """Writes the settings file before a launch, e.g. {"isFirstLaunch": False} for a returning user."""
        folder = os.path.join(data_dir, "Library", "Preferences")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "settings.json"), "w", encoding="utf-8") as file:
            json.dump(values, file)

    @staticmethod
    def read_settings(data_dir):
        """The settings file as a dictionary; empty while it does not exist."""
        path = os.path.join(data_dir, "Library", "Preferences", "settings.json")
        if not os.path.exists(path):
            return {}
        with open(path, encoding="utf-8") as file:
            return json.load(file)

    @staticmethod
    def write_returning_user(data_dir, values=None):
        """Settings of a user past the onboarding whose next launches have no prompt due, plus values."""
        App.write_settings(data_dir, {"isFirstLaunch": False, "appOpenCount": QUIET_OPEN_COUNT, **(values or {})})

    def settings(self):
        return App.read_settings(self.data_dir)

    def wait_for_setting(self, key, value, timeout=None):
        wait_until(lambda: self.settings().get(key) == value, timeout or self.timeout, f'setting "{key}" to be {value!r}')

    @staticmethod
    def query_store(data_dir, sql, parameters=()):
        """Rows of a read-only query of the app's store."""
        path = os.path.join(data_dir, "Library", "Application Support", "LunavendrelDataModel.sqlite")
        connection = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
        try:
            return connection.execute(sql, parameters).fetchall()
        finally:
            connection.close()


# The desktop's close button. The test's X server has no window manager: the flow sends the
# window the message a window manager sends when the user closes it (WM_DELETE_WINDOW).

class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    _fields_ = [("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]


def windows_of(pid):
    """The visible X windows of a process."""
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                          capture_output=True, text=True).stdout.split()


def close_window(window):
    """Asks the window (an X window id) to close, as a window manager does for its close button."""
    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(_Event)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        raise E2EError("the X display cannot be opened")
    try:
        event = _Event()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = int(window)
        event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", False)
        event.xclient.format = 32
        event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", False)
        x11.XSendEvent(display, int(window), False, 0, ctypes.byref(event))
        x11.XFlush(display)
    finally:
        x11.XCloseDisplay(display)


# The sound server around the app, which a flow takes away and brings back as the desktop's can.

def stop_sound_server():
    """Ends the test session's sound server, as a crash or an upgrade of the desktop's does."""
    subprocess.run([SOUND_SERVER, "stop"], check=True)


def start_sound_server():
    """Starts the test session's sound server again; returns once it accepts clients."""
    subprocess.run([SOUND_SERVER, "start"], check=True)


def unload_test_sink():
    """Takes the server's only output away, as unplugging the only headset does."""
    subprocess.run(["pactl", "unload-module", "module-null-sink"], check=True)


def load_test_sink():
    subprocess.run(["pactl", "load-module", "module-null-sink", f"sink_name={TEST_SINK}", "rate=44100", "channels=2"],
                   check=True, stdout=subprocess.DEVNULL)


def restore_sound_server():
    """Brings the sound server and its sink back if an earlier flow that took them away
    ended before it gave them back."""
    if subprocess.run(["pactl", "info"], capture_output=True).returncode != 0:
        start_sound_server()
    sinks = subprocess.run(["pactl", "list", "short", "sinks"], capture_output=True, text=True, check=True).stdout
    if TEST_SINK not in sinks.split():
        load_test_sink()


class SinkRecording:
    """Everything the test sink plays while the block runs, recorded from its monitor as float
    samples, so that a burst of a few milliseconds from any stream is in it too."""

    def __enter__(self):
        handle, self.path = tempfile.mkstemp(suffix=".raw")
        os.close(handle)
        self.file = open(self.path, "wb")
        self.recorder = subprocess.Popen(["parec", f"--device={TEST_SINK}.monitor", "--format=float32le",
                                          "--rate=44100", "--channels=2", "--latency-msec=10"], stdout=self.file)
        self.wait_for_more(0.1)
        return self

    def wait_for_more(self, seconds):
        """Waits until the recording holds `seconds` more of sound than now (a length of
        recording, not a wait for the app)."""
        target = os.path.getsize(self.path) + int(seconds * 44100) * 8

        def grown():
            if self.recorder.poll() is not None:
                raise E2EError(f"the recorder ended with status {self.recorder.returncode}")
            return os.path.getsize(self.path) >= target

        wait_until(grown, what=f"{seconds} s more of the test sink's recording")

    def __exit__(self, *exc):
        self.recorder.terminate()
        self.recorder.wait(timeout=10)
        self.file.close()
        with open(self.path, "rb") as file:
            data = file.read()
        os.remove(self.path)
        self.samples = array("f", data[:len(data) // 4 * 4])
        return False

    def peak_dbfs(self):
        peak = max((abs(sample) for sample in self.samples), default=0.0)
        return 20 * math.log10(peak) if peak > 0 else -math.inf


class PlaybackStatusWatch:
    """Every PlaybackStatus the app announces on the session bus while the block runs, in order,
    read from the bus itself: a change that is undone at once is seen too. Only the app's own
    connection is listened to, so other programs on the bus do not count."""

    STATUS = re.compile(r'string "PlaybackStatus"\s*variant\s+string "(\w+)"')

    def __enter__(self):
        def owner():
            result = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.freedesktop.DBus",
                                     "/org/freedesktop/DBus", "org.freedesktop.DBus.GetNameOwner", f"string:{MPRIS_NAME}"],
                                    capture_output=True, text=True)
            return result.stdout.strip() if result.returncode == 0 else None

        sender = wait_until(owner, what="the app's player on the session bus")
        rule = (f"type='signal',sender='{sender}',path='/org/mpris/MediaPlayer2',"
                "interface='org.freedesktop.DBus.Properties',member='PropertiesChanged'")
        self.monitor = subprocess.Popen(["dbus-monitor", "--session", rule], stdout=subprocess.PIPE, text=True)
        self.output = []
        self.reader = threading.Thread(target=lambda: self.output.extend(self.monitor.stdout), daemon=True)
        self.reader.start()
        # The monitor's first lines (its own name on the bus) come once it listens.
        wait_until(lambda: self.output, what="the bus monitor to listen")
        return self

    def seen(self):
        return self.STATUS.findall("".join(self.output))

    def wait_for_last(self, status):
        """Waits until the last status announced is this one: every announcement before it has
        arrived, as the bus keeps one sender's messages in order."""
        wait_until(lambda: self.seen()[-1:] == [status], what=f"the app to announce {status!r}")

    def __exit__(self, *exc):
        self.monitor.terminate()
        self.monitor.wait(timeout=10)
        return False


def playerctl(command):
    """Sends the app's player an MPRIS command (play, pause, stop, …) as a desktop's control does."""
    subprocess.run(["playerctl", "--player=lunavendrel", command], check=True)


def run_flows(namespace):
    """Runs every test_* function of a flow file, each with a fresh data root; exits 1 on a failure."""
    binary = sys.argv[1]
    flows = [(name, value) for name, value in namespace.items() if name.startswith("test_") and callable(value)]
    failures = 0
    for name, flow in flows:
        with tempfile.TemporaryDirectory(prefix="lunavendrel-e2e-") as scratch:
            data_dir = os.path.join(scratch, "data")
            os.makedirs(data_dir)
            try:
                flow(data_dir=data_dir, binary=binary)
                print(f"PASS   : {name}")
            except Exception:
                failures += 1
                print(f"FAIL!  : {name}")
                traceback.print_exc()
                # Every run of the app in the flow left its output beside its data root.
                for log in sorted(glob.glob(os.path.join(scratch, "**", "*.log"), recursive=True)):
                    with open(log, encoding="utf-8", errors="replace") as file:
                        print(f"--- app output ({os.path.relpath(log, scratch)}) ---\n" + file.read()[-4000:])
    print(f"Totals: {len(flows) - failures} passed, {failures} failed")
    sys.exit(1 if failures else 0)
