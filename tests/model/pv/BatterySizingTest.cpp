// Charge needs and battery capacity to install, checked against the worked
// values of the battery sizing.

#include "model/pv/BatterySizing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace BatterySizing;

TEST(BatterySizing, EnergiesBecomeChargeThroughTheOutputVoltage)
{
    // Three 1000 W devices at 50 % during four hours of every January day: 186 kWh.
    EXPECT_DOUBLE_EQ(monthNeedsAh(186.0, 24.0), 7750.0);
    EXPECT_NEAR(dayMeanNeedsAh(186.0, 24.0), 186000.0 / 365.0 / 24.0, 1e-12);
    EXPECT_NEAR(dayMeanNeedsAh(186.0, 24.0), 21.23, 0.005);
    EXPECT_EQ(dayMeanNeedsAh(0.0, 24.0), 0.0);
}

TEST(BatterySizing, OnlyNegativeBalancesAreDeficits)
{
    EXPECT_EQ(monthDeficitAh(12.5), 0.0);
    EXPECT_EQ(monthDeficitAh(0.0), 0.0);
    EXPECT_EQ(monthDeficitAh(-7.25), 7.25);
    // A balance not computed (a battery not chosen yet) gives no deficit figure, not 0.
    EXPECT_TRUE(std::isnan(monthDeficitAh(std::nan(""))));
}

TEST(BatterySizing, AutonomyCapacity)
{
    EXPECT_EQ(autonomyBatteryCapacity(0, 0.9, 10.0, 2.0), 0.0);
    EXPECT_EQ(autonomyBatteryCapacity(1, 0.9, 10.0, 2.0), 0.0);
    EXPECT_DOUBLE_EQ(autonomyBatteryCapacity(2, 0.9, 10.0, 2.0), 77.77777777777777);
    // Batteries that all state a depth of discharge of 0.
    EXPECT_EQ(autonomyBatteryCapacity(3, 0.0, 10.0, 2.0), 0.0);
}

TEST(BatterySizing, CapacityToInstallByProjectType)
{
    EXPECT_EQ(requiredBatteryCapacity(0, 1000.0, 0.5, 10.0, 2.0), 0.0);
    EXPECT_EQ(requiredBatteryCapacity(1, 1000.0, 0.5, 10.0, 2.0), 0.0);
    // Type 2: the autonomy capacity, whatever the deficit.
    EXPECT_DOUBLE_EQ(requiredBatteryCapacity(2, 1000.0, 0.9, 10.0, 2.0), 77.77777777777777);
    // Type 3: the deficit capacity 1000 / 0.5 = 2000 exceeds 2 days x 10 Ah.
    EXPECT_DOUBLE_EQ(requiredBatteryCapacity(3, 1000.0, 0.5, 10.0, 2.0), 2000.0);
    // A small deficit: the autonomy capacity 10 x (2 + 5) / 0.5.
    EXPECT_DOUBLE_EQ(requiredBatteryCapacity(3, 5.0, 0.5, 10.0, 2.0), 140.0);
    // A deficit capacity that is not a number (0 / 0) falls back too.
    EXPECT_EQ(requiredBatteryCapacity(3, 0.0, 0.0, 10.0, 2.0), 0.0);
    // A deficit without a depth of discharge (1000 / 0) is no infinite capacity.
    EXPECT_EQ(requiredBatteryCapacity(3, 1000.0, 0.0, 10.0, 2.0), 0.0);
    EXPECT_TRUE(std::isnan(requiredBatteryCapacity(4, 1000.0, 0.5, 10.0, 2.0)));
}
