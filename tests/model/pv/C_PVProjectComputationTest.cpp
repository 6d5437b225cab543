// A complete project (site and station fed by a climate's default series, two
// fields, needs and economics): its economic indicators, its charge needs and
// battery sizing, and the same results after the project file is saved,
// loaded and recomputed.

#include "model/pv/C_PVProject.h"
#include "model/pv/EconomicFormulas.h"

#include "foundation/C_ZarkelException.h"
#include "foundation/Units.h"
#include "geodesy/C_Earth.h"
#include "geodesy/GeoStandards.h"

#include "support/ProductionChecks.h"
#include "support/ProjectSamples.h"
#include "support/TestSupport.h"

#include "FieldSamples.h"
#include "support/SolarSamples.h"
#include "support/ProgramEarth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The samples, without costs and with 25 years of life, so that the economics
// count the worked case only.
C_PVModule costFreeModule(double power, double vmax, double imax)
{
    C_PVModule module = moduleOf(power, vmax, imax);
    module.setUnitCost(0.0);
    module.setLifeTime(25.0);
    return module;
}

C_Inverter costFreeInverter(double nominal, double maxVoltage, double maxCurrent)
{
    C_Inverter inverter = inverterOf(nominal, maxVoltage, maxCurrent);
    inverter.setUnitCost(0.0);
    inverter.setLifeTime(25.0);
    return inverter;
}

// One 1000 W device, three of them, at 50 % during hours 8 to 11 of every
// January day: 186 kWh in January, nothing else.
C_PowerNeedsScenario januaryEveningNeeds()
{
    C_PowerNeedsScenario scenario;
    scenario.addDevice();
    C_ElectricalDevice& device = scenario.getDevice(0).first;
    device.setMaxPower(1000.0);
    for (int hour = 8; hour < 12; ++hour)
        device.getUsageProfile().setHourlyMaxPowerUsage(0, hour, 50.0);
    scenario.getDevice(0).second = 3;
    return scenario;
}

// Reference values of tests/reference/pv/economic_indicators.tsv, case
// "worked" (d = 0.05, n = 20, S = 100, G = 1000, O&M 1 %).
const double WORKED_ANNUITY = 0.08024258719069136;
const double WORKED_NPV = 121.59893082859821;
const double WORKED_PAYBACK = 16.620772445041123;
const double WORKED_IRR = 0.06394877709238668;

class CompleteProject : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        TestSupport::programEarth(); // the default Earth model, as start-up makes it
    }

    void SetUp() override
    {
        project.reset(new C_PVProject);
        project->setName("Integration");
        const Geo::C_GeoPoint where(45.0 * Units::DEG_TO_RAD, 5.0 * Units::DEG_TO_RAD, 200.0, 0, Geo::WGS84_System,
                                    *Geo::C_GeoPoint::m_pDefaultEarth);
        C_MeteoStation& station = project->getMeteoStation();
        station.setTypeId(C_MeteoStation::getTypeIdFromName("SGDI"));
        TestSupport::fillStationFromClimate(station, 1, false);
        station.setGeoPoint(where);
        C_PVSite& site = project->getPVSite();
        site.setGeoPoint(where);

        C_PVFieldsGroup& group = project->getPVFields();
        group.addField();
        group.addField();
        const unsigned int tracking[2] = {0, 3};
        for (int i = 0; i < 2; ++i)
        {
            C_PVField& field = group.getField(i);
            field.setPVModule(costFreeModule(250.0, 30.0, 8.0));
            field.setSerialModulesCount(10);
            field.setParallelModulesCount(2 + i);
            field.setInverter(costFreeInverter(4000.0 + 2000.0 * i, 500.0, 20.0 + 10.0 * i));
            field.setInvertersCount(1);
            field.setOrientation(-0.2 + 0.4 * i);
            field.setInclinaison(0.6);
            field.setTrackingType(tracking[i]);
        }
        project->setPowerNeedsScenario(januaryEveningNeeds());

        // Economics of the worked case: d = 0.05, n = 20, O&M 1 %, G = 1000.
        C_EconomicParameters& economics = project->getEconomicParameters();
        economics.setTauxActualisation(0.05);
        economics.setDureeAmortissment(20.0);
        economics.setCoefficientMCO(1.0);
        economics.setOtherCosts(1000.0);
        recompute(*project);
    }

    // What the project screen does on every change: link, then compute.
    static void recompute(C_PVProject& p)
    {
        p.getEconomicParameters().setFieldsGroup(&p.getPVFields());
        p.getPowerNeedsScenario().setFieldsGroup(&p.getPVFields());
        p.getMeteoStation().setPVSite(&p.getPVSite());
        p.getPVSite().setMeteoStation(&p.getMeteoStation());
        p.getPVFields().setPVProject(&p);
        p.getPVFields().setPVSite(&p.getPVSite());
        p.getPVFields().computeProduction();
    }

    std::unique_ptr<C_PVProject> project;
};
} // namespace

