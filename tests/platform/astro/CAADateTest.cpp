/*
 * Checks CAADate's conversions between calendar dates and Julian days in both directions, with the
 * weekday, day of the year and time of day derived from them. Expected values come from a printed
 * table, a reference file and a walk through each day of a leap and a common year. The flag given
 * with a date chooses the Gregorian calendar when true and the Julian one when false. The last
 * test covers instants just before midnight, where the limited precision of a double shows.
 */
#include "platform/astro/CAADate.h"
#include "support/ReferenceTable.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// One date and its Julian day. The fraction of day is the time of day, and Julian days begin at
// noon: 1.5 January 2000 gives 2451545.0, while a midnight ends in .5.
struct MeeusDate
{
    long year;
    long month;
    double day;
    bool gregorian;
    double jd;
};

// Meeus, "Astronomical Algorithms" (1998), ch. 7: examples 7.a, 7.b and the table of
// Julian days, in the calendar in force at each date.
const MeeusDate g_MeeusDates[] = {
    {1957, 10, 4.81, true, 2436116.31}, {333, 1, 27.5, false, 1842713.0},   {2000, 1, 1.5, true, 2451545.0},
    {1999, 1, 1.0, true, 2451179.5},    {1987, 1, 27.0, true, 2446822.5},   {1987, 6, 19.5, true, 2446966.0},
    {1988, 1, 27.0, true, 2447187.5},   {1988, 6, 19.5, true, 2447332.0},   {1900, 1, 1.0, true, 2415020.5},
    {1600, 1, 1.0, true, 2305447.5},    {1600, 12, 31.0, true, 2305812.5},  {837, 4, 10.3, false, 2026871.8},
    {-123, 12, 31.0, false, 1676496.5}, {-122, 1, 1.0, false, 1676497.5},   {-1000, 7, 12.5, false, 1356001.0},
    {-1000, 2, 29.0, false, 1355866.5}, {-1001, 8, 17.9, false, 1355671.4}, {-4712, 1, 1.5, false, 0.0},
};

TEST(CAADate, JulianDaysOfMeeusTableAndBack)
{
    for (const MeeusDate& c : g_MeeusDates)
    {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        const CAADate date(c.year, c.month, c.day, c.gregorian);
        // Near 2.4 million, neighbouring doubles lie about 4.7e-10 apart, so the tolerance allows
        // roughly two steps.
        EXPECT_NEAR(date.Julian(), c.jd, 1e-9);
        EXPECT_EQ(date.InGregorianCalendar(), c.gregorian);
        // Built from the table's value, not from date.Julian(), so an error one way cannot cancel
        // an error the other way.
        const CAADate back(c.jd, c.gregorian);
        EXPECT_EQ(back.Year(), c.year);
        EXPECT_EQ(back.Month(), c.month);
        // Day() is the whole day: 4.81 is compared as 4.
        EXPECT_EQ(back.Day(), static_cast<long>(c.day));
    }
}

TEST(CAADate, ProlepticGregorianCalendarMatchesReference)
{
    const TestSupport::ReferenceTable table("astro/calendar_gregorian.tsv");
    // An empty or truncated table would let the loop pass with little or nothing checked.
    ASSERT_GT(table.size(), 20u);
    for (std::size_t i = 0; i < table.size(); ++i)
    {
        const long y = static_cast<long>(table(i, "year"));
        const long m = static_cast<long>(table(i, "month"));
        const long d = static_cast<long>(table(i, "day"));
        SCOPED_TRACE(testing::Message() << y << "-" << m << "-" << d);
        const CAADate date(y, m, static_cast<double>(d), true);
        // Exact comparison works because a midnight ends in .5, which a double holds without
        // rounding.
        EXPECT_EQ(date.Julian(), table(i, "jd"));
        EXPECT_EQ(date.DayOfWeek(), static_cast<long>(table(i, "day_of_week")));
        EXPECT_EQ(date.DayOfYear(), table(i, "day_of_year"));
        // From midnight, 0.75 of a day leads to 18:00 on the same date, so the date must not
        // change and the hour must be 18.
        const CAADate back(table(i, "jd") + 0.75, true);
        EXPECT_EQ(back.Year(), y);
        EXPECT_EQ(back.Month(), m);
        EXPECT_EQ(back.Day(), d);
        EXPECT_EQ(back.Hour(), 18);
        // The leap flag is needed because the same number names different dates: day 60 is 29
        // February in a leap year and 1 March in a common one.
        long dayOfMonth = 0, month = 0;
        CAADate::DayOfYearToDayAndMonth(static_cast<long>(table(i, "day_of_year")), CAADate::IsLeap(y, true),
                                        dayOfMonth, month);
        EXPECT_EQ(month, m);
        EXPECT_EQ(dayOfMonth, d);
    }
}

