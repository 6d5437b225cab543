// Investment, costs and indicators of the economic parameters of a project,
// computed from the project's fields group.

#include "model/pv/C_PVProject.h"
#include "model/pv/EconomicFormulas.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// A field of 12 modules of 250 W (3000 W) at 200 each, two inverters at 1000
// (10-year life), four batteries at 150 (10-year life), modules living 25 years.
void addField(C_PVFieldsGroup& group)
{
    group.addField();
    C_PVField& field = group.getField(static_cast<int>(group.getFieldsCount()) - 1);
    C_PVModule module;
    module.setP_STC(250.0);
    module.setUnitCost(200.0);
    module.setLifeTime(25.0);
    field.setPVModule(module);
    field.setSerialModulesCount(4);
    field.setParallelModulesCount(3);
    C_Inverter inverter;
    inverter.setUnitCost(1000.0);
    inverter.setLifeTime(10.0);
    field.setInverter(inverter);
    field.setInvertersCount(2);
    C_Battery battery;
    battery.setUnitCost(150.0);
    battery.setLifeTime(10.0);
    field.setBattery(battery);
    field.setBatteriesCount(4);
}

class EconomicCosts : public ::testing::Test
{
protected:
    C_PVProject project;
    C_EconomicParameters& economics() { return project.getEconomicParameters(); }
};
} // namespace

TEST(C_EconomicParametersCosts, WithoutFieldsGroupTheOtherCostsArePaidByTheSubsidies)
{
    C_EconomicParameters economics;
    economics.setOtherCosts(500.0);
    economics.setAideADEME(1000.0);
    economics.setAideUE(500.0);
    economics.setAideDepartement(300.0);
    economics.setAideRegion(200.0);
    economics.setCablesCostIsAuto(true);
    economics.setCablesCost(99.0);
    EXPECT_EQ(economics.getPeakPower(), 0.0);
    EXPECT_EQ(economics.getModulesCost(), 0.0);
    EXPECT_EQ(economics.getInvertersCost(), 0.0);
    EXPECT_EQ(economics.getBatteriesCost(), 0.0);
    EXPECT_EQ(economics.getRegulatorsCost(), 0.0);
    EXPECT_EQ(economics.getHVConverterCost(), 0.0);
    // Costed as a project of no field: the other costs alone, no balance of
    // system below 0.
    EXPECT_EQ(economics.getTotalCost(), 500.0);
    EXPECT_DOUBLE_EQ(economics.getTotalTTC(), 500.0 * (1.0 + 0.01 * economics.getTauxTVA()));
    EXPECT_EQ(economics.getBOSCost(), 0.0);
    // Subsidies pay for costs: 2000 of them pay for all of it, nothing is
    // invested, and no subsidy becomes a gain.
    EXPECT_EQ(economics.getTotalInvestment(), 0.0);
    EXPECT_EQ(economics.getInvertersReplacementCost(), 0.0);
    EXPECT_EQ(economics.getBatteriesReplacementCost(), 0.0);
    EXPECT_EQ(economics.getGlobalCost(), 0.0);
    // No sales and no cost: n x M - G at a zero rate is 0, so is every indicator.
    EXPECT_EQ(economics.getSoldEnergy(), 0.0);
    EXPECT_EQ(economics.getYearSales(), 0.0);
    EXPECT_EQ(economics.getVAN(), 0.0);
    EXPECT_EQ(economics.getCGA(), 0.0);
    EXPECT_EQ(economics.getTRA(), EconomicFormulas::NO_PAYBACK);
    EXPECT_EQ(economics.getTEC(), 0.0);
    // No cost at all: no capital enrichment rate whatever the value.
    C_EconomicParameters empty;
    EXPECT_EQ(empty.getGlobalCost(), 0.0);
    EXPECT_EQ(empty.getTEC(), 0.0);
    EXPECT_EQ(empty.getTRI(), 0.0); // the value at rate 0 is exactly 0
    // The automatic cables item was refreshed to 0.
    EXPECT_EQ(economics.getCablesCost(), 0.0);
}

TEST_F(EconomicCosts, AutomaticItemsFollowThePeakPower)
{
    addField(project.getPVFields());
    economics().setCablesCostIsAuto(true);
    economics().setElectricBoxCostIsAuto(true);
    economics().setElectricProtectionsCostIsAuto(true);
    economics().setStructureCostIsAuto(true);
    economics().setInstallationCostIsAuto(true);
    EXPECT_EQ(economics().getPeakPower(), 3000.0);
    EXPECT_DOUBLE_EQ(economics().getCablesCost(), 450.0);
    EXPECT_DOUBLE_EQ(economics().getElectricBoxCost(), 450.0);
    EXPECT_DOUBLE_EQ(economics().getElectricProtectionsCost(), 750.0);
    EXPECT_DOUBLE_EQ(economics().getStructureCost(), 600.0);
    EXPECT_DOUBLE_EQ(economics().getInstallationCost(), 2250.0);
    // Modules 2400, inverters 2000 (type 0: no battery), items 4500.
    EXPECT_DOUBLE_EQ(economics().getTotalCost(), 2400.0 + 2000.0 + 4500.0);
    EXPECT_DOUBLE_EQ(economics().getBOSCost(), 2000.0 + 4500.0);
}

