#!/usr/bin/env python3
"""Independent computation of the station clear-sky tables and of the site's
irradiation engine, written with numpy from the published models:
  - ESRA clear-sky model (Rigollier, Bauer and Wald, 2000): Kasten-Young air
    mass, Kasten's Rayleigh optical thickness, diffuse transmission and angular
    function; Cooper's declination, Spencer's equation of time; with the sun
    up, the clear sky's diffuse at most the forward share (0.84, Bird and
    Hulstrom, 1981) of the light the air took from the beam, so that a
    cloudless hour stays below the extraterrestrial irradiance on the
    horizontal (ESRA's floor of diffuse light does not vanish with the sun at
    the horizon);
  - Erbs, Klein and Duffie (1982) monthly diffuse fraction;
  - Perez et al. (1990) sky model with the coefficient table used by the program
    (first coefficient of category 1 set to 0), the circumsolar brightening
    coefficient F1 at least 0 as the model defines it;
  - Hay and Davies (1980) anisotropic model; isotropic ground reflection;
    the circumsolar light of both sky models reaches the horizontal as from
    at least 5 degrees above it, b = max(cos 85, cos Z) (Perez et al., 1990);
  - one- and two-axis tracking geometry (Duffie and Beckman);
  - the far-horizon mask read in the sun's geographic direction (from south,
    positive west, whatever the hemisphere), that direction taken from the
    east and north parts of the sun's unit vector (Duffie and Beckman, 1.6);
  - the station's clear-sky index carried to the site: the station's monthly
    global over its own clear-sky global of the month's mean day (the hours
    of that day when the sun is up, at most the extraterrestrial irradiation
    of those hours) gives the share of a cloudless sky its month receives, at
    most 1 (a month above its cloudless day counts as cloudless, its monthly
    beam taken from that cloudless day too); the month's beam at most the
    station's cloudless beam (beam ratio at most 1), what it holds beyond
    that being diffuse light; the site's mean day receives that share of its own
    clear-sky global, spread over its hours in proportion to the
    extraterrestrial irradiance on the horizontal;
  - the correlations kept in their valid range: clearness index and diffuse
    fraction in [0, 1], the hourly beam on the horizontal at most the global,
    the sky's share of the masked plane diffuse at least 0, no reflections
    between ground and mask when albedo x sin(mean mask elevation) reaches 1,
    and the hourly clearness index (global over extraterrestrial on the
    horizontal) in [0, 1], the range of Erbs, Klein and Duffie (1982) and
    Reindl, Beckman and Duffie (1990).
Run once; it writes site_irradiation_reference.txt beside itself."""
import numpy as np, os

D2R = np.pi / 180.0
R2D = 180.0 / np.pi
NDAY = np.array([17, 47, 75, 105, 135, 162, 198, 228, 258, 288, 318, 344])
DAYS = np.array([31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31])
I0 = np.array([1411.662649359217, 1400.64155333445, 1382.513735762862, 1358.53009641993,
               1337.493586053833, 1323.878191306273, 1322.089813113365, 1332.508798787092,
               1352.506214950911, 1375.7591473246891, 1397.322226787956, 1410.217705447009])
K = 0.0172142063211
H = np.arange(24.0)
# Forward share of the light scattered out of the beam (Bird and Hulstrom, 1981).
FORWARD = 0.84
# Lowest sine of the height from which circumsolar light reaches the horizontal (cos 85).
CIRCUMSOLAR_FLOOR = 0.087

def geometry(lat, lon, gmt):
    n = NDAY[:, None].astype(float)
    g = (n - 1) * K
    eot = 3.82 * (0.000075 + 0.001868 * np.cos(g) - 0.032077 * np.sin(g) - 0.014615 * np.cos(2 * g) - 0.04089 * np.sin(2 * g))
    dec = 0.409279709593 * np.sin((n + 284) * K)
    w = ((H[None, :] - gmt - 12) + eot) * 15 + lon * R2D
    w = np.where(w < -180, w + 360, np.where(w > 180, w - 360, w)) * D2R
    el = np.arcsin(np.clip(np.sin(lat) * np.sin(dec) + np.cos(lat) * np.cos(dec) * np.cos(w), -1, 1))
    return w, el, dec[:, 0]

