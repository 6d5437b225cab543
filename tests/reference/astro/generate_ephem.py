#!/usr/bin/python3
"""Cross-check values for the astronomy layer from python3-ephem (libastro), an
independent theory of the Sun. Run once with Debian's /usr/bin/python3:
    /usr/bin/python3 generate_ephem.py <this folder>
Reads the instants of sun_astronomia.tsv; writes sun_ephem.tsv and solstices_ephem.tsv.

The system hands every Julian day to every routine as it stands. ephem takes
universal time and adds its own Delta T for the Sun, so the Sun is asked at
UT = JD - Delta T (its dynamical time is then JD), and sidereal time at UT = JD.
Solstice instants that ephem returns in UT are turned back into dynamical time.
"""
import math
import os
import sys

import ephem

DUBLIN = 2415020.0  # ephem counts days from 1899 December 31, 12h


def ut_for_tt(jd):
    d = jd - DUBLIN
    for _ in range(3):
        d = jd - DUBLIN - ephem.delta_t(d) / 86400.0
    return d


def main(folder):
    with open(os.path.join(folder, 'sun_astronomia.tsv')) as f:
        instants = [float(line.split('\t')[0]) for line in f.read().splitlines()[1:]]
    rows = ['jd\tra_h\tdec_deg\tgast_h']
    for jd in instants:
        sun = ephem.Sun(ephem.Date(ut_for_tt(jd)))
        ra, dec = float(sun.g_ra), float(sun.g_dec)  # apparent geocentric, of date
        greenwich = ephem.Observer()
        greenwich.lat, greenwich.lon, greenwich.elevation = '0', '0', 0
        greenwich.date = ephem.Date(jd - DUBLIN)
        gast = float(greenwich.sidereal_time())
        rows.append('\t'.join(repr(x) for x in (jd, math.degrees(ra) / 15.0, math.degrees(dec),
                                                   math.degrees(gast) / 15.0)))
    with open(os.path.join(folder, 'sun_ephem.tsv'), 'w') as f:
        f.write('\n'.join(rows) + '\n')

    rows = ['year\tjune_jde\tdecember_jde']
    for year in range(1950, 2101, 5):
        june = ephem.next_solstice(ephem.Date('%d/3/1' % year))
        december = ephem.next_solstice(ephem.Date('%d/9/1' % year))
        tt = [float(d) + DUBLIN + ephem.delta_t(d) / 86400.0 for d in (june, december)]
        rows.append('\t'.join(repr(x) for x in [year] + tt))
    with open(os.path.join(folder, 'solstices_ephem.tsv'), 'w') as f:
        f.write('\n'.join(rows) + '\n')


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else '.')
