#!/usr/bin/python3
"""Fails unless an X11 window carries the app's icon as its own.

usage: window_icon.py WINDOW_ID ICON_SVG

Reads the window's _NET_WM_ICON (what task bars and Alt+Tab show) with xprop
and compares its 32x32 image with the icon's drawing rendered at that size by
rsvg-convert: two renderers of one drawing differ only at the edges.
"""

import struct
import subprocess
import sys
import zlib

SIZE = 32
# Mean difference per channel, of 255, between two renderings of one drawing.
MOST_MEAN_DIFFERENCE = 6


def window_icons(window):
    output = subprocess.run(["xprop", "-id", window, "-notype", "32c", "_NET_WM_ICON"],
                            capture_output=True, text=True, check=True).stdout
    if "=" not in output:
        sys.exit(f"the window has no icon of its own: {output.strip()}")
    numbers = [int(value) for value in output.split("=", 1)[1].replace(",", " ").split()]
    icons = {}
    while len(numbers) >= 2:
        width, height = numbers[0], numbers[1]
        icons[(width, height)] = [((p >> 16) & 255, (p >> 8) & 255, p & 255, p >> 24)
                                  for p in numbers[2:2 + width * height]]
        numbers = numbers[2 + width * height:]
    return icons


def png_pixels(data):
    """The RGBA pixels of an 8-bit RGBA PNG without interlacing (what rsvg-convert writes)."""
    position, chunks = 8, b""
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if (depth, colour, interlace) != (8, 6, 0):
                sys.exit("the rendered icon is not 8-bit RGBA without interlacing")
        elif kind == b"IDAT":
            chunks += body
        position += 12 + length
    raw, stride, rows, previous = zlib.decompress(chunks), width * 4, [], bytes(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - 4] if x >= 4 else 0
            up, corner = previous[x], previous[x - 4] if x >= 4 else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                nearest = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                line[x] = (line[x] + nearest[2]) & 255
        rows.append(bytes(line))
        previous = line
    pixels = b"".join(rows)
    return [tuple(pixels[i:i + 4]) for i in range(0, len(pixels), 4)]


def premultiplied(pixel):
    red, green, blue, alpha = pixel
    return (red * alpha // 255, green * alpha // 255, blue * alpha // 255, alpha)


def main(window, svg):
    icons = window_icons(window)
    if (SIZE, SIZE) not in icons:
        sys.exit(f"the window's icon has no {SIZE}x{SIZE} image, only {sorted(icons)}")
    drawn = subprocess.run(["rsvg-convert", "--width", str(SIZE), "--height", str(SIZE), svg],
                           capture_output=True, check=True).stdout
    expected = png_pixels(drawn)
    shown = icons[(SIZE, SIZE)]
    difference = sum(abs(a - b) for one, other in zip(shown, expected)
                     for a, b in zip(premultiplied(one), premultiplied(other))) / (SIZE * SIZE * 4)
    if difference > MOST_MEAN_DIFFERENCE:
        sys.exit(f"the window's icon differs from the app's icon by {difference:.1f} per channel")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