def air_mass(el, alt):
    elp = np.maximum(el, 0.0)
    corr = 0.061359 * (0.1594 + 1.123 * el + 0.065656 * el ** 2) / (1 + 28.9344 * el + 277.3971 * el ** 2)
    a = elp + corr
    return np.exp(-alt / 8434.5) / (np.sin(a) + 0.50572 * (a * R2D + 6.07995) ** -1.6364)

def rayleigh(m):
    return np.where(m > 20, 1 / (10.4 + 0.718 * m), 1 / (6.6296 + 1.7513 * m - 0.1202 * m ** 2 + 0.0065 * m ** 3 - 0.00013 * m ** 4))

def diffuse_funcs(tl, sinel):
    trd = -0.015843 + 0.030543 * tl + 0.0003797 * tl ** 2
    a0 = 0.26463 - 0.061581 * tl + 0.0031408 * tl ** 2
    a0 = np.where(a0 * trd < 0.002, 0.002 / trd, a0)
    a1 = 2.0402 + 0.018945 * tl - 0.011161 * tl ** 2
    a2 = -1.3025 + 0.039231 * tl + 0.0085079 * tl ** 2
    fd = a0[:, None] + a1[:, None] * sinel + a2[:, None] * sinel ** 2
    return trd, fd

def clear_diffuse(trd, fd, el, bh):
    # ESRA clear-sky diffuse on the horizontal; with the sun up, at most the
    # forward share of what the air took from the beam.
    sinel = np.sin(np.maximum(el, 0))
    dh = I0[:, None] * trd[:, None] * fd
    return np.where(el > 0, np.minimum(dh, FORWARD * (I0[:, None] * sinel - bh)), dh)

def clear_sky_under(el, alt, linke):
    # ESRA clear-sky global on the horizontal and beam on the horizontal for
    # sun heights el (month x hour) at an altitude, under monthly turbidities.
    sinel = np.sin(np.maximum(el, 0))
    m = air_mass(el, alt)
    dr = rayleigh(m)
    tl = np.array(linke)
    trd, fd = diffuse_funcs(tl, sinel)
    bn = np.where(el > 0, I0[:, None] * np.exp(-0.8662 * m * dr * tl[:, None]), 0.0)
    bh = bn * sinel
    dh = clear_diffuse(trd, fd, el, bh)
    return dh + bh, bh

def cloudless_day(gh, el):
    # The clear-sky global of the hours the sun is up.
    return np.where(el > 0, gh, 0.0).sum(axis=1)

def station_clear_sky(st):
    w, el, dec = geometry(st['lat'], st['lon'], st['gmt'])
    gh, bh = clear_sky_under(el, st['alt'], st['linke'])
    return dict(gh=gh, s=bh.sum(axis=1), day=cloudless_day(gh, el))

PEREZ = np.array([[0, 0, 0, 0, 0, 0], [0, 0.588, -0.062, -0.06, 0.072, -0.022], [0.13, 0.683, -0.151, -0.019, 0.066, -0.029],
                  [0.33, 0.487, -0.221, 0.055, -0.064, -0.026], [0.568, 0.187, -0.295, 0.109, -0.152, -0.014],
                  [0.873, -0.392, -0.362, 0.226, -0.462, 0.001], [1.132, -1.237, -0.412, 0.288, -0.823, 0.056],
                  [1.06, -1.6, -0.359, 0.264, -1.127, 0.131], [0.678, -0.327, -0.25, 0.156, -1.377, 0.251]])
BOUNDS = np.array([1, 1.065, 1.23, 1.5, 1.95, 2.8, 4.5, 6.2])

def circumsolar(cos_incidence, sin_elevation):
    # The tilt factor of circumsolar light: as the beam's, from at least 5
    # degrees above the horizon (Perez et al., 1990: a / b).
    return np.maximum(0.0, cos_incidence) / np.maximum(CIRCUMSOLAR_FLOOR, sin_elevation)

def geographic_azimuth(lat, w, dec):
    # The sun's direction from south, positive west (radians), from its east
    # and north parts in the local frame.
    d = dec[:, None]
    east = -np.cos(d) * np.sin(w)
    north = np.cos(lat) * np.sin(d) - np.sin(lat) * np.cos(d) * np.cos(w)
    return np.arctan2(-east, -north)

