// The economics' figures, headless: an equipment whose unit cost is not given
// (-1, a catalogue object imported without a price) gives no cost of that
// equipment and no total, investment, global cost or loan-weighted rate made
// from it, where the model sums the -1 as a price; equipment the project does
// not count needs no price; an item the designer typed stays the designer's.
// The figures that have a value are checked against the sample's costs worked
// by hand.
#include "model/pv/CostFigures.h"

#include "catalogue/C_CommercialDatabaseBundle.h"
#include "foundation/I_StringsLocalizer.h"
#include "geodesy/C_Earth.h"
#include "model/pv/C_PVProject.h"
#include "model/pv/InstallationFigures.h"
#include "support/EnglishAfterwards.h"
#include "support/ProjectSamples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace
{
class CostFiguresTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        I_StringsLocalizer::setLanguage(std::string("English"));
        static Geo::C_Earth earth; // the default Earth model, as start-up makes it
        (void)earth;
    }
};

// Which figures have a value.
struct Has
{
    bool m_Modules, m_Inverters, m_Batteries, m_Regulators, m_HVConverter, m_BOS, m_Totals, m_Global, m_Rates;
};

void expectHas(double value, bool has, const char* name)
{
    if (has)
        EXPECT_TRUE(std::isfinite(value)) << name;
    else
        EXPECT_TRUE(std::isnan(value)) << name << " shows " << value;
}

void withoutPrice(C_PhysicalElement& equipment) { equipment.setUnitCost(-1.0); }

// A stand-alone project: 4 batteries and regulators of 10 A in each field
// (8.17 A per string x 2 strings: 2 regulators a field).
void standAlone(C_PVProject& p)
{
    p.setTypeId(2);
    for (unsigned int i = 0; i < p.getPVFields().getFieldsCount(); ++i)
    {
        C_PVField& field = p.getPVFields().getField(static_cast<int>(i));
        field.setBattery(TestSupport::gelBattery());
        field.setBatteriesCount(4);
        field.getRegulator().setNominalCurrent(10.0);
        field.getRegulator().setUnitCost(95.0);
    }
}
} // namespace

