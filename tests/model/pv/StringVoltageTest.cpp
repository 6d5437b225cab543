// A string of modules against its inverter's maximum input voltage: whenever
// the inverter draws nothing (at start-up, on a fault, when it limits its
// power) the string presents its open-circuit voltage, so that voltage must
// stay within the inverter's maximum; where the module does not give it, the
// check is not made, and not passed. The project's
// input voltage is still compared with the string's voltage at maximum power.
//
// Real equipment, from the public tables (pv-modules.csv, inverters.csv):
// Jinko Solar JKM335M-72, V_oc 46.9 V, V_mp 38.4 V; Fronius Primo 6.0-1, at
// most 800 V at its input (Vdcmax), 9.340762 A (Idcmax), 6,000 W.

#include "model/pv/C_PVProject.h"

#include "support/ProjectSamples.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class StringVoltage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Project.setInputVoltage(700.0);
        group().setPVProject(&m_Project);
    }

    C_PVFieldsGroup& group() { return m_Project.getPVFields(); }

    C_PVField& addString(int serial, double openCircuitVoltage)
    {
        group().addField();
        C_PVField& field = group().getField(static_cast<int>(group().getFieldsCount()) - 1);
        C_PVModule module = TestSupport::jinkoJKM335M72();
        module.setV_oc(openCircuitVoltage);
        field.setPVModule(module);
        field.setInverter(TestSupport::froniusPrimo60());
        field.setSerialModulesCount(serial);
        field.setParallelModulesCount(1);
        field.setInvertersCount(1);
        return field;
    }

    C_PVProject m_Project;
};
} // namespace

TEST_F(StringVoltage, TheInverterSeesTheStringsOpenCircuitVoltage)
{
    struct Case
    {
        const char* what;
        int serial;
        double openCircuitVoltage; // V per module; -1: not given
        double expectedOpenCircuit; // V per string, by hand
        bool inverterVoltage;       // string V_oc given and <= 800 V
        bool inputVoltage;          // string V_mp <= the project's 700 V
    };
    const Case cases[] = {
        // 18 x 38.4 = 691.2 V at maximum power, but 18 x 46.9 = 844.2 V open.
        {"18 in series", 18, 46.9, 844.2, false, true},
        // 17 x 46.9 = 797.3 V: within the 800 V.
        {"17 in series", 17, 46.9, 797.3, true, true},
        // Without V_oc the model's open-circuit voltage is the one at maximum
        // power, 691.2 V, which says nothing of the string open: no check
        // passes on it.
        {"18 in series, V_oc not given", 18, -1.0, 691.2, false, true},
        // 19 x 38.4 = 729.6 V at maximum power: above the project's 700 V.
        {"19 in series, V_oc not given", 19, -1.0, 729.6, false, false},
        // 20 x 46.9 = 938 V open, 768 V at maximum power: both checks fail.
        {"20 in series", 20, 46.9, 938.0, false, false},
    };
    int inverterValid = 0;
    int inputValid = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const C_PVField& field = addString(c.serial, c.openCircuitVoltage);
        EXPECT_NEAR(field.getOpenCircuitVoltage(), c.expectedOpenCircuit, 1e-9);
        EXPECT_NEAR(field.getMaxPowerVoltage(), c.serial * 38.4, 1e-9);
        EXPECT_EQ(field.checkInverterVoltage(), c.inverterVoltage);
        EXPECT_EQ(field.checkInputVoltage(), c.inputVoltage);
        inverterValid += c.inverterVoltage ? 1 : 0;
        inputValid += c.inputVoltage ? 1 : 0;
    }
    // The results page's lights count the same fields.
    EXPECT_EQ(group().getInverterVoltageValidFieldsCount(), static_cast<unsigned int>(inverterValid));
    EXPECT_EQ(group().getInputVoltageValidFieldsCount(), static_cast<unsigned int>(inputValid));

    // A DC output has no inverter: its check passes whatever the string.
    m_Project.setOutputCurrentType(1);
    EXPECT_EQ(group().getInverterVoltageValidFieldsCount(), group().getFieldsCount());
}
