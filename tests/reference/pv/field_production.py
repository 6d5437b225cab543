#!/usr/bin/python3
"""Reference production of PV fields, computed independently with numpy.

1. Site tables (field_site_tables.tsv): for the characteristic day of each
   month at 45 N, a plane facing south tilted 30 degrees; sun position from
   Cooper's declination and the hour angle; global horizontal from a monthly
   clearness index, split with the Erbs correlation; beam and isotropic
   diffuse on the plane; an air temperature that follows a daily sine; the
   four tracking planes (azimuthal, elevation, two-axis, north-south axis)
   from the same beam and diffuse. A few hours are forced onto the edges of
   the incidence-angle modifier (cos i = 0, 0.04, 1/21, 0.5, 1). With them
   the cosines of the tilts of the four tracking planes.
2. Production of five fields (field_production_hours.tsv,
   field_production_months.tsv, field_production_years.tsv):
   incidence-angle modifier 1 - 0.05 (1/cos i - 1), beam dropped when it is
   below 0; cell temperature Ta + (1 - eta) G (1 - etaN) / ((4 w + U0) vent),
   U0 = 800 (1 - eta) / (Tn - 20) - 4, Tn = 34 + (NOCT - 34) sqrt(2) cos(tilt),
   the tilt being the fixed plane's own, or for a tracking plane the one the
   tracker sets at that hour (the sun's zenith angle for the elevation and
   two-axis trackers, the north-south axis's rotation for that tracker),
   vent = 0.45 c + 0.55 (a heating term that cannot be formed counts 0);
   module power
   P_STC G 0.001 (1 + 0.01 k (Tc - 25)); field power
   Np Pm Ns 0.001 PF, PF = (1 - d)^(D/2)(1 - u/100)(1 - s/100)(1 - c/100);
   inverter efficiency from the three-term loss balance
   a = a e + 0.01 + (1/(ME/100) - 1.04) a e + 0.04 (a e)^2, a = 1000 P / Pn;
   an input under the no-load loss (a < 0.01) delivers nothing (the root of
   the balance would be negative).

3. The same production for three fields (fixed, two-axis and azimuthal
   tracking) on the plane tables of the test fixture site, a site fed by a
   climate's default series, computed independently by fixture_site_tables.py
   (fixture_site_tables.tsv, with the station's monthly wind speeds) ->
   fixture_production_hours.tsv and fixture_production_years.tsv.

Run: /usr/bin/python3 field_production.py (writes the tables beside this script),
after fixture_site_tables.py.
"""

import os
import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
DAYS = np.array([31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31], dtype=float)
MEAN_DAYS = np.array([17, 47, 75, 105, 135, 162, 198, 228, 258, 288, 318, 344], dtype=float)
KT = np.array([0.38, 0.42, 0.47, 0.5, 0.52, 0.56, 0.6, 0.58, 0.54, 0.47, 0.4, 0.36])
TEMP = np.array([3.0, 4.5, 8.0, 11.0, 15.0, 19.0, 22.0, 21.5, 18.0, 13.0, 7.5, 4.0])
WIND = np.array([3.1, 3.4, 3.5, 3.2, 2.9, 2.6, 2.4, 2.3, 2.5, 2.8, 3.0, 3.2])


