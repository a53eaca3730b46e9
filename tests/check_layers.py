#!/usr/bin/python3
"""Fails when a file of src/ uses a folder above or beside its own layer.

usage: check_layers.py SOURCE_DIR

Reads every `#include "folder/..."` of the C++ and every `import Lunavendrel.X`
of the QML under SOURCE_DIR and checks each against the layers of
docs/ARCHITECTURE.md, written out in MAY_USE below.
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


def main():
    source_dir = pathlib.Path(sys.argv[1])
    found = list(faults(source_dir))
    for fault in found:
        print(fault)
    if found:
        print(f"{len(found)} uses run up or across the layers of docs/ARCHITECTURE.md.")
        return 1
    print("Every include and import keeps to the layers.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
