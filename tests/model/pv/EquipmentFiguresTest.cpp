// The figures computed from a piece of equipment's values, headless: worked
// by hand on a module whose values are round, then with each value not given
// (-1), not a number or 0 in turn. A figure made from a value not given, or
// divided by 0, has none (not a number, shown empty); every other figure
// keeps its value.
#include "model/pv/EquipmentFigures.h"

#include "model/pv/C_HVConverter.h"
#include "model/pv/C_Inverter.h"
#include "model/pv/C_PVModule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
const double NONE = std::numeric_limits<double>::quiet_NaN();

// 1 m x 1.6 m = 1.6 m2; 300 W at STC, 220 W and 7.5 A at NOCT; Voc 40 V,
// Isc 10 A, Vmp 32 V, Imp 9 A; 60 cells of 250 cm2 (1.5 m2); a unit cost of
// 150 and an installation of 20 per m2.
C_PVModule roundModule()
{
    C_PVModule module;
    module.setWidth(1.0);
    module.setHeight(1.6);
    module.setP_STC(300.0);
    module.setP_noct(220.0);
    module.setI_P_noct(7.5);
    module.setV_oc(40.0);
    module.setI_sc(10.0);
    module.setV_pmax(32.0);
    module.setI_pmax(9.0);
    module.setCellsCount(60);
    module.setCellSurface(0.025);
    module.setUnitCost(150.0);
    module.setSurfacicInstallationCost(20.0);
    return module;
}

void expectFigure(double shown, double expected, const std::string& name)
{
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(shown)) << name << " shows " << shown << ", made from a value it has not";
    else
        EXPECT_NEAR(shown, expected, 1e-12 * std::max(1.0, std::fabs(expected))) << name;
}
} // namespace

