/*
 * Pins down that the integer setters of C_Date store what they are given, even when it is no valid
 * date or time, and that the fractional setters leave the fields alone. The second half relies on
 * the values set by the first.
 */
#include "networking/C_Date.h"

#include <gtest/gtest.h>

TEST(Date, SettersStoreTheirArgumentUnchecked)
{
    C_Date date;
    date.setYear(-44);
    date.setMonth(C_Date::DECEMBER);
    date.setDay(C_Date::DAY_31);
    date.setHour(99); // no range is checked
    date.setMinutes(61);
    date.setSeconds(75);
    date.setMilliSeconds(1234);
    date.setMicroSeconds(56);
    // Above 2147483647, the largest signed 32-bit value, so the field must be unsigned or wider to
    // hold it.
    date.setNanoSeconds(4000000000u);
    date.setPicoSeconds(7);
    EXPECT_EQ(-44, date.m_Year);
    EXPECT_EQ(C_Date::DECEMBER, date.m_Month);
    EXPECT_EQ(12, static_cast<int>(date.m_Month));
    EXPECT_EQ(C_Date::DAY_31, date.m_Day);
    EXPECT_EQ(99u, date.m_Hour);
    EXPECT_EQ(61u, date.m_Minutes);
    EXPECT_EQ(75u, date.m_Seconds);
    EXPECT_EQ(1234u, date.m_MilliSeconds);
    EXPECT_EQ(56u, date.m_MicroSeconds);
    EXPECT_EQ(4000000000u, date.m_NanoSeconds);
    EXPECT_EQ(7u, date.m_PicoSeconds);

    // The fractional setters change nothing.
    const C_Date before = date;
    // Each argument differs from the value already stored, 1.5 against hour 99 for instance, so a
    // setter that wrote anything, rounded or cut, would be noticed.
    date.setHour_f(1.5);
    date.setMinutes_f(2.5);
    date.setSeconds_f(3.5);
    date.setMilliSeconds_f(4.5);
    date.setMicroSeconds_f(5.5);
    date.setNanoSeconds_f(6.5);
    date.setPicoSeconds_f(7.5);
    EXPECT_EQ(before.m_Hour, date.m_Hour);
    EXPECT_EQ(before.m_Minutes, date.m_Minutes);
    EXPECT_EQ(before.m_Seconds, date.m_Seconds);
    EXPECT_EQ(before.m_MilliSeconds, date.m_MilliSeconds);
    EXPECT_EQ(before.m_MicroSeconds, date.m_MicroSeconds);
    EXPECT_EQ(before.m_NanoSeconds, date.m_NanoSeconds);
    EXPECT_EQ(before.m_PicoSeconds, date.m_PicoSeconds);
}