TEST_F(CompleteProject, IndicatorsOfTheWorkedCaseOnAComputedProduction)
{
    C_PVFieldsGroup& group = project->getPVFields();
    C_EconomicParameters& economics = project->getEconomicParameters();
    const double production = group.getYearACProduction();
    ASSERT_GT(production, 1000.0);
    // A selling price that makes the yearly sales 100.
    economics.setPrixVenteAC(100.0 / production);
    EXPECT_NEAR(economics.getSoldEnergy(), production, 1e-9 * production);
    EXPECT_NEAR(economics.getYearSales(), 100.0, 1e-9);
    EXPECT_DOUBLE_EQ(economics.getGlobalCost(), 1000.0);
    EXPECT_NEAR(economics.getTauxActualisationReel(), 0.05, 1e-15);
    EXPECT_NEAR(economics.getAnnuityFactor(), WORKED_ANNUITY, 1e-12);
    EXPECT_NEAR(economics.getVAN(), WORKED_NPV, 1e-7);
    EXPECT_NEAR(economics.getTRA(), WORKED_PAYBACK, 1e-7);
    EXPECT_NEAR(economics.getTRI(), WORKED_IRR, 1e-6);
    EXPECT_NEAR(economics.getTEC(), WORKED_NPV / 1000.0, 1e-10);
    EXPECT_NEAR(economics.getAnnualCost(), (WORKED_ANNUITY + 0.01) * 1000.0, 1e-9);
    EXPECT_NEAR(economics.getCGA(), (WORKED_ANNUITY + 0.01) * 1000.0 / production, 1e-12);

    // Sales that never repay: no payback time and no rate of return.
    economics.setPrixVenteAC(5.0 / production);
    EXPECT_EQ(economics.getTRA(), EconomicFormulas::NO_PAYBACK);
    EXPECT_TRUE(std::isnan(economics.getTRI()));
}

TEST_F(CompleteProject, OnlyTheHourlySurplusOverTheNeedsIsSold)
{
    C_PVFieldsGroup& group = project->getPVFields();
    C_EconomicParameters& economics = project->getEconomicParameters();
    economics.setOverProductionSelling(true);
    // Thirty devices: 465 kWh in each hour from 8 h to 12 h over January,
    // more than the fields give, and 9.3 kWh at noon, less than they give.
    C_PowerNeedsScenario& needs = project->getPowerNeedsScenario();
    needs.getDevice(0).second = 30;
    needs.getDevice(0).first.getUsageProfile().setHourlyMaxPowerUsage(0, 12, 1.0);
    ASSERT_DOUBLE_EQ(needs.getMonthHourNeeds(0, 8), 465.0);
    ASSERT_GT(31.0 * group.getHourACPower(0, 12), needs.getMonthHourNeeds(0, 12));
    double expected = 0.0;
    double hoursShort = 0.0;
    const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 0; m < 12; ++m)
        for (int h = 0; h < 24; ++h)
        {
            const double p = days[m] * group.getHourACPower(m, h);
            const double q = needs.getMonthHourNeeds(m, h);
            if (p >= q)
                expected += p - q;
            else
                hoursShort += 1.0;
        }
    ASSERT_GT(hoursShort, 0.0);
    EXPECT_NEAR(economics.getSoldEnergy(), expected, 1e-9 * expected);
    EXPECT_LT(economics.getSoldEnergy(), group.getYearACProduction());
}

