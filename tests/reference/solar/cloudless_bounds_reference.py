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

# The station editor's climate defaults: monthly global (kWh/m2) and Linke
# turbidity, January first, by climate code; code 7 has the table of code 0.
CLIMATES = {
    0: ([154.15, 151.26, 173.54, 167.0, 164.29, 152.27, 156.31, 162.5, 165.95, 175.87, 163.79, 154.52],
        [3.66, 3.69, 3.79, 3.65, 3.71, 3.81, 3.7, 3.76, 3.84, 3.75, 3.64, 3.59]),
    1: ([79.9, 90.96, 118.11, 140.02, 159.8, 159.14, 169.99, 155.62, 131.56, 110.82, 86.01, 75.63],
        [3.05, 3.24, 3.72, 3.92, 4.0, 4.08, 3.92, 3.89, 3.58, 3.41, 3.09, 2.99]),
    2: ([38.46, 56.82, 99.0, 129.88, 165.37, 173.82, 169.93, 142.1, 100.64, 67.01, 38.27, 30.39],
        [2.75, 2.87, 3.28, 3.61, 3.55, 3.69, 3.76, 3.46, 3.14, 2.89, 2.74, 2.39]),
    3: ([67.36, 81.11, 128.94, 154.17, 191.24, 204.28, 214.54, 191.77, 147.0, 108.65, 70.01, 58.74],
        [2.69, 2.92, 3.25, 3.34, 3.49, 3.6, 3.72, 3.67, 3.42, 3.16, 2.85, 2.7]),
    4: ([101.45, 115.1, 153.65, 172.1, 184.9, 173.05, 174.45, 159.25, 137.45, 125.0, 103.7, 92.7],
        [2.45, 2.73, 3.06, 3.26, 3.16, 3.14, 3.17, 3.16, 2.99, 2.77, 2.54, 2.35]),
    5: ([31.26, 48.86, 87.68, 122.23, 156.03, 165.42, 172.3, 148.79, 105.31, 66.6, 36.05, 25.3],
        [2.86, 3.11, 3.32, 3.39, 3.5, 3.57, 3.59, 3.62, 3.34, 3.14, 2.91, 2.82]),
    6: ([1.25, 8.5, 44.2, 112.1, 186.2, 198.75, 165.45, 98.95, 47.7, 14.45, 2.05, 0.35],
        [1.28, 1.84, 2.56, 2.77, 2.81, 2.98, 2.92, 2.74, 2.61, 2.23, 1.37, 1.2]),
}
CLIMATES[7] = CLIMATES[0]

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


def southern(v):
    return [v[(m + 6) % 12] for m in range(12)]


def main():
    lines = ['climate\tlatitude\tmonth\textraterrestrial_normal\textraterrestrial_day\ttextbook_day'
             '\tcloudless_day\tstation_day\tabove\tsite_day']
    for code in range(8):
        for lat in LATITUDES:
            glob, linke = CLIMATES[code]
            if lat < 0:
                glob, linke = southern(glob), southern(linke)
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
