// The one rule of a sound field, which the field page colours, the results
// page's validity lights count (the group's counts) and the report reads: a
// field that produces nothing (a module that gives no power, no string, no
// module in series) is not a sound field, whatever its voltage, current and
// power ratio checks say; with AC output and with DC output (where the
// inverter checks pass for every field).

#include "geodesy/C_Earth.h"
#include "catalogue/ValueFields.h"
#include "model/pv/C_PVProject.h"
#include "support/ProjectSamples.h"
#include "support/ProgramEarth.h"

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
        TestSupport::programEarth(); // the default Earth model, as start-up makes it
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

// A check that needs a value the equipment does not give is not passed: the
// field is not counted sound by it, and the check names the value; the other
// checks, which do not read it, stay as they were. Each value a check reads
// is emptied in turn (-1, as the catalogue stores "not given"), where the
// check made from it passed: 16 modules in series of Vmp 30.6 V give 490 V
// and passed a 550 V inverter without Voc (the module's 37.8 V make 605 V);
// without Vmp the string was at -10 V, without Imp the current per inverter
// -2 A. With DC output the inverter's checks read nothing and pass. The
// module's Isc, and the inverter's other limits, are read by no check.
TEST_F(SoundFields, ACheckThatNeedsAValueNotGivenIsNotPassed)
{
    using Check = bool (C_PVField::*)() const;
    const Check INPUT = &C_PVField::checkInputVoltage, VOLTAGE = &C_PVField::checkInverterVoltage,
                CURRENT = &C_PVField::checkInverterCurrent, RATIO = &C_PVField::checkPowerRatio;
    const struct
    {
        const char* what;
        void (*empty)(C_PVField&);
        Check check;                 // the check not made, nullptr: none
        const C_ValueField* missing; // the value it names
        bool inverter;               // a value of the inverter
    } cases[] = {
        {"Vmp not given", [](C_PVField& f) { f.getPVModule().setV_pmax(-1.0); }, INPUT, &ValueFields::MODULE_V_PMAX,
         false},
        {"Voc not given", [](C_PVField& f) { f.getPVModule().setV_oc(-1.0); }, VOLTAGE, &ValueFields::MODULE_V_OC,
         false},
        {"Imp not given", [](C_PVField& f) { f.getPVModule().setI_pmax(-1.0); }, CURRENT, &ValueFields::MODULE_I_PMAX,
         false},
        {"Imp 0", [](C_PVField& f) { f.getPVModule().setI_pmax(0.0); }, CURRENT, &ValueFields::MODULE_I_PMAX, false},
        {"Isc not given", [](C_PVField& f) { f.getPVModule().setI_sc(-1.0); }, nullptr, nullptr, false},
        {"maximum input voltage not given", [](C_PVField& f) { f.getInverter().setMaximumInputVoltage(-1.0); },
         VOLTAGE, &ValueFields::INVERTER_MAXIMUM_VOLTAGE, true},
        {"maximum input current not given", [](C_PVField& f) { f.getInverter().setMaximumInputCurrent(-1.0); },
         CURRENT, &ValueFields::INVERTER_MAXIMUM_CURRENT, true},
        {"nominal power not given", [](C_PVField& f) { f.getInverter().setNominalPower(-1.0); }, RATIO,
         &ValueFields::INVERTER_NOMINAL_POWER, true},
        {"other inverter values not given",
         [](C_PVField& f) {
             f.getInverter().setMinimumInputVoltage(-1.0);
             f.getInverter().setNominalInputVoltage(-1.0);
             f.getInverter().setMaximalPower(-1.0);
         },
         nullptr, nullptr, true},
    };
    for (unsigned int output : {0u, 1u})
        for (const auto& c : cases)
        {
            SCOPED_TRACE(std::string(output == 0 ? "AC output, " : "DC output, ") + c.what);
            // One field of 16 modules in series, 1 string: 4 kWp behind the
            // inverter's 4.6 kW (a ratio of 1.15 sets the inverter's power to
            // 4 kW: 1.0); 490 V at maximum power, 605 V open, 8.17 A.
            m_Project = TestSupport::makeSampleProject(1);
            m_Project->setTypeId(3);
            m_Project->setOutputCurrentType(output);
            m_Project->setInputVoltageAuto(false);
            m_Project->setInputVoltage(600.0);
            field(0).setSerialModulesCount(16);
            field(0).setParallelModulesCount(1);
            field(0).getInverter().setNominalPower(4000.0);
            field(0).getInverter().setMaximumInputVoltage(650.0);
            TestSupport::recomputeProject(*m_Project);
            for (const auto& k : CHECKS)
                ASSERT_TRUE(field(0).isSound(k.check)) << k.name;

            c.empty(field(0));
            TestSupport::recomputeProject(*m_Project);
            // With DC output only the input voltage check reads a value.
            const Check notMade = output == 1 && c.check != INPUT ? nullptr : c.check;
            for (const auto& k : CHECKS)
            {
                SCOPED_TRACE(k.name);
                const bool made = k.check != notMade;
                EXPECT_EQ((field(0).*k.check)(), made);
                EXPECT_EQ(field(0).isSound(k.check), made);
                EXPECT_EQ(soundFields(m_Project->getPVFields(), k), made ? 1u : 0u);
                const C_NeededValue* missing = field(0).getMissingCheckValue(k.check);
                if (made)
                {
                    EXPECT_EQ(missing, nullptr);
                }
                else
                {
                    ASSERT_NE(missing, nullptr);
                    EXPECT_EQ(missing->m_Field, c.missing);
                }
            }
            const C_NeededValue* first = field(0).getMissingCheckValue();
            EXPECT_EQ(first == nullptr ? nullptr : first->m_Field, notMade == nullptr ? nullptr : c.missing);
        }
}

