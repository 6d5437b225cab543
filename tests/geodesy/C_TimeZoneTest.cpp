/*
 * Checks the change-over instants and UTC offsets that C_TimeZone gives for France. The first test
 * walks a reference table year by year, comparing both instants and then the offsets around them;
 * the second repeats the main cases on dates that can be checked by hand. Instants are Julian
 * days, and hoursToUTC has to be the opposite of hoursFromUTC.
 */
#include "geodesy/C_TimeZone.h"
#include "support/ReferenceTable.h"

#include <gtest/gtest.h>

namespace
{
// In days. Near Julian day 2450000 a double resolves about 5e-10 day, so one second (1.16e-5)
// survives the subtraction.
constexpr double SECOND = 1.0 / 86400.0;

TEST(C_TimeZone, ChangeOversMatchTheTimeZoneDatabaseOfParis)
{
    // zdump of Europe/Paris, 1996-2037.
    const TestSupport::ReferenceTable table("timezone/paris_transitions.tsv");
    // An empty table would let the loop pass without checking anything.
    ASSERT_GT(table.size(), 40u);
    const C_TimeZone zone;
    for (std::size_t i = 0; i < table.size(); ++i)
    {
        const int year = static_cast<int>(table(i, "year"));
        SCOPED_TRACE(year);
        const CAADate start = zone.CalcFrenchSummerTimeStart(year);
        const CAADate end = zone.CalcFrenchWinterTimeStart(year);
        EXPECT_NEAR(start.Julian(), table(i, "start_jd"), 1e-6);
        EXPECT_NEAR(end.Julian(), table(i, "end_jd"), 1e-6);
        EXPECT_EQ(start.DayOfWeek(), static_cast<long>(table(i, "start_dow")));
        EXPECT_EQ(end.DayOfWeek(), static_cast<long>(table(i, "end_dow")));
        EXPECT_TRUE(start.InGregorianCalendar());

        // Offsets on either side of each change-over, and in the middle of each season.
        const double winter = table(i, "winter_offset_h"), summer = table(i, "summer_offset_h");
        const double s = table(i, "start_jd"), e = table(i, "end_jd");
        // The boundary belongs to the season that begins: one second before s is still winter, s
        // itself is summer, and e itself is winter again.
        EXPECT_EQ(zone.hoursFromUTC(CAADate(s - SECOND, true)), winter);
        EXPECT_EQ(zone.hoursFromUTC(CAADate(s, true)), summer);
        EXPECT_EQ(zone.hoursFromUTC(CAADate(e - SECOND, true)), summer);
        EXPECT_EQ(zone.hoursFromUTC(CAADate(e, true)), winter);
        EXPECT_EQ(zone.hoursToUTC(CAADate(year, 7, 14.5, true)), -summer);
        EXPECT_EQ(zone.hoursToUTC(CAADate(year, 1, 15.0, true)), -winter);
        // 31.99 December is about 23:45, long after e: winter time has to hold at both ends of the
        // year.
        EXPECT_EQ(zone.hoursFromUTC(CAADate(year, 12, 31.99, true)), winter);
    }
}

TEST(C_TimeZone, Examples)
{
    const C_TimeZone zone;
    // 2009: Sunday 29 March and Sunday 25 October, 01:00 UTC.
    const CAADate start = zone.CalcFrenchSummerTimeStart(2009);
    EXPECT_EQ(start.Julian(), CAADate(2009, 3, 29.0, true).Julian() + 1.0 / 24.0);
    EXPECT_EQ(start.Day(), 29);
    EXPECT_EQ(start.Hour(), 1);
    EXPECT_EQ(zone.CalcFrenchWinterTimeStart(2009).Day(), 25);
    // A 31st that is a Sunday is the change-over day itself.
    EXPECT_EQ(zone.CalcFrenchWinterTimeStart(2010).Day(), 31);
    EXPECT_EQ(zone.CalcFrenchSummerTimeStart(2013).Day(), 31);
    EXPECT_EQ(zone.CalcFrenchSummerTimeStart(2013).Month(), 3);
    EXPECT_EQ(zone.hoursFromUTC(start), 2.0);
    EXPECT_EQ(zone.hoursFromUTC(zone.CalcFrenchWinterTimeStart(2009)), 1.0);
    EXPECT_EQ(zone.hoursToUTC(CAADate(2009, 7, 1.0, true)), -2.0);
    EXPECT_EQ(zone.hoursToUTC(CAADate(2009, 1, 1.0, true)), -1.0);
}
} // namespace