// The sample: two fields of 9 x 2 and 10 x 2 modules of 250 W at 180 (38
// modules, 9500 W, 6840), one inverter at 1500 each (3000), no cost item, 800
// of other costs, 10 % VAT and 1500 of subsidy:
// total 6840 + 3000 + 800 = 10640, with VAT 11704, invested 11704 - 1500 = 10204.
TEST_F(CostFiguresTest, ACostNeedsThePricesOfWhatItCounts)
{
    const bool Y = true, N = false;
    const struct
    {
        const char* m_Name;
        std::function<void(C_PVProject&)> m_Make;
        Has m_Has;
    } cases[] = {
        {"every price given", [](C_PVProject&) {}, {Y, Y, Y, Y, Y, Y, Y, Y, Y}},
        {"a module without price", [](C_PVProject& p) { withoutPrice(p.getPVFields().getField(1).getPVModule()); },
         {N, Y, Y, Y, Y, Y, N, N, Y}},
        {"an inverter without price",
         [](C_PVProject& p) { withoutPrice(p.getPVFields().getField(0).getInverter()); },
         {Y, N, Y, Y, Y, N, N, N, Y}},
        {"an inverter without price, a DC output without inverters",
         [](C_PVProject& p) {
             p.setOutputCurrentType(1);
             withoutPrice(p.getPVFields().getField(0).getInverter());
         },
         {Y, Y, Y, Y, Y, Y, Y, Y, Y}},
        {"an inverter without price in a field of no inverter",
         [](C_PVProject& p) {
             p.getPVFields().getField(1).setInvertersCount(0);
             withoutPrice(p.getPVFields().getField(1).getInverter());
         },
         {Y, Y, Y, Y, Y, Y, Y, Y, Y}},
        {"a module without price and a loan",
         [](C_PVProject& p) {
             withoutPrice(p.getPVFields().getField(0).getPVModule());
             p.getEconomicParameters().setMontantEmprunt(5000.0);
         },
         {N, Y, Y, Y, Y, Y, N, N, N}},
        {"an HV converter without price, counted",
         [](C_PVProject& p) {
             p.setTypeId(1);
             withoutPrice(p.getHVConverter());
         },
         {Y, Y, Y, Y, N, N, N, N, Y}},
        {"an HV converter without price, not counted", [](C_PVProject& p) { withoutPrice(p.getHVConverter()); },
         {Y, Y, Y, Y, Y, Y, Y, Y, Y}},
        {"a battery without price, stand-alone",
         [](C_PVProject& p) {
             standAlone(p);
             withoutPrice(p.getPVFields().getField(1).getBattery());
         },
         {Y, Y, N, Y, Y, N, N, N, Y}},
        {"a battery without price, grid-connected",
         [](C_PVProject& p) { withoutPrice(p.getPVFields().getField(1).getBattery()); },
         {Y, Y, Y, Y, Y, Y, Y, Y, Y}},
        {"a regulator without price, stand-alone",
         [](C_PVProject& p) {
             standAlone(p);
             withoutPrice(p.getPVFields().getField(0).getRegulator());
         },
         {Y, Y, Y, N, Y, N, N, N, Y}},
        {"an inverter's life time not given",
         [](C_PVProject& p) { p.getPVFields().getField(0).getInverter().setLifeTime(-1.0); },
         {Y, Y, Y, Y, Y, Y, Y, N, Y}},
        {"a module's life time not given, inverters replaced in its field",
         [](C_PVProject& p) { p.getPVFields().getField(1).getPVModule().setLifeTime(-1.0); },
         {Y, Y, Y, Y, Y, Y, Y, N, Y}},
        {"a module that gives no power", [](C_PVProject& p) { p.getPVFields().getField(0).getPVModule().setP_STC(-1.0); },
         {N, Y, Y, Y, Y, Y, N, N, Y}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.m_Name);
        std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(2);
        c.m_Make(*project);
        TestSupport::recomputeProject(*project);
        C_EconomicParameters& economics = project->getEconomicParameters();
        const C_CostFigures f = CostFigures::of(economics);
        const Has& h = c.m_Has;
        expectHas(f.m_ModulesCost, h.m_Modules, "modules");
        expectHas(f.m_InvertersCost, h.m_Inverters, "inverters");
        expectHas(f.m_BatteriesCost, h.m_Batteries, "batteries");
        expectHas(f.m_RegulatorsCost, h.m_Regulators, "regulators");
        expectHas(f.m_HVConverterCost, h.m_HVConverter, "HV converter");
        expectHas(f.m_BOSCost, h.m_BOS, "balance of system");
        expectHas(f.m_TotalCost, h.m_Totals, "total");
        expectHas(f.m_TotalTTC, h.m_Totals, "total with VAT");
        expectHas(f.m_TotalInvestment, h.m_Totals, "investment");
        expectHas(f.m_GlobalCost, h.m_Global, "global cost");
        expectHas(f.m_CompositeDiscountRate, h.m_Rates, "composite rate");
        expectHas(f.m_RealDiscountRate, h.m_Rates, "real rate");
        // The cost items are typed (0) and the other costs 800 in every case.
        EXPECT_EQ(f.m_CablesCost, 0.0);
        EXPECT_EQ(f.m_OtherCosts, 800.0);
        // Per watt: the row's cost over 9500 W, or none.
        ASSERT_EQ(f.m_PerPeakWatt.size(), 15u);
        expectHas(f.m_PerPeakWatt[0], h.m_Modules, "modules per watt");
        expectHas(f.m_PerPeakWatt[14], h.m_Totals, "investment per watt");
        // The figures that have a value are the model's own.
        if (h.m_Totals)
        {
            EXPECT_EQ(f.m_TotalInvestment, economics.getTotalInvestment());
        }
        if (h.m_Global)
        {
            EXPECT_EQ(f.m_GlobalCost, economics.getGlobalCost());
        }
    }
}

