/*
 * Checks the factors by which a usage profile converts maximum power into energy. An hour's factor
 * is its percentage as a fraction, times the days of the month, times the share of the week
 * selected by the day type; a month's factor is the sum over its 24 hours. Months and hours count
 * from 0. The remaining tests cover the bulk fill methods and equality.
 */
#include "model/pv/C_ElectricalDeviceUsageProfile.h"

#include <gtest/gtest.h>

TEST(C_ElectricalDeviceUsageProfile, NewProfileGivesZeroFactors)
{
    C_ElectricalDeviceUsageProfile profile;
    EXPECT_EQ("", profile.getName());
    for (int month = 0; month < 12; ++month)
    {
        EXPECT_EQ(0u, profile.getWeekProfile(month));
        EXPECT_EQ(0.0, profile.getMonthFactor(month));
        for (int hour = 0; hour < 24; ++hour)
            EXPECT_EQ(0.0, profile.getHourFactor(month, hour));
    }
}

TEST(C_ElectricalDeviceUsageProfile, FactorsOfTheWorkedExamples)
{
    C_ElectricalDeviceUsageProfile profile;
    for (int hour : {18, 19, 20, 21})
        profile.setHourlyMaxPowerUsage(0, hour, 50.0);
    // Four hours at 0.5 over 31 days give 4 x 0.5 x 31 = 62, and a single one of them gives 15.5.
    EXPECT_DOUBLE_EQ(62.0, profile.getMonthFactor(0));
    EXPECT_DOUBLE_EQ(15.5, profile.getHourFactor(0, 19));
    EXPECT_EQ(0.0, profile.getHourFactor(0, 17));

    profile.setWeekProfile(3, C_ElectricalDeviceUsageProfile::WEEKEND);
    profile.setHourlyMaxPowerUsage(3, 12, 100.0);
    // April at 100 % on weekends: 30 x 2 / 7. The comparison is exact, so reordering the
    // arithmetic may change the last digit and fail here.
    EXPECT_EQ(8.571428571428571, profile.getHourFactor(3, 12));
}

TEST(C_ElectricalDeviceUsageProfile, FullMonthsCountTheirDays)
{
    C_ElectricalDeviceUsageProfile profile;
    profile.fillHourlyMaxPowerUsage(100.0);
    const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 0; month < 12; ++month)
        EXPECT_DOUBLE_EQ(24.0 * days[month], profile.getMonthFactor(month)) << month;
}

// A day type outside the known ones is accepted by the setter and weighs 7 days in 7, rather than
// giving 0 or an error.
TEST(C_ElectricalDeviceUsageProfile, UnknownDayTypesCountAsAllWeek)
{
    C_ElectricalDeviceUsageProfile allWeek;
    allWeek.fillMonthHourlyMaxPowerUsage(5, 37.0);
    for (unsigned int dayType : {3u, 4u, 1000u})
    {
        C_ElectricalDeviceUsageProfile other(allWeek);
        other.setWeekProfile(5, dayType);
        EXPECT_EQ(allWeek.getMonthFactor(5), other.getMonthFactor(5));
        EXPECT_EQ(allWeek.getHourFactor(5, 7), other.getHourFactor(5, 7));
    }
    C_ElectricalDeviceUsageProfile business(allWeek);
    business.setWeekProfile(5, C_ElectricalDeviceUsageProfile::BUSINESS_DAYS);
    // The same month under a known type is reduced to 5 days in 7, which shows that the type is
    // taken into account.
    EXPECT_DOUBLE_EQ(allWeek.getMonthFactor(5) * 5.0 / 7.0, business.getMonthFactor(5));
}

TEST(C_ElectricalDeviceUsageProfile, FillMonthTouchesOnlyThatMonth)
{
    C_ElectricalDeviceUsageProfile profile;
    profile.fillMonthHourlyMaxPowerUsage(2, 10.0);
    EXPECT_EQ(10.0, profile.getHourlyMaxPowerUsage(2, 0));
    EXPECT_EQ(10.0, profile.getHourlyMaxPowerUsage(2, 23));
    EXPECT_EQ(0.0, profile.getHourlyMaxPowerUsage(1, 5));
    EXPECT_EQ(0.0, profile.getHourlyMaxPowerUsage(3, 5));
    // The non-const getter returns a reference, so assigning to it writes into the profile itself.
    profile.getHourlyMaxPowerUsage(2, 4) = 99.0;
    EXPECT_EQ(99.0, profile.getHourlyMaxPowerUsage(2, 4));
}

TEST(C_ElectricalDeviceUsageProfile, Equality)
{
    C_ElectricalDeviceUsageProfile a;
    C_ElectricalDeviceUsageProfile b;
    EXPECT_TRUE(a == b);
    // The last hour of the last month is changed, so a comparison that stops short of the end of
    // the table would fail here.
    b.setHourlyMaxPowerUsage(11, 23, 1.0);
    EXPECT_FALSE(a == b);
    C_ElectricalDeviceUsageProfile c;
    c.setWeekProfile(0, 2);
    EXPECT_FALSE(a == c);
    C_ElectricalDeviceUsageProfile d;
    d.setComment("x");
    EXPECT_FALSE(a == d);
    C_ElectricalDeviceUsageProfile e(b);
    EXPECT_TRUE(e == b);
    a = b;
    EXPECT_TRUE(a == b);
}