def site_tables():
    lat = np.radians(45.0)
    tilt = np.radians(30.0)
    azim = 0.0  # plane azimuth from south
    m = np.arange(12)[:, None]
    h = np.arange(24)[None, :]
    decl = np.radians(23.45) * np.sin(2 * np.pi * (284 + MEAN_DAYS[m]) / 365.0)
    omega = np.radians(15.0 * (h + 0.5 - 12.0))
    sin_el = np.sin(lat) * np.sin(decl) + np.cos(lat) * np.cos(decl) * np.cos(omega)
    sin_el = np.clip(sin_el, -1, 1)
    el = np.arcsin(sin_el)
    up = sin_el > 0
    # Sun azimuth from south, positive to the west.
    cos_az = (sin_el * np.sin(lat) - np.sin(decl)) / np.maximum(np.cos(el) * np.cos(lat), 1e-12)
    az = np.sign(omega) * np.arccos(np.clip(cos_az, -1, 1))
    i0 = 1367.0 * (1 + 0.033 * np.cos(2 * np.pi * MEAN_DAYS[m] / 365.0))
    gh = np.where(up, KT[m] * i0 * sin_el, 0.0)
    kt = KT[m] * np.ones_like(gh)
    fd = np.where(kt <= 0.22, 1 - 0.09 * kt,
                  np.where(kt <= 0.8, 0.9511 - 0.1604 * kt + 4.388 * kt**2 - 16.638 * kt**3 + 12.336 * kt**4,
                           0.165))
    dh = gh * fd
    bh = gh - dh
    bn = np.where(up, bh / np.maximum(sin_el, 1e-9), 0.0)
    albedo = 0.2

    def plane(cos_t, cos_beta):
        beam = bn * np.maximum(cos_t, 0.0)
        diffuse = dh * (1 + cos_beta) / 2 + gh * albedo * (1 - cos_beta) / 2
        return beam, diffuse

    cos_i = sin_el * np.cos(tilt) + np.cos(el) * np.sin(tilt) * np.cos(az - azim)
    cos_i = np.where(up, np.clip(cos_i, 0.0, 1.0), 0.0)
    direct, diffuse = plane(cos_i, np.cos(tilt))
    direct = np.where(up, direct, 0.0)

    # Edge hours of the incidence-angle modifier.
    for (mm, hh, c) in [(5, 5, 0.0), (5, 6, 0.04), (5, 18, 1.0 / 21.0), (6, 17, 0.5), (3, 11, 1.0)]:
        cos_i[mm, hh] = c
        direct[mm, hh] = 150.0 + 10 * hh
        diffuse[mm, hh] = 60.0 + hh

    ta = TEMP[m] + 5.0 * np.sin(2 * np.pi * (h - 9 + 0.5) / 24.0)

    # Tracking planes.
    cos_az_track = sin_el * np.cos(tilt) + np.cos(el) * np.sin(tilt)
    b1, d1 = plane(cos_az_track, np.cos(tilt))
    zen = np.pi / 2 - np.maximum(el, 0)
    cos_el_track = sin_el * np.cos(zen) + np.cos(el) * np.sin(zen) * np.cos(az - azim)
    b2, d2 = plane(cos_el_track, np.cos(zen))
    b3, d3 = plane(np.ones_like(gh), sin_el)
    s = np.where(az > 0, np.pi / 2, -np.pi / 2)
    beta_ns = np.arctan(np.abs(np.cos(s - az)) * np.tan(np.pi / 2 - np.maximum(el, 0)))
    cos_ns = np.cos(beta_ns) * sin_el + np.sin(beta_ns) * np.cos(az - s) * np.cos(el)
    b4, d4 = plane(cos_ns, np.cos(beta_ns))
    tracks = [np.where(up, b + d, 0.0) for (b, d) in [(b1, d1), (b2, d2), (b3, d3), (b4, d4)]]
    tilts = [np.cos(tilt) * np.ones_like(gh), np.cos(zen), np.cos(zen), np.cos(beta_ns)]
    return cos_i, direct, diffuse, ta, tracks, tilts


def inverter_efficiency(p_kw, nominal, max_eff):
    load = 1.0 / (max_eff * 0.01) - 1.04
    a = 1000.0 * p_kw / nominal
    b = a + a * load
    c = 0.04 * a * a
    out = np.zeros_like(a)
    ok = b != 0
    with np.errstate(all='ignore'):
        d = b * b - 4 * c * (0.01 - a)
        ok &= d >= 0
        root = (np.sqrt(np.where(ok, d, 0.0)) - b) / (2 * c)
    out[ok] = root[ok]
    out[~np.isfinite(out)] = 0.0
    return out


