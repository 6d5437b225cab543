#!/usr/bin/python3
"""Builds the terrain tiles of the terrain horizon tests.

MNTZ tiles (same layout as ../terrain/make_terrain_fixtures.py): one bzip2
stream holding a 28-byte little-endian header (lon extent, lat extent, columns,
rows, lon step, lat step in arc-seconds, void flag; uint32 each) and the int16
heights, northernmost row first.

Both tiles cover 44N 5E: 101 x 101 nodes, step 36", extent 3600".
flat/N44E005.mntz:  1000 m everywhere.
ridge/N44E005.mntz: 1000 m on the rows 0 to 54 counted from the south, 1300 m on
                    the rows 55 to 100 (a plateau north of 44.55N).

Run from this folder: /usr/bin/python3 make_horizon_fixtures.py
"""
import bz2
import struct

N = 101


def mntz(name, height_of_row):
    rows = [[height_of_row(r)] * N for r in reversed(range(N))]
    data = b"".join(struct.pack("<%dh" % N, *row) for row in rows)
    with open(name, "wb") as f:
        f.write(bz2.compress(struct.pack("<7I", 3600, 3600, N, N, 36, 36, 0) + data, 9))


mntz("flat/N44E005.mntz", lambda r: 1000)
mntz("ridge/N44E005.mntz", lambda r: 1300 if r >= 55 else 1000)
