#!/usr/bin/python3
"""Fails on a QML file that is not in the house format.

usage: check_qml_format.py FOLDER...

The QML of the folders keeps to the format of the C++ (.clang-format): lines
of at most 120 columns, indented with spaces, no trailing white space. Qt's
qmlformat is not used: in 6.4 it reorders a file's parts and drops comments.
"""

import pathlib
import sys

COLUMNS = 120


def faults(path):
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if len(line) > COLUMNS:
            yield f"{path}:{number}: {len(line)} columns, at most {COLUMNS}"
        if "\t" in line:
            yield f"{path}:{number}: a tab"
        if line != line.rstrip():
            yield f"{path}:{number}: white space at the end"


def main():
    found = [fault for folder in sys.argv[1:] for path in sorted(pathlib.Path(folder).rglob("*.qml"))
             for fault in faults(path)]
    for fault in found:
        print(fault)
    if found:
        print(f"{len(found)} QML lines are not in the house format.")
        return 1
    print("Every QML file is in the house format.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
