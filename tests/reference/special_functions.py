#!/usr/bin/python3
"""Reference values of the maths module's special functions, from scipy.special / numpy.

Run once with Debian's /usr/bin/python3 (python3-scipy, python3-numpy); writes
special_functions.tsv beside this script: function, a, b (unused: 0), expected value.
The arguments cover every branch of the algorithms: small, medium and large arguments,
negative arguments (reflection, odd or complementary forms), the branch points of the
rational approximations and the limits past which a value saturates.
At the poles of gamma (0 and the negative integers) the function has no value; the
module answers NaN there, so the table says nan where scipy says inf.
"""
import math
import os

import numpy as np
from scipy import special

X_MAX_ERF = 5.921526221003205
X_MAX_ERFC = 27.20569081056816
X_MAX_GAMMA = 171.6243769563027

rows = []


def add(name, fn, args):
    for arg in args:
        a, b = (arg, 0.0) if not isinstance(arg, tuple) else arg
        value = fn(a, b)
        rows.append((name, a, b, float(value)))


def pole_nan(fn):
    def wrapped(x, _):
        if x <= 0 and float(x).is_integer():
            return math.nan
        return fn(x)
    return wrapped


# A&S 9.8.1 below 3.75, 9.8.2 above; even function.
add("besselI0", lambda x, _: special.i0(x),
    [0.0, 0.5, -0.5, 1.0, 2.0, 3.7, 3.75, -3.75, 3.8, 5.0, -5.0, 10.0, 20.0, 50.0, 100.0, 300.0, 700.0])

# Cody's branches: |x| <= 0.46875, (0.46875, 4], > 4; below 1.11e-16 x^2 is dropped.
erf_args = [0.0, 1e-300, 1e-20, 1e-10, 0.01, -0.1, 0.3, 0.46875, -0.46875, 0.47, 0.5, 1.0, -1.0,
            2.0, -2.5, 3.0, 4.0, -4.0, 4.0000001, 4.5, 5.0, -5.5, 5.9, X_MAX_ERF]
add("erf", lambda x, _: special.erf(x), erf_args + [5.93, 6.0, -6.0, 10.0, -30.0, 1e300])
add("erfc", lambda x, _: special.erfc(x),
    erf_args + [6.0, 8.0, 10.0, 15.0, 20.0, 25.0, 26.0, 26.5, 27.0, 27.3, 28.0, 1e300,
                -6.0, -10.0, -30.0, -1e300])
add("erfcx", lambda x, _: special.erfcx(x),
    erf_args + [6.0, 10.0, 30.0, 100.0, 1e4, 1e8, 1e20, 1e200, -0.2, -1.5, -3.0, -5.0, -10.0, -20.0, -26.0])

# Gamma: below 1 (G / f), products up to 171, overflow above X_MAX_GAMMA, reflection for
# negative arguments (with bGamma(b) overflowing below -X_MAX_GAMMA) and the poles.
gamma_args = [1e-300, 1e-10, 0.001, 0.1, 0.5, 0.9, 1.0, 1.5, 2.0, 2.5, 3.0, 5.0, 7.3, 10.0, 20.5,
              50.0, 100.5, 150.25, 170.5, 171.5, 171.62, 171.7, 200.0,
              -1e-10, -0.5, -1.5, -2.5, -3.9, -10.3, -50.5, -100.5, -170.5, -171.5,
              -171.7, -200.5,
              0.0, -1.0, -2.0, -100.0]
add("gamma", pole_nan(special.gamma), [(x, 0.0) for x in gamma_args])

# lnGamma: through gamma on [X_MIN_GAMMA, X_MAX_GAMMA], Stirling's series beyond, reflection
# for negative arguments of either range; below X_MIN_GAMMA (subnormal) -ln|x|.
lngamma_args = [1e-310, 1e-300, 1e-10, 0.5, 1.0, 2.0, 3.0, 10.0, 100.0, 171.0, 171.6, 171.7, 200.0, 1e3,
                1e5, 1e10, 1e100, 1e300,
                -1e-310, -1e-10, -0.5, -2.5, -10.3, -171.5, -171.7, -200.5, -1e5 - 0.5, -1e10 - 0.5,
                0.0, -1.0, -3.0, -1e20]


def lngamma_reference(x):
    # scipy's gammaln answers inf for subnormal arguments; there gamma(x) = 1/x - Euler's
    # constant + O(x), which is 1/x to double precision, so ln |gamma(x)| = -ln |x|.
    if x != 0.0 and abs(x) < 2.2250738585072014e-308:
        return -np.log(abs(x))
    return special.gammaln(x)


add("lnGamma", pole_nan(lngamma_reference), [(x, 0.0) for x in lngamma_args])

add("factorial", lambda x, _: special.gamma(x + 1.0),
    [0.0, 1.0, 2.0, 3.0, 5.0, 10.0, 20.0, 0.5, -0.5, 100.0, 170.0, 171.0, 1.5, -1.5])

add("beta", lambda a, b: special.beta(a, b),
    [(1.0, 1.0), (0.5, 0.5), (2.0, 3.0), (0.1, 0.2), (10.0, 20.0), (1e-10, 1.0), (50.0, 0.5),
     (100.0, 100.0), (500.0, 1000.5), (-0.5, 2.0), (-2.5, -1.2)])
add("lnBeta", lambda a, b: special.betaln(a, b),
    [(1.0, 1.0), (0.5, 0.5), (2.0, 3.0), (10.0, 20.0), (100.0, 100.0), (1e5, 2e5), (0.001, 1000.0),
     (2.5, 3.5), (1e-5, 1e-5)])

# Incomplete gamma: series where x <= a + 1, continued fraction beyond; the other one of P
# and Q as the complement; lnGamma for a > X_MAX_GAMMA; x = 0.
incomplete_args = [(1.0, 0.5), (1.0, 2.0), (0.5, 0.1), (0.5, 1.5), (0.5, 3.0), (5.0, 5.9), (5.0, 6.0),
                   (5.0, 6.1), (10.0, 1.0), (10.0, 30.0), (0.01, 0.001), (1e-3, 10.0), (3.0, 0.0),
                   (2.0, 1e-10), (1.0, 50.0), (100.0, 90.0), (100.0, 110.0), (171.5, 172.4),
                   (200.0, 190.0), (200.0, 220.0), (1000.0, 980.0), (0.1, 700.0)]
add("gammaP", lambda a, x: special.gammainc(a, x), incomplete_args)
add("gammaQ", lambda a, x: special.gammaincc(a, x), incomplete_args)

add("atanh", lambda x, _: np.arctanh(x), [0.0, 0.5, -0.5, 0.9, -0.999, 1e-3])
add("asinh", lambda x, _: np.arcsinh(x), [0.0, 0.5, -0.5, 2.0, -10.0, 1e3, -1e8, 1e200])
add("acosh", lambda x, _: np.arccosh(x), [1.0, 1.5, 2.0, 10.0, 1e8, 1e200])

here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "special_functions.tsv"), "w") as out:
    out.write("# function\ta\tb\texpected  (scipy %s, numpy %s)\n" % (__import__("scipy").__version__, np.__version__))
    for name, a, b, value in rows:
        out.write("%s\t%r\t%r\t%r\n" % (name, a, b, value))
