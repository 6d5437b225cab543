// A field's figures as the field page, the field editor and the report show
// them, headless: worked by hand on a round field, then with a module or
// inverter value not given (-1), or given at 0 or below where it must be above
// 0, no module in series, no string, no inverter. A figure made from a value
// not given, or divided by nothing, has none (not a number, shown empty); the
// others keep their value.
#include "model/pv/FieldFigures.h"

#include "model/pv/C_PVField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace
{
const double NONE = std::numeric_limits<double>::quiet_NaN();

// 9 x 2 modules of 250 W on 1 m x 1.6 m, 30 V and 8 A at maximum power, 36 V
// open; one inverter of 4200 W; 20 m of cable to it.
C_PVField roundField()
{
    C_PVModule module;
    module.setP_STC(250.0);
    module.setWidth(1.0);
    module.setHeight(1.6);
    module.setV_pmax(30.0);
    module.setV_oc(36.0);
    module.setI_pmax(8.0);
    C_Inverter inverter;
    inverter.setNominalPower(4200.0);
    C_PVField field;
    field.setPVModule(module);
    field.setInverter(inverter);
    field.setSerialModulesCount(9);
    field.setParallelModulesCount(2);
    field.setInvertersCount(1);
    field.setFieldToInverterCableLength(20.0);
    return field;
}
} // namespace

TEST(FieldFigures, AFieldShowsOnlyTheFiguresItsGivenValuesMake)
{
    enum
    {
        PEAK,
        SURFACE,
        VOLTAGE,
        OPEN,
        CURRENT,
        RATIO,
        CABLE
    };
    const char* const names[] = {"peak power", "modules surface", "voltage",   "open-circuit voltage",
                                 "current",    "power ratio",     "cable losses"};
    // By hand: 18 x 250 = 4500 W on 18 x 1.6 = 28.8 m2; 9 x 30 = 270 V and
    // 9 x 36 = 324 V; 2 x 8 = 16 A; 4200 / 4500 = 0.9333...; 4.4 x 16^2 x 20
    // / 4500 = 5.0062...
    const std::vector<double> all = {4500.0, 28.8, 270.0, 324.0, 16.0, 4200.0 / 4500.0, 4.4 * 256.0 * 20.0 / 4500.0};
    auto except = [&all](std::initializer_list<std::pair<int, double>> changed) {
        std::vector<double> shown = all;
        for (const auto& c : changed)
            shown[static_cast<std::size_t>(c.first)] = c.second;
        return shown;
    };
    const struct
    {
        const char* m_Name;
        std::function<void(C_PVField&)> m_Make;
        std::vector<double> m_Shown;
    } cases[] = {
        {"every value given", [](C_PVField&) {}, all},
        {"Vmp not given", [](C_PVField& f) { f.getPVModule().setV_pmax(-1.0); }, except({{VOLTAGE, NONE}})},
        // The model stands the voltage at maximum power for it; no figure is the open-circuit one.
        {"Voc not given", [](C_PVField& f) { f.getPVModule().setV_oc(-1.0); }, except({{OPEN, NONE}})},
        {"Imp not given", [](C_PVField& f) { f.getPVModule().setI_pmax(-1.0); },
         except({{CURRENT, NONE}, {CABLE, NONE}})},
        {"module power not given", [](C_PVField& f) { f.getPVModule().setP_STC(-1.0); },
         except({{PEAK, NONE}, {RATIO, NONE}, {CABLE, NONE}})},
        {"module height not given",
         [](C_PVField& f) {
             C_PVModule module = f.getPVModule();
             module.setHeight(-1.0);
             f.setPVModule(module);
         },
         except({{SURFACE, NONE}})},
        {"inverter power not given", [](C_PVField& f) { f.getInverter().setNominalPower(-1.0); },
         except({{RATIO, NONE}})},
        // A value that must be above 0 to be used, given at 0 or below, makes
        // no figure either (no 0 V strings of modules of 0 V, no 0 A, no
        // ratio of an inverter of no power, no surface of modules of none).
        {"Vmp 0", [](C_PVField& f) { f.getPVModule().setV_pmax(0.0); }, except({{VOLTAGE, NONE}})},
        {"Vmp below 0", [](C_PVField& f) { f.getPVModule().setV_pmax(-5.0); }, except({{VOLTAGE, NONE}})},
        {"Voc 0", [](C_PVField& f) { f.getPVModule().setV_oc(0.0); }, except({{OPEN, NONE}})},
        {"Imp 0", [](C_PVField& f) { f.getPVModule().setI_pmax(0.0); }, except({{CURRENT, NONE}, {CABLE, NONE}})},
        {"inverter power 0", [](C_PVField& f) { f.getInverter().setNominalPower(0.0); }, except({{RATIO, NONE}})},
        {"module width 0",
         [](C_PVField& f) {
             C_PVModule module = f.getPVModule();
             module.setWidth(0.0);
             f.setPVModule(module);
         },
         except({{SURFACE, NONE}})},
        // No inverter: no current per inverter; no inverter power over the peak power.
        {"no inverter", [](C_PVField& f) { f.setInvertersCount(0); }, except({{CURRENT, NONE}, {RATIO, 0.0}})},
        // A field that produces nothing has no voltage nor current to show
        // (no 0 V of strings of no module, no 0 A of no string), nor peak
        // power to divide by.
        {"no module in series", [](C_PVField& f) { f.setSerialModulesCount(0); },
         except({{PEAK, 0.0}, {SURFACE, 0.0}, {VOLTAGE, NONE}, {OPEN, NONE}, {CURRENT, NONE}, {RATIO, NONE},
                 {CABLE, NONE}})},
        {"no string", [](C_PVField& f) { f.setParallelModulesCount(0); },
         except({{PEAK, 0.0}, {SURFACE, 0.0}, {VOLTAGE, NONE}, {OPEN, NONE}, {CURRENT, NONE}, {RATIO, NONE},
                 {CABLE, NONE}})},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.m_Name);
        C_PVField field = roundField();
        c.m_Make(field);
        const double shown[] = {FieldFigures::peakPower(field),          FieldFigures::modulesSurface(field),
                                FieldFigures::maxPowerVoltage(field),    FieldFigures::openCircuitVoltage(field),
                                FieldFigures::currentPerInverter(field), FieldFigures::powerRatio(field),
                                FieldFigures::cableLosses(field)};
        for (std::size_t i = 0; i < all.size(); ++i)
        {
            if (std::isnan(c.m_Shown[i]))
                EXPECT_TRUE(std::isnan(shown[i])) << names[i] << " shows " << shown[i];
            else
                EXPECT_NEAR(shown[i], c.m_Shown[i], 1e-12 * std::max(1.0, c.m_Shown[i])) << names[i];
        }
    }
}