TEST(EquipmentFigures, AModuleShowsOnlyTheFiguresItsGivenValuesMake)
{
    using namespace EquipmentFigures::Module;
    const std::vector<std::pair<const char*, double (*)(const C_PVModule&)>> figures = {
        {"surface", surface},
        {"STC efficiency", stcEfficiency},
        {"NOCT efficiency", noctEfficiency},
        {"cells surface ratio", cellsSurfaceRatio},
        {"cells STC efficiency", cellsSTCEfficiency},
        {"cells NOCT efficiency", cellsNOCTEfficiency},
        {"fill factor", fillFactor},
        {"reference fill factor ratio", referenceFillFactorRatio},
        {"NOCT voltage at maximum power", noctMaxPowerVoltage},
        {"cost per watt", costPerWatt},
        {"installed cost per watt", installedCostPerWatt}};
    struct Case
    {
        const char* m_Name;
        std::function<void(C_PVModule&)> m_Make;
        // In the order of `figures`.
        std::vector<double> m_Shown;
    };
    // By hand: 300 / (1000 x 1.6) = 0.1875; 220 / (800 x 1.6) = 0.171875;
    // 1.5 / 1.6 = 0.9375; 300 / (1000 x 1.5) = 0.2; 220 / (800 x 1.5) =
    // 0.18333...; 32 x 9 / (40 x 10) = 0.72; 0.84 / 0.72 = 1.16666...;
    // 220 / 7.5 = 29.333... V; 150 / 300 = 0.5; (1.6 x 20 + 150) / 300 =
    // 0.60666...
    const std::vector<double> all = {1.6,  0.1875,      0.171875, 0.9375, 0.2,      220.0 / 1200.0,
                                     0.72, 0.84 / 0.72, 220.0 / 7.5, 0.5, 182.0 / 300.0};
    auto except = [&all](std::initializer_list<std::pair<int, double>> changed) {
        std::vector<double> shown = all;
        for (const auto& c : changed)
            shown[static_cast<std::size_t>(c.first)] = c.second;
        return shown;
    };
    enum
    {
        SURFACE,
        STC,
        NOCT,
        PACKING,
        CELLS_STC,
        CELLS_NOCT,
        FILL,
        FILL_RATIO,
        NOCT_VOLTAGE,
        COST,
        INSTALLED_COST
    };
    const Case cases[] = {
        {"every value given", [](C_PVModule&) {}, all},
        // No current at NOCT and no cell surface: no Vmp NOCT, packing or
        // cells' efficiency (never -203.0 V, -36.65, -0.46 % made from -1).
        {"neither NOCT current nor cell surface",
         [](C_PVModule& m) {
             m.setI_P_noct(-1.0);
             m.setCellSurface(-1.0);
         },
         except({{NOCT_VOLTAGE, NONE}, {PACKING, NONE}, {CELLS_STC, NONE}, {CELLS_NOCT, NONE}})},
        {"width not given", [](C_PVModule& m) { m.setWidth(-1.0); },
         except({{SURFACE, NONE}, {STC, NONE}, {NOCT, NONE}, {PACKING, NONE}, {INSTALLED_COST, NONE}})},
        {"height not given", [](C_PVModule& m) { m.setHeight(-1.0); },
         except({{SURFACE, NONE}, {STC, NONE}, {NOCT, NONE}, {PACKING, NONE}, {INSTALLED_COST, NONE}})},
        {"STC power not given", [](C_PVModule& m) { m.setP_STC(-1.0); },
         except({{STC, NONE}, {CELLS_STC, NONE}, {COST, NONE}, {INSTALLED_COST, NONE}})},
        {"STC power not a number", [](C_PVModule& m) { m.setP_STC(NONE); },
         except({{STC, NONE}, {CELLS_STC, NONE}, {COST, NONE}, {INSTALLED_COST, NONE}})},
        {"NOCT power not given", [](C_PVModule& m) { m.setP_noct(-1.0); },
         except({{NOCT, NONE}, {CELLS_NOCT, NONE}, {NOCT_VOLTAGE, NONE}})},
        {"NOCT current not given", [](C_PVModule& m) { m.setI_P_noct(-1.0); }, except({{NOCT_VOLTAGE, NONE}})},
        {"Voc not given", [](C_PVModule& m) { m.setV_oc(-1.0); }, except({{FILL, NONE}, {FILL_RATIO, NONE}})},
        {"Isc not given", [](C_PVModule& m) { m.setI_sc(-1.0); }, except({{FILL, NONE}, {FILL_RATIO, NONE}})},
        {"Vmp not given", [](C_PVModule& m) { m.setV_pmax(-1.0); }, except({{FILL, NONE}, {FILL_RATIO, NONE}})},
        {"Imp not given", [](C_PVModule& m) { m.setI_pmax(-1.0); }, except({{FILL, NONE}, {FILL_RATIO, NONE}})},
        {"cells count not given", [](C_PVModule& m) { m.setCellsCount(-1); },
         except({{PACKING, NONE}, {CELLS_STC, NONE}, {CELLS_NOCT, NONE}})},
        {"cell surface not given", [](C_PVModule& m) { m.setCellSurface(-1.0); },
         except({{PACKING, NONE}, {CELLS_STC, NONE}, {CELLS_NOCT, NONE}})},
        {"unit cost not given", [](C_PVModule& m) { m.setUnitCost(-1.0); },
         except({{COST, NONE}, {INSTALLED_COST, NONE}})},
        {"installation cost per m2 not given", [](C_PVModule& m) { m.setSurfacicInstallationCost(-1.0); },
         except({{INSTALLED_COST, NONE}})},
        // A value of 0 is given: a figure it multiplies is 0, one it divides has none.
        {"STC power 0", [](C_PVModule& m) { m.setP_STC(0.0); },
         except({{STC, 0.0}, {CELLS_STC, 0.0}, {COST, NONE}, {INSTALLED_COST, NONE}})},
        // 150 / 300 = 0.5 without any installation surface.
        {"width 0", [](C_PVModule& m) { m.setWidth(0.0); },
         except({{SURFACE, 0.0}, {STC, NONE}, {NOCT, NONE}, {PACKING, NONE}, {INSTALLED_COST, 0.5}})},
        {"NOCT current 0", [](C_PVModule& m) { m.setI_P_noct(0.0); }, except({{NOCT_VOLTAGE, NONE}})},
        {"no cell", [](C_PVModule& m) { m.setCellsCount(0); },
         except({{PACKING, 0.0}, {CELLS_STC, NONE}, {CELLS_NOCT, NONE}})},
        {"Voc 0", [](C_PVModule& m) { m.setV_oc(0.0); }, except({{FILL, NONE}, {FILL_RATIO, NONE}})},
        {"Vmp 0", [](C_PVModule& m) { m.setV_pmax(0.0); }, except({{FILL, 0.0}, {FILL_RATIO, NONE}})},
        // Nothing given: no figure at all (never 1.0 V at NOCT, a fill factor
        // of 1.00 or a packing of -1.00 made from the -1s).
        {"nothing given",
         [](C_PVModule& m) {
             m = C_PVModule();
             m.setWidth(-1.0);
             m.setHeight(-1.0);
             m.setUnitCost(-1.0);
             m.setSurfacicInstallationCost(-1.0);
         },
         std::vector<double>(all.size(), NONE)},
        // A new module: 0 mm x 0 mm, of a surface of 0 m2, and nothing else given.
        {"a new module", [](C_PVModule& m) { m = C_PVModule(); },
         except({{SURFACE, 0.0}, {STC, NONE}, {NOCT, NONE}, {PACKING, NONE}, {CELLS_STC, NONE}, {CELLS_NOCT, NONE},
                 {FILL, NONE}, {FILL_RATIO, NONE}, {NOCT_VOLTAGE, NONE}, {COST, NONE}, {INSTALLED_COST, NONE}})},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_Name);
        C_PVModule module = roundModule();
        c.m_Make(module);
        for (std::size_t i = 0; i < figures.size(); ++i)
            expectFigure(figures[i].second(module), c.m_Shown[i], figures[i].first);
    }
}

