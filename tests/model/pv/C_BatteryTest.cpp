/*
 * Checks a battery as a plain object, without any file: what a new one holds, which members count
 * when two are compared or copied, and which values the setters of fractions accept. The value -1
 * runs through all of it as the mark for not given, so a new battery starts with it and the
 * fraction setters must let it through although it lies outside 0 to 1. The tests are tables of
 * setters applied to fresh batteries, and a new member or fraction is covered by adding a row.
 */
#include "model/pv/C_Battery.h"

#include "foundation/C_ZarkelException.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

TEST(C_Battery, DefaultsAreNotGiven)
{
    C_Battery battery;
    for (double value : {battery.getTensionPerElement(), battery.getCapacityPerElement(),
                         battery.getFaradicEfficiency(), battery.getUnloadDeepness(),
                         battery.getVolumicInstallationCost(), battery.getNumberOfCycles(),
                         battery.getMonthlySelfLosses()})
        EXPECT_EQ(-1.0, value);
    // Unlike the cost per volume it goes with, this starts at 0 and not at -1.
    EXPECT_EQ(0.0, battery.getInstallationCost());
}

TEST(C_Battery, EveryMemberTakesPartInEquality)
{
    // Each entry changes one member to something other than its default; a value equal to the
    // default would leave the battery equal to the reference and fail the test.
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
        // The copy is taken from the changed battery: a member forgotten by the copy would fall
        // back and make the two differ.
        C_Battery copy(changed);
        EXPECT_TRUE(copy == changed) << "change " << i;
    }
}

// Charge efficiency, depth of discharge and monthly self-discharge are
// fractions: a percentage typed as 85 would multiply the stored charge 85-fold.
TEST(C_Battery, FractionsAreRefusedOutsideZeroToOne)
{
    struct Fraction
    {
        const char* m_Name;
        void (C_Battery::*m_Set)(const double&);
        double (C_Battery::*m_Get)() const;
    };
    const Fraction fractions[] = {
        {"faradic efficiency", &C_Battery::setFaradicEfficiency, &C_Battery::getFaradicEfficiency},
        {"depth of discharge", &C_Battery::setUnloadDeepness, &C_Battery::getUnloadDeepness},
        {"monthly self-discharge", &C_Battery::setMonthlySelfLosses, &C_Battery::getMonthlySelfLosses},
    };
    for (const Fraction& f : fractions)
    {
        SCOPED_TRACE(f.m_Name);
        C_Battery battery;
        // 1.0001 tests the upper edge, and -0.03 and -2 show that -1 is the one negative value let
        // through. NaN compares false with everything, so a check written as "below 0 or above 1"
        // would miss it.
        for (double refused : {85.0, 1.0001, -0.03, -2.0, std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity()})
        {
            (battery.*f.m_Set)(0.5);
            try
            {
                (battery.*f.m_Set)(refused);
                ADD_FAILURE() << refused << " accepted";
            }
            catch (const C_ZarkelException& e)
            {
                const std::string message = e.what();
                EXPECT_NE(message.find(f.m_Name), std::string::npos) << message;
                EXPECT_NE(message.find("between 0 and 1"), std::string::npos) << message;
            }
            // A refused value leaves the 0.5 set just before in place.
            EXPECT_EQ((battery.*f.m_Get)(), 0.5) << refused;
        }
        // The ends of the range, and -1: not given.
        for (double taken : {0.0, 1.0, 0.03, -1.0})
        {
            EXPECT_NO_THROW((battery.*f.m_Set)(taken)) << taken;
            EXPECT_EQ((battery.*f.m_Get)(), taken);
        }
    }
}
