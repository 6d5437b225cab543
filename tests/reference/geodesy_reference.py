#!/usr/bin/python3
"""Reference table of the geodesy tests, computed once by independent tools.

  PROJ cct          geodetic <-> geocentric cartesian (+proj=cart) and datum
                    translations (+proj=helmert in a cart pipeline)
  GeographicLib     CartConvert (local north-east-down frame, from its
                    east-north-up output), GeodSolve (geodesic distance and
                    azimuth), RhumbSolve (rhumb line distance and azimuth)

Run from this folder:  /usr/bin/python3 geodesy_reference.py > geodesy_reference.tsv
Each line: a kind, then numbers (degrees and metres), tab-separated.
"""
import math
import random
import subprocess

ELLIPSOIDS = {  # name: (a, e), as the library defines them
    "WGS84": (6378137.0, 0.0818191908426215),
    "Hayford": (6378388.0, 0.08199188997902956),
    "Clarke": (6378249.2, 0.08248325676341775),
    "GRS80": (6378137.0, 0.08181919104281582),
}
SYSTEMS = {  # name: (ellipsoid, translation to WGS84)
    "WGS84": ("WGS84", (0.0, 0.0, 0.0)),
    "ED50": ("Hayford", (-84.0, -97.0, -117.0)),
    "NTF": ("Clarke", (-168.0, -60.0, 320.0)),
    "RGF93": ("GRS80", (0.0, 0.0, 0.0)),
}


def run(cmd, lines):
    out = subprocess.run(cmd, input="\n".join(lines) + "\n", capture_output=True, text=True, check=True).stdout
    return [l.split() for l in out.strip().splitlines()]


def proj_ellps(name):
    a, e = ELLIPSOIDS[name]
    return ["+a=%.17g" % a, "+e=%.17g" % e]


def flattening(name):
    a, e = ELLIPSOIDS[name]
    return a, 1.0 - math.sqrt(1.0 - e * e)


rng = random.Random(20261213)
points = [(0, 0, 0), (45, 3, 1000), (-33.9, 151.2, 50), (89.9, -120, 10), (-89.5, 45, -30), (10, 179.9, 8000),
          (48.8566, 2.3522, 35), (-60, -70, 2500)]
points += [(rng.uniform(-89, 89), rng.uniform(-180, 180), rng.uniform(-100, 9000)) for _ in range(24)]

rows = []

# Geodetic -> geocentric on each ellipsoid (cct takes longitude first).
for ell in ELLIPSOIDS:
    out = run(["cct", "-d", "12", "+proj=cart"] + proj_ellps(ell), ["%.12f %.12f %.6f" % (lon, lat, h) for lat, lon, h in points])
    for (lat, lon, h), r in zip(points, out):
        rows.append(["cart", ell, "%.12f" % lat, "%.12f" % lon, "%.6f" % h] + r[:3])

# Datum changes through WGS84, translations only.
pairs = [("NTF", "WGS84"), ("WGS84", "NTF"), ("ED50", "WGS84"), ("ED50", "NTF"), ("NTF", "ED50"), ("RGF93", "WGS84"),
         ("WGS84", "ED50")]
for src, dst in pairs:
    se, st = SYSTEMS[src]
    de, dt = SYSTEMS[dst]
    pipe = ["+proj=pipeline", "+step", "+proj=cart"] + proj_ellps(se)
    pipe += ["+step", "+proj=helmert", "+x=%g" % (st[0] - dt[0]), "+y=%g" % (st[1] - dt[1]), "+z=%g" % (st[2] - dt[2])]
    pipe += ["+step", "+inv", "+proj=cart"] + proj_ellps(de)
    out = run(["cct", "-d", "12"] + pipe, ["%.12f %.12f %.6f" % (lon, lat, h) for lat, lon, h in points])
    for (lat, lon, h), r in zip(points, out):
        rows.append(["datum", src, dst, "%.12f" % lat, "%.12f" % lon, "%.6f" % h, r[1], r[0], r[2]])

# Local north-east-down offsets on WGS84 (CartConvert gives east, north, up).
a, f = flattening("WGS84")
origins = [(45, 3, 250), (-20, 55.5, 1200), (0, 0, 0), (70, -150, 30)]
for lat0, lon0, h0 in origins:
    targets = [(lat0 + rng.uniform(-0.5, 0.5), lon0 + rng.uniform(-0.5, 0.5), h0 + rng.uniform(-500, 3000)) for _ in range(6)]
    targets.append((lat0, lon0, h0 + 100.0))
    out = run(["CartConvert", "-e", "%.17g" % a, "%.17g" % f, "-l", str(lat0), str(lon0), str(h0), "-p", "9"],
              ["%.12f %.12f %.6f" % t for t in targets])
    for (lat, lon, h), r in zip(targets, out):
        east, north, up = (float(x) for x in r[:3])
        rows.append(["ned", str(lat0), str(lon0), str(h0), "%.12f" % lat, "%.12f" % lon, "%.6f" % h,
                     "%.9f" % north, "%.9f" % east, "%.9f" % -up])

# Geodesics and rhumb lines on WGS84, from short to 200 km, at height 0.
lines = []
for _ in range(40):
    lat1, lon1 = rng.uniform(-80, 80), rng.uniform(-180, 180)
    dist = 10 ** rng.uniform(2, math.log10(2.0e5))
    azi = rng.uniform(0, 360)
    lines.append((lat1, lon1, dist, azi))
lines += [(40.0, 10.0, 200000.0, 37.0), (-35.0, 150.0, 150000.0, 300.0), (62.0, -20.0, 180000.0, 95.0)]
direct = run(["GeodSolve", "-e", "%.17g" % a, "%.17g" % f, "-p", "9"], ["%.12f %.12f %.12f %.9f" % (l[0], l[1], l[3], l[2]) for l in lines])
ends = [(l[0], l[1], float(r[0]), float(r[1])) for l, r in zip(lines, direct)]
ends += [(45, 0, 45, 1), (0, 0, 0, 1), (45, 0, 46, 0), (10, 179.5, 10, -179.5)]
geod = run(["GeodSolve", "-i", "-e", "%.17g" % a, "%.17g" % f, "-p", "9"], ["%.12f %.12f %.12f %.12f" % e for e in ends])
rhumb = run(["RhumbSolve", "-i", "-e", "%.17g" % a, "%.17g" % f, "-p", "9"], ["%.12f %.12f %.12f %.12f" % e for e in ends])
for e, g, r in zip(ends, geod, rhumb):
    rows.append(["geodesic"] + ["%.12f" % x for x in e] + [g[2], g[0]])
    rows.append(["rhumb"] + ["%.12f" % x for x in e] + [r[1], r[0]])

for row in rows:
    print("\t".join(row))
