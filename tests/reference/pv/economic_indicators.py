#!/usr/bin/python3
"""Reference values of the economic indicators, computed independently with
numpy and scipy from the yearly cash flows rather than from closed forms.

For each case (real discount rate d, study period n in whole years, yearly
sales S, discounted global cost G, yearly operation cost in percent of G,
peak power P in W, yearly production Y in kWh):
  - npv: -G + sum over t = 1..n of M / (1 + d)^t, with M = S - 0.01 mco G;
  - annuity: capital recovery factor 1 / sum over t = 1..n of (1 + d)^-t;
  - payback: the time t (continuous) at which the cumulated discounted flow
    M (1 - (1 + d)^-t) / d (M t at d = 0) reaches G, found with brentq on
    [0, 10000]; "none" when it never does;
  - irr: the rate at which the discounted flows equal G, found with brentq
    inside the interval the program searches ([0, 10], or [-0.9999, 0] when the
    npv at rate 0 and G have opposite signs); "none" when the npv keeps one
    sign over that interval;
  - lcoe: (annuity + 0.01 mco) G / Y.
Output: economic_indicators.tsv beside this script.
"""
import math
import os

import numpy as np
from scipy.optimize import brentq

CASES = [
    # name, d, n, S, G, mco, P, Y
    ("worked", 0.05, 20, 100.0, 1000.0, 1.0, 300.0, 330.0),
    ("residential", 0.03, 25, 1500.0, 15000.0, 0.5, 3000.0, 3300.0),
    ("slow_payback", 0.08, 20, 100.0, 1000.0, 1.0, 300.0, 330.0),
    ("never_paid", 0.10, 20, 100.0, 1000.0, 1.0, 300.0, 330.0),
    ("yearly_loss", 0.05, 20, 5.0, 1000.0, 1.0, 300.0, 330.0),
    ("irr_above_10", 0.05, 20, 20000.0, 1000.0, 0.0, 300.0, 330.0),
    ("zero_rate", 0.0, 20, 100.0, 1000.0, 1.0, 300.0, 330.0),
    ("negative_rate", -0.02, 20, 65.0, 1000.0, 1.0, 300.0, 330.0),
    ("subsidised", 0.05, 20, 100.0, -200.0, 0.0, 300.0, 330.0),
    ("long_study", 0.04, 30, 2400.0, 30000.0, 1.5, 6000.0, 6900.0),
]


def years(n):
    return np.arange(1, n + 1, dtype=float)


def npv_at(rate, flow, cost, n):
    return -cost + float(np.sum(flow / (1.0 + rate) ** years(n)))


def annuity(d, n):
    return 1.0 / float(np.sum((1.0 + d) ** -years(n)))


def payback(flow, cost, d):
    def cumulated(t):
        if d == 0.0:
            return flow * t - cost
        return flow * (1.0 - (1.0 + d) ** -t) / d - cost

    lo, hi = 0.0, 10000.0
    if cumulated(lo) == 0.0:
        return 0.0
    if cumulated(lo) * cumulated(hi) > 0.0:
        return None
    return brentq(cumulated, lo, hi, xtol=1e-13, rtol=1e-13)


def irr(flow, cost, n):
    f0 = npv_at(0.0, flow, cost, n)
    if f0 == 0.0:
        return 0.0
    lo, hi = (-0.9999, 0.0) if f0 * cost < 0.0 else (0.0, 10.0)
    f_lo, f_hi = npv_at(lo, flow, cost, n), npv_at(hi, flow, cost, n)
    if f_lo * f_hi > 0.0:
        return None
    return brentq(lambda r: npv_at(r, flow, cost, n), lo, hi, xtol=1e-14, rtol=1e-14)


def text(value):
    return "none" if value is None else repr(float(value))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    rows = ["#name\td\tn\tS\tG\tmco\tP\tY\tannuity\tnpv\tpayback\tirr\tlcoe"]
    for name, d, n, s, g, mco, p, y in CASES:
        m = 0.01 * mco
        flow = s - m * g
        a = annuity(d, n)
        values = [
            a,
            npv_at(d, flow, g, n),
            payback(flow, g, d),
            irr(flow, g, n),
            (a + m) * g / y,
        ]
        rows.append("\t".join([name] + [repr(float(v)) for v in (d, n, s, g, mco, p, y)] + [text(v) for v in values]))
    with open(os.path.join(here, "economic_indicators.tsv"), "w") as out:
        out.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
