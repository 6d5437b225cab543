#!/usr/bin/python3
"""Builds the terrain tile fixtures of the geodesy tests, then records what GDAL
reads from the GeoTIFF ones.

MNTZ tiles: one bzip2 stream (block size 9) holding a 28-byte little-endian
header (lon extent, lat extent, columns, rows, lon step, lat step in arc-seconds,
void flag; uint32 each) and the int16 heights, northernmost row first.

GeoTIFF tiles: written byte by byte (struct, zlib), one plane of samples in
strips, with ModelPixelScale (33550), ModelTiepoint (33922) and a geographic
GeoKey directory. Good files are then read with gdalinfo / gdallocationinfo
(gdal-bin) into geotiff_gdal_reference.csv.

Run from this folder: /usr/bin/python3 make_terrain_fixtures.py
"""
import bz2
import json
import struct
import subprocess
import zlib

NO_DATA = -32767


def mntz(name, header, heights_bytes):
    with open(name, "wb") as f:
        f.write(bz2.compress(struct.pack("<7I", *header) + heights_bytes, 9))


def pack_rows(rows):
    """rows: list of lists, northernmost first."""
    return b"".join(struct.pack("<%dh" % len(r), *r) for r in rows)


# --- MNTZ --------------------------------------------------------------------
# Tiles A (45N 6E) and B (46N 6E): 1201 x 1201 nodes, step 3", extent 3600".
# Node (r, c) counted from the south: A = 1000 + r + c % 7, B = 2200 + r + c % 7,
# so A's northern row equals B's southern row.
def big_tile(name, base):
    n = 1201
    rows = [[base + r + c % 7 for c in range(n)] for r in reversed(range(n))]
    mntz(name, (3600, 3600, n, n, 3, 3, 0), pack_rows(rows))


big_tile("N45E006.mntz", 1000)
big_tile("N46E006.mntz", 2200)

# A small tile at 12S 77W: 4 columns x 3 rows, steps 900", extents 2700" x 1800".
# Node (r, c) = 100 * r + 10 * c + 1, except (1, 2) which holds no data.
small = [[100 * r + 10 * c + 1 for c in range(4)] for r in range(3)]
small[1][2] = NO_DATA
mntz("S12W077.mntz", (2700, 1800, 4, 3, 900, 900, 0), pack_rows(list(reversed(small))))

# Geoid tile (centimetres) at 45N 6E: 2 x 2 nodes, step 3600", all 4711.
mntz("N45E006_geoid.mntz", (3600, 3600, 2, 2, 3600, 3600, 0), pack_rows([[4711, 4711], [4711, 4711]]))

# Void tile: void word 7 and no height block at all.
mntz("N10E010.mntz", (3600, 3600, 1201, 1201, 3, 3, 7), b"")
# 300 columns: no progress step.
mntz("N20E020.mntz", (3600, 3600, 300, 2, 12, 3600, 0), pack_rows([[1] * 300, [2] * 300]))

# Damaged files.
mntz("N01E001.mntz", (3600, 3600, 100, 100, 36, 36, 0), b"\x01\x00" * 10)   # heights cut short
with open("N02E002.mntz", "wb") as f:                                      # header cut short
    f.write(bz2.compress(struct.pack("<5I", 3600, 3600, 2, 2, 3600), 9))
with open("N03E003.mntz", "wb") as f:                                      # not bzip2
    f.write(struct.pack("<7I", 3600, 3600, 2, 2, 3600, 3600, 0) + b"\x00" * 8)
good = bytearray(bz2.compress(struct.pack("<7I", 3600, 3600, 64, 64, 60, 60, 0)
                              + bytes(range(256)) * 32, 9))
