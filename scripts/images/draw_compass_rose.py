#!/usr/bin/python3
"""Draws data/Images/rose_cap.png, the compass rose under the orientation
needle: 97 x 97 pixels, the rose centred on pixel (48, 48), north up, with the
letters N, E, S, W. Drawn by us (no outside source).

Run from this folder:  /usr/bin/python3 draw_compass_rose.py ../../data/Images/rose_cap.png
"""
import math
import struct
import sys
import zlib

import numpy as np

SIZE = 97
C = 48.0
GLYPHS = {  # 5 x 7 bitmaps
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "W": ["10001", "10001", "10001", "10101", "10101", "11011", "10001"],
}


def png(path, rgba):
    h, w, _ = rgba.shape
    raw = b"".join(b"\x00" + rgba[y].astype(np.uint8).tobytes() for y in range(h))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def main(target):
    img = np.zeros((SIZE, SIZE, 4), float)
    yy, xx = np.mgrid[0:SIZE, 0:SIZE]
    r = np.hypot(xx - C, yy - C)
    a = np.degrees(np.arctan2(xx - C, C - yy)) % 360.0  # clockwise from north

    def paint(mask, colour):
        img[mask] = colour

    paint(r <= 46.5, (250, 250, 245, 255))
    paint((r > 44.5) & (r <= 46.5), (90, 90, 90, 255))
    for k in range(36):  # ticks every 10 degrees, longer every 30
        length = 6 if k % 3 == 0 else 3
        d = np.abs(((a - 10 * k + 180) % 360) - 180)
        paint((d * np.pi / 180 * r < 0.8) & (r > 44.5 - length) & (r <= 44.5), (90, 90, 90, 255))
    # four-pointed star: a point's half width shrinks linearly to its tip
    for k in range(4):
        d = np.abs(((a - 90 * k + 180) % 360) - 180)
        half = np.maximum(0.0, 6.0 * (1.0 - r / 34.0))
        inside = d * np.pi / 180 * np.maximum(r, 1e-9) <= half
        dark = ((a - 90 * k) % 360) < 180
        paint(inside & dark, (150, 160, 185, 255))
        paint(inside & ~dark, (205, 210, 225, 255))
    for letter, (cx, cy) in {"N": (48, 8), "E": (88, 48), "S": (48, 88), "W": (8, 48)}.items():
        rows = GLYPHS[letter]
        for j, row in enumerate(rows):
            for i, bit in enumerate(row):
                if bit == "1":
                    img[cy - 3 + j, cx - 2 + i] = (20, 20, 20, 255)
    png(target, img)


if __name__ == "__main__":
    main(sys.argv[1])