TEST(CAADate, TimeOfDayAndFractionOfTheDay)
{
    // Meeus (1998) example 7.a: 1957 October 4.81 = 19h26m24s.
    const CAADate date(1957, 10, 4, 19, 26, 24, true);
    // 19h26m24s is 69984 seconds, and 69984 / 86400 = 0.81.
    EXPECT_NEAR(date.Julian(), 2436116.31, 1e-9);
    long y, m, d, h, mi;
    double s;
    date.Get(y, m, d, h, mi, s);
    EXPECT_EQ(y, 1957);
    EXPECT_EQ(m, 10);
    EXPECT_EQ(d, 4);
    EXPECT_EQ(h, 19);
    EXPECT_EQ(mi, 26);
    // One step of a double at this size is about 40 microseconds, so the seconds cannot come back
    // exactly.
    EXPECT_NEAR(s, 24.0, 1e-4);
    // 273 days pass before October in a common year; 273 + 4 = 277, plus the fraction.
    EXPECT_NEAR(date.DayOfYear(), 277.81, 1e-9);

    CAADate noon;
    noon.Set(2008, 2, 29, 12, 0, 0, true);
    EXPECT_EQ(noon.Hour(), 12);
    EXPECT_EQ(noon.Minute(), 0);
    EXPECT_EQ(noon.Second(), 0.0);
    // 31 + 29 = 60, and noon adds a half.
    EXPECT_EQ(noon.DayOfYear(), 60.5);
    noon.Set(2451545.0, true);
    EXPECT_EQ(noon.Year(), 2000);
    EXPECT_EQ(noon.DayOfWeek(), 6); // Saturday 1 January 2000
}

TEST(CAADate, LeapYearsAndEveryDayOfTheYear)
{
    EXPECT_TRUE(CAADate::IsLeap(2008, true));
    EXPECT_FALSE(CAADate::IsLeap(2009, true));
    // A Gregorian century year is leap when 400 divides it, so 1900 and -1500 are not but 2000 and
    // -1200 are; in the Julian calendar every fourth year is leap.
    EXPECT_FALSE(CAADate::IsLeap(1900, true));
    EXPECT_TRUE(CAADate::IsLeap(1900, false));
    EXPECT_TRUE(CAADate::IsLeap(2000, true));
    EXPECT_TRUE(CAADate::IsLeap(-1200, true));
    EXPECT_FALSE(CAADate::IsLeap(-1500, true));
    EXPECT_TRUE(CAADate::IsLeap(-1500, false));

    for (long year : {2008L, 2009L})
    {
        const bool leap = CAADate::IsLeap(year, true);
        const long days = leap ? 366 : 365;
        for (long n = 1; n <= days; ++n)
        {
            long day = 0, month = 0;
            CAADate::DayOfYearToDayAndMonth(n, leap, day, month);
            const CAADate date(year, month, static_cast<double>(day), true);
            // An assertion stops at the first wrong day, where an expectation could report
            // hundreds.
            ASSERT_EQ(date.DayOfYear(), static_cast<double>(n)) << year << " day " << n;
        }
    }
}
} // namespace

namespace
{
TEST(CAADate, InstantsNextToMidnight)
{
    // A midnight a few microseconds short reads as the next day; the day of the year
    // of the last instant of a year stays in that year.
    const double newYear = CAADate(2010, 1, 1.0, true).Julian();
    // The closest double below midnight, about 40 microseconds earlier.
    const CAADate almost(std::nextafter(newYear, 0.0), true);
    EXPECT_EQ(almost.Year(), 2010);
    EXPECT_EQ(almost.Hour(), 0);
    // Here Year() already answers 2010 while DayOfYear() still counts in 2009, a year of 365 days,
    // so the value lies just under 366.
    EXPECT_GE(almost.DayOfYear(), 365.0);
    EXPECT_LT(almost.DayOfYear(), 366.0);
    // A full second is far more than the rounding at midnight, so the date and time stay in 2009.
    const CAADate lastSecond(newYear - 1.0 / 86400.0, true);
    EXPECT_EQ(lastSecond.Year(), 2009);
    EXPECT_EQ(lastSecond.Hour(), 23);
    EXPECT_EQ(lastSecond.Minute(), 59);
    EXPECT_NEAR(lastSecond.Second(), 59.0, 1e-3);
}
} // namespace
