#!/usr/bin/python3
"""Fails when a file of src/ uses a folder above or beside its own layer, or a
view hands a service on.

usage: check_layers.py SOURCE_DIR

Reads every `#include "folder/..."` of the C++ and every `import Lunavendrel.X`
of the QML under SOURCE_DIR and checks each against the layers of
docs/ARCHITECTURE.md, written out in MAY_USE below, and the includes between
the platform's libraries against PLATFORM_MAY_USE. In the QML it fails on a
service handed to a state object (a `…State` given `mixerEngine: …`) or passed
to a function: a view reaches services through the environments only.
"""

import pathlib
import re
import sys

PLATFORM = {"platform"}
DATA = PLATFORM | {"library", "engine"}
SCREEN = DATA | {"components"}

# What each layer may use besides itself. `platform/` knows no other folder;
# `library/` and `engine/` sit on it; `components/` sits on the platform only;
# a screen module may not use another one, but `mixes/` shows the sheets of
# `timers/`; `app/` and `main.cpp` use everything.
MAY_USE = {
    "platform": PLATFORM,
    "library": PLATFORM,
    "engine": PLATFORM | {"library"},
    "components": PLATFORM,
    "timers": SCREEN,
    "browser": SCREEN,
    "mixes": SCREEN | {"timers"},
    "engagement": SCREEN,
    "app": None,
    "": None,
}

# What each library of platform/ may use besides itself and the headers of
# platform/ itself (`LogCategories.h`, `EnvironmentService.h`, …), bottom up:
# the console knows nothing; files write through the console's lines; the
# package, settings, store and audio sit on files; the hosted clients read the
# package's service configuration; media shows what audio plays; notifications
# play their sound through audio and find it in the package; the device's
# haptics read the settings, and its badge follows the notifications.
PLATFORM_MAY_USE = {
    "console": set(),
    "files": {"console"},
    "bundle": {"console", "files"},
    "settings": {"console", "files"},
    "store": {"console", "files"},
    "audio": {"console", "files"},
    "hosted": {"console", "files", "bundle"},
    "media": {"console", "files", "audio"},
    "notifications": {"console", "files", "bundle", "audio"},
    "device": {"console", "files", "bundle", "settings", "notifications"},
}

# The services of the view environments, by the names their properties have.
SERVICES = {"context", "managedObjectContext", "mixerEngine", "firebaseManager", "tabBarController"}
SERVICE_READ = r"\w+Environment\.(?:mixerEngine|managedObjectContext|firebaseManager|tabBarController)"
# An object's start (`SoundsState {`, `readonly property X x: SoundsState {`) and a property's binding.
OBJECT_START = re.compile(r"(?:^|:)\s*([A-Z]\w*(?:\.[A-Z]\w*)*)\s*\{\s*$")
BINDING = re.compile(r"^\s*(\w+)\s*:\s*(.+?)\s*$")
# A service passed as an argument: `f(EngineEnvironment.mixerEngine)`, `f(a, StoreEnvironment.managedObjectContext)`.
SERVICE_ARGUMENT = re.compile(r"\(([^()]*,\s*)?" + SERVICE_READ + r"\s*[,)]")

# The QML modules by the folder that holds them.
MODULE_FOLDERS = {
    "Store": "platform",
    "Settings": "platform",
    "Library": "library",
    "Engine": "engine",
    "Components": "components",
    "Timers": "timers",
    "Browser": "browser",
    "Mixes": "mixes",
    "Engagement": "engagement",
    "App": "app",
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
IMPORT = re.compile(r"^\s*import\s+Lunavendrel\.(\w+)")


def layer_of(relative):
    """The layer of a path under src/: its first folder, "" for src/ itself."""
    parts = pathlib.PurePosixPath(relative).parts
    return parts[0] if len(parts) > 1 else ""


def used_layers(path, source_dir):
    """Each (line number, layer, text) that the file uses."""
    is_qml = path.suffix == ".qml"
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if is_qml:
            match = IMPORT.match(line)
            if match:
                yield number, MODULE_FOLDERS.get(match.group(1), "unknown module"), line.strip()
        else:
            match = INCLUDE.match(line)
            # A header named without a folder is the file's own folder's or a generated one.
            if match and "/" in match.group(1) and (source_dir / match.group(1)).exists():
                yield number, layer_of(match.group(1)), line.strip()


def platform_library_of(relative):
    """The library of platform/ that holds a path, "" for the headers of platform/ itself."""
    parts = pathlib.PurePosixPath(relative).parts
    return parts[1] if len(parts) > 2 and parts[0] == "platform" else ""


def platform_faults(relative, path, source_dir):
    own = platform_library_of(relative)
    if not own:
        return
    if own not in PLATFORM_MAY_USE:
        yield f"{relative}: the library platform/{own}/ has no row in PLATFORM_MAY_USE"
        return
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        match = INCLUDE.match(line)
        if not match or not (source_dir / match.group(1)).exists():
            continue
        used = platform_library_of(match.group(1))
        if used and used != own and used not in PLATFORM_MAY_USE[own]:
            yield f"{relative}:{number}: platform/{own}/ may not use platform/{used}/: {line.strip()}"


def service_faults(relative, path):
    """Each place where a QML file hands a service to a state object or to a function."""
    objects = []  # the type of each open brace's object, None for a script's brace
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        code = line.split("//", 1)[0]
        if SERVICE_ARGUMENT.search(code):
            yield f"{relative}:{number}: a view passes a service on: {line.strip()}"
        binding = BINDING.match(code)
        if (binding and binding.group(1) in SERVICES and objects and (objects[-1] or "").endswith("State")
                and binding.group(2) != "null"):
            yield f"{relative}:{number}: a view sets a service of its {objects[-1]}: {line.strip()}"
        start = OBJECT_START.search(code)
        last_open = code.rfind("{")
        for index, character in enumerate(code):
            if character == "{":
                objects.append(start.group(1) if start and index == last_open else None)
            elif character == "}" and objects:
                objects.pop()


def faults(source_dir):
    for path in sorted(source_dir.rglob("*")):
        if path.suffix not in {".h", ".cpp", ".qml"}:
            continue
        relative = path.relative_to(source_dir).as_posix()
        own = layer_of(relative)
        if own not in MAY_USE:
            yield f"{relative}: the folder {own}/ has no layer in docs/ARCHITECTURE.md"
            continue
        allowed = MAY_USE[own]
        for number, used, text in used_layers(path, source_dir):
            if allowed is not None and used != own and used not in allowed:
                yield f"{relative}:{number}: {own}/ may not use {used}/: {text}"
        yield from platform_faults(relative, path, source_dir)
        if path.suffix == ".qml":
            yield from service_faults(relative, path)


def main():
    source_dir = pathlib.Path(sys.argv[1])
    found = list(faults(source_dir))
    for fault in found:
        print(fault)
    if found:
        print(f"{len(found)} uses run up or across the layers of docs/ARCHITECTURE.md, or hand a service on.")
        return 1
    print("Every include and import keeps to the layers.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