TEST_F(CostFiguresTest, FiguresThatHaveAValueAreTheSamplesCostsWorkedByHand)
{
    const struct
    {
        const char* m_Name;
        std::function<void(C_PVProject&)> m_Make;
        double m_Modules, m_Inverters, m_BOS, m_Total, m_TTC, m_Investment;
    } cases[] = {
        {"every price given", [](C_PVProject&) {}, 6840.0, 3000.0, 3000.0, 10640.0, 11704.0, 10204.0},
        // 20 modules are left: 3600; BOS 1500; 3600 + 1500 + 800 = 5900, x 1.1 = 6490, less 1500.
        {"a field of no module nor inverter, without prices",
         [](C_PVProject& p) {
             C_PVField& field = p.getPVFields().getField(0);
             field.setSerialModulesCount(0);
             field.setInvertersCount(0);
             withoutPrice(field.getPVModule());
             withoutPrice(field.getInverter());
         },
         3600.0, 1500.0, 1500.0, 5900.0, 6490.0, 4990.0},
        // Without price, the inverters' cost is none; the BOS typed items stay:
        // 9500 W x 0.15 of cables computed, 1234 of structure typed.
        {"a module without price, cables computed and structure typed",
         [](C_PVProject& p) {
             withoutPrice(p.getPVFields().getField(1).getPVModule());
             p.getEconomicParameters().setCablesCostIsAuto(true);
             p.getEconomicParameters().setStructureCost(1234.0);
         },
         NAN, 3000.0, 3000.0 + 1425.0 + 1234.0, NAN, NAN, NAN},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.m_Name);
        std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(2);
        c.m_Make(*project);
        TestSupport::recomputeProject(*project);
        const C_CostFigures f = CostFigures::of(project->getEconomicParameters());
        const auto expect = [](double expected, double figure, const char* name) {
            if (std::isnan(expected))
                EXPECT_TRUE(std::isnan(figure)) << name << " shows " << figure;
            else
                EXPECT_NEAR(expected, figure, 1e-6) << name;
        };
        expect(c.m_Modules, f.m_ModulesCost, "modules");
        expect(c.m_Inverters, f.m_InvertersCost, "inverters");
        expect(c.m_BOS, f.m_BOSCost, "balance of system");
        expect(c.m_Total, f.m_TotalCost, "total");
        expect(c.m_TTC, f.m_TotalTTC, "total with VAT");
        expect(c.m_Investment, f.m_TotalInvestment, "investment");
        const double peak = project->getPVFields().getPeakPower();
        expect(c.m_Modules / peak, f.m_PerPeakWatt[0], "modules per watt");
        expect(c.m_BOS / peak, f.m_PerPeakWatt[11], "balance of system per watt");
    }
}

// A module that gives no power leaves the peak power unknown: no automatic
// item, no cost per watt; an item typed stays. Without a fields group the
// equipment costs are the model's 0, made of nothing.
TEST_F(CostFiguresTest, TheAutomaticItemsNeedThePeakPowerAndTypedItemsNothing)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(2);
    C_EconomicParameters& economics = project->getEconomicParameters();
    economics.setCablesCostIsAuto(true);
    economics.setInstallationCost(2500.0);
    project->getPVFields().getField(0).getPVModule().setP_STC(-1.0);
    TestSupport::recomputeProject(*project);
    C_CostFigures f = CostFigures::of(economics);
    EXPECT_TRUE(std::isnan(f.m_CablesCost)) << f.m_CablesCost;
    EXPECT_EQ(f.m_InstallationCost, 2500.0);
    for (double perWatt : f.m_PerPeakWatt)
        EXPECT_TRUE(std::isnan(perWatt)) << perWatt;

    C_EconomicParameters alone;
    alone.setOtherCosts(300.0);
    f = CostFigures::of(alone);
    for (double cost : {f.m_ModulesCost, f.m_InvertersCost, f.m_BatteriesCost, f.m_RegulatorsCost})
        EXPECT_EQ(cost, 0.0);
    EXPECT_EQ(f.m_OtherCosts, 300.0);
    EXPECT_TRUE(std::isnan(f.m_PerPeakWatt[0])) << "no peak power";
}

