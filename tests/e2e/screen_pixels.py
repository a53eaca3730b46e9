"""The pixels the X server shows in a rectangle of the screen, read with
XGetImage through libX11: fast enough to look at a small region hundreds of
times a second, so that every frame an animation draws is seen."""

import ctypes
import ctypes.util
import hashlib
import time

ALL_PLANES = ctypes.c_ulong(-1 & 0xFFFFFFFFFFFFFFFF)
Z_PIXMAP = 2


class _Image(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_char)), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


_x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XGetImage.restype = ctypes.POINTER(_Image)
_x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                           ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
_x11.XDestroyImage.argtypes = [ctypes.POINTER(_Image)]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]


class ScreenRegion:
    """A rectangle of the screen, in screen pixels, on the X server of $DISPLAY."""

    def __init__(self, x, y, width, height):
        self.rect = (int(x), int(y), int(width), int(height))
        self.display = _x11.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("no X display")
        self.root = _x11.XDefaultRootWindow(self.display)

    def close(self):
        _x11.XCloseDisplay(self.display)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def picture(self):
        """A digest of the pixels shown now."""
        x, y, width, height = self.rect
        image = _x11.XGetImage(self.display, self.root, x, y, width, height, ALL_PLANES, Z_PIXMAP)
        if not image:
            raise RuntimeError("the region cannot be read")
        try:
            data = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * image.contents.height)
        finally:
            _x11.XDestroyImage(image)
        return hashlib.blake2b(data, digest_size=16).digest()

    def changes(self, seconds=None, until=None, step=0.004):
        """Looks at the region every `step` seconds for `seconds`, or until
        `until(changes, distinct)` holds; returns how often the pixels changed
        from one look to the next, the distinct pictures seen and the seconds
        it looked."""
        start = time.monotonic()
        shown = self.picture()
        seen = {shown}
        changes = 0
        while True:
            elapsed = time.monotonic() - start
            if seconds is not None and elapsed >= seconds:
                return changes, len(seen), elapsed
            if until is not None and until(changes, len(seen)):
                return changes, len(seen), elapsed
            time.sleep(step)
            picture = self.picture()
            if picture != shown:
                changes += 1
                seen.add(picture)
                shown = picture
