#pragma once
// French legal time relative to UTC: one hour ahead in winter, two during summer time,
// which runs from the last Sunday of March to the last Sunday of October, both at
// 01:00 UTC. Dates are Julian days read as UTC.

#include "platform/astro/CAADate.h"

class C_TimeZone
{
public:
    C_TimeZone();
    ~C_TimeZone();

    // The instant summer time begins in a year: last Sunday of March, 01:00 UTC.
    CAADate CalcFrenchSummerTimeStart(int year) const;
    // The instant summer time ends in a year: last Sunday of October, 01:00 UTC.
    CAADate CalcFrenchWinterTimeStart(int year) const;

    // Legal time minus UTC in hours: 2.0 from the summer-time start (included) to the
    // winter-time start (excluded), else 1.0.
    double hoursFromUTC(const CAADate& date) const;
    // UTC minus legal time in hours.
    double hoursToUTC(const CAADate& date) const;

private:
    // The last Sunday of a month of 31 days, at 01:00 UTC.
    static CAADate lastSundayOneHour(int year, long month);
};
