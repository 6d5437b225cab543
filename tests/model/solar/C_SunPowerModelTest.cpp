/*
 * Checks with constant hourly tables how they become monthly sums, what a repeated call does, and
 * that a reset clears both.
 */
#include "model/solar/C_SunPowerModel.h"

#include <gtest/gtest.h>

namespace
{
TEST(SunPowerModel, AccumulatesHourlyTablesIntoMonthlySums)
{
    C_SunPowerModel p;
    for (int k = 0; k < C_SunPowerModel::TABLE_COUNT; ++k)
    {
        p.table(k)[0].fill(100.0);
        p.table(k)[1].fill(100.0);
    }
    C_SunPowerModel copy(p);
    p.accumulate();
    for (int k = 0; k < C_SunPowerModel::TABLE_COUNT; ++k)
    {
        // 24 hours of 100 make 2400; times 31 days over 1000 is 74.4, and February's 28 days give
        // 67.2.
        EXPECT_NEAR(p.monthData(k)[0], 74.4, 1e-12) << k;
        EXPECT_NEAR(p.monthData(k)[1], 67.2, 1e-12) << k;
        EXPECT_EQ(p.monthData(k)[2], 0.0) << k;
    }
    // A second call adds to what is there.
    p.accumulate();
    // The earlier sum is scaled again together with the new hours, giving 76.7064.
    EXPECT_NEAR(p.m_FixedBeamMonthData[0], (74.4 + 2400.0) * 0.031, 1e-9);
    EXPECT_FALSE(copy == p);
    p.reset();
    for (int k = 0; k < C_SunPowerModel::TABLE_COUNT; ++k)
    {
        EXPECT_EQ(p.monthData(k), std::vector<double>(12, 0.0));
        EXPECT_EQ(p.table(k)[0][5], 0.0);
    }
    EXPECT_TRUE(C_SunPowerModel() == p);
}
} // namespace
