#!/usr/bin/env python3
"""Draws data/Images/logo_Orventa_PDF.png, the logo in the footer of every
page of the PDF report: a sun over a PV module and the program's name.

Pure Python (zlib only), so that the picture can be redrawn anywhere:
    python3 data/tools/make_report_logo.py data/Images/logo_Orventa_PDF.png
The report draws one pixel as a third of a point: 342 x 90 pixels give a
logo of 4.0 x 1.06 cm."""

import math
import struct
import sys
import zlib

W, H = 342, 90
WHITE, SUN, RAY, PANEL, CELL, TEXT = (255, 255, 255), (250, 170, 20), (245, 200, 60), (40, 60, 120), (70, 110, 200), (30, 45, 95)

# 5 x 7 glyphs of the name, one string per row, '#' for ink.
GLYPHS = {
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "r": [".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."],
    "v": [".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "e": [".....", ".....", ".###.", "#...#", "#####", "#....", ".###."],
    "n": [".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#"],
    "t": [".#...", ".#...", "####.", ".#...", ".#...", ".#..#", "..##."],
    "a": [".....", ".....", ".###.", "....#", ".####", "#...#", ".####"],
}

pixels = [[WHITE] * W for _ in range(H)]


def put(x, y, colour):
    if 0 <= x < W and 0 <= y < H:
        pixels[y][x] = colour


# Sun: a disc with eight rays, upper left.
cx, cy, r = 30, 30, 14
for y in range(H):
    for x in range(W):
        d = math.hypot(x - cx, y - cy)
        if d <= r:
            put(x, y, SUN)
        elif r + 4 <= d <= r + 12:
            angle = math.degrees(math.atan2(y - cy, x - cx)) % 45.0
            if angle < 7.0 or angle > 38.0:
                put(x, y, RAY)

# PV module: a dark frame with 3 x 4 cells, lower left, in front of the sun.
x0, y0, mw, mh = 22, 44, 64, 40
for y in range(y0, y0 + mh):
    for x in range(x0, x0 + mw):
        put(x, y, PANEL)
for row in range(3):
    for col in range(4):
        cx0 = x0 + 3 + col * 15
        cy0 = y0 + 3 + row * 12
        for y in range(cy0, cy0 + 10):
            for x in range(cx0, cx0 + 13):
                put(x, y, CELL)

# The name, 6 pixels per glyph dot, to the right.
scale, left, top = 6, 106, 24
for glyph in "Orventa":
    for gy, row in enumerate(GLYPHS[glyph]):
        for gx, ink in enumerate(row):
            if ink == "#":
                for y in range(scale):
                    for x in range(scale - 1):
                        put(left + gx * scale + x, top + gy * scale + y, TEXT)
    left += 6 * scale - 8 if glyph in "rt" else 6 * scale - 2


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in pixels)
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0)) \
    + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
with open(sys.argv[1], "wb") as out:
    out.write(png)
