#!/usr/bin/env python3
"""What a low sun can give, near and beyond the polar circles: the mean days
of sites fed by stations of the far north and south, computed with numpy
apart from the program (the site's irradiation engine of
site_irradiation_reference.py, written from the published models).

Stations, each feeding a site at its own place (flat horizon, albedo 0.2,
sea level unless named), the fixed plane facing the equator:
  - sub-arctic places, the other series the Polar climate's defaults as the
    station editor fills them (station type "SG": no beam measured):
    interior Alaska (Fairbanks, 64.8 N), Finnish Lapland (Rovaniemi,
    66.5 N) and northern Norway (Tromso, 69.7 N). PLACES gives each one's
    global irradiation on the horizontal, in kWh/m2 over each month of a
    mean year, January first: round figures of the size of these places'
    climatological means, standing for the shape of a sub-arctic year, from
    5.0 in January to 165.9 in June at Fairbanks, from 2.1 in January to
    160.0 in June and 0.3 in December at Rovaniemi, from 0.3 in January
    (0.0 in December, the polar night) to 135.0 in June at Tromso. Each
    place on its own longitude and clock, and on UTC at longitudes 0, 3.75,
    7.5 and 11.25 E (the clock hours then meet the sun at four phases of the
    hour); mirrored to the southern hemisphere (latitude and series shifted
    by six months);
  - the station editor's eight climates' defaults from 35 to 71 degrees,
    north and south (longitude 0, UTC), of both station types ("SG" and
    "SGDI", whose monthly beam is measured);
  - the subtropical climate's station of 250 m at 8 E on UTC+1 moved to
    55 N, feeding sites at 66.5 N and 71 N (8 E, UTC+1, 250 m).

For each case and month, at the site:
  - over the month's mean day (Wh/m2 on the horizontal, the day's hourly
    irradiances summed): the extraterrestrial irradiation
    (extraterrestrial_day), the cloudless day (cloudless_day: the ESRA clear
    sky of the hours the sun is up), the global received (site_day); its
    clearness index, global over extraterrestrial (clearness_index, no
    unit); the beam ratio (beam_ratio, no unit), the cloudless beam
    (cloudless_beam_day: the clear-sky beam summed over the day) and the
    beam received (beam_day);
  - over the whole month (kWh/m2, the mean day times the month's days): the
    global and the diffuse on the horizontal (global_month, diffuse_month);
    the beam that a very clean sky sends to each plane, at Linke turbidity
    2, or the site's own turbidity when it is lower (ESRA beam, Rigollier,
    Bauer and Wald 2000): the fixed planes tilted 40 and 90 degrees
    (clean_fixed_40, clean_fixed_90), the azimuth-tracking planes of the same
    tilts (clean_azimuth_40, clean_azimuth_90), the elevation-tracking,
    two-axis and north-south-axis tracking planes (clean_elevation,
    clean_two_axis, clean_north_south); and the global on the fixed planes
    of 40 and 90 degrees under the Perez and the Hay-Davies sky
    (perez_fixed_40, perez_fixed_90, hay_davies_fixed_40, hay_davies_fixed_90).
The station's own global of the month (station_global) is given in kWh/m2.
Running it writes polar_sky_reference.tsv beside itself."""
import os

import numpy as np

import site_irradiation_reference as esra

HERE = os.path.dirname(os.path.abspath(__file__))
POLAR = 6
VERY_CLEAN = 2.0
TILTS = (40.0, 90.0)

# name, latitude, longitude (degrees, east positive), clock offset from UTC (h), global irradiation on the
# horizontal over each month of a mean year (kWh/m2, January first)
PLACES = [
    ('Fairbanks', 64.8, -147.7, -9.0, [5.0, 22.1, 70.7, 121.8, 159.3, 165.9, 146.3, 99.5, 56.1, 24.2, 7.2, 1.9]),
    ('Rovaniemi', 66.5, 25.7, 2.0, [2.1, 12.0, 45.0, 100.0, 145.0, 160.0, 145.0, 95.0, 50.0, 18.0, 4.0, 0.3]),
    ('Tromso', 69.7, 18.95, 1.0, [0.3, 5.0, 28.0, 75.0, 120.0, 135.0, 120.0, 75.0, 35.0, 10.0, 0.8, 0.0]),
]
UTC_LONGITUDES = [0.0, 3.75, 7.5, 11.25]
CLIMATE_LATITUDES = [35.0, 40.0, 45.0, 50.0, 55.0, 60.0, 64.0, 66.5, 68.0, 71.0]

# The case: kind 0 a sub-arctic place, 1 a climate's defaults, 2 the station
# at 55 N feeding a site further north; the climate whose defaults fill the
# station's series, the station's place and type, the site's latitude; then
# for each month the station's global (kWh/m2) and the site's figures.
COLUMNS = ['kind', 'climate', 'latitude', 'longitude', 'gmt', 'altitude', 'sgdi', 'site_latitude', 'month',
           'station_global', 'extraterrestrial_day', 'cloudless_day', 'site_day', 'clearness_index',
           'beam_ratio', 'cloudless_beam_day', 'beam_day', 'global_month', 'diffuse_month',
           'clean_fixed_40', 'clean_fixed_90', 'clean_azimuth_40', 'clean_azimuth_90',
           'clean_elevation', 'clean_two_axis', 'clean_north_south',
           'perez_fixed_40', 'perez_fixed_90', 'hay_davies_fixed_40', 'hay_davies_fixed_90']