TEST_F(EconomicCosts, EquipmentCostedByProjectTypeAndOutputCurrent)
{
    addField(project.getPVFields());
    addField(project.getPVFields());
    C_HVConverter converter;
    converter.setUnitCost(3000.0);
    project.setHVConverter(converter);
    economics().setOtherCosts(100.0);

    project.setTypeId(0);
    EXPECT_DOUBLE_EQ(economics().getModulesCost(), 4800.0);
    EXPECT_DOUBLE_EQ(economics().getInvertersCost(), 4000.0);
    EXPECT_EQ(economics().getBatteriesCost(), 0.0);
    EXPECT_EQ(economics().getHVConverterCost(), 0.0);
    EXPECT_DOUBLE_EQ(economics().getTotalCost(), 8900.0);

    project.setTypeId(1);
    EXPECT_EQ(economics().getHVConverterCost(), 3000.0);
    EXPECT_EQ(economics().getBatteriesCost(), 0.0);
    EXPECT_DOUBLE_EQ(economics().getTotalCost(), 11900.0);

    project.setTypeId(3);
    EXPECT_EQ(economics().getHVConverterCost(), 0.0);
    EXPECT_DOUBLE_EQ(economics().getBatteriesCost(), 1200.0);

    // DC output: no inverter stage, no inverter cost and no replacement.
    project.setTypeId(0);
    project.setOutputCurrentType(1);
    EXPECT_EQ(economics().getInvertersCost(), 0.0);
    EXPECT_EQ(economics().getInvertersReplacementCost(), 0.0);
    EXPECT_DOUBLE_EQ(economics().getTotalCost(), 4900.0);
}

TEST_F(EconomicCosts, TaxSubsidiesAndDiscountRates)
{
    economics().setOtherCosts(10000.0);
    economics().setTauxTVA(19.6);
    EXPECT_DOUBLE_EQ(economics().getTotalTTC(), 11960.0);
    economics().setAideADEME(1000.0);
    economics().setAideUE(500.0);
    economics().setAideDepartement(300.0);
    economics().setAideRegion(200.0);
    EXPECT_DOUBLE_EQ(economics().getTotalInvestment(), 9960.0);
    // Half of the investment borrowed at 4 %, nominal rate 0.06, 2 % inflation.
    economics().setMontantEmprunt(4980.0);
    economics().setTauxInterets(4.0);
    economics().setTauxActualisation(0.06);
    economics().setTauxInflation(0.02);
    EXPECT_NEAR(economics().getTauxActualisationComposite(), 0.05, 1e-15);
    EXPECT_NEAR(economics().getTauxActualisationReel(), 1.05 / 1.02 - 1.0, 1e-15);
    // Without any field the global cost is the investment.
    EXPECT_DOUBLE_EQ(economics().getGlobalCost(), 9960.0);
}

// A project with no field whose subsidies exceed the costs entered by hand:
// the investment is 0, not negative, and no figure shows a gain. By hand:
// costs 500 + 380 = 880, with 20 % VAT 1056, subsidies 1676 (620 too many).
TEST_F(EconomicCosts, SubsidiesBeyondTheCostsLeaveNoNegativeInvestment)
{
    economics().setOtherCosts(500.0);
    economics().setCablesCostIsAuto(false);
    economics().setCablesCost(380.0);
    economics().setTauxTVA(20.0);
    economics().setAideADEME(1000.0);
    economics().setAideRegion(676.0);
    economics().setTauxActualisation(0.05);
    economics().setCoefficientMCO(1.0);
    economics().setPrixVenteAC(0.3);
    EXPECT_DOUBLE_EQ(economics().getTotalTTC(), 1056.0);
    EXPECT_EQ(economics().getTotalInvestment(), 0.0);
    EXPECT_EQ(economics().getGlobalCost(), 0.0);
    // Nothing produced, nothing paid: no value, no enrichment, no payback.
    EXPECT_EQ(economics().getVAN(), 0.0);
    EXPECT_EQ(economics().getTEC(), 0.0);
    EXPECT_EQ(economics().getAnnualCost(), 0.0);
    EXPECT_EQ(economics().getTRA(), EconomicFormulas::NO_PAYBACK);
    EXPECT_FALSE(economics().getTRI() > 0.0);

    // Subsidies below the costs are taken off whole: 1056 - 1000 = 56, and a
    // yearly upkeep of 1 % of it is a loss: NPV = -56 (1 + 0.01 / a), a the
    // annuity factor 0.05 x 1.05^20 / (1.05^20 - 1) over the 20 default years.
    economics().setAideRegion(0.0);
    EXPECT_NEAR(economics().getTotalInvestment(), 56.0, 1e-9);
    const double growth = std::pow(1.05, 20.0);
    const double annuity = 0.05 * growth / (growth - 1.0);
    EXPECT_NEAR(economics().getVAN(), -56.0 * (1.0 + 0.01 / annuity), 1e-9);
    EXPECT_LT(economics().getTEC(), 0.0);

    // With equipment the subsidies still count only up to what it costs.
    addField(project.getPVFields());
    economics().setAideRegion(1.0e6);
    EXPECT_EQ(economics().getTotalInvestment(), 0.0);
}

