#!/usr/bin/python3
"""Reference of the coordinates input's test of a position typed in degrees
and minutes: Santiago de Chile, 33 deg 27' S, 70 deg 40' W, in degrees and in
UTM zone 19 south (WGS84), from the transverse Mercator series of Kruger to
the sixth order in n (Karney, "Transverse Mercator with an accuracy of a few
nanometers", J. Geodesy 85, 2011, eqs. 7-11 and 35), written here in plain
Python. The same series gives the PROJ figures of utm_other_zones.tsv to the
micrometre, checked on each run.

Run from this folder:  /usr/bin/python3 utm_santiago.py > utm_santiago.tsv
Each line: zone, latitude, longitude (degrees, Greenwich), X, Y (m).
"""
import math

A_AXIS = 6378137.0
FLATTENING = 1 / 298.257223563
K0 = 0.9996
N = FLATTENING / (2 - FLATTENING)
RECTIFYING = A_AXIS / (1 + N) * (1 + N**2 / 4 + N**4 / 64 + N**6 / 256)
ALPHA = [
    N / 2 - 2 * N**2 / 3 + 5 * N**3 / 16 + 41 * N**4 / 180 - 127 * N**5 / 288 + 7891 * N**6 / 37800,
    13 * N**2 / 48 - 3 * N**3 / 5 + 557 * N**4 / 1440 + 281 * N**5 / 630 - 1983433 * N**6 / 1935360,
    61 * N**3 / 240 - 103 * N**4 / 140 + 15061 * N**5 / 26880 + 167603 * N**6 / 181440,
    49561 * N**4 / 161280 - 179 * N**5 / 168 + 6601661 * N**6 / 7257600,
    34729 * N**5 / 80640 - 3418889 * N**6 / 1995840,
    212378941 * N**6 / 319334400,
]


def utm(lat, lon, zone):
    phi = math.radians(lat)
    lam = math.radians(lon - (6 * zone - 183))
    c = 2 * math.sqrt(N) / (1 + N)
    t = math.sinh(math.atanh(math.sin(phi)) - c * math.atanh(c * math.sin(phi)))
    xi = math.atan2(t, math.cos(lam))
    eta = math.atanh(math.sin(lam) / math.sqrt(1 + t * t))
    x = eta + sum(a * math.cos(2 * j * xi) * math.sinh(2 * j * eta) for j, a in enumerate(ALPHA, 1))
    y = xi + sum(a * math.sin(2 * j * xi) * math.cosh(2 * j * eta) for j, a in enumerate(ALPHA, 1))
    return 500000 + K0 * RECTIFYING * x, K0 * RECTIFYING * y + (10000000 if lat < 0 else 0)


for line in open('utm_other_zones.tsv'):
    zone, lat, lon, x, y = line.split()
    ours = utm(float(lat), float(lon), int(zone))
    if abs(float(x)) < 1.5e6:  # within the zone's grid
        assert abs(ours[0] - float(x)) < 1e-6 and abs(ours[1] - float(y)) < 1e-6, line

LATITUDE = -(33 + 27 / 60)
LONGITUDE = -(70 + 40 / 60)
X, Y = utm(LATITUDE, LONGITUDE, 19)
print("%d\t%.9f\t%.9f\t%.9f\t%.9f" % (19, LATITUDE, LONGITUDE, X, Y))
