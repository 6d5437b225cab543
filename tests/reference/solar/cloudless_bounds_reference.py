#!/usr/bin/env python3
"""The physical bounds of a site's mean days when its meteo station is filled
from the station editor's eight climates' defaults and placed anywhere from
35 to 71 degrees, north and south (the southern series shifted by six
months, as the editor fills them), through the polar circle; computed with
numpy apart from the program.

For each place (the site standing at its station, longitude 0, UTC, sea
level) and month:
  - the extraterrestrial irradiation of the month's mean day on the
    horizontal, sampled at the clock hours as the program samples its days,
    and the textbook daily integral (Duffie and Beckman, 2013, eq. 1.10.3,
    solar constant 1367 W/m2, eccentricity 1 + 0.033 cos(360 n / 365)) that
    the sampled day is checked against here (within 3 % where the sun is up
    for more than a few hours);
  - the cloudless day: the ESRA clear sky (Rigollier, Bauer and Wald, 2000)
    on the horizontal summed over the hours when the sun is up, its diffuse
    at most the forward share of the light the air took from the beam
    (site_irradiation_reference.clear_diffuse), so below the sampled
    extraterrestrial day wherever the sun is up;
  - the station's mean day (its monthly global over the month's days), and
    whether it lies above its cloudless day;
  - the site's mean day: the station's share of its cloudless sky, at most 1,
    times the site's own cloudless day, which at the station's place is
    min(station's day, cloudless day).
Run once; it writes cloudless_bounds_reference.tsv beside itself."""
import os

import numpy as np

import site_irradiation_reference as esra

HERE = os.path.dirname(os.path.abspath(__file__))


NORTH = [35.0, 40.0, 45.0, 50.0, 55.0, 60.0, 64.0, 66.5, 68.0, 71.0]
LATITUDES = NORTH + [-lat for lat in NORTH]


def textbook_day(latitude):
    # Duffie and Beckman (2013), eq. 1.10.3, Wh/m2.
    n = esra.NDAY.astype(float)
    phi = np.radians(latitude)
    delta = 0.409279709593 * np.sin((n + 284) * esra.K)
    ws = np.arccos(np.clip(-np.tan(phi) * np.tan(delta), -1.0, 1.0))
    gon = 1367.0 * (1.0 + 0.033 * np.cos(2.0 * np.pi * n / 365.0))
    return 24.0 / np.pi * gon * (np.cos(phi) * np.cos(delta) * np.sin(ws) + ws * np.sin(phi) * np.sin(delta))


def main():
    lines = ['climate\tlatitude\tmonth\textraterrestrial_normal\textraterrestrial_day\ttextbook_day'
             '\tcloudless_day\tstation_day\tabove\tsite_day']
    for code in range(8):
        for lat in LATITUDES:
            defaults = esra.climate(code)  # the station editor's climate defaults
            glob, linke = defaults['global_'], defaults['linke']
            if lat < 0:
                glob, linke = esra.southern(glob), esra.southern(linke)
            _, el, _ = esra.geometry(np.radians(lat), 0.0, 0.0)
            gh, _ = esra.clear_sky_under(el, 0.0, linke)
            up = el > 0
            sines = np.sin(np.maximum(el, 0.0))
            ext_day = (esra.I0[:, None] * sines).sum(axis=1)
            book = textbook_day(lat)
            long_days = up.sum(axis=1) >= 6
            assert np.all(np.abs(ext_day[long_days] / book[long_days] - 1.0) < 0.03), (lat, ext_day / book)
            cloudless = esra.cloudless_day(gh, el)
            assert np.all(cloudless[ext_day > 0] < ext_day[ext_day > 0]), (lat, cloudless / ext_day)
            station_day = np.array(glob) * 1000.0 / esra.DAYS
            index = np.where(cloudless > 0, np.minimum(station_day / np.where(cloudless > 0, cloudless, 1), 1.0), 0.0)
            site_day = index * cloudless
            for m in range(12):
                lines.append('%d\t%r\t%d\t%r\t%r\t%r\t%r\t%r\t%d\t%r' % (
                    code, lat, m, esra.I0[m], ext_day[m], book[m], cloudless[m], station_day[m],
                    int(station_day[m] > cloudless[m]), site_day[m]))
    with open(os.path.join(HERE, 'cloudless_bounds_reference.tsv'), 'w') as f:
        f.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
