#!/usr/bin/env python3
"""Whether a meteo station's months stand for a site's seasons, from the sun
alone, computed with numpy apart from the program.

For each place, the daily extraterrestrial irradiation on the horizontal of
the twelve months' mean days, per unit of the solar constant and without the
Earth-Sun distance (the same factor at both places): the integral over the
day of the sine of the sun's height, taken here numerically (one-minute
steps of the hour angle), with Cooper's declination of the mean days. Two
places on either side of the equator share their seasons when their twelve
values rise and fall together: the correlation of the two cycles is at least
0. Places on one side, or one of them on the equator, always share them.
Run once; it writes season_pairing_reference.tsv beside itself."""
import os

import numpy as np

NDAY = np.array([17, 47, 75, 105, 135, 162, 198, 228, 258, 288, 318, 344])
DECLINATION = 0.409279709593 * np.sin((NDAY + 284) * 0.0172142063211)
HOUR_ANGLES = np.radians(np.arange(-180.0, 180.0, 0.25))  # one minute of time

# site latitude, station latitude (degrees): the far pairs of the sample
# station, the equatorial countries' stations a little across the line, and
# the edge where the cycles part.
PAIRS = [(44.9, 45.0), (-33.87, 45.0), (-33.87, -20.0), (45.0, -33.87), (0.5, -0.5), (-0.5, 0.5),
         (0.3, -1.3), (-1.3, 2.8), (-0.95, 3.6), (-6.2, 1.35), (-0.2, 0.97), (3.0, -4.0), (1.0, -10.0),
         (10.5, -0.5), (5.0, -5.0), (10.0, -10.0), (20.0, -20.0), (23.0, -0.5), (-10.0, 3.0),
         (-0.01, 45.0), (0.0, -10.0), (10.0, 0.0), (0.0, 0.0), (69.65, -69.65), (-78.2, 45.0)]


def cycle(latitude):
    lat = np.radians(latitude)
    sine = (np.sin(lat) * np.sin(DECLINATION)[:, None] +
            np.cos(lat) * np.cos(DECLINATION)[:, None] * np.cos(HOUR_ANGLES)[None, :])
    return np.maximum(sine, 0.0).sum(axis=1) * (HOUR_ANGLES[1] - HOUR_ANGLES[0])


def closed_form(latitude):
    # Duffie and Beckman (2013), eq. 1.10.3, without the solar constant and 24/pi.
    lat = np.radians(latitude)
    x = np.clip(-np.tan(lat) * np.tan(DECLINATION), -1.0, 1.0)
    ws = np.arccos(x)
    return 2.0 * (np.cos(lat) * np.cos(DECLINATION) * np.sin(ws) + ws * np.sin(lat) * np.sin(DECLINATION))


def main():
    lines = ['site_latitude\tstation_latitude\tcorrelation\tfits']
    for site, station in PAIRS:
        a, b = cycle(site), cycle(station)
        assert np.allclose(a, closed_form(site), rtol=1e-4, atol=1e-4)
        correlation = float(np.corrcoef(a, b)[0, 1]) if a.std() > 0 and b.std() > 0 else 1.0
        fits = site * station >= 0.0 or correlation >= 0.0
        lines.append('%r\t%r\t%r\t%d' % (site, station, correlation, int(fits)))
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'season_pairing_reference.tsv'), 'w') as f:
        f.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
