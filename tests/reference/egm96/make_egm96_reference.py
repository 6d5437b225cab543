#!/usr/bin/python3
"""Low-degree EGM96-style coefficient file and its reference values.

Writes egm96_degree12.bin: four blocks of K = (N+1)(N+2)/2 little-endian doubles
(c(n,m), s(n,m) of the geopotential, fully normalised; cc(n,m), cs(n,m) of the
geoid correction series, metres), each by order m and then degree n >= m, for
N = 12. Degrees 2 to 4 carry the published EGM96 values (Lemoine et al., 1998);
higher degrees are synthetic, following Kaula's rule 1e-5/n^2.

Then evaluates, independently of the library's recursions, at a set of WGS84
points (geodetic latitude, longitude in degrees, ellipsoidal height in metres):
  U      = GM/r (1 + sum_n (a/r)^n sum_m Pnm(sin xi) (c cos m lambda + s sin m lambda))
  grad U = central differences of U in Earth-fixed X, Y, Z (step 1 m)
  V      = omega^2 (X^2 + Y^2) / 2
  gamma  = Somigliana: ge (1 + k sin^2 phi) / sqrt(1 - e^2 sin^2 phi)
  N      = GM/(gamma r) sum_n (a/r)^n sum_m Pnm (dc cos + s sin) + sum Pnm (cc cos + cs sin) - 0.53
           with dc = c minus the WGS84 even zonals C2,0 ... C10,0
The fully normalised Pnm come from scipy.special.lpmv with the Condon-Shortley
phase removed and the normalisation sqrt((2 - delta_m0)(2n+1)(n-m)!/(n+m)!)
(Heiskanen and Moritz, 1967, eq. 1-91), not from a recursion.

Run from this folder: /usr/bin/python3 make_egm96_reference.py
"""
import math
import struct

import numpy as np
from scipy.special import lpmv

N = 12
a = 6378137.0
e = 0.0818191908426215
e2 = e * e
GM = 398600441800000.0
omega2 = 5.3174941173225e-09
ge = 9.7803253359
k_g = 0.001931852254518525
NORMAL = {2: -0.000484166774985, 4: 7.90303733511e-07, 6: -1.68724961151e-09,
          8: 3.46052468394e-12, 10: -2.65002225747e-15}

# Published EGM96 fully normalised coefficients of degrees 2 to 4.
PUBLISHED = {
    (2, 0): (-0.484165371736e-03, 0.0), (2, 1): (-0.186987635955e-09, 0.119528012031e-08),
    (2, 2): (0.243914352398e-05, -0.140016683654e-05),
    (3, 0): (0.957254173792e-06, 0.0), (3, 1): (0.202998882184e-05, 0.248513158716e-06),
    (3, 2): (0.904627768605e-06, -0.619025944205e-06), (3, 3): (0.721072657057e-06, 0.141435626958e-05),
    (4, 0): (0.539873863789e-06, 0.0), (4, 1): (-0.536321616971e-06, -0.473440265853e-06),
    (4, 2): (0.350694105785e-06, 0.662671572540e-06), (4, 3): (0.990771803829e-06, -0.200928369177e-06),
    (4, 4): (-0.188560802735e-06, 0.308853169333e-06),
}

rng = np.random.default_rng(1996)
K = (N + 1) * (N + 2) // 2
c = np.zeros(K)
s = np.zeros(K)
cc = np.zeros(K)
cs = np.zeros(K)


def idx(n, m):
    return m * (N + 1) - m * (m - 1) // 2 + (n - m)


for m in range(N + 1):
    for n in range(m, N + 1):
        i = idx(n, m)
        if (n, m) in PUBLISHED:
            c[i], s[i] = PUBLISHED[(n, m)]
        elif n >= 5:
            c[i] = rng.normal() * 1e-5 / n ** 2
            s[i] = 0.0 if m == 0 else rng.normal() * 1e-5 / n ** 2
        # Degrees 0 and 1 stay 0: the central term is the model's 1.
        cc[i] = rng.normal() * 0.05 / (n + 1)
        cs[i] = 0.0 if m == 0 else rng.normal() * 0.05 / (n + 1)

with open("egm96_degree12.bin", "wb") as f:
    for block in (c, s, cc, cs):
        f.write(struct.pack("<%dd" % K, *block))


def pnm_bar(n, m, x):
    norm = math.sqrt((1 if m == 0 else 2) * (2 * n + 1) * math.factorial(n - m) / math.factorial(n + m))
    return (-1) ** m * norm * lpmv(m, n, x)


def spherical(X, Y, Z):
    r = math.sqrt(X * X + Y * Y + Z * Z)
    return math.asin(Z / r), math.atan2(Y, X), r


def potential_sum(xi, lam, r, coeff_c, coeff_s, with_ar=True):
    x = math.sin(xi)
    total = 0.0
    for n in range(N + 1):
        row = 0.0
        for m in range(n + 1):
            i = idx(n, m)
            row += pnm_bar(n, m, x) * (coeff_c[i] * math.cos(m * lam) + coeff_s[i] * math.sin(m * lam))
        total += (a / r) ** n * row if with_ar else row
    return total


def U_xyz(X, Y, Z):
    xi, lam, r = spherical(X, Y, Z)
    return GM / r * (1.0 + potential_sum(xi, lam, r, c, s))


def geodetic_to_xyz(lat, lon, h):
    p, l = math.radians(lat), math.radians(lon)
    Nr = a / math.sqrt(1 - e2 * math.sin(p) ** 2)
    return ((Nr + h) * math.cos(p) * math.cos(l), (Nr + h) * math.cos(p) * math.sin(l),
            (Nr * (1 - e2) + h) * math.sin(p))


dc = c.copy()
for n, value in NORMAL.items():
    if n <= N:
        dc[idx(n, 0)] -= value

points = [(0.0, 0.0, 0.0), (45.0, 6.0, 0.0), (45.5, 6.25, 1250.0), (-33.9, 18.4, 30.0),
          (60.0, -150.0, 5000.0), (-75.0, 123.0, 2800.0), (89.999, 45.0, 0.0), (12.0, -77.0, -50.0)]
with open("egm96_degree12_reference.csv", "w") as out:
    out.write("# lat_deg;lon_deg;h_m;U;dU/dX;dU/dY;dU/dZ;V;gamma;geoid_N_m\n")
    for lat, lon, h in points:
        X, Y, Z = geodetic_to_xyz(lat, lon, h)
        U = U_xyz(X, Y, Z)
        d = 1.0
        grad = [(U_xyz(X + d, Y, Z) - U_xyz(X - d, Y, Z)) / (2 * d),
                (U_xyz(X, Y + d, Z) - U_xyz(X, Y - d, Z)) / (2 * d),
                (U_xyz(X, Y, Z + d) - U_xyz(X, Y, Z - d)) / (2 * d)]
        V = 0.5 * omega2 * (X * X + Y * Y)
        sp2 = math.sin(math.radians(lat)) ** 2
        gamma = ge * (1 + k_g * sp2) / math.sqrt(1 - e2 * sp2)
        xi, lam, r = spherical(X, Y, Z)
        geoid = (GM / (gamma * r) * potential_sum(xi, lam, r, dc, s)
                 + potential_sum(xi, lam, r, cc, cs, with_ar=False) - 0.53)
        out.write(";".join("%.17g" % v for v in (lat, lon, h, U, grad[0], grad[1], grad[2], V, gamma, geoid)) + "\n")