namespace
{
// The first object of the shipped sample bundle of its kind whose name holds
// the text.
template <class T> T shippedSample(const std::string& kindFolder, const std::string& nameHolds)
{
    C_CommercialDatabaseBundle<T> bundle;
    bundle.loadFromFile("../Data/Samples/" + kindFolder + "/OrventaSamples" +
                        C_GenericDatabaseObject<T>::ms_BundleFileExtension);
    for (const T& object : bundle.m_Objects)
        if (object.getName().find(nameHolds) != std::string::npos)
            return object;
    ADD_FAILURE() << "no sample named like " << nameHolds;
    return T();
}
} // namespace

// The shipped sample modules and inverters come from public records that
// give no price: a project of that equipment has no modules or inverters
// cost, and none of the totals, the investment or the indicators made from
// them: no modules cost of 0.00, no investment, no payback and no internal
// rate of return. Its balance of system, made of items the designer typed,
// keeps its value.
TEST_F(CostFiguresTest, TheShippedSamplesWithoutAPriceMakeNoCost)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(1);
    C_PVField& field = project->getPVFields().getField(0);
    field.setPVModule(shippedSample<C_PVModule>("Modules", "SPR-X21-345"));
    field.setInverter(shippedSample<C_Inverter>("Inverters", "PVI-4.2-OUTD"));
    ASSERT_EQ(field.getPVModule().getUnitCost(), -1.0);
    ASSERT_EQ(field.getInverter().getUnitCost(), -1.0);
    TestSupport::recomputeProject(*project);
    const C_CostFigures f = CostFigures::of(project->getEconomicParameters());
    EXPECT_TRUE(std::isnan(f.m_ModulesCost)) << f.m_ModulesCost;
    EXPECT_TRUE(std::isnan(f.m_InvertersCost)) << f.m_InvertersCost;
    EXPECT_TRUE(std::isnan(f.m_TotalCost)) << f.m_TotalCost;
    EXPECT_TRUE(std::isnan(f.m_TotalInvestment)) << f.m_TotalInvestment;
    EXPECT_TRUE(std::isnan(f.m_GlobalCost)) << f.m_GlobalCost;
    const C_InstallationFigures installation = InstallationFigures::of(*project);
    EXPECT_TRUE(std::isnan(installation.m_TotalInvestment)) << installation.m_TotalInvestment;
    EXPECT_TRUE(std::isnan(installation.m_PaybackTime)) << installation.m_PaybackTime;
    EXPECT_TRUE(std::isnan(installation.m_InternalRateOfReturn)) << installation.m_InternalRateOfReturn;
    EXPECT_TRUE(std::isnan(installation.m_NetPresentValue)) << installation.m_NetPresentValue;
}