TEST_F(CompleteProject, ChargeNeedsAndBatterySizing)
{
    C_PVFieldsGroup& group = project->getPVFields();
    C_PowerNeedsScenario& needs = project->getPowerNeedsScenario();
    for (int i = 0; i < 2; ++i)
    {
        C_Battery battery;
        battery.setFaradicEfficiency(0.8);
        group.getField(i).setBattery(battery);
    }
    project->setOutputVoltage(24.0);
    EXPECT_DOUBLE_EQ(needs.getMonthNeedsAh(0), 7750.0);
    EXPECT_NEAR(needs.getDayMeanNeedsAh(), 186000.0 / 365.0 / 24.0, 1e-12);
    for (int m = 0; m < 12; ++m)
    {
        SCOPED_TRACE(m);
        const double balance = group.getMonthProductionAh(m) - needs.getMonthNeedsAh(m);
        EXPECT_DOUBLE_EQ(needs.getMonthBalanceAh(m), balance);
        EXPECT_EQ(needs.getMonthDeficitAh(m), balance < 0.0 ? -balance : 0.0);
    }

    project->setTypeId(0);
    EXPECT_EQ(project->getAutonomyBatteryCapacity(), 0.0);
    EXPECT_EQ(group.getRequiredBatteryCapacity(), 0.0);
    project->setTypeId(1);
    EXPECT_EQ(group.getRequiredBatteryCapacity(), 0.0);
    // Type 2: depth of discharge 0.9 whatever the batteries, autonomy 2 + 5 days.
    project->setTypeId(2);
    const double autonomy = needs.getDayMeanNeedsAh() * 7.0 / 0.9;
    EXPECT_DOUBLE_EQ(project->getAutonomyBatteryCapacity(), autonomy);
    EXPECT_DOUBLE_EQ(group.getRequiredBatteryCapacity(), autonomy);
    // Type 3: every battery states a depth of discharge of 0.5.
    project->setTypeId(3);
    for (int i = 0; i < 2; ++i)
        group.getField(i).getBattery().setUnloadDeepness(0.5);
    EXPECT_DOUBLE_EQ(project->getAutonomyBatteryCapacity(), needs.getDayMeanNeedsAh() * 7.0 / 0.5);
    const double deficitCapacity = needs.getYearDeficitAh() / 0.5;
    const double expected = deficitCapacity > 2.0 * needs.getDayMeanNeedsAh() ? deficitCapacity
                                                                              : project->getAutonomyBatteryCapacity();
    EXPECT_DOUBLE_EQ(group.getRequiredBatteryCapacity(), expected);
}

