/*
 * Decides between two offsets by computing both changes of the date's own year and testing whether
 * the date falls between them; nothing is stored.
 */
#include "geodesy/C_TimeZone.h"

C_TimeZone::C_TimeZone() = default;

C_TimeZone::~C_TimeZone() = default;

CAADate C_TimeZone::lastSundayOneHour(int year, long month)
{
    // When the 31st is a Thursday (4), the result is 01:00 on the 27th.
    const CAADate last(year, month, 31.0, true);
    // Step back to the Sunday (0) on or before the 31st, then add one hour.
    return CAADate(last.Julian() - last.DayOfWeek() + 1.0 / 24.0, true);
}

CAADate C_TimeZone::CalcFrenchSummerTimeStart(int year) const
{
    return lastSundayOneHour(year, 3);
}

CAADate C_TimeZone::CalcFrenchWinterTimeStart(int year) const
{
    return lastSundayOneHour(year, 10);
}

double C_TimeZone::hoursFromUTC(const CAADate& date) const
{
    const int year = static_cast<int>(date.Year());
    const double JD = date.Julian();
    if (CalcFrenchSummerTimeStart(year).Julian() <= JD && JD < CalcFrenchWinterTimeStart(year).Julian())
        return 2.0;
    return 1.0;
}

double C_TimeZone::hoursToUTC(const CAADate& date) const
{
    // The date is read as UTC here too, not as legal time.
    return -hoursFromUTC(date);
}
