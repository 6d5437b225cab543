#!/usr/bin/python3
"""Where the sun passes north, for the sun-path charts, computed with
python3-ephem (libastro), run once with Debian's /usr/bin/python3:
    /usr/bin/python3 generate_north_crossings.py <this folder>
Writes north_crossings_ephem.tsv: for a site of the southern hemisphere
(33.9 S, 151.2 E, legal time UT+10) and one of the tropics (10.5 N, 66.9 W,
UT-4), on each month's characteristic day (the days of the site's monthly
transits, as in generate_hour_loops.py):
  - culminates_north: 1 when the sun crosses the meridian north of the
    observer that day (its azimuth at the upper transit is within 90 degrees
    of north), else 0; its apparent elevation then;
  - the sun's azimuth (degrees from north towards east) and apparent
    elevation at 12:00 legal time, the point of the noon loop.
The legal hour is taken on the transit's universal day: universal time =
(legal time - offset) modulo 24 h, as the site reads its transits."""
import math
import os
import sys

import ephem

from generate_hour_loops import DAY_OFFSETS, DUBLIN, FIRST_OF_2009, position

# name, latitude, longitude (degrees, east positive), legal time minus UT (hours)
SITES = [
    ('UTC+10', -33.9, 151.2, 10.0),
    ('UTC-4', 10.5, -66.9, -4.0),
]
NOON = 12.0


def culmination(lat, lon, day_jd):
    o = ephem.Observer()
    o.lat, o.lon, o.elevation = str(lat), str(lon), 0.0
    o.pressure, o.temp = 1010.0, 10.0
    # The transit nearest the local noon of the day.
    o.date = ephem.Date(day_jd - DUBLIN - lon / 360.0)
    transit = o.next_transit(ephem.Sun())
    jd = float(transit) + DUBLIN
    return position(lat, lon, jd)


def main(folder):
    rows = ['site\tlatitude_deg\tlongitude_deg\tgmt_offset_h\tmonth\tculminates_north\tculmination_elevation_deg'
            '\tnoon_azimuth_deg\tnoon_elevation_deg']
    for name, lat, lon, offset in SITES:
        for month, day in enumerate(DAY_OFFSETS):
            day_jd = FIRST_OF_2009 + day
            az, el = culmination(lat, lon, day_jd)
            north = 1 if math.cos(math.radians(az)) > 0.0 else 0
            noon_az, noon_el = position(lat, lon, day_jd + ((NOON - offset) % 24.0) / 24.0)
            rows.append('%s\t%r\t%r\t%r\t%d\t%d\t%.6f\t%.6f\t%.6f' % (name, lat, lon, offset, month, north, el,
                                                                     noon_az, noon_el))
    with open(os.path.join(folder, 'north_crossings_ephem.tsv'), 'w') as f:
        f.write('\n'.join(rows) + '\n')


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__)))
