#!/usr/bin/env python3
"""Reference geoid heights for the shipped Earth model, computed by PROJ.

Run once (needs the Debian packages proj-bin and proj-data); writes
egm96_reference.csv beside this script. For each place it asks PROJ's cct for
the EGM96 geoid height (vgridshift on egm96_15.gtx, multiplier 1: z + N) at the
place itself (PROJ's bilinear interpolation) and at the four grid nodes around
it, and computes from those four node values the inverse-distance weighting in
arc-seconds (weights 1/distance, no cosine of latitude) that the program's
terrain and geoid tiles use.

Columns: name;lat_deg;lon_deg;proj_bilinear_m;idw_of_proj_nodes_m;node_min_m;node_max_m
"""
import math
import os
import subprocess

STEP = 0.25  # degrees, the grid's 15 minutes

PLACES = [
    # name, latitude, longitude (degrees)
    ("node_0_0", 0.0, 0.0),
    ("node_alps", 45.25, 6.5),
    ("node_south_west", -33.75, -70.5),
    ("paris", 48.8566, 2.3522),
    ("lyon", 45.7640, 4.8357),
    ("everest", 27.9881, 86.9250),
    ("indian_ocean_low", 4.7, 78.8),
    ("new_guinea_high", -5.1, 141.3),
    ("lima", -12.0464, -77.0428),
    ("new_york", 40.7128, -74.0060),
    ("date_line_east", 10.1, 179.9),
    ("date_line_west", -20.05, -179.93),
    ("near_south_pole", -89.9, 45.1),
    ("reunion", -21.1151, 55.5364),
]


def cct(points):
    text = "".join("%.10f %.10f 0\n" % (lon, lat) for lat, lon in points)
    out = subprocess.run(
        ["cct", "-d", "6", "+proj=vgridshift", "+grids=egm96_15.gtx", "+multiplier=1"],
        input=text, capture_output=True, text=True, check=True).stdout
    return [float(line.split()[2]) for line in out.strip().splitlines()]


def nodes_around(lat, lon):
    r0, r1 = math.floor(lat / STEP), math.ceil(lat / STEP)
    c0, c1 = math.floor(lon / STEP), math.ceil(lon / STEP)
    seen = []
    for r, c in ((r0, c0), (r0, c1), (r1, c1), (r1, c0)):
        if (r, c) not in seen:
            seen.append((r, c))
    return [(r * STEP, c * STEP) for r, c in seen]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    rows = []
    for name, lat, lon in PLACES:
        nodes = nodes_around(lat, lon)
        values = cct([(lat, lon)] + nodes)
        bilinear, node_values = values[0], values[1:]
        weights, exact = [], None
        for (nlat, nlon), v in zip(nodes, node_values):
            d = math.hypot((lat - nlat) * 3600.0, (lon - nlon) * 3600.0)
            if d < 1e-9:
                exact = v
                break
            weights.append((1.0 / d, v))
        if exact is not None:
            idw = exact
        else:
            s = sum(w for w, _ in weights)
            idw = sum(w / s * v for w, v in weights)
        rows.append("%s;%.6f;%.6f;%.4f;%.4f;%.4f;%.4f" % (
            name, lat, lon, bilinear, idw, min(node_values), max(node_values)))
    with open(os.path.join(here, "egm96_reference.csv"), "w") as f:
        f.write("name;lat_deg;lon_deg;proj_bilinear_m;idw_of_proj_nodes_m;node_min_m;node_max_m\n")
        f.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