// A stand-alone project whose fields still hold the battery of a new field
// (charge efficiency and depth of discharge not given, -1): the figures that
// depend on the battery are not computed (NaN, shown empty), never negative;
// those that do not depend on it stay. Once a battery is chosen they are all
// computed: the charge is the AC energy x 1000 x 0.85 / 24 V.
TEST_F(CompleteProject, StandAloneFiguresWaitForTheBattery)
{
    C_PVFieldsGroup& group = project->getPVFields();
    C_PowerNeedsScenario& needs = project->getPowerNeedsScenario();
    project->setTypeId(3);
    project->setOutputVoltage(24.0);
    recompute(*project);
    ASSERT_GT(group.getYearACProduction(), 1000.0);
    ASSERT_GT(needs.getYearNeeds(), 0.0);
    for (int m = 0; m < 12; ++m)
    {
        SCOPED_TRACE(m);
        EXPECT_TRUE(std::isnan(group.getMonthProductionAh(m))) << group.getMonthProductionAh(m);
        EXPECT_TRUE(std::isnan(needs.getMonthBalanceAh(m)));
        EXPECT_TRUE(std::isnan(needs.getMonthDeficitAh(m))) << needs.getMonthDeficitAh(m);
        EXPECT_GE(needs.getMonthNeedsAh(m), 0.0);
    }
    const std::vector<std::pair<const char*, double>> waiting = {
        {"year deficit", needs.getYearDeficitAh()},
        {"depth of discharge", group.getMeanUnloadDeepness()},
        {"autonomy capacity", project->getAutonomyBatteryCapacity()},
        {"required capacity", group.getRequiredBatteryCapacity()},
        {"winter storage", group.getField(0).getWinterStorageProduction()},
        {"May storage", group.getField(1).getMonthStorageProductions()[4]},
    };
    for (const auto& figure : waiting)
        EXPECT_TRUE(std::isnan(figure.second)) << figure.first << " " << figure.second;

    for (int i = 0; i < 2; ++i)
        group.getField(i).setBattery(TestSupport::gelBattery()); // 0.85 and 0.7
    recompute(*project);
    for (int m = 0; m < 12; ++m)
    {
        double charge = 0.0;
        for (int i = 0; i < 2; ++i)
            charge += group.getField(i).getMonthACProduction(m) * 1000.0 * 0.85 / 24.0;
        EXPECT_NEAR(charge, group.getMonthProductionAh(m), 1e-9 * charge);
        EXPECT_GE(needs.getMonthDeficitAh(m), 0.0);
    }
    EXPECT_NEAR(0.7, group.getMeanUnloadDeepness(), 1e-15);
    const double winterAC = group.getField(0).getMonthACProduction(0) + group.getField(0).getMonthACProduction(1) +
                            group.getField(0).getMonthACProduction(2) + group.getField(0).getMonthACProduction(9) +
                            group.getField(0).getMonthACProduction(10) + group.getField(0).getMonthACProduction(11);
    EXPECT_NEAR(0.85 * winterAC, group.getField(0).getWinterStorageProduction(), 1e-9 * winterAC);
    EXPECT_GE(needs.getYearDeficitAh(), 0.0);
    EXPECT_GT(group.getRequiredBatteryCapacity(), 0.0);
}

TEST_F(CompleteProject, SavedLoadedAndRecomputedGivesTheSameResults)
{
    C_EconomicParameters& economics = project->getEconomicParameters();
    C_PVFieldsGroup& group = project->getPVFields();
    economics.setPrixVenteAC(0.2);
    economics.setOverProductionSelling(true);
    economics.setTauxInflation(0.01);
    economics.setCablesCostIsAuto(true);

    TestSupport::TemporaryDirectory folder;
    const std::string path = folder.file("integration.orventa");
    project->saveToBinaryFile(path);

    C_PVProject loaded;
    loaded.loadFromBinaryFile(path);
    recompute(loaded);
    C_PVFieldsGroup& loadedGroup = loaded.getPVFields();
    C_EconomicParameters& loadedEconomics = loaded.getEconomicParameters();

    ASSERT_EQ(loadedGroup.getFieldsCount(), 2u);
    for (int m = 0; m < 12; ++m)
        for (int h = 0; h < 24; ++h)
        {
            EXPECT_EQ(loadedGroup.getHourACPower(m, h), group.getHourACPower(m, h)) << m << " " << h;
            EXPECT_EQ(loadedGroup.getHourDCPower(m, h), group.getHourDCPower(m, h)) << m << " " << h;
        }
    for (int m = 0; m < 12; ++m)
    {
        EXPECT_EQ(loadedGroup.getMonthACProduction(m), group.getMonthACProduction(m));
        EXPECT_EQ(loadedGroup.getMonthDCProduction(m), group.getMonthDCProduction(m));
    }
    EXPECT_EQ(loadedGroup.getPeakPower(), group.getPeakPower());
    EXPECT_EQ(loadedGroup.getYearACProduction(), group.getYearACProduction());
    EXPECT_EQ(loadedGroup.getYearDCProduction(), group.getYearDCProduction());
    EXPECT_EQ(loadedGroup.getPeakHourACPower(), group.getPeakHourACPower());
    EXPECT_EQ(loadedGroup.getSystemKCoefficient(), group.getSystemKCoefficient());
    EXPECT_EQ(loadedGroup.getValidPowerRatioFieldsCount(), group.getValidPowerRatioFieldsCount());
    EXPECT_EQ(loadedGroup.getInputVoltageValidFieldsCount(), group.getInputVoltageValidFieldsCount());
    EXPECT_EQ(loadedGroup.getInverterCurrentValidFieldsCount(), group.getInverterCurrentValidFieldsCount());
    EXPECT_EQ(loadedGroup.getInverterVoltageValidFieldsCount(), group.getInverterVoltageValidFieldsCount());

    EXPECT_EQ(loadedEconomics.getTotalInvestment(), economics.getTotalInvestment());
    EXPECT_EQ(loadedEconomics.getSoldEnergy(), economics.getSoldEnergy());
    EXPECT_EQ(loadedEconomics.getCGA(), economics.getCGA());
    EXPECT_EQ(loadedEconomics.getVAN(), economics.getVAN());
    EXPECT_EQ(loadedEconomics.getTRA(), economics.getTRA());
    const double tri = economics.getTRI();
    const double loadedTri = loadedEconomics.getTRI();
    EXPECT_TRUE(tri == loadedTri || (std::isnan(tri) && std::isnan(loadedTri))) << tri << " " << loadedTri;
    EXPECT_EQ(loadedEconomics.getTEC(), economics.getTEC());
    EXPECT_GT(loadedGroup.getYearACProduction(), 0.0);
}

