// The one rule of a sound field, which the field page colours, the results
// page's validity lights count (the group's counts) and the report reads: a
// field that produces nothing (a module that gives no power, no string, no
// module in series) is not a sound field, whatever its voltage, current and
// power ratio checks say; with AC output and with DC output (where the
// inverter checks pass for every field).

#include "geodesy/C_Earth.h"
#include "model/pv/C_PVProject.h"
#include "support/ProjectSamples.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

namespace
{
using Check = bool (C_PVField::*)() const;
using Count = unsigned int (C_PVFieldsGroup::*)() const;

const struct
{
    const char* name;
    Check check;
    Count count;
} CHECKS[] = {
    {"inverter input current", &C_PVField::checkInverterCurrent, &C_PVFieldsGroup::getInverterCurrentValidFieldsCount},
    {"inverter input voltage", &C_PVField::checkInverterVoltage, &C_PVFieldsGroup::getInverterVoltageValidFieldsCount},
    {"input voltage", &C_PVField::checkInputVoltage, &C_PVFieldsGroup::getInputVoltageValidFieldsCount},
    {"power ratio", &C_PVField::checkPowerRatio, &C_PVFieldsGroup::getValidPowerRatioFieldsCount}};

// The fields the group counts sound by the check of c.
template <class C>
unsigned int soundFields(const C_PVFieldsGroup& group, const C& c)
{
    return (group.*c.count)();
}

class SoundFields : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static Geo::C_Earth earth; // the default Earth model, as start-up makes it
        (void)earth;
    }

    void SetUp() override { m_Project = TestSupport::makeSampleProject(2); }

    C_PVField& field(int i) { return m_Project->getPVFields().getField(i); }

    std::unique_ptr<C_PVProject> m_Project;
};
} // namespace

// The sample's two fields pass every check: both count. The second field is
// then made to produce nothing in each of the ways a field can: it keeps
// passing the checks that do not look at its power (the string's voltages
// and currents of a module without power, a field of no module), yet no light
// counts it.
TEST_F(SoundFields, AFieldThatProducesNothingIsNotCounted)
{
    const struct
    {
        const char* fault;
        void (*make)(C_PVField&);
    } faults[] = {
        {"module power not given", [](C_PVField& f) { f.getPVModule().setP_STC(-1.0); }},
        {"module power zero", [](C_PVField& f) { f.getPVModule().setP_STC(0.0); }},
        {"module power not a number", [](C_PVField& f) { f.getPVModule().setP_STC(std::numeric_limits<double>::quiet_NaN()); }},
        {"no string", [](C_PVField& f) { f.setParallelModulesCount(0); }},
        {"no module in series", [](C_PVField& f) { f.setSerialModulesCount(0); }},
    };
    for (unsigned int output : {0u, 1u})
    {
        SCOPED_TRACE(output == 0 ? "AC output" : "DC output");
        for (const auto& fault : faults)
        {
            SCOPED_TRACE(fault.fault);
            m_Project = TestSupport::makeSampleProject(2);
            m_Project->setOutputCurrentType(output);
            // Strings of 9 and 10 modules of 30.6 V: 306 V at the most.
            m_Project->setInputVoltageAuto(false);
            m_Project->setInputVoltage(600.0);
            TestSupport::recomputeProject(*m_Project);
            for (const auto& c : CHECKS)
                EXPECT_EQ(soundFields(m_Project->getPVFields(), c), 2u) << c.name;

            fault.make(field(1));
            TestSupport::recomputeProject(*m_Project);
            // The checks that do not look at the power still pass.
            EXPECT_TRUE(field(1).checkInputVoltage());
            EXPECT_TRUE(field(1).checkInverterVoltage());
            for (const auto& c : CHECKS)
            {
                ASSERT_TRUE((field(0).*c.check)()) << c.name;
                EXPECT_TRUE(field(0).isSound(c.check)) << c.name;
                EXPECT_FALSE(field(1).isSound(c.check)) << c.name;
                EXPECT_EQ(soundFields(m_Project->getPVFields(), c), 1u) << c.name;
            }
            EXPECT_FALSE(field(1).producesSomething());
            EXPECT_EQ(m_Project->getPVFields().getFieldProducingNothing(), &field(1));
        }
    }
}

// A field that fails a check is not counted for that check, and one that
// passes it is, as the model's own check says.
TEST_F(SoundFields, AFieldThatFailsACheckIsNotCountedForIt)
{
    // 27 modules of 37.8 V in series: 1020.6 V of open circuit where the
    // inverter takes 550 V at most; 54 modules of 250 W (13.5 kWp) behind
    // 4.6 kW of inverter, a power ratio of 0.34. Two strings of 8.17 A stay
    // below the inverter's 26 A.
    field(1).setSerialModulesCount(27);
    TestSupport::recomputeProject(*m_Project);
    const C_PVFieldsGroup& group = m_Project->getPVFields();
    EXPECT_EQ(group.getInverterVoltageValidFieldsCount(), 1u);
    EXPECT_EQ(group.getValidPowerRatioFieldsCount(), 1u);
    EXPECT_EQ(group.getInverterCurrentValidFieldsCount(), 2u);
    EXPECT_FALSE(field(1).isSound(&C_PVField::checkInverterVoltage));
    EXPECT_TRUE(field(1).isSound(&C_PVField::checkInverterCurrent));
    EXPECT_EQ(group.getFieldProducingNothing(), nullptr);
}

TEST_F(SoundFields, AGroupWithoutFieldsCountsNone)
{
    m_Project = TestSupport::makeSampleProject(0);
    TestSupport::recomputeProject(*m_Project);
    for (const auto& c : CHECKS)
        EXPECT_EQ(soundFields(m_Project->getPVFields(), c), 0u) << c.name;
}
