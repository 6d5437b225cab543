#!/usr/bin/env python3
"""Which hours of the sun a wall of the far horizon hides, worked out
independently with numpy, at 45 N, at 45 S and at a southern site near the
tropic (21 S, where the sun is north of the zenith at noon in winter and south
of it at noon in December).

The sun: Cooper's declination of each month's characteristic day and
Spencer's equation of time, with the clock hours and the constants of the
site's engine; its direction is the unit vector of the local east, north and
up axes (Duffie and Beckman, 2013, 1.6), so that its geographic azimuth comes
from atan2 of its east and north parts, in whatever hemisphere: degrees from
south, positive west (0 south, -90 east, 90 west, -180 north), as the far
horizon is drawn, stored and read from files.

The walls: the far horizon as a closed loop of straight lines between its
points (numpy's periodic interpolation), 40 degrees high over the north, the
south, the east or the west. An hour is seen when the sun's elevation is at
least the wall's height in the sun's direction.

Run once; it writes horizon_walls_reference.tsv beside itself:
  site  NAME  LATITUDE  LONGITUDE  GMT_OFFSET      (degrees, hours)
  wall  NAME  AZIMUTH:ELEVATION ...                (degrees from south)
  sun   SITE  MONTH  HOUR  ELEVATION  AZIMUTH      (hours with the sun up)
  seen  SITE  WALL  MONTH  HOUR  0|1  MARGIN       (elevation minus the wall's height)
Lines starting with # tell, for each site and wall, how many hours of the sun
the wall hides, and at how many of them a horizon read in the direction
measured from the equator (north south of the equator) would say otherwise."""
import numpy as np, os

D2R = np.pi / 180.0
R2D = 180.0 / np.pi
NDAY = np.array([17, 47, 75, 105, 135, 162, 198, 228, 258, 288, 318, 344], dtype=float)
K = 0.0172142063211  # 2 pi / 365.2422

SITES = [
    ('north45', 45.0, 0.0, 0.0),
    ('south45', -45.0, 0.0, 0.0),
    ('tropic21s', -21.1, 55.5, 4.0),
]

WALLS = [
    ('north', {-180.0: 40.0, -125.0: 40.0, -124.0: 0.0, 124.0: 0.0, 125.0: 40.0}),
    ('south', {-81.0: 0.0, -80.0: 40.0, 80.0: 40.0, 81.0: 0.0}),
    ('east', {-161.0: 0.0, -160.0: 40.0, -95.0: 40.0, -94.0: 0.0}),
    ('west', {94.0: 0.0, 95.0: 40.0, 160.0: 40.0, 161.0: 0.0}),
]


def sun(lat, lon, gmt):
    """Elevation and geographic azimuth (degrees) of the sun, month x hour."""
    n = NDAY[:, None]
    g = (n - 1) * K
    eot = 3.82 * (0.000075 + 0.001868 * np.cos(g) - 0.032077 * np.sin(g)
                  - 0.014615 * np.cos(2 * g) - 0.04089 * np.sin(2 * g))
    dec = 0.409279709593 * np.sin((n + 284) * K)
    hours = np.arange(24.0)[None, :]
    w = ((hours - gmt - 12) + eot) * 15 + lon
    w = w * D2R
    phi = lat * D2R
    east = -np.cos(dec) * np.sin(w)
    north = np.cos(phi) * np.sin(dec) - np.sin(phi) * np.cos(dec) * np.cos(w)
    up = np.sin(phi) * np.sin(dec) + np.cos(phi) * np.cos(dec) * np.cos(w)
    elevation = np.arcsin(np.clip(up, -1.0, 1.0)) * R2D
    bearing = np.arctan2(east, north) * R2D        # from north, clockwise
    from_south = (bearing - 180.0 + 180.0) % 360.0 - 180.0
    # From the equator, positive west: what a horizon read the other way meets.
    from_equator = from_south if lat >= 0 else (180.0 - from_south + 180.0) % 360.0 - 180.0
    return elevation, from_south, from_equator


def horizon(points, azimuth):
    xs = np.array(sorted(points))
    ys = np.array([points[x] for x in xs])
    return np.interp(azimuth, xs, ys, period=360.0)


def main():
    out = []
    for name, lat, lon, gmt in SITES:
        out.append('site\t%s\t%r\t%r\t%r' % (name, lat, lon, gmt))
    for name, points in WALLS:
        out.append('wall\t%s\t%s' % (name, ' '.join('%r:%r' % (a, e) for a, e in sorted(points.items()))))
    for site, lat, lon, gmt in SITES:
        el, az, az_eq = sun(lat, lon, gmt)
        up = el > 0.0
        for m in range(12):
            for h in range(24):
                if up[m, h]:
                    out.append('sun\t%s\t%d\t%d\t%.12f\t%.12f' % (site, m, h, el[m, h], az[m, h]))
        for wall, points in WALLS:
            height = horizon(points, az)
            seen = el >= height
            hidden = int(np.sum(up & ~seen))
            other = int(np.sum(up & (seen != (el >= horizon(points, az_eq)))))
            out.append('# %s %s: %d hours hidden, %d read otherwise from the equator' % (site, wall, hidden, other))
            for m in range(12):
                for h in range(24):
                    if up[m, h]:
                        out.append('seen\t%s\t%s\t%d\t%d\t%d\t%.12f' % (site, wall, m, h, int(seen[m, h]),
                                                                       el[m, h] - height[m, h]))
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'horizon_walls_reference.tsv'), 'w') as f:
        f.write('\n'.join(out) + '\n')


if __name__ == '__main__':
    main()