// At dawn and dusk an inverter's input falls under its no-load loss (1 % of its
// nominal power): it then delivers nothing, and no hour, month or year of the
// installation counts a negative production. The more an inverter is
// oversized, the more hours fall under its loss.
TEST_F(CompleteProject, NoHourProducesLessThanNothing)
{
    struct Variant
    {
        const char* what;
        unsigned int typeId;
        double inverterPower; // W, one inverter per field; 0 keeps the fixture's
    };
    const Variant variants[] = {{"grid-connected", 0, 0.0},
                                {"stand-alone", 3, 0.0},
                                {"stand-alone, batteries for outages", 2, 0.0},
                                {"inverters of four times the peak power", 0, 24000.0}};
    for (const Variant& v : variants)
    {
        SCOPED_TRACE(v.what);
        SetUp();
        project->setTypeId(v.typeId);
        C_PVFieldsGroup& group = project->getPVFields();
        for (unsigned int i = 0; i < group.getFieldsCount(); ++i)
        {
            C_PVField& field = group.getField(static_cast<int>(i));
            C_Battery battery;
            battery.setFaradicEfficiency(0.85);
            field.setBattery(battery);
            if (v.inverterPower > 0.0)
                field.getInverter().setNominalPower(v.inverterPower);
        }
        recompute(*project);
        // The installation delivers through its inverters in every variant.
        ASSERT_GT(group.getYearACProduction(), 0.5 * group.getYearDCProduction());
        EXPECT_EQ(TestSupport::expectNoNegativeProduction(group), 0);
        EXPECT_GE(group.getYearACProduction(), 0.0);
        // Without a need, every hour's production is surplus: the energy sold
        // is the year's production, as when the whole production is sold.
        project->getPowerNeedsScenario() = C_PowerNeedsScenario();
        recompute(*project);
        C_EconomicParameters& economics = project->getEconomicParameters();
        economics.setOverProductionSelling(true);
        const double surplus = economics.getSoldEnergy();
        economics.setOverProductionSelling(false);
        EXPECT_NEAR(surplus, economics.getSoldEnergy(), 1e-9 * surplus);
    }
}

TEST_F(CompleteProject, BatteryCountOfAStandAloneProjectSurvivesTheProjectFile)
{
    // A stand-alone project (type 2) counts the batteries in its investment:
    // 5 batteries of 100 on 2 x 4 strings cost 500, before and after the file.
    // A project with batteries holds one PV field.
    project->setTypeId(2);
    project->getPVFields().removeField(1);
    C_PVField& field = project->getPVFields().getField(0);
    C_Battery battery;
    battery.setUnitCost(100.0);
    field.setBattery(battery);
    field.setBatteriesCount(5);
    field.setSerialBatteriesCount(2);
    field.setParallelBatteriesCount(4);
    recompute(*project);
    C_EconomicParameters& economics = project->getEconomicParameters();
    ASSERT_EQ(economics.getBatteriesCost(), 500.0);

    TestSupport::TemporaryDirectory folder;
    const std::string path = folder.file("standalone.orventa");
    project->saveToBinaryFile(path);
    C_PVProject loaded;
    loaded.loadFromBinaryFile(path);
    recompute(loaded);
    EXPECT_EQ(loaded.getPVFields().getField(0).getBatteriesCount(), 5);
    EXPECT_EQ(loaded.getEconomicParameters().getBatteriesCost(), 500.0);
    EXPECT_EQ(loaded.getEconomicParameters().getTotalInvestment(), economics.getTotalInvestment());
}

