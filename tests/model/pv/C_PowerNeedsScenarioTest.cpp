/*
 * Checks the energy needs of a scenario, a list of devices each paired with a count, by hour,
 * month and year and at the peak hour. Small cases are worked by hand on one evening device, while
 * a scenario rebuilt from a device table is compared with tables of expected needs. Tests change
 * devices and counts through the reference that getDevice returns, and the needs read afterwards
 * must follow those changes.
 */
#include "model/pv/C_PowerNeedsScenario.h"

#include "support/ReferenceTable.h"

#include <gtest/gtest.h>

namespace
{
// Gives the device half of 1000 W during four hours of month 0 alone: 0.5 kWh for each of these
// hours, 2 kWh for a day of use.
void makeEvening(C_ElectricalDevice& device)
{
    device.setMaxPower(1000.0);
    for (int hour : {18, 19, 20, 21})
        device.getUsageProfile().setHourlyMaxPowerUsage(0, hour, 50.0);
}

// The three devices of the reference tables, with their counts.
C_PowerNeedsScenario referenceScenario()
{
    const TestSupport::ReferenceTable profiles("pv_needs_devices.tsv");
    C_PowerNeedsScenario scenario;
    for (std::size_t row = 0; row < profiles.size(); ++row)
    {
        const unsigned int index = static_cast<unsigned int>(profiles(row, "device"));
        // An entry must exist before getDevice can reach it, so the list grows up to the row's
        // index: index 2 on an empty scenario adds three devices. Later rows of the same device
        // find it there and add their own month to its profile.
        while (scenario.getDevicesCount() <= index)
            scenario.addDevice();
        C_PowerNeedsScenario::T_DeviceEntry& entry = scenario.getDevice(static_cast<int>(index));
        entry.second = static_cast<unsigned int>(profiles(row, "count"));
        entry.first.setMaxPower(profiles(row, "max_power"));
        const int month = static_cast<int>(profiles(row, "month"));
        C_ElectricalDeviceUsageProfile& profile = entry.first.getUsageProfile();
        profile.setWeekProfile(month, static_cast<unsigned int>(profiles(row, "day_type")));
        for (int hour = 0; hour < 24; ++hour)
            profile.setHourlyMaxPowerUsage(month, hour, profiles(row, "h" + std::to_string(hour)));
    }
    return scenario;
}
} // namespace

TEST(C_PowerNeedsScenario, EmptyScenarioNeedsNothing)
{
    const C_PowerNeedsScenario scenario;
    EXPECT_EQ(0u, scenario.getDevicesCount());
    EXPECT_EQ(0.0, scenario.getYearNeeds());
    EXPECT_EQ(0.0, scenario.getMonthNeeds(3));
    // With no device the list still holds one zero for each of the twelve months; it is not an
    // empty vector.
    EXPECT_EQ(std::vector<double>(12, 0.0), scenario.getMonthNeeds());
    EXPECT_EQ(0.0, scenario.getMonthHourNeeds(3, 3));
    EXPECT_EQ(0.0, scenario.getHourNeeds(3, 3));
    EXPECT_EQ(0.0, scenario.getMonthPeakHourNeeds(3));
    EXPECT_EQ(0.0, scenario.getPeakHourNeeds());
}

TEST(C_PowerNeedsScenario, NeedsOfTheWorkedExample)
{
    C_PowerNeedsScenario scenario;
    scenario.addDevice();
    makeEvening(scenario.getDevice(0).first);
    scenario.getDevice(0).second = 3;
    // 3 devices * 1000 W * 50 % = 1.5 kWh; over the 31 days of January this hour makes 46.5 kWh,
    // and the four evening hours 186 kWh. The year gives the same 186 because the other months
    // have no usage.
    EXPECT_DOUBLE_EQ(1.5, scenario.getHourNeeds(0, 19));
    EXPECT_DOUBLE_EQ(46.5, scenario.getMonthHourNeeds(0, 19));
    EXPECT_DOUBLE_EQ(186.0, scenario.getMonthNeeds(0));
    EXPECT_DOUBLE_EQ(186.0, scenario.getYearNeeds());
    EXPECT_DOUBLE_EQ(1.5, scenario.getMonthPeakHourNeeds(0));
    EXPECT_DOUBLE_EQ(1.5, scenario.getPeakHourNeeds());

    scenario.getDevice(0).first.getUsageProfile().setWeekProfile(0, C_ElectricalDeviceUsageProfile::WEEKEND);
    // Weekend use counts as 2/7 of the month's days, about 53.14 kWh, not as the weekends of a
    // real calendar.
    EXPECT_DOUBLE_EQ(186.0 * 2.0 / 7.0, scenario.getMonthNeeds(0));
    EXPECT_DOUBLE_EQ(46.5 * 2.0 / 7.0, scenario.getMonthHourNeeds(0, 19));
    // The needs of an hour and the peak describe a day of use, so the share of days in the week
    // does not reduce them.
    EXPECT_DOUBLE_EQ(1.5, scenario.getHourNeeds(0, 19));
    EXPECT_DOUBLE_EQ(1.5, scenario.getPeakHourNeeds());
}

