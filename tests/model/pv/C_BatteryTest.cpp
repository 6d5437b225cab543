#include "model/pv/C_Battery.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

TEST(C_Battery, DefaultsAreNotGiven)
{
    C_Battery battery;
    for (double value : {battery.getTensionPerElement(), battery.getCapacityPerElement(),
                         battery.getFaradicEfficiency(), battery.getUnloadDeepness(),
                         battery.getVolumicInstallationCost(), battery.getNumberOfCycles(),
                         battery.getMonthlySelfLosses()})
        EXPECT_EQ(-1.0, value);
    EXPECT_EQ(0.0, battery.getInstallationCost());
}

TEST(C_Battery, EveryMemberTakesPartInEquality)
{
    const std::vector<std::function<void(C_Battery&)>> changes = {
        [](C_Battery& b) { b.setTensionPerElement(2.0); },
        [](C_Battery& b) { b.setCapacityPerElement(100.0); },
        [](C_Battery& b) { b.setFaradicEfficiency(0.8); },
        [](C_Battery& b) { b.setUnloadDeepness(0.7); },
        [](C_Battery& b) { b.setVolumicInstallationCost(15000.0); },
        [](C_Battery& b) { b.setNumberOfCycles(1200.0); },
        [](C_Battery& b) { b.setMonthlySelfLosses(0.03); },
        [](C_Battery& b) { b.setMass(20.0); },
        [](C_Battery& b) { b.setName("B"); },
        [](C_Battery& b) { b.setManufacturerId(3); },
    };
    const C_Battery reference;
    EXPECT_TRUE(C_Battery() == reference);
    for (std::size_t i = 0; i < changes.size(); ++i)
    {
        C_Battery changed;
        changes[i](changed);
        EXPECT_FALSE(changed == reference) << "change " << i;
        C_Battery copy(changed);
        EXPECT_TRUE(copy == changed) << "change " << i;
    }
}