namespace
{
// The message of the C_ZarkelException that `action` throws; "" when it throws none.
template <class F>
std::string refusal(F action)
{
    try
    {
        action();
    }
    catch (const C_ZarkelException& e)
    {
        return e.what();
    }
    return "";
}

bool allFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}
} // namespace

TEST_F(CompleteProject, ValuesOutsideTheirPhysicalRangeAreRefusedAndTheResultsStayFinite)
{
    C_EconomicParameters& economics = project->getEconomicParameters();
    C_PowerNeedsScenario& needs = project->getPowerNeedsScenario();
    project->setTypeId(3);
    project->setOutputVoltage(24.0);
    for (int i = 0; i < 2; ++i)
        project->getPVFields().getField(i).setBattery(TestSupport::gelBattery());
    economics.setTauxInflation(0.02);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();

    // Output voltage: above 0 V.
    for (double voltage : {0.0, -24.0, nan, inf})
    {
        SCOPED_TRACE(voltage);
        const std::string message = refusal([&] { project->setOutputVoltage(voltage); });
        EXPECT_EQ(message.rfind("The output voltage must be greater than 0 V : ", 0), 0u) << message;
        EXPECT_EQ(project->getOutputVoltage(), 24.0);
    }
    EXPECT_EQ(refusal([&] { project->setOutputVoltage(0.5); }), "");
    project->setOutputVoltage(24.0);

    // Inflation: above -100 % (a fraction above -1).
    for (double rate : {-1.0, -1.5, nan})
    {
        SCOPED_TRACE(rate);
        const std::string message = refusal([&] { economics.setTauxInflation(rate); });
        EXPECT_EQ(message.rfind("The inflation rate must be greater than -100 % : ", 0), 0u) << message;
        EXPECT_EQ(economics.getTauxInflation(), 0.02);
    }
    EXPECT_EQ(refusal([&] { economics.setTauxInflation(-0.99); }), "");
    economics.setTauxInflation(0.02);

    // Depreciation period: at least one year.
    for (double years : {0.0, 0.5, -20.0, nan, inf})
    {
        SCOPED_TRACE(years);
        const std::string message = refusal([&] { economics.setDureeAmortissment(years); });
        EXPECT_EQ(message.rfind("The depreciation period must be at least 1 year : ", 0), 0u) << message;
        EXPECT_EQ(economics.getDureeAmortissment(), 20.0);
    }
    EXPECT_EQ(refusal([&] { economics.setDureeAmortissment(1.0); }), "");
    economics.setDureeAmortissment(20.0);

    // Loan amount: 0 or more.
    economics.setMontantEmprunt(3000.0);
    for (double loan : {-0.01, -5000.0, nan, inf})
    {
        SCOPED_TRACE(loan);
        const std::string message = refusal([&] { economics.setMontantEmprunt(loan); });
        EXPECT_EQ(message.rfind("The loan amount must be 0 or more : ", 0), 0u) << message;
        EXPECT_EQ(economics.getMontantEmprunt(), 3000.0);
    }
    EXPECT_EQ(refusal([&] { economics.setMontantEmprunt(0.0); }), "");

    // What the refused values made infinite or undefined stays finite.
    recompute(*project);
    EXPECT_TRUE(allFinite({needs.getDayMeanNeedsAh(), needs.getYearDeficitAh(), project->getAutonomyBatteryCapacity(),
                           project->getPVFields().getRequiredBatteryCapacity()}));
    EXPECT_TRUE(allFinite({economics.getTauxActualisationReel(), economics.getAnnuityFactor(), economics.getVAN(),
                           economics.getTRA(), economics.getTEC(), economics.getCGA(), economics.getAnnualCost()}));
}