TEST(EquipmentFigures, InvertersAndConvertersShowOnlyTheFiguresTheirGivenValuesMake)
{
    struct Case
    {
        const char* m_Name;
        double m_UnitCost;
        double m_NominalPower;
        double m_Mass;
        double m_CostPerWatt;
        double m_InstallationCost; // inverters only
    };
    // 1500 / 2500 = 0.6 per watt. The installation: 150 up to 30 kg, then
    // 150 x (1 + ln(m / 30)) up to 210 kg: 150 x (1 + ln 2) at 60 kg.
    const double sixtyKilograms = 150.0 * (1.0 + std::log(2.0));
    const Case cases[] = {
        {"every value given", 1500.0, 2500.0, 60.0, 0.6, sixtyKilograms},
        {"a light one", 1500.0, 2500.0, 20.0, 0.6, 150.0},
        {"of a mass of 0", 1500.0, 2500.0, 0.0, 0.6, 150.0},
        {"nominal power not given", 1500.0, -1.0, 60.0, NONE, sixtyKilograms},
        {"nominal power 0", 1500.0, 0.0, 60.0, NONE, sixtyKilograms},
        {"unit cost not given", -1.0, 2500.0, 60.0, NONE, sixtyKilograms},
        {"free of cost", 0.0, 2500.0, 60.0, 0.0, sixtyKilograms},
        {"mass not given", 1500.0, 2500.0, -1.0, 0.6, NONE},
        {"nothing given", -1.0, -1.0, -1.0, NONE, NONE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_Name);
        C_Inverter inverter;
        inverter.setUnitCost(c.m_UnitCost);
        inverter.setNominalPower(c.m_NominalPower);
        inverter.setMass(c.m_Mass);
        expectFigure(EquipmentFigures::Inverter::costPerWatt(inverter), c.m_CostPerWatt, "inverter cost per watt");
        expectFigure(EquipmentFigures::Inverter::installationCost(inverter), c.m_InstallationCost,
                     "inverter installation cost");

        C_HVConverter converter;
        converter.setUnitCost(c.m_UnitCost);
        converter.setNominalPower(c.m_NominalPower);
        expectFigure(EquipmentFigures::HVConverter::costPerWatt(converter), c.m_CostPerWatt,
                     "converter cost per watt");
    }
}

// No efficiency above the whole of the light received is ever shown: a power
// that the area or the cells cannot give (a file written without the limits, a
// module held otherwise) has no efficiency. On 1 m x 1.6 m and 60 cells of
// 250 cm2 (1.5 m2): 1,600 W at STC is 100 % of the module's light, 1,601 W
// more; 1,280 W at NOCT (800 W/m2) is 100 %; the cells receive 1,500 W at STC
// and 1,200 W at NOCT. P NOCT 4,000 W is 312.5 % of what the module receives.
TEST(EquipmentFigures, NoEfficiencyAboveTheWholeOfTheLight)
{
    using namespace EquipmentFigures::Module;
    const struct
    {
        double stc;
        double noct;
        double stcEfficiency;
        double noctEfficiency;
        double cellsSTC;
        double cellsNOCT;
    } cases[] = {
        {1600.0, 1280.0, 1.0, 1.0, NONE, NONE},
        {1500.0, 1200.0, 1500.0 / 1600.0, 1200.0 / 1280.0, 1.0, 1.0},
        {1601.0, 4000.0, NONE, NONE, NONE, NONE},
        {-1.0, 4000.0, NONE, NONE, NONE, NONE},
        {300.0, 220.0, 300.0 / 1600.0, 220.0 / 1280.0, 300.0 / 1500.0, 220.0 / 1200.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.stc) + " W STC, " + std::to_string(c.noct) + " W NOCT");
        C_PVModule module = roundModule();
        module.setP_STC(c.stc);
        module.setP_noct(c.noct);
        expectFigure(stcEfficiency(module), c.stcEfficiency, "STC efficiency");
        expectFigure(noctEfficiency(module), c.noctEfficiency, "NOCT efficiency");
        expectFigure(cellsSTCEfficiency(module), c.cellsSTC, "cells' STC efficiency");
        expectFigure(cellsNOCTEfficiency(module), c.cellsNOCT, "cells' NOCT efficiency");
    }
}
