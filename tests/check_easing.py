#!/usr/bin/python3
"""Fails when a QML animation eases in and out along a curve of its own.

usage: check_easing.py SOURCE_DIR...

The app's timed changes that ease in and out share one curve, `EaseInOut`
(docs/ARCHITECTURE.md, "Looks"). Qt's own in-out curves (`Easing.InOutQuad`
and its kin) are near it but not it, so two changes that run together would
move apart; a Bézier curve other than `EaseInOut.bezierCurve` is another
curve. Other easings (out, in, linear) are left alone.
"""

import pathlib
import re
import sys

OWN_IN_OUT = re.compile(r"\bEasing\.InOut\w+")
BEZIER = re.compile(r"\beasing\.bezierCurve\s*:\s*([^;}\n]+)")


def faults(path):
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        for match in OWN_IN_OUT.finditer(line):
            yield number, f"{match.group(0)} in place of EaseInOut.bezierCurve"
        for match in BEZIER.finditer(line):
            if match.group(1).strip() != "EaseInOut.bezierCurve":
                yield number, f"the curve {match.group(1).strip()} in place of EaseInOut.bezierCurve"


def main(folders):
    found = 0
    for folder in folders:
        for path in sorted(pathlib.Path(folder).rglob("*.qml")):
            for number, fault in faults(path):
                print(f"{path.relative_to(folder)}:{number}: {fault}")
                found += 1
    if found:
        print(f"{found} animations ease in and out along a curve of their own")
    return 1 if found else 0


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1:]))