# Field cases: module (P_STC, area, P_noct, T_uc or None, k), counts, inverter
# (nominal, max eff, european eff, count), ventilation, tilt, tracking,
# project (type id, output current type), battery faradic efficiency,
# degradation d and period D, losses u, s, c. Each module and inverter gives
# every value the production reads (a field lacking one is not computed); a
# module's T_uc alone may be missing (None: 50 degrees).
CASES = [
    dict(p=250.0, area=1.6, pnoct=182.0, tuc=45.0, k=-0.45, ns=10, np_=2, pn=4000.0, me=95.0, ee=94.0, ninv=1,
         vent=0.3, tilt=30.0, track=0, type=0, out=0, far=0.8, d=0.03, D=20.0, u=5.0, s=3.0, c=2.0),
    dict(p=300.0, area=1.7, pnoct=220.0, tuc=47.0, k=-0.4, ns=8, np_=3, pn=3000.0, me=96.0, ee=95.0, ninv=2,
         vent=0.8, tilt=30.0, track=3, type=3, out=0, far=0.8, d=0.01, D=25.0, u=4.0, s=2.0, c=1.0),
    dict(p=180.0, area=1.3, pnoct=130.0, tuc=None, k=-0.5, ns=12, np_=1, pn=2000.0, me=94.0, ee=93.0, ninv=1,
         vent=0.0, tilt=30.0, track=1, type=2, out=1, far=0.9, d=0.02, D=15.0, u=5.0, s=3.0, c=2.0),
    dict(p=250.0, area=1.6, pnoct=182.0, tuc=45.0, k=-0.45, ns=10, np_=2, pn=4000.0, me=95.0, ee=94.0, ninv=1,
         vent=0.5, tilt=30.0, track=0, type=2, out=0, far=0.85, d=0.03, D=20.0, u=5.0, s=3.0, c=2.0),
    dict(p=250.0, area=1.6, pnoct=182.0, tuc=45.0, k=-0.45, ns=6, np_=2, pn=2500.0, me=95.0, ee=94.0, ninv=1,
         vent=0.2, tilt=30.0, track=4, type=0, out=0, far=0.8, d=0.03, D=20.0, u=5.0, s=3.0, c=2.0),
    dict(p=250.0, area=1.6, pnoct=182.0, tuc=45.0, k=-0.45, ns=10, np_=2, pn=1500.0, me=95.0, ee=94.0, ninv=3,
         vent=0.3, tilt=30.0, track=2, type=3, out=0, far=0.75, d=0.03, D=20.0, u=5.0, s=3.0, c=2.0),
]


def production(case, tables, wind=WIND):
    cos_i, direct, diffuse, ta, tracks, tilts = tables
    with np.errstate(divide='ignore', invalid='ignore'):
        eta = case['p'] / case['area'] * 0.001 if case['area'] != 0 else np.inf
    if not np.isfinite(eta):
        eta = 0.0
    eta_n = case['pnoct'] / 800.0 / case['area'] if case['area'] != 0 else 0.0
    vent = 0.45 * case['vent'] + 0.55
    noct = 50.0 if case['tuc'] is None else case['tuc']
    tilt = case['tilt_rad'] if 'tilt_rad' in case else np.radians(case['tilt'])
    # The tilt of the plane the cells lie in: a tracker sets its own each hour.
    cos_tilt = tilts[case['track'] - 1] if case['track'] in (1, 2, 3, 4) else np.cos(tilt)
    tn = 34.0 + (noct - 34.0) * np.sqrt(2.0) * cos_tilt
    u0 = 800.0 * (1 - eta) / (tn - 20.0) - 4.0
    pf = (1 - case['d']) ** (case['D'] / 2) * (1 - 0.01 * case['u']) * (1 - 0.01 * case['s']) * (1 - 0.01 * case['c'])
    if case['track'] in (1, 2, 3, 4):
        g = tracks[case['track'] - 1].copy()
    else:
        with np.errstate(divide='ignore', invalid='ignore'):
            iam = 1 - 0.05 * (1 / cos_i - 1)
            g = np.where(iam >= 0, iam * direct + diffuse, diffuse)
    heat = (4.0 * wind[:, None] + u0) * vent
    with np.errstate(divide='ignore', invalid='ignore'):
        heating = (1 - eta) * g * (1 - eta_n) / heat
    heating = np.where(np.isfinite(heating), heating, 0.0)
    tc = ta + heating
    pm = case['p'] * g * 0.001 * (1 + 0.01 * case['k'] * (tc - 25.0))
    pdc = case['np_'] * pm * case['ns'] * 0.001 * pf
    if case['ee'] > 0 and case['out'] == 0 and case['ninv'] != 0:
        pac = np.maximum(inverter_efficiency(pdc / case['ninv'], case['pn'], case['me']) * pdc, 0.0)
    else:
        pac = pdc.copy()
    if case['type'] > 1:
        st = pac * (case['far'] if case['type'] == 3 else 1.0)
    else:
        st = np.zeros_like(pac)
    mg = g.sum(axis=1) * 0.001 * DAYS
    mdc = pdc.sum(axis=1) * DAYS
    mac = pac.sum(axis=1) * DAYS
    mst = st.sum(axis=1) * DAYS
    peak = case['p'] * case['ns'] * case['np_']
    k_coef = 0.0 if peak == 0 or mg.sum() == 0 else mac.sum() / (peak * 0.001) / mg.sum()
    winter = mst[[0, 1, 2, 9, 10, 11]].sum()
    return dict(g=g, tc=tc, pm=pm, pdc=pdc, pac=pac, st=st, mg=mg, mdc=mdc, mac=mac, mst=mst,
                year=(mg.sum(), mdc.sum(), mac.sum(), winter, k_coef, pf))


