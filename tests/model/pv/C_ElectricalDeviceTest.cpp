/*
 * Checks how an electrical device turns its maximum power and its usage profile into hourly power
 * and into hourly, monthly and yearly energy. The profile gives a percentage of maximum power per
 * month and hour, and a day type per month that says which days of the week count. Power is the
 * draw during an hour of use, while energy sums that draw over the counted days. Results are
 * compared with worked figures and with reference tables, and the last test covers copying and
 * equality.
 */
#include "model/pv/C_ElectricalDevice.h"

#include "support/ReferenceTable.h"

#include <gtest/gtest.h>

namespace
{
// Builds a 1000 W device used at 50 % from 18 h to 22 h in January only, the other months staying
// at 0. The caller picks the day type of January, so the same load can be compared across day
// types.
C_ElectricalDevice eveningDevice(unsigned int januaryDayType)
{
    C_ElectricalDevice device;
    device.setMaxPower(1000.0);
    for (int hour : {18, 19, 20, 21})
        device.getUsageProfile().setHourlyMaxPowerUsage(0, hour, 50.0);
    device.getUsageProfile().setWeekProfile(0, januaryDayType);
    return device;
}
} // namespace

TEST(C_ElectricalDevice, NewDevice)
{
    C_ElectricalDevice device;
    EXPECT_EQ("New Device", device.getName());
    EXPECT_EQ(0u, device.getTypeId());
    EXPECT_EQ(0u, device.getManufacturerId());
    EXPECT_EQ(0.0, device.getMaxPower());
    EXPECT_EQ(0.0, device.getYearEnergy());
    EXPECT_EQ(0.0, device.getMonthEnergy(6));
    EXPECT_EQ(0.0, device.getHourPower(6, 12));
}

TEST(C_ElectricalDevice, EnergiesOfTheWorkedExample)
{
    const C_ElectricalDevice device = eveningDevice(C_ElectricalDeviceUsageProfile::ALL_WEEK);
    EXPECT_DOUBLE_EQ(500.0, device.getHourPower(0, 20));
    // 500 W for one hour on each of 31 days gives 15500 Wh; the four evening hours give 62000 Wh,
    // which is also the year since no other month is used.
    EXPECT_DOUBLE_EQ(15500.0, device.getHourEnergy(0, 20));
    EXPECT_DOUBLE_EQ(62000.0, device.getMonthEnergy(0));
    EXPECT_DOUBLE_EQ(62000.0, device.getYearEnergy());
    EXPECT_EQ(0.0, device.getHourPower(0, 17));
}

TEST(C_ElectricalDevice, DayTypeScalesEnergiesButNotPower)
{
    const C_ElectricalDevice weekend = eveningDevice(C_ElectricalDeviceUsageProfile::WEEKEND);
    // A weekend counts 2 days in 7: 62000 x 2 / 7 = 17714.29. Business days count 5 in 7, hence
    // 44285.71 below.
    EXPECT_NEAR(17714.29, weekend.getMonthEnergy(0), 0.005);
    EXPECT_DOUBLE_EQ(500.0, weekend.getHourPower(0, 18));
    const C_ElectricalDevice business = eveningDevice(C_ElectricalDeviceUsageProfile::BUSINESS_DAYS);
    EXPECT_NEAR(44285.71, business.getMonthEnergy(0), 0.005);
    EXPECT_DOUBLE_EQ(500.0, business.getHourPower(0, 18));
}

TEST(C_ElectricalDevice, FebruaryCountsTwentyEightDays)
{
    C_ElectricalDevice device;
    device.setMaxPower(100.0);
    device.getUsageProfile().setHourlyMaxPowerUsage(1, 0, 100.0);
    // One hour a day at the full 100 W over 28 days.
    EXPECT_DOUBLE_EQ(2800.0, device.getMonthEnergy(1));
}

TEST(C_ElectricalDevice, EnergiesMatchTheReferenceTable)
{
    const TestSupport::ReferenceTable profiles("pv_needs_devices.tsv");
    const TestSupport::ReferenceTable energies("pv_needs_device_energy.tsv");
    std::vector<C_ElectricalDevice> devices;
    for (std::size_t row = 0; row < profiles.size(); ++row)
    {
        // Each row holds one month of one device, so the list grows when a new index appears and
        // later rows fill in the same device.
        const std::size_t index = static_cast<std::size_t>(profiles(row, "device"));
        if (index >= devices.size())
            devices.resize(index + 1);
        C_ElectricalDevice& device = devices[index];
        device.setMaxPower(profiles(row, "max_power"));
        const int month = static_cast<int>(profiles(row, "month"));
        device.getUsageProfile().setWeekProfile(month, static_cast<unsigned int>(profiles(row, "day_type")));
        for (int hour = 0; hour < 24; ++hour)
            device.getUsageProfile().setHourlyMaxPowerUsage(month, hour,
                                                            profiles(row, "h" + std::to_string(hour)));
    }
    ASSERT_EQ(3u, devices.size());
    for (std::size_t row = 0; row < energies.size(); ++row)
    {
        const C_ElectricalDevice& device = devices.at(static_cast<std::size_t>(energies(row, "device")));
        const int month = static_cast<int>(energies(row, "month"));
        EXPECT_NEAR(energies(row, "month_energy_wh"), device.getMonthEnergy(month), 1e-9);
        // The yearly figure adds up the months, so it is given a wider tolerance than a single
        // month.
        EXPECT_NEAR(energies(row, "year_energy_wh"), device.getYearEnergy(), 1e-8);
    }
}

TEST(C_ElectricalDevice, EqualityCoversCommentAndProfile)
{
    const C_ElectricalDevice device = eveningDevice(0);
    C_ElectricalDevice copy(device);
    EXPECT_TRUE(copy == device);
    copy.getUsageProfile().setHourlyMaxPowerUsage(7, 7, 1.0);
    // The change made through the copy's profile must not reach the source; a shared profile would
    // leave the two equal.
    EXPECT_FALSE(copy == device);
    C_ElectricalDevice commented(device);
    commented.setComment("fridge");
    EXPECT_FALSE(commented == device);
    C_ElectricalDevice assigned;
    assigned = device;
    EXPECT_TRUE(assigned == device);
}
