#!/usr/bin/python3
"""Reference tables for the PV equipment and needs tests.

Computed independently of the C++ code with numpy:
- inverter conversion efficiency: the positive root of the loss balance
  a = a e + p0 + k1 a e + k2 (a e)^2 (Schmidt & Sauer 1996 three-term model),
  found with numpy.roots, for several maximum efficiencies and loads;
- inverter installation cost as a function of the mass;
- module efficiencies (module and cells, under 1000 W/m2 at STC and 800 W/m2
  at NOCT), fill factor, costs per watt and guaranteed decrease;
- device, profile and scenario needs per month and hour.

Run from this folder: /usr/bin/python3 pv_equipment_reference.py
"""
import csv
import math

import numpy as np

DAYS = np.array([31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31], dtype=float)
DAY_TYPE_SHARE = {0: 1.0, 1: 2.0 / 7.0, 2: 5.0 / 7.0, 3: 1.0, 7: 1.0}


def fmt(x):
    return repr(float(x))


def inverter_efficiency(max_eff_percent, nominal_w, input_kw):
    p0 = 0.01
    k1 = 1.0 / (max_eff_percent / 100.0) - 1.04
    k2 = 0.04
    a = 1000.0 * input_kw / nominal_w
    if a == 0.0:
        return 0.0
    # k2 a^2 e^2 + (a + k1 a) e + (p0 - a) = 0
    roots = np.roots([k2 * a * a, a * (1.0 + k1), p0 - a])
    real = [r.real for r in roots if abs(r.imag) < 1e-12]
    if not real:
        return 0.0
    return max(real)


def write_inverter_tables():
    with open('pv_inverter_efficiency.tsv', 'w', newline='') as f:
        w = csv.writer(f, delimiter='\t', lineterminator='\n')
        w.writerow(['max_efficiency_percent', 'nominal_power_w', 'input_power_kw', 'efficiency'])
        for max_eff in (95.0, 90.0, 97.5):
            for nominal in (1000.0, 2500.0):
                for load in (0.0, 0.005, 0.01, 0.02, 0.05, 0.1, 0.25, 0.5, 0.75, 1.0, 1.2):
                    kw = load * nominal / 1000.0
                    w.writerow([fmt(max_eff), fmt(nominal), fmt(kw), fmt(inverter_efficiency(max_eff, nominal, kw))])
    with open('pv_inverter_installation_cost.tsv', 'w', newline='') as f:
        w = csv.writer(f, delimiter='\t', lineterminator='\n')
        w.writerow(['mass', 'installation_cost'])
        for m in (0.0, 10.0, 30.0, 30.5, 60.0, 120.0, 209.0, 210.0, 211.0, 420.0, 1000.0):
            if m <= 30.0:
                c = 150.0
            elif m <= 210.0:
                c = 150.0 * (1.0 + math.log(m / 30.0))
            else:
                c = 150.0 * (1.0 + math.log(7.0)) * (1.0 + math.log(m / 210.0))
            w.writerow([fmt(m), fmt(c)])


MODULES = [
    # P_STC, V_oc, I_sc, V_pmax, I_pmax, P_noct, I_P_noct, cells, cell area m2,
    # width m, height m, unit cost, installation cost per m2, guarantee, guarantee years, years
    (250.0, 37.6, 8.81, 30.1, 8.31, 182.0, 6.72, 60, 0.0243, 1.64, 0.992, 180.0, 20.0, 0.8, 25.0, 10.0),
    (330.0, 46.2, 9.12, 37.4, 8.83, 244.0, 7.06, 72, 0.0244, 1.956, 0.992, 210.0, 35.0, 0.9, 20.0, 30.0),
    (95.0, 21.8, 5.9, 17.6, 5.4, 69.0, 4.3, 36, 0.0156, 1.2, 0.54, 60.0, 20.0, 0.8, 25.0, 0.0),
]