// A loan taken on the whole cost before the subsidies arrive: 4000 borrowed at
// 3 % when 5016 with VAT less 4900 of subsidies leaves 116 to invest. The
// loan finances at most the whole investment: every figure is the one of a
// loan of exactly 116, the rate all at 3 %.
TEST_F(EconomicCosts, ALoanLargerThanWhatIsLeftToInvestFinancesItAll)
{
    addField(project.getPVFields()); // 3000 W, whose replacements the rate discounts
    economics().setOtherCosts(5016.0 - economics().getTotalCost());
    economics().setAideRegion(4900.0);
    economics().setTauxActualisation(0.04);
    economics().setTauxInterets(3.0);
    economics().setCoefficientMCO(1.0);
    ASSERT_NEAR(economics().getTotalInvestment(), 116.0, 1e-9);

    auto figures = [this](double loan) {
        economics().setMontantEmprunt(loan);
        return std::vector<double>{economics().getTauxActualisationComposite(), economics().getTauxActualisationReel(),
                                   economics().getGlobalCost(), economics().getVAN(), economics().getTEC(),
                                   economics().getAnnualCost()};
    };
    const std::vector<double> wholeInvestment = figures(economics().getTotalInvestment());
    EXPECT_NEAR(wholeInvestment[0], 0.03, 1e-15);
    EXPECT_FALSE(economics().isLoanAboveInvestment());
    for (const double loan : {116.01, 4000.0, 1.0e6})
    {
        EXPECT_EQ(figures(loan), wholeInvestment) << loan;
        EXPECT_TRUE(economics().isLoanAboveInvestment()) << loan;
    }
    // A file holding such a loan loads as it is and computes by the same rule.
    economics().setMontantEmprunt(4000.0);
    TestSupport::TemporaryDirectory folder;
    economics().saveToFile(folder.file("loan.eco.xml"));
    C_EconomicParameters read;
    read.loadFromFile(folder.file("loan.eco.xml"));
    read.setFieldsGroup(&project.getPVFields());
    EXPECT_EQ(4000.0, read.getMontantEmprunt());
    EXPECT_EQ(wholeInvestment[0], read.getTauxActualisationComposite());
    EXPECT_EQ(wholeInvestment[3], read.getVAN());

    // Below the investment the loan weighs by its share: half at 3 %, half at 4 %.
    EXPECT_NEAR(figures(58.0)[0], 0.035, 1e-15);
    EXPECT_FALSE(economics().isLoanAboveInvestment());

    // Subsidies beyond the cost leave nothing to invest: any loan is above it.
    economics().setAideRegion(6000.0);
    ASSERT_EQ(economics().getTotalInvestment(), 0.0);
    economics().setMontantEmprunt(0.0);
    EXPECT_FALSE(economics().isLoanAboveInvestment());
    economics().setMontantEmprunt(1.0);
    EXPECT_TRUE(economics().isLoanAboveInvestment());
}

TEST_F(EconomicCosts, ReplacementsDuringTheLifeOfTheModules)
{
    addField(project.getPVFields());
    // d = 0: one replacement of each (25-year modules, 10-year components).
    EXPECT_DOUBLE_EQ(economics().getInvertersReplacementCost(), 2000.0);
    EXPECT_EQ(economics().getBatteriesReplacementCost(), 0.0); // type 0: no battery
    project.setTypeId(2);
    EXPECT_DOUBLE_EQ(economics().getBatteriesReplacementCost(), 600.0);
    // Discounted at the real rate.
    economics().setTauxActualisation(0.05);
    EXPECT_NEAR(economics().getBatteriesReplacementCost(), 600.0 / std::pow(1.05, 10.0), 1e-9);
    const double investment = economics().getTotalInvestment();
    EXPECT_NEAR(economics().getGlobalCost(),
                investment + (2000.0 + 600.0) / std::pow(1.05, 10.0), 1e-9);
}

TEST_F(EconomicCosts, RegulatorsCountedAndCostedWithBatteries)
{
    addField(project.getPVFields());
    C_PVField& field = project.getPVFields().getField(0);
    C_PVModule module = field.getPVModule();
    module.setI_pmax(8.0);
    field.setPVModule(module);
    C_Regulator regulator;
    regulator.setNominalCurrent(10.0);
    regulator.setUnitCost(120.0);
    field.setRegulator(regulator);

    project.setTypeId(1);
    EXPECT_EQ(economics().getRegulatorsCost(), 0.0);
    // Three strings of 8 A on 10 A regulators: three regulators.
    project.setTypeId(3);
    EXPECT_DOUBLE_EQ(economics().getRegulatorsCost(), 360.0);
    // Modules 2400, inverters 2000, batteries 600, regulators 360.
    EXPECT_DOUBLE_EQ(economics().getTotalCost(), 5360.0);
}
