#!/usr/bin/env python3
"""Clear-sky and mean-day global irradiation of sites fed by the shipped
sample station "Piedmont 45N 8E (PVGIS grid point)", computed with numpy from
the published models, apart from the program:
  - the station's monthly global: the PVGIS 5.3 typical year of the sample
    sources (data/tools/sample-sources/meteo-stations-monthly.csv, daily
    kWh/m2 of each month), its Linke turbidity the subtropical climate's
    defaults, as the sample catalogue gives them;
  - the ESRA clear sky (Rigollier, Bauer and Wald, 2000) on the horizontal at
    each clock hour of the month's mean day, summed over the hours when the
    sun is up (the clear-sky day), at the station and at each site (its own
    altitude, the station's turbidity carried to it, exp(-dz / 8434.5));
  - the extraterrestrial irradiation on the horizontal of the same hours;
  - the site's mean day: the station's clear-sky index (its mean day's global
    over its own clear-sky day) times the site's clear-sky day.
The sites stand at the station's place and poleward of it, up to beyond the
polar circle. Run once; it writes site_clear_sky_reference.tsv beside itself:
one line per site and month, with the station's monthly series repeated."""
import csv
import os

import numpy as np

import site_irradiation_reference as esra

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCES = os.path.join(HERE, '..', '..', '..', 'data', 'tools', 'sample-sources', 'meteo-stations-monthly.csv')
MONTHS = ['jan', 'feb', 'mar', 'apr', 'may', 'jun', 'jul', 'aug', 'sep', 'oct', 'nov', 'dec']

# name, latitude, longitude (degrees), altitude (m), clock offset (h)
SITES = [('station', 45.0, 8.0, 250.0, 1.0),
         ('paris', 48.85, 2.35, 35.0, 1.0),
         ('copenhagen', 55.68, 12.57, 14.0, 1.0),
         ('oslo', 59.91, 10.75, 23.0, 1.0),
         ('tromso', 69.65, 18.96, 10.0, 1.0)]


def sample_station():
    with open(SOURCES) as f:
        row = next(r for r in csv.DictReader(f) if r['station_name'].startswith('Piedmont 45N 8E'))
    daily = np.array([float(row['ghi_kwh_m2_day_' + m]) for m in MONTHS])
    return dict(lat=float(row['latitude_deg']), lon=float(row['longitude_deg']), alt=float(row['altitude_m']),
                gmt=float(row['utc_offset_h']), global_month=daily * esra.DAYS,
                linke=np.array(esra.climate(1)['linke']))


def clear_day(lat, lon, alt, gmt, linke):
    _, el, _ = esra.geometry(lat * esra.D2R, lon * esra.D2R, gmt)
    gh, _ = esra.clear_sky_under(el, alt, linke)
    up = el > 0
    extraterrestrial = (esra.I0[:, None] * np.sin(np.maximum(el, 0.0))).sum(axis=1)
    return np.where(up, gh, 0.0).sum(axis=1), extraterrestrial


def main():
    st = sample_station()
    station_clear, _ = clear_day(st['lat'], st['lon'], st['alt'], st['gmt'], st['linke'])
    station_day = st['global_month'] * 1000.0 / esra.DAYS
    index = station_day / station_clear
    lines = ['site\tlatitude\tlongitude\taltitude\tgmt\tmonth\tstation_global_month\tlinke\tstation_clear_day'
             '\tsite_clear_day\tsite_extraterrestrial_day\tsite_global_day']
    for s, (name, lat, lon, alt, gmt) in enumerate(SITES):
        linke = np.exp((alt - st['alt']) / -8434.5) * st['linke']
        clear, extraterrestrial = clear_day(lat, lon, alt, gmt, linke)
        kt = np.where(extraterrestrial > 0,
                      np.clip(index * clear / np.where(extraterrestrial > 0, extraterrestrial, 1.0), 0.0, 1.0), 0.0)
        site_day = kt * extraterrestrial
        if name == 'station':
            assert np.allclose(site_day, station_day, rtol=1e-12)
        for m in range(12):
            lines.append('\t'.join([str(s), repr(lat), repr(lon), repr(alt), repr(gmt), str(m),
                                    repr(float(st['global_month'][m])), repr(float(st['linke'][m])),
                                    repr(float(station_clear[m])), repr(float(clear[m])),
                                    repr(float(extraterrestrial[m])), repr(float(site_day[m]))]))
    with open(os.path.join(HERE, 'site_clear_sky_reference.tsv'), 'w') as f:
        f.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