def write_module_table():
    with open('pv_module_derived.tsv', 'w', newline='') as f:
        w = csv.writer(f, delimiter='\t', lineterminator='\n')
        w.writerow(['p_stc', 'v_oc', 'i_sc', 'v_pmax', 'i_pmax', 'p_noct', 'i_p_noct', 'cells', 'cell_surface',
                    'width', 'height', 'unit_cost', 'surfacic_installation_cost', 'guarantee', 'guarantee_time',
                    'years', 'stc_efficiency', 'noct_efficiency', 'cells_stc_efficiency',
                    'cells_noct_efficiency', 'cells_surface_ratio', 'fill_factor', 'reference_fill_factor_ratio',
                    'noct_max_power_voltage', 'cost_per_watt', 'installed_cost_per_watt',
                    'guaranteed_decrease'])
        for (p, voc, isc, vmp, imp, pn, ipn, n, ac1, wd, ht, cost, sic, g, gt, t) in MODULES:
            s = wd * ht
            ac = n * ac1
            ff = (vmp * imp) / (voc * isc)
            row = [p, voc, isc, vmp, imp, pn, ipn, n, ac1, wd, ht, cost, sic, g, gt, t,
                   p / (1000.0 * s), pn / (800.0 * s), p / (1000.0 * ac), pn / (800.0 * ac), ac / s, ff,
                   0.84 / ff, pn / ipn, cost / p, (s * sic + cost) / p, 0.5 * (1.0 - g ** (t / gt))]
            w.writerow([str(n) if i == 7 else fmt(v) for i, v in enumerate(row)])


# Needs: three devices with profiles made from simple deterministic patterns.
DEVICES = [
    # max power W, count, day type per month, percentage pattern
    (1000.0, 3, [0] * 12, lambda m, h: 50.0 if h in (18, 19, 20, 21) and m == 0 else 0.0),
    (150.0, 2, [0, 1, 2, 3, 0, 1, 2, 0, 1, 2, 0, 7], lambda m, h: float((7 * m + 3 * h) % 101)),
    (2200.0, 1, [2] * 6 + [1] * 6, lambda m, h: 100.0 if 7 <= h <= 8 else (12.5 if h == 13 else 0.0)),
]


def write_needs_tables():
    pct = np.array([[[dev[3](m, h) for h in range(24)] for m in range(12)] for dev in DEVICES])
    share = np.array([[DAY_TYPE_SHARE[dt] for dt in dev[2]] for dev in DEVICES])
    power = np.array([dev[0] for dev in DEVICES])
    count = np.array([dev[1] for dev in DEVICES], dtype=float)
    # Wh per device: hour over the month, month, year.
    hour_energy = power[:, None, None] * pct * 0.01 * share[:, :, None] * DAYS[None, :, None]
    month_energy = hour_energy.sum(axis=2)
    year_energy = month_energy.sum(axis=1)
    hour_power = power[:, None, None] * 0.01 * pct
    with open('pv_needs_devices.tsv', 'w', newline='') as f:
        w = csv.writer(f, delimiter='\t', lineterminator='\n')
        w.writerow(['device', 'max_power', 'count', 'month', 'day_type'] + ['h%d' % h for h in range(24)])
        for d, dev in enumerate(DEVICES):
            for m in range(12):
                w.writerow([d, fmt(dev[0]), dev[1], m, dev[2][m]] + [fmt(v) for v in pct[d, m]])
    with open('pv_needs_device_energy.tsv', 'w', newline='') as f:
        w = csv.writer(f, delimiter='\t', lineterminator='\n')
        w.writerow(['device', 'month', 'month_energy_wh', 'year_energy_wh'])
        for d in range(len(DEVICES)):
            for m in range(12):
                w.writerow([d, m, fmt(month_energy[d, m]), fmt(year_energy[d])])
    scen_hour = 0.001 * (count[:, None, None] * hour_power).sum(axis=0)
    scen_month_hour = 0.001 * (count[:, None, None] * hour_energy).sum(axis=0)
    scen_month = 0.001 * (count[:, None] * month_energy).sum(axis=0)
    with open('pv_needs_scenario_hours.tsv', 'w', newline='') as f:
        w = csv.writer(f, delimiter='\t', lineterminator='\n')
        w.writerow(['month', 'hour', 'hour_needs_kwh', 'month_hour_needs_kwh'])
        for m in range(12):
            for h in range(24):
                w.writerow([m, h, fmt(scen_hour[m, h]), fmt(scen_month_hour[m, h])])
    with open('pv_needs_scenario_months.tsv', 'w', newline='') as f:
        w = csv.writer(f, delimiter='\t', lineterminator='\n')
        w.writerow(['month', 'month_needs_kwh', 'month_peak_hour_needs_kwh', 'year_needs_kwh',
                    'peak_hour_needs_kwh'])
        for m in range(12):
            w.writerow([m, fmt(scen_month[m]), fmt(scen_hour[m].max()), fmt(scen_month.sum()),
                        fmt(scen_hour.max())])


if __name__ == '__main__':
    write_inverter_tables()
    write_module_table()
    write_needs_tables()