def mask_function(mask):
    # The horizon is a closed loop: numpy's periodic interpolation joins the
    # last point to the first across north; the mean is over the whole turn.
    xs = np.array(sorted(mask)); ys = np.array([mask[x] for x in xs])
    closing = xs[0] + 360.0 - xs[-1]
    area = np.sum((ys[:-1] + ys[1:]) * 0.5 * np.diff(xs)) + (ys[-1] + ys[0]) * 0.5 * closing
    mean = area / 360.0
    return (lambda a: np.interp(a, xs, ys, period=360.0)), mean

def site(st, si):
    lat, lon, alt, gmt = si['lat'], si['lon'], si['alt'], si['gmt']
    beta, psi = si['tilt'], si['azimuth']
    rho = np.array(si['albedo'])[:, None]
    cs = station_clear_sky(st)
    w, el, dec = geometry(lat, lon, gmt)
    elp = np.maximum(el, 0)
    sa, ca = np.sin(elp), np.cos(elp)
    z, zp = np.pi / 2 - el, np.pi / 2 - elp
    cz = np.cos(zp)
    # azimuth from the equator, positive west
    td = np.tan(dec)[:, None]
    A = np.arctan(np.sin(w) / (np.cos(w) * np.sin(lat) - td * np.cos(lat)))
    if lat >= 0:
        az = np.where(w * A >= 0, A, np.where(w < 0, A - np.pi, A + np.pi))
    else:
        az = np.where(w * A >= 0, np.where(w < 0, -(A + np.pi), np.pi - A), -A)
    # day length and sunshine
    x = -np.tan(lat) * np.tan(dec)
    daylen = np.where((x > -1) & (x < 1), R2D * np.arccos(np.clip(x, -1, 1)) / 7.5, np.where(x >= 1, 0.0, 24.0))
    # incidence on the fixed plane and the tracking planes
    cosinc = np.cos(np.minimum(np.arccos(np.clip(sa * np.cos(beta) + np.cos(az - psi) * ca * np.sin(beta), -1, 1)), np.pi / 2))
    th = np.arccos(np.clip(sa * cz + np.sin(zp) * np.cos(az - psi) * ca, -1, 1)); el_cos = np.where(th < np.pi / 2, np.cos(th), 0)
    th = np.arccos(np.clip(sa * np.cos(beta) + ca * np.sin(beta), -1, 1)); az_cos = np.where(th < np.pi / 2, np.cos(th), 0)
    s = np.where(az > 0, np.pi / 2, -np.pi / 2)
    bns = np.arctan(np.abs(np.cos(s - az)) * np.tan(np.pi / 2 - elp))
    th = np.arccos(np.clip(np.cos(bns) * sa + np.sin(bns) * np.cos(az - s) * ca, -1, 1)); ns_cos = np.cos(np.minimum(th, np.pi / 2))
    m = air_mass(el, alt); dr = rayleigh(m)
    tl = np.exp((alt - st['alt']) / -8434.5) * np.array(st['linke'])
    trd, fd = diffuse_funcs(tl, sa)
    bn = np.where(el > 0, I0[:, None] * np.exp(-0.8662 * m * dr * tl[:, None]), 0.0)
    cbh = bn * sa; cbsum = cbh.sum(axis=1)
    cdh = clear_diffuse(trd, fd, el, cbh); cgh = cdh + cbh
    # the station's clear-sky index (its mean day's global over its clear-sky
    # day) applied to the site's clear-sky day: the site's clearness index, in [0, 1)
    ext_day = (I0[:, None] * sa).sum(axis=1)
    clear_day = cloudless_day(cgh, el)
    global_day = np.array(st['global']) * 1000.0 / DAYS
    known = (ext_day > 0) & (cs['day'] > 0)
    # a month above its station's cloudless day counts as that cloudless day
    index = np.clip(global_day / np.where(known, cs['day'], 1), 0.0, 1.0)
    kt = np.where(known, np.clip(index * clear_day / np.where(known, ext_day, 1), 0.0, 1.0), 0.0)
    gh = kt[:, None] * I0[:, None] * sa
    # monthly beam on the horizontal
    S = np.array(st['fraction']); G = np.minimum(np.array(st['global']), cs['day'] * DAYS * 0.001)
    if st['sgdi']:
        Bm = np.array(st['beam'])
    else:
        arg = -(np.sin(lat) / np.cos(lat)) * np.tan(dec)
        inr = (arg >= -1) & (arg <= 1)
        ws = np.where(inr, np.arccos(np.clip(arg, -1, 1)) * R2D, 0)
        kd = np.where(inr & (ws < 81.4), 1.391 - 3.560 * kt + 4.189 * kt ** 2 - 2.137 * kt ** 3, 1.311 - 3.022 * kt + 3.427 * kt ** 2 - 1.821 * kt ** 3)
        Bm = G - G * np.clip(kd, 0.0, 1.0)
    csm = DAYS * cs['s']
    Bm = np.minimum(Bm, csm * 0.001)  # at most the cloudless beam; the rest of the global is diffuse
    r = np.where(csm > 0, Bm * 1000 / np.where(csm > 0, csm, 1), 0.0)  # beam over the station's clear-sky beam
    # the month's ratio, lowered at the hours where the beam would exceed the global
    rh = np.where(r[:, None] * cbh > gh, gh / np.where(cbh > 0, cbh, 1), r[:, None])
    bh = np.minimum(r[:, None] * cbh, gh); dh = gh - bh
    with np.errstate(divide='ignore', invalid='ignore'):
        kap = 1.041 * z ** 3
        eps = np.where(dh > 0, ((dh + bh / np.where(sa > 0, sa, 1)) / np.where(dh > 0, dh, 1) + kap) / (1 + kap), 0.0)
    cat = np.searchsorted(BOUNDS, eps, side='right')
    delta = dh * m / I0[:, None]
    f = PEREZ[cat]
    F1 = np.maximum(0.0, f[..., 0] + f[..., 1] * delta + f[..., 2] * zp)  # Perez et al. (1990): F1 >= 0
    F2 = f[..., 3] + f[..., 4] * delta + f[..., 5] * zp
    on = eps > 0
    diso = np.where(on, dh * (1 - F1) * (1 + np.cos(beta)) / 2, 0)
    dcs = np.where(on, F1 * dh * circumsolar(cosinc, sa), 0)
    dhz = np.where(on, dh * F2 * np.sin(beta), 0)
    dsky = diso + dcs + dhz
    fmask, mean = mask_function(si['mask'])
    v = elp >= np.minimum(fmask(geographic_azimuth(lat, w, dec) * R2D), 90) * D2R
    mu = np.sin(min(mean, 90) * D2R)
    up = sa != 0
    fb = np.where(up, rh * bn * cosinc, 0); fdf = np.where(up, (1 - np.cos(beta)) * rho * gh * 0.5 + dsky, 0)
    mbh = np.where(v, bh, 0)
    pdir = np.where(v, dcs + fb, 0)
    mdh = (1 - mu) * dh
    kept = 1 - rho * mu
    mgh = np.where(kept > 0, (mbh + mdh) / np.where(kept > 0, kept, 1), mbh + mdh)
    refl = (1 - np.cos(beta)) * 0.5 * rho * mgh
    pdif = np.maximum(0.0, (1 - mu) * diso + dhz) + refl
    mfb = np.where(v, fb, 0); mfd = (1 - mu) * dsky + refl
    # Hay-Davies
    E = I0[:, None] * sa
    sE = np.where(E != 0, E, 1)
    hcs = np.where(E != 0, bh / sE * dh * circumsolar(cosinc, sa), 0); hiso = np.where(E != 0, dh * (1 - bh / sE) * 0.5 * (1 + np.cos(beta)), 0)
    hfd = (1 - np.cos(beta)) * 0.5 * gh * rho + hcs + hiso
    hcs2 = np.where(E != 0, mbh / sE * dh * circumsolar(cosinc, sa), 0); hiso2 = np.where(E != 0, (1 - mbh / sE) * 0.5 * (1 + np.cos(beta)) * mdh, 0)
    hmfd = hiso2 + np.where(v, hcs2, 0) + rho * mgh * (1 - np.cos(beta)) / 2
    bday = bh.sum(axis=1)
    ratio = np.where(cbsum != 0, bday / np.where(cbsum != 0, cbsum, 1), 0)[:, None]
    def perez_track(cb, ci, absolute, masked, wd):
        di = np.where(on, dh * (1 - F1) * (1 + cb) / 2, 0)
        dc = np.where(on, dh * F1 * circumsolar(ci, cz), 0)
        pb = ci * ratio * bn
        if absolute: pb = np.abs(pb)
        p = pb + dc
        if not masked: return di + p + (1 - cb) / 2 * rho * gh
        return (1 - mu) * di + np.where(wd, p, 0) + (1 - cb) / 2 * rho * mgh
    def hd_track(cb, ci, masked, wd):
        b = mbh if masked else bh; di = mdh if masked else dh
        dc = np.where(E != 0, b / sE * dh * circumsolar(ci, sa), 0)
        iso = np.where(E != 0, (1 - b / sE) * 0.5 * (1 + cb) * di, 0)
        pb = ci * rh * bn
        if not masked: return iso + dc + pb + rho * (1 - cb) / 2 * gh
        return iso + np.where(wd, dc + pb, 0) + rho * (1 - cb) / 2 * mgh
    cb_ns = np.cos(bns)
    planes = [(np.cos(beta) * np.ones_like(sa), az_cos, True), (cz, el_cos, False), (sa, np.ones_like(sa), True), (cb_ns, ns_cos, True)]
    pz = [fb, fdf, fb + fdf, mfb, mfd, mfb + mfd]
    hd = [fb, hfd, fb + hfd, mfb, hmfd, mfb + hmfd]
    for masked in (False, True):
        for cb, ci, ab in planes:
            pz.append(perez_track(cb, ci, ab, masked, v))
        for k, (cb, ci, ab) in enumerate(planes):
            hd.append(hd_track(sa if k == 1 else cb, ci, masked, v))
    lapse = (alt - st['alt']) * -0.0065
    temp = np.array(st['temperature'])[:, None] + lapse + 0.5 * 0.69 * 10 * np.sin(2 * np.pi * (H[None, :] - 9 + 0.5) / 24)
    monthly = lambda t: t.sum(axis=1) * DAYS * 0.001
    # what other references read besides the tables written here: the sun's
    # height, the air mass and the incidence on the fixed plane and on the
    # azimuth-, elevation-, two-axis and north-south tracking planes
    geometry_of_planes = dict(elevation=el, air_mass=m, turbidity=tl,
                              incidence=[cosinc, az_cos, el_cos, np.ones_like(sa), ns_cos])
    return dict(geometry_of_planes=geometry_of_planes, tracker_cos_tilt=[cb for cb, _, _ in planes], cos_i=cosinc, station_gh=cs['gh'], station_s=cs['s'], daylength=daylen, kt=kt, beamratio=r, global_h=gh, beam_h=bh, diffuse_h=dh,
                plane_direct=pdir, plane_diffuse=pdif, plane_direct_month=monthly(pdir), plane_diffuse_month=monthly(pdif),
                air_temperature=temp, **{'perez%d' % k: t for k, t in enumerate(pz)}, **{'haydavies%d' % k: t for k, t in enumerate(hd)},
                **{'perez_month%d' % k: monthly(t) for k, t in enumerate(pz)}, **{'haydavies_month%d' % k: monthly(t) for k, t in enumerate(hd)})