// The line that names the price missing, when the costs are empty: the first
// equipment counted whose price is not given, by its name, in English and in
// French; none when every price the project counts is given, whatever the
// price of what it does not count.
TEST_F(CostFiguresTest, TheLineNamesTheFirstEquipmentCountedWhosePriceIsNotGiven)
{
    using Equipment = C_MissingPrice::Equipment;
    const struct
    {
        const char* m_Name;
        std::function<void(C_PVProject&)> m_Make;
        Equipment m_Missing;
        const char* m_English; // Windows-1252
        const char* m_French;
    } cases[] = {
        {"every price given", [](C_PVProject&) {}, Equipment::NONE, "", ""},
        {"a module without price", [](C_PVProject& p) { withoutPrice(p.getPVFields().getField(1).getPVModule()); },
         Equipment::MODULE,
         "The module \"SunPeak 250 M60\" does not give its price: the costs made from it and the economic results "
         "are empty. Give its price in the module's editor.",
         "Le module \xAB SunPeak 250 M60 \xBB ne donne pas son prix\xA0: les co\xFBts qui en d\xE9pendent et les "
         "r\xE9sultats \xE9" "conomiques sont vides. Donnez son prix dans l'\xE9" "diteur du module."},
        // The field's inverter comes before the next field's module.
        {"an inverter, then a module, without price",
         [](C_PVProject& p) {
             withoutPrice(p.getPVFields().getField(0).getInverter());
             withoutPrice(p.getPVFields().getField(1).getPVModule());
         },
         Equipment::INVERTER,
         "The inverter \"Onduleur R\xE9seau 4.6\" does not give its price: the costs made from it and the economic "
         "results are empty. Give its price in the inverter's editor.",
         "L'onduleur \xAB Onduleur R\xE9seau 4.6 \xBB ne donne pas son prix\xA0: les co\xFBts qui en d\xE9pendent et "
         "les r\xE9sultats \xE9" "conomiques sont vides. Donnez son prix dans l'\xE9" "diteur de l'onduleur."},
        {"an inverter without price, a DC output without inverters",
         [](C_PVProject& p) {
             p.setOutputCurrentType(1);
             withoutPrice(p.getPVFields().getField(0).getInverter());
         },
         Equipment::NONE, "", ""},
        {"a battery without price, stand-alone",
         [](C_PVProject& p) {
             standAlone(p);
             withoutPrice(p.getPVFields().getField(1).getBattery());
         },
         Equipment::BATTERY,
         "The battery \"Gel 12 V 230 Ah\" does not give its price: the costs made from it and the economic results "
         "are empty. Give its price in the battery's editor.",
         "La batterie \xAB Gel 12 V 230 Ah \xBB ne donne pas son prix\xA0: les co\xFBts qui en d\xE9pendent et les "
         "r\xE9sultats \xE9" "conomiques sont vides. Donnez son prix dans l'\xE9" "diteur de la batterie."},
        {"a battery without price, grid-connected",
         [](C_PVProject& p) { withoutPrice(p.getPVFields().getField(1).getBattery()); }, Equipment::NONE, "", ""},
        {"a regulator without price, stand-alone",
         [](C_PVProject& p) {
             standAlone(p);
             p.getPVFields().getField(0).getRegulator().setName("R\xE9gulateur 10 A");
             withoutPrice(p.getPVFields().getField(0).getRegulator());
         },
         Equipment::REGULATOR,
         "The regulator \"R\xE9gulateur 10 A\" does not give its price: the costs made from it and the economic "
         "results are empty. Give its price in the regulator's editor.",
         "Le r\xE9gulateur \xAB R\xE9gulateur 10 A \xBB ne donne pas son prix\xA0: les co\xFBts qui en d\xE9pendent "
         "et les r\xE9sultats \xE9" "conomiques sont vides. Donnez son prix dans l'\xE9" "diteur du r\xE9gulateur."},
        {"an HV converter without price, counted",
         [](C_PVProject& p) {
             p.setTypeId(1);
             p.getHVConverter().setName("HT 20 kV");
             withoutPrice(p.getHVConverter());
         },
         Equipment::HV_CONVERTER,
         "The HV converter \"HT 20 kV\" does not give its price: the costs made from it and the economic results "
         "are empty. Give its price in the converter's editor.",
         "Le convertisseur HT \xAB HT 20 kV \xBB ne donne pas son prix\xA0: les co\xFBts qui en d\xE9pendent et les "
         "r\xE9sultats \xE9" "conomiques sont vides. Donnez son prix dans l'\xE9" "diteur du convertisseur."},
        {"an HV converter without price, not counted", [](C_PVProject& p) { withoutPrice(p.getHVConverter()); },
         Equipment::NONE, "", ""},
    };
    const TestSupport::EnglishAfterwards back;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.m_Name);
        std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(2);
        c.m_Make(*project);
        TestSupport::recomputeProject(*project);
        C_EconomicParameters& economics = project->getEconomicParameters();
        const C_MissingPrice missing = CostFigures::missingPrice(economics);
        EXPECT_EQ(missing.m_Equipment, c.m_Missing);
        // A price missing is what leaves the investment empty.
        EXPECT_EQ(std::isnan(CostFigures::of(economics).m_TotalInvestment), c.m_Missing != Equipment::NONE);
        I_StringsLocalizer::setLanguage(std::string("English"));
        EXPECT_EQ(CostFigures::missingPriceLine(missing), c.m_English);
        I_StringsLocalizer::setLanguage(std::string("Francais"));
        EXPECT_EQ(CostFigures::missingPriceLine(missing), c.m_French);
    }
}
