#!/usr/bin/python3
"""Contours of gabled buildings seen from a site, computed independently.

GeographicLib's CartConvert gives the local east-north-up frame of the site
(WGS84): it places each building's reference corner from a chosen local offset
(reverse conversion, rounded to 1e-12 degree and 1e-6 m), then gives the offset
of those rounded coordinates (forward conversion). numpy builds the building's
20 vertices (rounded to single precision), turns them by the orientation, samples
every face edge at 11 points and gives each sample's bearing (from the north,
clockwise, in [0, 2 pi)) and elevation above the site's horizontal plane.

Output, tab-separated with a header line:
  building_cases.tsv     one line per case: site and reference corner
                         (degrees, metres above the ellipsoid), orientation
                         (degrees) and the seven dimensions (metres);
  building_contours.tsv  one line per contour point: case, face, index within
                         the face's contour, azimuth and elevation (radians).
"""
import subprocess
import numpy as np

# id, site (lat, lon, h), local offset of the reference corner (east, north, up),
# orientation (deg), dimensions W D H a b R h.
CASES = [
    (1, (45.0, 5.0, 200.0), (-10.0, 30.0, 0.0), 0.0, (20, 10, 2.5, 0.75, 0.75, 5, 2)),
    (2, (45.0, 5.0, 200.0), (15.0, -40.0, -3.0), 30.0, (20, 10, 2.5, 0.75, 0.75, 5, 2)),
    (3, (48.8566, 2.3522, 35.0), (25.0, 5.0, 1.5), 90.0, (8, 12, 6, 0.5, 0.25, 3, 3.5)),
    (4, (-33.8688, 151.2093, 50.0), (-20.0, -12.0, 0.0), -135.0, (15, 10, 4, 1, 0.5, 14, 2.5)),
    (5, (60.17, 24.94, 10.0), (800.0, 1500.0, 40.0), 200.0, (60, 25, 30, 1.5, 1.5, 12.5, 8)),
]

# Faces as corner indices into the vertex table.
FACES = [
    (0, 1, 5, 4), (1, 2, 6, 5), (2, 3, 7, 6), (3, 0, 4, 7), (0, 1, 2, 3),
    (8, 9, 17, 16), (10, 11, 16, 17), (12, 15, 18), (13, 14, 19),
]


def cartconvert(args, line):
    out = subprocess.run(["CartConvert", "-p", "10"] + args, input=line + "\n",
                         capture_output=True, text=True, check=True).stdout.split()
    return [float(v) for v in out]


def vertices(W, D, H, a, b, R, h):
    table = [
        (0, 0, 0), (W, 0, 0), (W, D, 0), (0, D, 0),
        (0, 0, H), (W, 0, H), (W, D, H), (0, D, H),
        (-a, -b, H), (W + a, -b, H), (W + a, D + b, H), (-a, D + b, H),
        (0, -b, H), (W, -b, H), (W, D + b, H), (0, D + b, H),
        (-a, R, H + h), (W + a, R, H + h), (0, R, H + h), (W, R, H + h),
    ]
    return np.array(table, dtype=np.float64).astype(np.float32).astype(np.float64)


def main():
    cases = ["case\tsite_lat\tsite_lon\tsite_h\tobj_lat\tobj_lon\tobj_h\torientation\tW\tD\tH\ta\tb\tR\th"]
    lines = ["case\tface\tindex\tazimuth\televation"]
    for cid, site, offset, orientation, dims in CASES:
        lat0, lon0, h0 = site
        local = ["-l", repr(lat0), repr(lon0), repr(h0)]
        lat, lon, h = cartconvert(["-r"] + local, "%.10f %.10f %.10f" % offset)
        lat, lon, h = round(lat, 12), round(lon, 12), round(h, 6)
        east0, north0, up0 = cartconvert(local, "%.12f %.12f %.6f" % (lat, lon, h))
        cases.append("%d\t%r\t%r\t%r\t%.12f\t%.12f\t%.6f\t%r\t%s" % (
            cid, lat0, lon0, h0, lat, lon, h, orientation, "\t".join(repr(float(d)) for d in dims)))

        v = vertices(*[float(d) for d in dims])
        t = np.radians(orientation)
        dx, dy = v[:, 0] - v[0, 0], v[:, 1] - v[0, 1]
        # x east at orientation 0, turning towards the south as the angle grows.
        north = north0 + dy * np.cos(t) - dx * np.sin(t)
        east = east0 + dx * np.cos(t) + dy * np.sin(t)
        up = up0 + (v[:, 2] - v[0, 2])
        for f, corners in enumerate(FACES):
            index = 0
            n = len(corners)
            for k in range(n):
                p, q = corners[k], corners[(k + 1) % n]
                for i in range(11):
                    l = 0.1 * i
                    N = (1 - l) * north[p] + l * north[q]
                    E = (1 - l) * east[p] + l * east[q]
                    U = (1 - l) * up[p] + l * up[q]
                    azimuth = np.mod(np.arctan2(E, N), 2 * np.pi)
                    elevation = np.arctan2(U, np.hypot(N, E))
                    lines.append("%d\t%d\t%d\t%.12f\t%.12f" % (cid, f, index, azimuth, elevation))
                    index += 1
    with open("building_cases.tsv", "w") as out:
        out.write("\n".join(cases) + "\n")
    with open("building_contours.tsv", "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
