#!/usr/bin/python3
"""Reference table of the map projection tests, computed once by independent tools.

  PROJ (cct)          forward projection of points given in the map's own datum:
                      the Lambert zones from `projinfo -o PROJ EPSG:27561..27564,
                      27572, 2154` with the datum shift (+towgs84) left out and the
                      ellipsoid given by the library's a and e; UTM (+proj=utm);
                      Gauss-Laborde on the sphere of mean curvature (+proj=gstmerc)
  GeographicLib       GeoConvert, a second opinion on UTM/WGS84 (exact transverse
                      Mercator, zone forced with -z)

Run from this folder:  /usr/bin/python3 geodesy_projections.py > geodesy_projections.tsv
Each line: "proj", map name, latitude, longitude (degrees, Greenwich), X, Y (m);
or "geoconvert", zone, latitude, longitude, X, Y.
"""
import random
import re
import subprocess

CLARKE = "+a=6378249.2 +e=0.08248325676341775"
GRS80 = "+a=6378137 +e=0.08181919104281582"
WGS84 = "+a=6378137 +e=0.0818191908426215"
HAYFORD = "+a=6378388 +e=0.08199188997902956"


def projinfo(code, ellipsoid):
    text = subprocess.run(["projinfo", "-o", "PROJ", "-q", "EPSG:%d" % code], capture_output=True, text=True,
                          check=True).stdout.strip()
    text = re.sub(r"\+(towgs84=\S+|no_defs|type=crs|ellps=\S+)", "", text)
    return text.split() + ellipsoid.split()


def cct(args, points):
    lines = ["%.12f %.12f 0" % (lon, lat) for lat, lon in points]
    out = subprocess.run(["cct", "-d", "9"] + args, input="\n".join(lines) + "\n", capture_output=True, text=True,
                         check=True).stdout
    return [l.split()[:2] for l in out.strip().splitlines()]


rng = random.Random(20261213)


def grid(lat0, lat1, lon0, lon1, extra=12):
    pts = [(lat, lon) for lat in (lat0, (lat0 + lat1) / 2, lat1) for lon in (lon0, (lon0 + lon1) / 2, lon1)]
    pts += [(rng.uniform(lat0, lat1), rng.uniform(lon0, lon1)) for _ in range(extra)]
    return pts


PARIS = 2.337229166666667
MAPS = [
    ("LambertI", projinfo(27561, CLARKE), grid(48.15, 51.3, -5.0, 8.5) + [(49.5, PARIS)]),
    ("LambertII", projinfo(27562, CLARKE), grid(45.45, 48.15, -5.0, 8.5) + [(46.8, PARIS)]),
    ("LambertIII", projinfo(27563, CLARKE), grid(42.3, 45.45, -2.0, 8.0) + [(44.1, PARIS)]),
    ("LambertIV", projinfo(27564, CLARKE), grid(41.3, 43.1, 8.4, 9.7) + [(42.165, PARIS)]),
    ("LambertIIX", projinfo(27572, CLARKE), grid(41.3, 51.2, -5.2, 9.7)),
    ("Lambert93", projinfo(2154, GRS80), grid(41.3, 51.2, -5.2, 9.7)),
    ("UTM_WGS84_31N", ["+proj=utm", "+zone=31"] + WGS84.split(),
     grid(0.0, 84.0, 0.0, 6.0) + [(45.0, 3.0), (48.8566, 2.3522), (0.0, 0.0), (70.0, -0.5), (20.0, 6.5)]),
    ("UTM_WGS84_31S", ["+proj=utm", "+zone=31", "+south"] + WGS84.split(), grid(-80.0, -1e-6, 0.0, 6.0)),
    ("UTM_WGS84_1S", ["+proj=utm", "+zone=1", "+south"] + WGS84.split(), grid(-80.0, -0.5, -180.0, -174.0)),
    ("UTM_WGS84_60N", ["+proj=utm", "+zone=60"] + WGS84.split(), grid(0.0, 84.0, 174.0, 180.0)),
    ("UTM_ED50_31N", ["+proj=utm", "+zone=31"] + HAYFORD.split(), grid(35.0, 72.0, 0.0, 6.0)),
    ("UTM_ED50_32N", ["+proj=utm", "+zone=32"] + HAYFORD.split(), grid(35.0, 72.0, 6.0, 12.0)),
    # Gauss-Laborde, sphere of mean curvature, phi0 = 21.116 S, lambda0 = 55.5 E, k0 = 1, on Hayford.
    ("GaussLaborde4", ["+proj=gstmerc", "+lat_0=-21.116", "+lon_0=55.5", "+k_0=1", "+x_0=160000", "+y_0=50000"]
     + HAYFORD.split(), grid(-21.5, -20.8, 55.1, 55.9) + grid(-24.0, -18.0, 53.0, 58.0, 4) + [(-21.116, 55.5)]),
]

rows = []
for name, args, points in MAPS:
    for (lat, lon), (x, y) in zip(points, cct(args, points)):
        rows.append(["proj", name, "%.12f" % lat, "%.12f" % lon, x, y])

# GeoConvert on the WGS84 UTM points, in the zone of each map.
for name, zone in (("UTM_WGS84_31N", 31), ("UTM_WGS84_31S", 31), ("UTM_WGS84_1S", 1), ("UTM_WGS84_60N", 60)):
    points = [(float(r[2]), float(r[3])) for r in rows if r[1] == name]
    out = subprocess.run(["GeoConvert", "-u", "-z", str(zone), "-p", "6"],
                         input="\n".join("%.12f %.12f" % p for p in points) + "\n", capture_output=True, text=True,
                         check=True).stdout.strip().splitlines()
    for (lat, lon), line in zip(points, out):
        z, x, y = line.split()
        rows.append(["geoconvert", name, "%.12f" % lat, "%.12f" % lon, x, y])

for row in rows:
    print("\t".join(row))