# Climate default series (same tables as the program's climate types).
def climate(code):
    T = {1: dict(temperature=[9.33, 10.61, 13.56, 17.73, 21.28, 24.17, 26.32, 26.18, 23.73, 19.4, 15.05, 10.82],
                 global_=[79.9, 90.96, 118.11, 140.02, 159.8, 159.14, 169.99, 155.62, 131.56, 110.82, 86.01, 75.63],
                 beam=[42.12, 45.15, 55.84, 67.03, 75.25, 73.37, 83.71, 72.56, 63.6, 54.61, 45.74, 39.85],
                 fraction=[0.48, 0.47, 0.47, 0.47, 0.49, 0.47, 0.54, 0.56, 0.51, 0.53, 0.5, 0.48],
                 linke=[3.05, 3.24, 3.72, 3.92, 4, 4.08, 3.92, 3.89, 3.58, 3.41, 3.09, 2.99]),
         3: dict(temperature=[9.28, 9.89, 12.23, 14.25, 18.05, 22.18, 24.31, 24.47, 21.28, 17.63, 12.97, 10.07],
                 global_=[67.36, 81.11, 128.94, 154.17, 191.24, 204.28, 214.54, 191.77, 147, 108.65, 70.01, 58.74],
                 beam=[37.65, 44.28, 74.47, 87.29, 115.14, 128.78, 141.74, 124.51, 91.63, 63.92, 38.06, 31.37],
                 fraction=[0.48, 0.49, 0.53, 0.55, 0.61, 0.66, 0.73, 0.72, 0.65, 0.58, 0.5, 0.47],
                 linke=[2.69, 2.92, 3.25, 3.34, 3.49, 3.6, 3.72, 3.67, 3.42, 3.16, 2.85, 2.7]),
         0: dict(temperature=[25.05, 25.54, 26.21, 26.4, 26.15, 25.36, 24.71, 24.84, 25.4, 25.91, 25.83, 25.17],
                 global_=[154.15, 151.26, 173.54, 167, 164.29, 152.27, 156.31, 162.5, 165.95, 175.87, 163.79, 154.52],
                 beam=[82.69, 84.06, 99.04, 96.4, 95.25, 87.05, 89.63, 92.02, 96.88, 103.39, 97.4, 84.99],
                 fraction=[0.59, 0.61, 0.61, 0.62, 0.63, 0.61, 0.59, 0.6, 0.61, 0.65, 0.66, 0.59],
                 linke=[3.66, 3.69, 3.79, 3.65, 3.71, 3.81, 3.7, 3.76, 3.84, 3.75, 3.64, 3.59]),
         6: dict(temperature=[-24.34, -24.62, -22.61, -16.26, -6.89, 0.96, 4.27, 2.49, -2.53, -9.87, -16.61, -20.96],
                 global_=[1.25, 8.5, 44.2, 112.1, 186.2, 198.75, 165.45, 98.95, 47.7, 14.45, 2.05, 0.35],
                 beam=[0.4, 4.45, 28.95, 80.65, 134.35, 129.3, 94.4, 47.7, 23.55, 6.45, 0.6, 0.15],
                 fraction=[0.11, 0.37, 0.66, 0.73, 0.7, 0.62, 0.49, 0.42, 0.4, 0.34, 0.13, 0.07],
                 linke=[1.28, 1.84, 2.56, 2.77, 2.81, 2.98, 2.92, 2.74, 2.61, 2.23, 1.37, 1.2]),
         2: dict(temperature=[-7.78, -5.81, -0.98, 6.32, 12.48, 17.66, 20.57, 19.46, 14.72, 7.98, 1.14, -4.94],
                 global_=[38.46, 56.82, 99, 129.88, 165.37, 173.82, 169.93, 142.1, 100.64, 67.01, 38.27, 30.39],
                 beam=[20.65, 31.57, 53.92, 66.7, 87.01, 89.94, 89.72, 72.73, 50.78, 33.16, 17.89, 14.87],
                 fraction=[0.37, 0.44, 0.49, 0.5, 0.53, 0.53, 0.53, 0.51, 0.47, 0.43, 0.34, 0.33],
                 linke=[2.75, 2.87, 3.28, 3.61, 3.55, 3.69, 3.76, 3.46, 3.14, 2.89, 2.74, 2.39]),
         4: dict(temperature=[-0.9, 0.06, 2.61, 5.23, 8.56, 10.94, 12.04, 11.94, 9.49, 6.59, 2.48, -0.34],
                 global_=[101.45, 115.1, 153.65, 172.1, 184.9, 173.05, 174.45, 159.25, 137.45, 125, 103.7, 92.7],
                 beam=[67.3, 76.2, 100.45, 104.75, 110.25, 94.2, 96, 87.1, 76.15, 77.7, 67.25, 61.95],
                 fraction=[0.6, 0.6, 0.56, 0.53, 0.5, 0.45, 0.48, 0.48, 0.51, 0.58, 0.61, 0.61],
                 linke=[2.45, 2.73, 3.06, 3.26, 3.16, 3.14, 3.17, 3.16, 2.99, 2.77, 2.54, 2.35]),
         5: dict(temperature=[2.82, 3.72, 6.9, 9.79, 14.06, 17.31, 19.07, 19.14, 15.71, 11.67, 6.7, 3.69],
                 global_=[31.26, 48.86, 87.68, 122.23, 156.03, 165.42, 172.3, 148.79, 105.31, 66.6, 36.05, 25.3],
                 beam=[12.65, 20.53, 39.29, 56.78, 74.91, 81.1, 89.52, 75.77, 52.23, 29.84, 14.41, 9.22],
                 fraction=[0.26, 0.33, 0.38, 0.43, 0.45, 0.48, 0.53, 0.52, 0.47, 0.4, 0.3, 0.24],
                 linke=[2.86, 3.11, 3.32, 3.39, 3.5, 3.57, 3.59, 3.62, 3.34, 3.14, 2.91, 2.82])}
    T[7] = T[0]  # code 7 has the table of code 0
    return T[code]

