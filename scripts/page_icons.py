#!/usr/bin/env python3
"""Draws the page's icons, icon-192.png and icon-512.png, into FOLDER.

    scripts/page_icons.py FOLDER

The prompt "TY>" and a block cursor in the console's cyan on black, drawn
from a 5-by-7 character grid, inside the middle of the square, so that the
512 one serves as a maskable icon too. The build runs this; it needs only
Python's own modules.
"""
import struct
import sys
import zlib

BLACK = (0, 0, 0)
CYAN = (0, 170, 170)

GLYPHS = {
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
    ">": ["#....", ".#...", "..#..", "...#.", "..#..", ".#...", "#...."],
    "_": ["#####"] * 7,  # the cursor
}
TEXT = "TY>_"


def cells():
    """The lit cells of the text, as (column, row), and its width and height."""
    lit = set()
    for i, ch in enumerate(TEXT):
        for row, line in enumerate(GLYPHS[ch]):
            for column, mark in enumerate(line):
                if mark == "#":
                    lit.add((i * 6 + column, row))
    return lit, len(TEXT) * 6 - 1, 7


def picture(size):
    lit, width, height = cells()
    scale = size * 63 // 100 // width  # well inside a maskable icon's safe circle
    left = (size - width * scale) // 2
    top = (size - height * scale) // 2
    rows = []
    for y in range(size):
        row = bytearray([0])  # no filter
        cy = (y - top) // scale if y >= top else -1
        for x in range(size):
            cx = (x - left) // scale if x >= left else -1
            row += bytes(CYAN if (cx, cy) in lit else BLACK)
        rows.append(bytes(row))
    return b"".join(rows)


def png(size):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)  # 8-bit RGB
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(picture(size), 9)) + chunk(b"IEND", b""))


def main(folder):
    for size in (192, 512):
        with open(f"{folder}/icon-{size}.png", "wb") as out:
            out.write(png(size))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[2].strip())
    main(sys.argv[1])