def main():
    tables = site_tables()
    cos_i, direct, diffuse, ta, tracks, tilts = tables
    with open(os.path.join(HERE, 'field_site_tables.tsv'), 'w') as f:
        f.write('month\thour\tcos_i\tdirect\tdiffuse\tair\ttrack1\ttrack2\ttrack3\ttrack4'
                '\ttilt1\ttilt2\ttilt3\ttilt4\n')
        for m in range(12):
            for h in range(24):
                vals = [cos_i[m, h], direct[m, h], diffuse[m, h], ta[m, h]] + [t[m, h] for t in tracks + tilts]
                f.write('%d\t%d\t' % (m, h) + '\t'.join('%.17g' % v for v in vals) + '\n')
    with open(os.path.join(HERE, 'field_production_hours.tsv'), 'w') as fh, \
            open(os.path.join(HERE, 'field_production_months.tsv'), 'w') as fm, \
            open(os.path.join(HERE, 'field_production_years.tsv'), 'w') as fy:
        fh.write('case\tmonth\thour\tG\tTc\tPm\tPdc\tPac\tPst\n')
        fm.write('case\tmonth\tG\tDC\tAC\tST\n')
        fy.write('case\tG\tDC\tAC\twinter\tK\tPF\n')
        for i, case in enumerate(CASES):
            r = production(case, tables)
            for m in range(12):
                for h in range(24):
                    vals = [r[k][m, h] for k in ('g', 'tc', 'pm', 'pdc', 'pac', 'st')]
                    fh.write('%d\t%d\t%d\t' % (i, m, h) + '\t'.join('%.17g' % v for v in vals) + '\n')
                fm.write('%d\t%d\t' % (i, m) + '\t'.join('%.17g' % r[k][m] for k in ('mg', 'mdc', 'mac', 'mst')) + '\n')
            fy.write('%d\t' % i + '\t'.join('%.17g' % v for v in r['year']) + '\n')

    fixture = os.path.join(HERE, 'fixture_site_tables.tsv')
    if os.path.exists(fixture):
        main_fixture(fixture)


# Fields on the fixture site: 0.6 rad of tilt, tracking 0, 3 and 1.
FIXTURE_CASES = [dict(CASES[0], tilt_rad=0.6, track=0), dict(CASES[1], tilt_rad=0.6, track=3),
                 dict(CASES[0], tilt_rad=0.6, track=1, type=3)]


def main_fixture(path):
    data = np.loadtxt(path, skiprows=1)
    shape = (12, 24)
    col = lambda k: data[:, k].reshape(shape)
    tables = (col(2), col(3), col(4), col(5), [col(6), col(7), col(8), col(9)], [col(11), col(12), col(13), col(14)])
    wind = col(10)[:, 0]
    with open(os.path.join(HERE, 'fixture_production_hours.tsv'), 'w') as fh, \
            open(os.path.join(HERE, 'fixture_production_years.tsv'), 'w') as fy:
        fh.write('case\tmonth\thour\tG\tTc\tPdc\tPac\tPst\n')
        fy.write('case\tG\tDC\tAC\twinter\tK\n')
        for i, case in enumerate(FIXTURE_CASES):
            r = production(case, tables, wind)
            for m in range(12):
                for h in range(24):
                    vals = [r[k][m, h] for k in ('g', 'tc', 'pdc', 'pac', 'st')]
                    fh.write('%d\t%d\t%d\t' % (i, m, h) + '\t'.join('%.17g' % v for v in vals) + '\n')
            fy.write('%d\t' % i + '\t'.join('%.17g' % v for v in r['year'][:5]) + '\n')


if __name__ == '__main__':
    main()