def southern(v):
    return [v[(m + 6) % 12] for m in range(12)]

CASES = [
    # name, station (lat, lon deg, alt, gmt, climate, southern, sgdi), site (lat, lon deg, alt, gmt, tilt, azimuth deg, albedo, mask)
    ('toulouse', (43.6, 1.44, 150, 1, 1, False, False), (43.62, 1.45, 200, 1, 30, 0, [0.2] * 12, {-180: 0, 179: 0})),
    ('toulouse_sgdi', (43.6, 1.44, 150, 1, 1, False, True), (43.6, 1.44, 150, 1, 45, -20, [0.25] * 12, {-180: 0, 179: 0})),
    ('capetown_masked', (-33.9, 18.4, 40, 2, 3, True, False), (-33.95, 18.45, 10, 2, 35, 0, [0.2, 0.2, 0.22, 0.25, 0.3, 0.3, 0.3, 0.28, 0.25, 0.22, 0.2, 0.2],
                                                           {-180: 5, -90: 10, 0: 3, 90: 15, 179: 5})),
    ('kourou_tropical', (5.16, -52.65, 10, -3, 0, False, False), (5.0, -52.6, 20, -3, 10, 20, [0.15] * 12, {-180: 0, 179: 0})),
    ('tromso_polar', (69.65, 18.95, 100, 1, 6, False, False), (69.6, 18.9, 10, 1, 60, -15, [0.6] * 4 + [0.2] * 6 + [0.6] * 2,
                                                         {-180: 2, -120: 8, -30: 4, 45: 12, 120: 3, 179: 2})),
    # One station at 45 N 8 E (UTC+1) feeding sites that stand far from it, or
    # at its place on another clock: west- and east-facing planes.
    ('paris_far', (45.0, 8.0, 250, 1, 1, False, True), (48.85, 2.35, 35, 1, 30, 90, [0.2] * 12, {-180: 0, 179: 0})),
    ('bordeaux_far', (45.0, 8.0, 250, 1, 1, False, True), (45.0, 0.0, 20, 1, 30, 90, [0.2] * 12, {-180: 0, 179: 0})),
    ('station_place_utc2', (45.0, 8.0, 250, 1, 1, False, True), (45.0, 8.0, 250, 2, 30, 90, [0.2] * 12, {-180: 0, 179: 0})),
    ('caracas_far', (45.0, 8.0, 250, 1, 1, False, True), (10.5, -66.9, 900, -4, 30, -90, [0.2] * 12, {-180: 0, 179: 0})),
    ('sydney_far', (45.0, 8.0, 250, 1, 1, False, True), (-33.87, 151.21, 40, 10, 30, -90, [0.2] * 12, {-180: 0, 179: 0})),
]

