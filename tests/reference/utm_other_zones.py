#!/usr/bin/python3
"""Reference of the coordinates input's UTM tests: one point shown in its own
zone and in zones around it, computed once by PROJ (cct, +proj=utm on WGS84).

Run from this folder:  /usr/bin/python3 utm_other_zones.py > utm_other_zones.tsv
Each line: zone, latitude, longitude (degrees, Greenwich), X, Y (m).
"""
import subprocess

WGS84 = "+a=6378137 +e=0.0818191908426215"
POINT = (13.5, 170.9)  # the point's own zone is 59, whose meridian is 171 E

for zone in (31, 58, 59, 60):
    out = subprocess.run(["cct", "-d", "9", "+proj=utm", "+zone=%d" % zone] + WGS84.split(),
                         input="%.12f %.12f 0\n" % (POINT[1], POINT[0]), capture_output=True, text=True,
                         check=True).stdout.split()
    print("%d\t%.9f\t%.9f\t%s\t%s" % (zone, POINT[0], POINT[1], out[0], out[1]))
