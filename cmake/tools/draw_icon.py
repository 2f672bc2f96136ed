"""Draws the programs' icon: a console window with a conversation in it,
the prompts in cyan and the replies in the colours of the mood. For
Windows, an .ico of PNG images, one for each size Explorer asks for; for
the web page, the PNG images its manifest names, among them one for
launchers that cut icons to their own shape (maskable: the window smaller,
on black to the edges). With Python's standard library alone, so the build
makes them without anything fetched.
Usage: draw_icon.py OUTPUT.ico, or draw_icon.py --page FOLDER"""

import struct
import sys
import zlib

SIZES = (16, 24, 32, 48, 64, 256)
SAMPLES = 4  # a pixel's colour is the mean of SAMPLES x SAMPLES points in it
LARGE = 256  # above this size a pixel is small enough for 2 x 2 points

FRAME = (192, 192, 192)
SCREEN = (12, 12, 12)
CYAN = (0, 170, 170)
YELLOW = (255, 255, 85)
LIGHT_GREEN = (85, 255, 85)
LIGHT_RED = (255, 85, 85)
GREY = (170, 170, 170)


def rounded_box(left, top, right, bottom, radius):
    def inside(x, y):
        dx = max(left + radius - x, 0.0, x - (right - radius))
        dy = max(top + radius - y, 0.0, y - (bottom - radius))
        return dx * dx + dy * dy <= radius * radius and left <= x <= right and top <= y <= bottom
    return inside


def box(left, top, right, bottom):
    return lambda x, y: left <= x <= right and top <= y <= bottom


def chevron(left, middle, height, width):
    """A ">" whose point is at (left + height / 2, middle)."""
    half = height / 2

    def inside(x, y):
        if not left <= x <= left + half + width:
            return False
        return abs(abs(y - middle) - (half - (x - left))) <= width / 2 and abs(y - middle) <= half
    return inside


def line(top, colour, length):
    """A prompt and what follows it on one row of the screen."""
    height = 0.11
    middle = top + height / 2
    return [(chevron(0.14, middle, 0.14, 0.075), CYAN),
            (box(0.31, top, 0.31 + length, top + height), colour)]


# From the back to the front: the window, its title bar, the screen, the rows.
SHAPES = [
    (rounded_box(0.03, 0.07, 0.97, 0.93, 0.09), FRAME),
    (box(0.08, 0.21, 0.92, 0.88), SCREEN),
    *line(0.30, YELLOW, 0.52),
    *line(0.48, LIGHT_RED, 0.38),
    *line(0.66, LIGHT_GREEN, 0.46),
]
TITLE_DOTS = [(box(0.72 + i * 0.07, 0.12, 0.76 + i * 0.07, 0.16), GREY) for i in range(3)]


# A maskable icon keeps what matters within the middle 80 % circle.
MASKABLE_SCALE = 0.62


def pixel(px, py, size, maskable=False):
    samples = SAMPLES if size <= LARGE else 2
    red = green = blue = alpha = 0.0
    for sy in range(samples):
        for sx in range(samples):
            x = (px + (sx + 0.5) / samples) / size
            y = (py + (sy + 0.5) / samples) / size
            if maskable:
                x = (x - 0.5) / MASKABLE_SCALE + 0.5
                y = (y - 0.5) / MASKABLE_SCALE + 0.5
            colour = (0, 0, 0) if maskable else None
            for inside, shape_colour in SHAPES + (TITLE_DOTS if size >= 32 else []):
                if inside(x, y):
                    colour = shape_colour
            if colour is not None:
                red += colour[0]
                green += colour[1]
                blue += colour[2]
                alpha += 1
    if alpha == 0:
        return (0, 0, 0, 0)
    # The colour of what covers the pixel, and how much of it is covered.
    return (round(red / alpha), round(green / alpha), round(blue / alpha),
            round(255 * alpha / samples ** 2))


def png(size, maskable=False):
    rows = b"".join(b"\0" + bytes(c for x in range(size) for c in pixel(x, y, size, maskable))
                    for y in range(size))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def ico(images):
    """An icon file: its header, a directory entry for each image, the images."""
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = len(out) + 16 * len(images)
    for size, data in images:
        side = 0 if size == 256 else size  # 0 stands for 256
        out += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, data in images)


# The web page's icons: file name, size, maskable.
PAGE_ICONS = (("icon-192.png", 192, False), ("icon-512.png", 512, False),
              ("icon-maskable-512.png", 512, True))


def main():
    if sys.argv[1:2] == ["--page"]:
        for name, size, maskable in PAGE_ICONS:
            with open(f"{sys.argv[2]}/{name}", "wb") as f:
                f.write(png(size, maskable))
        return
    with open(sys.argv[1], "wb") as f:
        f.write(ico([(size, png(size)) for size in SIZES]))


if __name__ == "__main__":
    main()