def main():
    out = []
    for name, sta, sit in CASES:
        c = climate(sta[4])
        sh = southern if sta[5] else (lambda v: v)
        st = dict(lat=sta[0] * D2R, lon=sta[1] * D2R, alt=sta[2], gmt=sta[3], temperature=sh(c['temperature']), global_=None,
                  linke=sh(c['linke']), fraction=sh(c['fraction']), beam=sh(c['beam']), sgdi=sta[6])
        st['global'] = sh(c['global_'])
        si = dict(lat=sit[0] * D2R, lon=sit[1] * D2R, alt=sit[2], gmt=sit[3], tilt=sit[4] * D2R, azimuth=sit[5] * D2R,
                  albedo=sit[6], mask=sit[7])
        res = site(st, si)
        out.append('case %s' % name)
        out.append('station %r %r %r %r %d %d %d' % (sta[0], sta[1], float(sta[2]), float(sta[3]), sta[4], int(sta[5]), int(sta[6])))
        out.append('site %r %r %r %r %r %r' % (sit[0], sit[1], float(sit[2]), float(sit[3]), float(sit[4]), float(sit[5])))
        out.append('albedo ' + ' '.join(repr(float(a)) for a in sit[6]))
        out.append('mask ' + ' '.join('%r:%r' % (float(k), float(v)) for k, v in sorted(sit[7].items())))
        for key, val in res.items():
            if key == 'geometry_of_planes':
                continue
            arr = np.asarray(val, dtype=float).ravel()
            out.append(key + ' ' + ' '.join(repr(float(x)) for x in arr))
        out.append('end')
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'site_irradiation_reference.txt'), 'w') as f:
        f.write('\n'.join(out) + '\n')

if __name__ == '__main__':
    main()