// 16 modules of Vmp 30.6 V and Voc 37.8 V in series on an inverter of 550 V
// at most: open, the string is at 16 x 37.8 = 604.8 V, above the inverter's
// limit. Without the module's Voc, its Vmp made 16 x 30.6 = 489.6 V and the
// check passed; it is now not made.
TEST_F(SoundFields, AStringWithoutItsOpenCircuitVoltageIsNotCheckedOnItsVoltageAtMaximumPower)
{
    m_Project = TestSupport::makeSampleProject(1);
    field(0).setSerialModulesCount(16);
    field(0).setParallelModulesCount(1);
    TestSupport::recomputeProject(*m_Project);
    ASSERT_EQ(field(0).getInverter().getMaximumInputVoltage(), 550.0);
    EXPECT_FALSE(field(0).checkInverterVoltage());
    field(0).getPVModule().setV_oc(-1.0);
    EXPECT_FALSE(field(0).checkInverterVoltage());
    EXPECT_FALSE(field(0).isSound(&C_PVField::checkInverterVoltage));
    EXPECT_EQ(m_Project->getPVFields().getInverterVoltageValidFieldsCount(), 0u);
}

// An inverter check with no inverter chosen (every value -1) names the first
// value it lacks; the input voltage check, which reads the module only, is
// made.
TEST_F(SoundFields, ChecksWithNoInverterChosenAreNotMade)
{
    field(0).setInverter(C_Inverter());
    TestSupport::recomputeProject(*m_Project);
    EXPECT_TRUE(field(0).isSound(&C_PVField::checkInputVoltage));
    const struct
    {
        bool (C_PVField::*check)() const;
        const C_ValueField* missing;
    } cases[] = {{&C_PVField::checkInverterVoltage, &ValueFields::INVERTER_MAXIMUM_VOLTAGE},
                 {&C_PVField::checkInverterCurrent, &ValueFields::INVERTER_MAXIMUM_CURRENT},
                 {&C_PVField::checkPowerRatio, &ValueFields::INVERTER_NOMINAL_POWER}};
    for (const auto& c : cases)
    {
        EXPECT_FALSE(field(0).isSound(c.check));
        ASSERT_NE(field(0).getMissingCheckValue(c.check), nullptr);
        EXPECT_EQ(field(0).getMissingCheckValue(c.check)->m_Field, c.missing);
    }
}

TEST_F(SoundFields, AGroupWithoutFieldsCountsNone)
{
    m_Project = TestSupport::makeSampleProject(0);
    TestSupport::recomputeProject(*m_Project);
    for (const auto& c : CHECKS)
        EXPECT_EQ(soundFields(m_Project->getPVFields(), c), 0u) << c.name;
}
