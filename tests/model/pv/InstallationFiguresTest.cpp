// The installation's figures of the results page and the report, headless:
// a project that produces nothing (a field of no module in series, a station
// of no irradiation, no field) has no cost per kWh, no production per kWp and
// no K coefficient, where the model's guards answer 0; a field that is not
// computed (its module gives no power) leaves no figure at all. A project
// that produces keeps the model's own figures.
#include "model/pv/InstallationFigures.h"

#include "foundation/I_StringsLocalizer.h"
#include "geodesy/C_Earth.h"
#include "model/pv/C_PVProject.h"
#include "support/ProjectSamples.h"
#include "support/ProgramEarth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
class InstallationFiguresTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        I_StringsLocalizer::setLanguage(std::string("English"));
        TestSupport::programEarth(); // the default Earth model, as start-up makes it
    }
};

// Which figures have a value.
struct Expected
{
    bool m_Peak, m_Energies, m_Specific, m_K, m_Investment, m_EnergyCost, m_Indicators;
};

void expectHas(double value, bool has, const char* name)
{
    if (has)
        EXPECT_TRUE(std::isfinite(value)) << name;
    else
        EXPECT_TRUE(std::isnan(value)) << name << " shows " << value;
}
} // namespace

TEST_F(InstallationFiguresTest, AProjectThatProducesNothingHasNoFigureDividedByWhatItProduces)
{
    const struct
    {
        const char* m_Name;
        unsigned int m_Fields;
        std::function<void(C_PVProject&)> m_Make;
        Expected m_Expected;
    } cases[] = {
        {"producing", 2, [](C_PVProject&) {}, {true, true, true, true, true, true, true}},
        {"a field of no module in series", 1,
         [](C_PVProject& p) { p.getPVFields().getField(0).setSerialModulesCount(0); },
         {true, true, false, false, true, false, true}},
        {"a field of no string", 1, [](C_PVProject& p) { p.getPVFields().getField(0).setParallelModulesCount(0); },
         {true, true, false, false, true, false, true}},
        // The sun shines, the station measured nothing: 0 kWh per kWp is a figure.
        {"a station of no irradiation", 1,
         [](C_PVProject& p) {
             p.getMeteoStation().setGlobalInsolationData(std::vector<double>(12, 0.0), false);
             p.getMeteoStation().setDirectRadiationData(std::vector<double>(12, 0.0), false);
             p.getMeteoStation().setDiffuseRadiationData(std::vector<double>(12, 0.0), false);
         },
         {true, true, true, false, true, false, true}},
        {"no field", 0, [](C_PVProject&) {}, {true, true, false, false, true, false, true}},
        {"a module that gives no power", 2,
         [](C_PVProject& p) { p.getPVFields().getField(1).getPVModule().setP_STC(-1.0); },
         {false, false, false, false, false, false, false}},
        // Imported without a price (-1): no investment nor indicator made from it.
        {"a module without price", 2, [](C_PVProject& p) { p.getPVFields().getField(1).getPVModule().setUnitCost(-1.0); },
         {true, true, true, true, false, false, false}},
        {"an inverter without price", 2, [](C_PVProject& p) { p.getPVFields().getField(0).getInverter().setUnitCost(-1.0); },
         {true, true, true, true, false, false, false}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.m_Name);
        std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(c.m_Fields);
        c.m_Make(*project);
        TestSupport::recomputeProject(*project);
        const C_InstallationFigures figures = InstallationFigures::of(*project);
        const Expected& e = c.m_Expected;
        expectHas(figures.m_PeakPower, e.m_Peak, "peak power");
        expectHas(figures.m_YearDCProduction, e.m_Energies, "yearly DC production");
        expectHas(figures.m_YearACProduction, e.m_Energies, "yearly AC production");
        expectHas(figures.m_YearDCSpecificProduction, e.m_Specific, "DC production per kWp");
        expectHas(figures.m_YearACSpecificProduction, e.m_Specific, "AC production per kWp");
        expectHas(figures.m_SystemKCoefficient, e.m_K, "K coefficient");
        expectHas(figures.m_TotalInvestment, e.m_Investment, "investment");
        expectHas(figures.m_DiscountedEnergyCost, e.m_EnergyCost, "discounted energy cost");
        expectHas(figures.m_NetPresentValue, e.m_Indicators, "net present value");
        expectHas(figures.m_PaybackTime, e.m_Indicators, "payback time");

        C_EconomicParameters& economics = project->getEconomicParameters();
        const C_PVFieldsGroup& group = project->getPVFields();
        if (!e.m_EnergyCost && e.m_Peak && e.m_Investment)
        {
            // What the model answers there, which is no cost of anything.
            EXPECT_EQ(group.getYearACProduction() * group.getPeakPower(), 0.0);
            EXPECT_EQ(economics.getCGA(), 0.0);
        }
        if (e.m_EnergyCost)
        {
            // Producing, the figures are the model's own.
            const double peak = group.getPeakPower();
            EXPECT_EQ(figures.m_PeakPower, peak);
            EXPECT_EQ(figures.m_DiscountedEnergyCost, economics.getCGA());
            EXPECT_GT(figures.m_DiscountedEnergyCost, 0.0);
            EXPECT_DOUBLE_EQ(figures.m_YearACSpecificProduction, group.getYearACProduction() * 1000.0 / peak);
            EXPECT_DOUBLE_EQ(figures.m_SystemKCoefficient, group.getSystemKCoefficient() * 100.0);
            EXPECT_EQ(figures.m_NetPresentValue, economics.getVAN());
        }
        if (e.m_Energies && !e.m_K && e.m_Specific)
        {
            EXPECT_EQ(figures.m_YearACSpecificProduction, 0.0);
        }
    }
}
