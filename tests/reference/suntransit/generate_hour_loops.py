#!/usr/bin/python3
"""Sun positions of the sun-path diagram's hour loops, computed with
python3-ephem (libastro), run once with Debian's /usr/bin/python3:
    /usr/bin/python3 generate_hour_loops.py <this folder>
Writes hour_loops_ephem.tsv: for two sites in different legal time zones, on
each month's characteristic day (2009-01-16, 02-16, 03-17, 04-17, 05-17, 06-17,
07-17, 08-17, 09-17, 10-17, 11-17, 12-17, the days of the site's monthly
transits), the sun's azimuth (degrees from north towards east) and apparent
elevation (1010 mbar, 10 degrees C) at whole legal hours: universal time plus
the site's offset.

The observer stands at the geodetic latitude and height 0; ephem reads
instants as universal time."""
import math
import os
import sys

import ephem

DUBLIN = 2415020.0
FIRST_OF_2009 = 2454832.5
DAY_OFFSETS = [15, 46, 75, 106, 136, 167, 197, 228, 259, 289, 320, 350]
# name, latitude, longitude (degrees, east positive), legal time minus UT (hours)
SITES = [
    ('UTC+1', 45.0, 15.0, 1.0),
    ('UTC-5', 40.7, -74.0, -5.0),
]
LEGAL_HOURS = [8, 12, 16]


def position(lat, lon, jd):
    o = ephem.Observer()
    o.lat, o.lon, o.elevation = str(lat), str(lon), 0.0
    o.pressure, o.temp = 1010.0, 10.0
    o.date = ephem.Date(jd - DUBLIN)
    sun = ephem.Sun()
    sun.compute(o)
    return math.degrees(float(sun.az)), math.degrees(float(sun.alt))


def main(folder):
    rows = ['site\tlatitude_deg\tlongitude_deg\tgmt_offset_h\tmonth\tlegal_hour\tut_jd\tazimuth_deg\tapparent_elevation_deg']
    for name, lat, lon, offset in SITES:
        for month, day in enumerate(DAY_OFFSETS):
            for hour in LEGAL_HOURS:
                jd = FIRST_OF_2009 + day + (hour - offset) / 24.0
                az, el = position(lat, lon, jd)
                rows.append('%s\t%r\t%r\t%r\t%d\t%d\t%.10f\t%.6f\t%.6f' % (name, lat, lon, offset, month, hour, jd, az, el))
    with open(os.path.join(folder, 'hour_loops_ephem.tsv'), 'w') as f:
        f.write('\n'.join(rows) + '\n')


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__)))