def month_sum(table):
    return table.sum(axis=1) * esra.DAYS * 0.001


def station_of(code, global_, south, lat, lon, gmt, alt, sgdi):
    c = esra.climate(code)
    shift = esra.southern if south else (lambda v: list(v))
    return dict(lat=lat * esra.D2R, lon=lon * esra.D2R, alt=alt, gmt=gmt, temperature=shift(c['temperature']),
                linke=shift(c['linke']), fraction=shift(c['fraction']), beam=shift(c['beam']), sgdi=sgdi,
                **{'global': shift(global_)})


def site_of(lat, lon, gmt, alt, tilt):
    return dict(lat=lat * esra.D2R, lon=lon * esra.D2R, alt=alt, gmt=gmt, tilt=tilt * esra.D2R, azimuth=0.0,
                albedo=[0.2] * 12, mask={-180: 0, 179: 0})


def clean_beam(geometry, incidence):
    # A very clean sky's beam on a plane over the month: the ESRA beam at
    # normal incidence under the site's turbidity, at most VERY_CLEAN.
    el, m = geometry['elevation'], geometry['air_mass']
    tl = np.minimum(geometry['turbidity'], VERY_CLEAN)
    bn = np.where(el > 0, esra.I0[:, None] * np.exp(-0.8662 * m * esra.rayleigh(m) * tl[:, None]), 0.0)
    return month_sum(bn * np.maximum(incidence, 0.0))


def rows(head, station, lat, lon, gmt, alt):
    by_tilt = {tilt: esra.site(station, site_of(lat, lon, gmt, alt, tilt)) for tilt in TILTS}
    r = by_tilt[TILTS[0]]
    g40, g90 = by_tilt[40.0]['geometry_of_planes'], by_tilt[90.0]['geometry_of_planes']
    fixed40, azimuth40, elevation, two_axis, north_south = g40['incidence']
    fixed90, azimuth90 = g90['incidence'][:2]
    el = g40['elevation']
    sines = np.sin(np.maximum(el, 0.0))
    ext_day = (esra.I0[:, None] * sines).sum(axis=1)
    # the site's own clear sky, under the station's turbidity carried to it
    clear_global, clear_beam = esra.clear_sky_under(el, alt, g40['turbidity'])
    cloudless = esra.cloudless_day(clear_global, el)
    values = [np.array(station['global']), ext_day, cloudless, r['global_h'].sum(axis=1), r['kt'], r['beamratio'], clear_beam.sum(axis=1),
              r['beam_h'].sum(axis=1), month_sum(r['global_h']), month_sum(r['diffuse_h']),
              clean_beam(g40, fixed40), clean_beam(g90, fixed90), clean_beam(g40, azimuth40),
              clean_beam(g90, azimuth90), clean_beam(g40, elevation), clean_beam(g40, two_axis),
              clean_beam(g40, north_south), by_tilt[40.0]['perez_month2'], by_tilt[90.0]['perez_month2'],
              by_tilt[40.0]['haydavies_month2'], by_tilt[90.0]['haydavies_month2']]
    for m in range(12):
        yield head + [m] + [float(v[m]) for v in values]


def cases():
    for _, lat, lon, gmt, global_ in PLACES:
        for sign in (1.0, -1.0):
            for lon_, gmt_ in [(lon, gmt)] + [(x, 0.0) for x in UTC_LONGITUDES]:
                station = station_of(POLAR, global_, sign < 0, sign * lat, lon_, gmt_, 0.0, False)
                yield [0, POLAR, sign * lat, lon_, gmt_, 0.0, 0, sign * lat], station, sign * lat, lon_, gmt_, 0.0
    for code in range(8):
        for sign in (1.0, -1.0):
            for lat in CLIMATE_LATITUDES:
                for sgdi in (False, True):
                    c = esra.climate(code)
                    station = station_of(code, c['global_'], sign < 0, sign * lat, 0.0, 0.0, 0.0, sgdi)
                    yield [1, code, sign * lat, 0.0, 0.0, 0.0, int(sgdi), sign * lat], station, sign * lat, 0.0, 0.0, 0.0
    subtropical = esra.climate(1)
    station = station_of(1, subtropical['global_'], False, 55.0, 8.0, 1.0, 250.0, True)
    for lat in (66.5, 71.0):
        yield [2, 1, 55.0, 8.0, 1.0, 250.0, 1, lat], station, lat, 8.0, 1.0, 250.0


def main():
    lines = ['\t'.join(COLUMNS)]
    for head, station, lat, lon, gmt, alt in cases():
        for row in rows(head, station, lat, lon, gmt, alt):
            lines.append('\t'.join('%.12g' % x for x in row))
    with open(os.path.join(HERE, 'polar_sky_reference.tsv'), 'w') as f:
        f.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
