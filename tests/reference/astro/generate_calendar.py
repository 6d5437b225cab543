#!/usr/bin/python3
"""Proleptic Gregorian calendar reference: Julian day at 00:00, day of the week
(0 Sunday) and day of the year of dates from -1500 to 2500.
    /usr/bin/python3 generate_calendar.py <this folder>   -> calendar_gregorian.tsv
Day numbers come from Hinnant's days_from_civil algorithm ("chrono-Compatible
Low-Level Date Algorithms", 2013), checked against Python's own proleptic
Gregorian ordinals wherever those exist (years 1 to 9999)."""
import datetime
import os
import sys

UNIX_EPOCH_JD = 2440587.5  # 1970-01-01 00:00


def days_from_civil(y, m, d):
    y -= m <= 2
    era = y // 400  # Python rounds the division towards minus infinity
    yoe = y - era * 400
    doy = (153 * (m + (-3 if m > 2 else 9)) + 2) // 5 + d - 1
    doe = yoe * 365 + yoe // 4 - yoe // 100 + doy
    return era * 146097 + doe - 719468


def is_leap(y):
    return y % 4 == 0 and (y % 100 != 0 or y % 400 == 0)


def main(folder):
    dates = [(-1500, 1, 1), (-1500, 3, 1), (-1001, 8, 17), (-100, 2, 28), (-100, 3, 1), (0, 2, 29),
             (0, 12, 31), (1, 1, 1), (4, 3, 1), (1582, 10, 4), (1582, 10, 15), (1600, 2, 29),
             (1700, 3, 1), (1899, 12, 31), (1900, 2, 28), (1900, 3, 1), (1957, 10, 4), (2000, 2, 29),
             (2000, 12, 31), (2008, 1, 1), (2008, 2, 29), (2008, 3, 1), (2009, 3, 1), (2013, 3, 31),
             (2010, 10, 31), (2100, 2, 28), (2100, 3, 1), (2400, 12, 31), (2500, 12, 31)]
    rows = ['year\tmonth\tday\tjd\tday_of_week\tday_of_year']
    for y, m, d in dates:
        n = days_from_civil(y, m, d)
        if y >= 1:
            assert n == datetime.date(y, m, d).toordinal() - datetime.date(1970, 1, 1).toordinal()
        jd = UNIX_EPOCH_JD + n
        dow = (n + 4) % 7  # 1970-01-01 was a Thursday
        doy = n - days_from_civil(y, 1, 1) + 1
        rows.append('%d\t%d\t%d\t%.1f\t%d\t%d' % (y, m, d, jd, dow, doy))
    with open(os.path.join(folder, 'calendar_gregorian.tsv'), 'w') as f:
        f.write('\n'.join(rows) + '\n')


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else '.')
