#!/usr/bin/python3
"""Cross-check of the sun transits with python3-ephem (libastro), run once with
Debian's /usr/bin/python3:
    /usr/bin/python3 generate_ephem.py <this folder>
Reads the places and instants of transit_astronomia.tsv and writes
transit_ephem.tsv (azimuth from the north towards the east, true altitude,
apparent elevation at 1010 mbar and 10 degrees C) and culmination_ephem.tsv: the
first upper meridian transit of the Sun after the start of each day, and the
culmination proper, the instant of greatest altitude near it (found by a golden-
section search on ephem's altitude: at high latitudes the two differ by up to a
minute or more when the declination changes), with the apparent elevation there.

The observer stands at the geocentric latitude the transits use, at height 0.
ephem reads instants as universal time and adds its own Delta T for the Sun; over
the roughly one minute of Delta T the Sun moves less than 0.001 degree.
ephem's positions are topocentric (parallax up to 8.8") and its refraction is its
own formula, not Saemundsson's."""
import math
import os
import sys

import ephem

DUBLIN = 2415020.0


def observer(lat, lon, jd, pressure):
    o = ephem.Observer()
    o.lat, o.lon, o.elevation = str(lat), str(lon), 0.0
    o.pressure, o.temp = pressure, 10.0
    o.date = ephem.Date(jd - DUBLIN)
    return o


def true_altitude(lat, lon, jd):
    sun = ephem.Sun()
    sun.compute(observer(lat, lon, jd, 0.0))
    return float(sun.alt)


def greatest_altitude(lat, lon, a, b):
    """Golden-section search of the instant of greatest altitude in [a, b], to 0.01 s."""
    g = (math.sqrt(5.0) - 1.0) / 2.0
    c, d = b - g * (b - a), a + g * (b - a)
    fc, fd = true_altitude(lat, lon, c), true_altitude(lat, lon, d)
    while b - a > 0.01 / 86400.0:
        if fc > fd:
            b, d, fd = d, c, fc
            c = b - g * (b - a)
            fc = true_altitude(lat, lon, c)
        else:
            a, c, fc = c, d, fd
            d = a + g * (b - a)
            fd = true_altitude(lat, lon, d)
    return (a + b) / 2.0


def main(folder):
    with open(os.path.join(folder, 'transit_astronomia.tsv')) as f:
        lines = f.read().splitlines()
    header = lines[0].split('\t')
    rows = [dict(zip(header, line.split('\t'))) for line in lines[1:]]

    out = ['place\tstart_jd\tminutes\tjd\tlatitude_deg\tgeocentric_latitude_deg\tlongitude_deg\tazimuth_deg\ttrue_altitude_deg\tapparent_elevation_deg']
    days = []
    for r in rows:
        jd, psi, lon = float(r['jd']), float(r['geocentric_latitude_deg']), float(r['longitude_deg'])
        sun = ephem.Sun()
        sun.compute(observer(psi, lon, jd, 0.0))
        az, alt = math.degrees(float(sun.az)), math.degrees(float(sun.alt))
        sun.compute(observer(psi, lon, jd, 1010.0))
        apparent = math.degrees(float(sun.alt))
        out.append('\t'.join([r['place'], r['start_jd'], r['minutes'], r['jd'], r['latitude_deg'],
                              r['geocentric_latitude_deg'], r['longitude_deg']] +
                             [repr(x) for x in (az, alt, apparent)]))
        key = (r['place'], r['start_jd'])
        if key not in [d[0] for d in days]:
            days.append((key, r))
    with open(os.path.join(folder, 'transit_ephem.tsv'), 'w') as f:
        f.write('\n'.join(out) + '\n')

    out = ['place\tstart_jd\tlatitude_deg\tgeocentric_latitude_deg\tlongitude_deg\tmeridian_transit_jd\tculmination_jd\tapparent_elevation_deg']
    for (place, start), r in days:
        psi, lon = float(r['geocentric_latitude_deg']), float(r['longitude_deg'])
        o = observer(psi, lon, float(start), 1010.0)
        transit = float(o.next_transit(ephem.Sun())) + DUBLIN
        peak = greatest_altitude(psi, lon, transit - 0.05, transit + 0.05)
        sun = ephem.Sun()
        sun.compute(observer(psi, lon, peak, 1010.0))
        out.append('\t'.join([place, start, r['latitude_deg'], r['geocentric_latitude_deg'], r['longitude_deg'],
                              repr(transit), repr(peak), repr(math.degrees(float(sun.alt)))]))
    with open(os.path.join(folder, 'culmination_ephem.tsv'), 'w') as f:
        f.write('\n'.join(out) + '\n')


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else '.')