good[len(good) // 2] ^= 0xFF                                               # corrupt bzip2 body
with open("N04E004.mntz", "wb") as f:
    f.write(bytes(good))
mntz("N05E005.mntz", (3600, 3600, 100000, 100000, 1, 1, 0), b"")            # dimensions far too large
mntz("N06E006.mntz", (3600, 3600, 2, 2, 0, 3600, 0), pack_rows([[1, 2], [3, 4]]))  # zero step
mntz("terrain.mntz", (3600, 3600, 2, 2, 3600, 3600, 0), pack_rows([[1, 2], [3, 4]]))  # no corner in the name

# --- GeoTIFF -------------------------------------------------------------------
TYPES = {"BYTE": 1, "ASCII": 2, "SHORT": 3, "LONG": 4, "DOUBLE": 12}
SIZES = {1: 1, 2: 1, 3: 2, 4: 4, 12: 8}
FORMATS = {1: "B", 3: "H", 4: "I", 12: "d"}


def geotiff(name, width, height, rows, bits=16, sample_format=2, spp=1, scale=(1 / 1200, 1 / 1200),
            tie=(6.0, 46.0), deflate=False, tiled=False, with_tie=True, cut_strip=False):
    """rows: list of 'height' rows of width*spp values, first row = north edge."""
    fmt = {(16, 2): "h", (16, 1): "H", (8, 1): "B", (32, 3): "f"}[(bits, sample_format)]
    rows_per_strip = height if deflate else 1
    strips = []
    for s in range(0, height, rows_per_strip):
        raw = b"".join(struct.pack("<%d%s" % (width * spp, fmt), *rows[r]) for r in range(s, min(height, s + rows_per_strip)))
        strips.append(zlib.compress(raw, 9) if deflate else raw)
    if cut_strip:
        strips[-1] = strips[-1][: len(strips[-1]) // 2]

    tags = [
        (256, "LONG", [width]),
        (257, "LONG", [height]),
        (258, "SHORT", [bits] * spp),
        (259, "SHORT", [8 if deflate else 1]),
        (262, "SHORT", [1]),
        (273, "LONG", None),  # strip offsets, filled below
        (277, "SHORT", [spp]),
        (278, "LONG", [rows_per_strip]),
        (279, "LONG", [len(s) for s in strips]),
        (284, "SHORT", [1]),
        (339, "SHORT", [sample_format] * spp),
        (33550, "DOUBLE", [scale[0], scale[1], 0.0]),
        (34735, "SHORT", [1, 1, 0, 3, 1024, 0, 1, 2, 1025, 0, 1, 1, 2048, 0, 1, 4326]),
    ]
    if cut_strip:
        tags[8] = (279, "LONG", [len(s) for s in strips[:-1]] + [len(strips[-1]) * 2])
    if with_tie:
        tags.append((33922, "DOUBLE", [0.0, 0.0, 0.0, tie[0], tie[1], 0.0]))
    if tiled:
        tags.append((322, "LONG", [16]))
        tags.append((323, "LONG", [16]))
    tags.sort(key=lambda t: t[0])

    # Layout: header, IFD, out-of-line values, strips.
    ifd_offset = 8
    ifd_size = 2 + 12 * len(tags) + 4
    extra_offset = ifd_offset + ifd_size
    extra = b""
    entries = []
    data_start = None

    def values_bytes(tag_type, values):
        return struct.pack("<%d%s" % (len(values), FORMATS[TYPES[tag_type]]), *values)

    # Strip offsets are known once the out-of-line area is laid out; lay it out
    # with placeholder offsets first (same size), then again.
    for _ in range(2):
        extra = b""
        entries = []
        offsets = []
        pos = None
        for tag, tag_type, values in tags:
            if tag == 273:
                values = strip_offsets if data_start is not None else [0] * len(strips)
            payload = values_bytes(tag_type, values)
            if len(payload) <= 4:
                entries.append(struct.pack("<HHI", tag, TYPES[tag_type], len(values)) + payload.ljust(4, b"\0"))
            else:
                entries.append(struct.pack("<HHII", tag, TYPES[tag_type], len(values), extra_offset + len(extra)))
                extra += payload
                if len(extra) % 2:
                    extra += b"\0"
        data_start = extra_offset + len(extra)
        strip_offsets = []
        pos = data_start
        for s in strips:
            strip_offsets.append(pos)
            pos += len(s)
    with open(name, "wb") as f:
        f.write(b"II*\0" + struct.pack("<I", ifd_offset))
        f.write(struct.pack("<H", len(entries)) + b"".join(entries) + struct.pack("<I", 0))
        f.write(extra)
        for s in strips:
            f.write(s)


def grid(width, height, value):
    return [[value(r, c) for c in range(width)] for r in range(height)]


# 12 x 10 pixels at 3" with a no-data pixel; tie point 30" north of 45N.
g12 = grid(12, 10, lambda r, c: 500 + 10 * r - 3 * c)
g12[4][7] = NO_DATA
geotiff("geotiff_12x10.tif", 12, 10, g12, tie=(6.0, 45.0 + 30 / 3600))
# The classic 3" tile: 1201 x 1201, scale 0.000833333333, tie point (5.99958333, 46.00041667).
geotiff("geotiff_1201.tif", 1201, 1201, grid(1201, 1201, lambda r, c: 300 + r), scale=(0.000833333333, 0.000833333333),
        tie=(5.99958333, 46.00041667), deflate=True)
# The 1" tile: 3601 x 3601 at 0.000277777778.
geotiff("geotiff_3601.tif", 3601, 3601, grid(3601, 3601, lambda r, c: 7), scale=(0.000277777778, 0.000277777778),
        tie=(6.0, 47.0), deflate=True)
# Halfway tie point latitudes: 45.5 rounds to 45, -12.5 to -13.
geotiff("geotiff_lat45_5.tif", 4, 2, grid(4, 2, lambda r, c: r), scale=(0.25, 0.25), tie=(6.0, 45.5))
geotiff("geotiff_latm12_5.tif", 4, 2, grid(4, 2, lambda r, c: r), scale=(0.25, 0.25), tie=(-77.0, -12.5))

# Refused files.
geotiff("geotiff_8bit.tif", 4, 4, grid(4, 4, lambda r, c: 1), bits=8, sample_format=1)
geotiff("geotiff_float32.tif", 4, 4, grid(4, 4, lambda r, c: 1.5), bits=32, sample_format=3)
geotiff("geotiff_uint16.tif", 4, 4, grid(4, 4, lambda r, c: 1), sample_format=1)
geotiff("geotiff_2samples.tif", 4, 4, grid(8, 4, lambda r, c: 1), spp=2)   # scanline twice a row
geotiff("geotiff_notie.tif", 4, 4, grid(4, 4, lambda r, c: 1), with_tie=False)
geotiff("geotiff_projected.tif", 4, 4, grid(4, 4, lambda r, c: 1), scale=(30.0, 30.0), tie=(500000.0, 5000000.0))
geotiff("geotiff_finescale.tif", 4, 4, grid(4, 4, lambda r, c: 1), scale=(0.0001, 0.0001))  # 0.36" steps
geotiff("geotiff_cutstrip.tif", 4, 4, grid(4, 4, lambda r, c: 1), cut_strip=True)

# --- GDAL's reading of the good GeoTIFF files ------------------------------------
probes = {
    "geotiff_12x10.tif": [(0, 0), (11, 0), (0, 9), (11, 9), (7, 4), (5, 3)],
    "geotiff_1201.tif": [(0, 0), (600, 600), (1200, 1200)],
    "geotiff_3601.tif": [(0, 0), (3600, 3600)],
    "geotiff_lat45_5.tif": [(0, 0), (3, 1)],
    "geotiff_latm12_5.tif": [(0, 0), (3, 1)],
}
with open("geotiff_gdal_reference.csv", "w") as out:
    out.write("# file;width;height;origin_lon_deg;origin_lat_deg;pixel_lon_deg;pixel_lat_deg;"
              "pixel_x,pixel_y=value...   (gdalinfo -json, gdallocationinfo -valonly)\n")
    for name, points in probes.items():
        info = json.loads(subprocess.check_output(["gdalinfo", "-json", name]))
        gt = info["geoTransform"]
        values = []
        for x, y in points:
            v = subprocess.check_output(["gdallocationinfo", "-valonly", name, str(x), str(y)]).decode().strip()
            values.append("%d,%d=%s" % (x, y, v))
        out.write(";".join([name, str(info["size"][0]), str(info["size"][1]), repr(gt[0]), repr(gt[3]),
                            repr(gt[1]), repr(-gt[5])] + values) + "\n")