TEST(C_PowerNeedsScenario, NeedsMatchTheReferenceTables)
{
    const C_PowerNeedsScenario scenario = referenceScenario();
    ASSERT_EQ(3u, scenario.getDevicesCount());
    const TestSupport::ReferenceTable hours("pv_needs_scenario_hours.tsv");
    // Fixes the table's size first, since the loop below would pass without comparing anything on
    // an empty table.
    ASSERT_EQ(12u * 24u, hours.size());
    for (std::size_t row = 0; row < hours.size(); ++row)
    {
        const int month = static_cast<int>(hours(row, "month"));
        const int hour = static_cast<int>(hours(row, "hour"));
        // The tolerances widen with the size of the sums, from 1e-12 for one hour to 1e-9 for the
        // whole year.
        EXPECT_NEAR(hours(row, "hour_needs_kwh"), scenario.getHourNeeds(month, hour), 1e-12);
        EXPECT_NEAR(hours(row, "month_hour_needs_kwh"), scenario.getMonthHourNeeds(month, hour), 1e-11);
    }
    const TestSupport::ReferenceTable months("pv_needs_scenario_months.tsv");
    const std::vector<double> monthNeeds = scenario.getMonthNeeds();
    for (std::size_t row = 0; row < months.size(); ++row)
    {
        const int month = static_cast<int>(months(row, "month"));
        EXPECT_NEAR(months(row, "month_needs_kwh"), scenario.getMonthNeeds(month), 1e-10);
        // The list of all months and the single-month call must agree with the same expected
        // value.
        EXPECT_NEAR(months(row, "month_needs_kwh"), monthNeeds.at(month), 1e-10);
        EXPECT_NEAR(months(row, "month_peak_hour_needs_kwh"), scenario.getMonthPeakHourNeeds(month), 1e-12);
        EXPECT_NEAR(months(row, "year_needs_kwh"), scenario.getYearNeeds(), 1e-9);
        EXPECT_NEAR(months(row, "peak_hour_needs_kwh"), scenario.getPeakHourNeeds(), 1e-12);
    }
}

TEST(C_PowerNeedsScenario, AddAndRemoveDevices)
{
    C_PowerNeedsScenario scenario;
    scenario.addDevice();
    scenario.getDevice(0).first.setName("Pump");
    scenario.addDevice();
    scenario.getDevice(1).first.setName("Fridge");
    scenario.getDevice(1).second = 4;
    ASSERT_EQ(2u, scenario.getDevicesCount());
    scenario.addDevice();
    EXPECT_EQ("New Device", scenario.getDevice(2).first.getName());
    EXPECT_EQ(1u, scenario.getDevice(2).second);
    // Removal shifts the later entries down by one: Fridge moves from index 1 to 0 and keeps its
    // count of 4.
    scenario.removeDevice(0);
    ASSERT_EQ(2u, scenario.getDevicesCount());
    EXPECT_EQ("Fridge", scenario.getDevice(0).first.getName());
    EXPECT_EQ(4u, scenario.getDevice(0).second);
}

TEST(C_PowerNeedsScenario, ZeroCountContributesNothing)
{
    C_PowerNeedsScenario scenario;
    scenario.addDevice();
    makeEvening(scenario.getDevice(0).first);
    // A new entry starts with a count of 1, so the zero has to be set; the device keeps its usage
    // profile and yet adds nothing to the sums or the peak.
    scenario.getDevice(0).second = 0;
    EXPECT_EQ(0.0, scenario.getYearNeeds());
    EXPECT_EQ(0.0, scenario.getPeakHourNeeds());
}

TEST(C_PowerNeedsScenario, EqualityFollowsTheEntriesInOrder)
{
    C_PowerNeedsScenario a;
    a.addDevice();
    a.getDevice(0).first.setName("A");
    a.addDevice();
    a.getDevice(1).first.setName("B");
    C_PowerNeedsScenario b;
    b.addDevice();
    b.getDevice(0).first.setName("B");
    b.addDevice();
    b.getDevice(1).first.setName("A");
    // Both scenarios hold the same two names, A then B against B then A, so only the order makes
    // them differ.
    EXPECT_FALSE(a == b);

    C_PowerNeedsScenario linked(a);
    // The link to a fields group takes no part in equality.
    linked.setFieldsGroup(reinterpret_cast<C_PVFieldsGroup*>(&b));
    EXPECT_TRUE(linked == a);

    C_PowerNeedsScenario counted(a);
    // The devices are still the same; the count alone, 2 against the default 1, makes the
    // scenarios unequal.
    counted.getDevice(1).second = 2;
    EXPECT_FALSE(counted == a);
    C_PowerNeedsScenario assigned;
    assigned = a;
    EXPECT_TRUE(assigned == a);
}
