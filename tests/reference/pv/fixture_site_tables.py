#!/usr/bin/python3
"""Plane tables of the test fixture site, computed independently with numpy.

The fixture of the field production tests: a station of the SGDI type at
45 N, 5 E, 200 m, GMT offset 0, filled with the default series of the
Subtropical climate (code 1), and a site at the same place with the default
albedo 0.2 and a flat far horizon; the field's plane faces -0.3 rad from the
equator, tilted 0.6 rad. The site's irradiation engine is the independent
model of ../solar/site_irradiation_reference.py (ESRA clear sky, Erbs, Perez,
tracking geometry of Duffie and Beckman). Written: fixture_site_tables.tsv,
one line per month and hour: the cosine of the incidence on the fixed plane,
its masked direct and diffuse irradiation, the air temperature, the four
masked Perez tracking planes (azimuthal, elevation, two-axis, north-south
axis), the station's monthly wind speed and the cosines of the tilts of the
four tracking planes, as field_production.py reads them.

Run: /usr/bin/python3 fixture_site_tables.py, then field_production.py.
"""

import os
import sys

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'solar'))
import site_irradiation_reference as ref  # noqa: E402

# Default wind speeds of the Subtropical climate, January first.
SUBTROPICAL_WIND = [3.49, 3.65, 3.78, 3.84, 3.54, 3.41, 3.33, 3.32, 3.36, 3.34, 3.08, 3.28]


def main():
    c = ref.climate(1)
    station = dict(lat=45.0 * ref.D2R, lon=5.0 * ref.D2R, alt=200.0, gmt=0.0, temperature=c['temperature'],
                   linke=c['linke'], fraction=c['fraction'], beam=c['beam'], sgdi=True, **{'global': c['global_']})
    site = dict(lat=45.0 * ref.D2R, lon=5.0 * ref.D2R, alt=200.0, gmt=0.0, tilt=0.6, azimuth=-0.3,
                albedo=[0.2] * 12, mask={-180: 0, 179: 0})
    r = ref.site(station, site)
    # Tables 10 to 13 of the Perez collection: the masked tracking planes.
    columns = [r['cos_i'], r['plane_direct'], r['plane_diffuse'], r['air_temperature'],
               r['perez10'], r['perez11'], r['perez12'], r['perez13']]
    with open(os.path.join(HERE, 'fixture_site_tables.tsv'), 'w') as f:
        f.write('month\thour\tcos_i\tdirect\tdiffuse\tair\ttrack1\ttrack2\ttrack3\ttrack4\twind'
                '\ttilt1\ttilt2\ttilt3\ttilt4\n')
        for m in range(12):
            for h in range(24):
                values = ([float(col[m, h]) for col in columns] + [SUBTROPICAL_WIND[m]] +
                          [float(t[m, h]) for t in r['tracker_cos_tilt']])
                f.write('%d\t%d\t' % (m, h) + '\t'.join('%.17g' % v for v in values) + '\n')


if __name__ == '__main__':
    main()
