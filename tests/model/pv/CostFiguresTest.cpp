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
#include "model/pv/FieldFigures.h"
#include "model/pv/InstallationFigures.h"
#include "support/EnglishAfterwards.h"
#include "support/ProgramEarth.h"
#include "support/ProjectSamples.h"
#include "support/ShippedSamples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
class CostFiguresTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        I_StringsLocalizer::setLanguage(std::string("English"));
        TestSupport::programEarth(); // the default Earth model, as start-up makes it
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
    field.setPVModule(TestSupport::shippedSample<C_PVModule>("Modules", "SPR-X21-345"));
    field.setInverter(TestSupport::shippedSample<C_Inverter>("Inverters", "PVI-4.2-OUTD"));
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

// Why the figures are empty, each reason once: every equipment counted
// whose price is not given, by its name, in the order of the fields and of
// each field's module, inverter, battery and regulator, the HV converter
// last; then the life times of the equipment replaced (and of their field's
// modules), which the indicators need. None when every value the project
// counts is given, whatever the values of what it does not count.
TEST_F(CostFiguresTest, EveryReasonOfAnEmptyFigureIsNamedOnce)
{
    using Equipment = C_MissingCost::Equipment;
    using Reason = C_MissingCost::Reason;
    struct Named
    {
        Reason m_Reason;
        Equipment m_Equipment;
        std::string m_Name;
        bool operator==(const Named& o) const
        {
            return m_Reason == o.m_Reason && m_Equipment == o.m_Equipment && m_Name == o.m_Name;
        }
    };
    const Reason PRICE = Reason::PRICE, LIFE = Reason::LIFE_TIME;
    const std::string module = "SunPeak 250 M60", inverter = "Onduleur R\xE9seau 4.6", battery = "Gel 12 V 230 Ah";
    const struct
    {
        const char* m_Name;
        std::function<void(C_PVProject&)> m_Make;
        std::vector<Named> m_Named;
    } cases[] = {
        {"every value given", [](C_PVProject&) {}, {}},
        {"a module without price", [](C_PVProject& p) { withoutPrice(p.getPVFields().getField(1).getPVModule()); },
         {{PRICE, Equipment::MODULE, module}}},
        // The field's inverter comes before the next field's module.
        {"an inverter, then a module, without price",
         [](C_PVProject& p) {
             withoutPrice(p.getPVFields().getField(0).getInverter());
             withoutPrice(p.getPVFields().getField(1).getPVModule());
         },
         {{PRICE, Equipment::INVERTER, inverter}, {PRICE, Equipment::MODULE, module}}},
        // The same module and inverter in both fields: each named once.
        {"the module and the inverter of both fields without price",
         [](C_PVProject& p) {
             for (int i : {0, 1})
             {
                 withoutPrice(p.getPVFields().getField(i).getPVModule());
                 withoutPrice(p.getPVFields().getField(i).getInverter());
             }
         },
         {{PRICE, Equipment::MODULE, module}, {PRICE, Equipment::INVERTER, inverter}}},
        {"an inverter without price, a DC output without inverters",
         [](C_PVProject& p) {
             p.setOutputCurrentType(1);
             withoutPrice(p.getPVFields().getField(0).getInverter());
         },
         {}},
        {"a battery without price, stand-alone",
         [](C_PVProject& p) {
             standAlone(p);
             withoutPrice(p.getPVFields().getField(1).getBattery());
         },
         {{PRICE, Equipment::BATTERY, battery}}},
        {"a battery without price, grid-connected",
         [](C_PVProject& p) { withoutPrice(p.getPVFields().getField(1).getBattery()); }, {}},
        {"a regulator without price, stand-alone",
         [](C_PVProject& p) {
             standAlone(p);
             p.getPVFields().getField(0).getRegulator().setName("R\xE9gulateur 10 A");
             withoutPrice(p.getPVFields().getField(0).getRegulator());
         },
         {{PRICE, Equipment::REGULATOR, "R\xE9gulateur 10 A"}}},
        {"an HV converter without price, counted",
         [](C_PVProject& p) {
             p.setTypeId(1);
             p.getHVConverter().setName("HT 20 kV");
             withoutPrice(p.getHVConverter());
         },
         {{PRICE, Equipment::HV_CONVERTER, "HT 20 kV"}}},
        {"a module, an inverter and the HV converter without price",
         [](C_PVProject& p) {
             p.setTypeId(1);
             p.getHVConverter().setName("HT 20 kV");
             withoutPrice(p.getHVConverter());
             withoutPrice(p.getPVFields().getField(1).getInverter());
             withoutPrice(p.getPVFields().getField(1).getPVModule());
         },
         {{PRICE, Equipment::MODULE, module},
          {PRICE, Equipment::INVERTER, inverter},
          {PRICE, Equipment::HV_CONVERTER, "HT 20 kV"}}},
        {"an HV converter without price, not counted", [](C_PVProject& p) { withoutPrice(p.getHVConverter()); },
         {}},
        // The module's power, before its price; the other field's module of
        // the same name gives it.
        {"a module that gives no power, without price",
         [](C_PVProject& p) {
             p.getPVFields().getField(0).getPVModule().setP_STC(-1.0);
             withoutPrice(p.getPVFields().getField(0).getPVModule());
         },
         {{Reason::PEAK_POWER, Equipment::MODULE, module}, {PRICE, Equipment::MODULE, module}}},
        // A field of no module counts for nothing, whatever its module: a
        // new field's module, which gives neither its power nor its price,
        // empties no figure.
        {"a field of no module whose module gives no power nor price",
         [](C_PVProject& p) {
             C_PVField& field = p.getPVFields().getField(0);
             field.setSerialModulesCount(0);
             field.getPVModule().setName("Nouveau module");
             field.getPVModule().setP_STC(-1.0);
             withoutPrice(field.getPVModule());
         },
         {}},
        // The first field's module gives its power, the second's not: the
        // second's is named.
        {"the second field's module gives no power",
         [](C_PVProject& p) {
             p.getPVFields().getField(1).getPVModule().setName("Module sans puissance");
             p.getPVFields().getField(1).getPVModule().setP_STC(-1.0);
         },
         {{Reason::PEAK_POWER, Equipment::MODULE, "Module sans puissance"}}},
        // The life times come after every price, whatever their field.
        {"the inverter's life time, then a module's price",
         [](C_PVProject& p) {
             p.getPVFields().getField(0).getInverter().setLifeTime(-1.0);
             withoutPrice(p.getPVFields().getField(1).getPVModule());
         },
         {{PRICE, Equipment::MODULE, module}, {LIFE, Equipment::INVERTER, inverter}}},
        {"the module's life time, over which the inverters are replaced",
         [](C_PVProject& p) { p.getPVFields().getField(1).getPVModule().setLifeTime(-1.0); },
         {{LIFE, Equipment::MODULE, module}}},
        // Without inverters nor batteries nothing is replaced: no life time.
        {"the module's and the inverter's life times, a DC output without batteries",
         [](C_PVProject& p) {
             p.setOutputCurrentType(1);
             p.getPVFields().getField(0).getPVModule().setLifeTime(-1.0);
             p.getPVFields().getField(0).getInverter().setLifeTime(-1.0);
         },
         {}},
        {"the battery's life time, stand-alone",
         [](C_PVProject& p) {
             standAlone(p);
             p.getPVFields().getField(1).getBattery().setLifeTime(-1.0);
         },
         {{LIFE, Equipment::BATTERY, battery}}},
        {"the battery's life time, grid-connected",
         [](C_PVProject& p) { p.getPVFields().getField(1).getBattery().setLifeTime(-1.0); }, {}},
        // A life time of 0: never replaced, a figure.
        {"an inverter's life time of 0", [](C_PVProject& p) { p.getPVFields().getField(0).getInverter().setLifeTime(0.0); },
         {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.m_Name);
        std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(2);
        c.m_Make(*project);
        TestSupport::recomputeProject(*project);
        C_EconomicParameters& economics = project->getEconomicParameters();
        const std::vector<C_MissingCost> missing = CostFigures::missingCosts(economics);
        std::vector<Named> named;
        bool totals = false;
        for (const C_MissingCost& cost : missing)
        {
            named.push_back({cost.m_Reason, cost.m_Equipment, cost.m_Name});
            EXPECT_EQ(cost.m_FieldName, "") << "the equipment, whatever its fields";
            totals = totals || cost.emptiesTotals();
        }
        EXPECT_TRUE(named == c.m_Named) << CostFigures::missingCostLines(missing);
        // A reason that empties the totals leaves the investment empty; any
        // leaves the global cost, which the indicators are built on, empty.
        const C_CostFigures figures = CostFigures::of(economics);
        EXPECT_EQ(std::isnan(figures.m_TotalInvestment), totals);
        EXPECT_EQ(std::isnan(figures.m_GlobalCost), !c.m_Named.empty());
        const C_InstallationFigures installation = InstallationFigures::of(*project);
        for (double indicator : {installation.m_DiscountedEnergyCost, installation.m_NetPresentValue,
                                 installation.m_PaybackTime, installation.m_CapitalEnrichmentRate})
            EXPECT_EQ(std::isnan(indicator), !c.m_Named.empty()) << indicator;
    }
}

// The line of each reason, in English and in French, naming the equipment
// and the value as its editor names it.
TEST_F(CostFiguresTest, EachReasonReadsAsTheEditorsNameTheValue)
{
    const struct
    {
        std::function<void(C_PVProject&)> m_Make;
        const char* m_English;
        const char* m_French;
    } cases[] = {
        {[](C_PVProject& p) { withoutPrice(p.getPVFields().getField(0).getPVModule()); },
         "The module \"SunPeak 250 M60\" does not give its price: the costs made from it and the economic results "
         "are empty. Give its price in the module's editor.",
         "Le module \xAB\xA0SunPeak 250 M60\xA0\xBB ne donne pas son prix\xA0: les co\xFBts qui en d\xE9pendent et les "
         "r\xE9sultats \xE9" "conomiques sont vides. Donnez son prix dans l'\xE9" "diteur du module."},
        {[](C_PVProject& p) { withoutPrice(p.getPVFields().getField(0).getInverter()); },
         "The inverter \"Onduleur R\xE9seau 4.6\" does not give its price: the costs made from it and the economic "
         "results are empty. Give its price in the inverter's editor.",
         "L'onduleur \xAB\xA0Onduleur R\xE9seau 4.6\xA0\xBB ne donne pas son prix\xA0: les co\xFBts qui en d\xE9pendent "
         "et les r\xE9sultats \xE9" "conomiques sont vides. Donnez son prix dans l'\xE9" "diteur de l'onduleur."},
        {[](C_PVProject& p) {
             standAlone(p);
             withoutPrice(p.getPVFields().getField(0).getBattery());
         },
         "The battery \"Gel 12 V 230 Ah\" does not give its price: the costs made from it and the economic results "
         "are empty. Give its price in the battery's editor.",
         "La batterie \xAB\xA0Gel 12 V 230 Ah\xA0\xBB ne donne pas son prix\xA0: les co\xFBts qui en d\xE9pendent et les "
         "r\xE9sultats \xE9" "conomiques sont vides. Donnez son prix dans l'\xE9" "diteur de la batterie."},
        {[](C_PVProject& p) {
             standAlone(p);
             p.getPVFields().getField(0).getRegulator().setName("R 10 A");
             withoutPrice(p.getPVFields().getField(0).getRegulator());
         },
         "The regulator \"R 10 A\" does not give its price: the costs made from it and the economic results are "
         "empty. Give its price in the regulator's editor.",
         "Le r\xE9gulateur \xAB\xA0R 10 A\xA0\xBB ne donne pas son prix\xA0: les co\xFBts qui en d\xE9pendent et les "
         "r\xE9sultats \xE9" "conomiques sont vides. Donnez son prix dans l'\xE9" "diteur du r\xE9gulateur."},
        {[](C_PVProject& p) {
             p.setTypeId(1);
             p.getHVConverter().setName("HT 20 kV");
             withoutPrice(p.getHVConverter());
         },
         "The HV converter \"HT 20 kV\" does not give its price: the costs made from it and the economic results "
         "are empty. Give its price in the converter's editor.",
         "Le convertisseur HT \xAB\xA0HT 20 kV\xA0\xBB ne donne pas son prix\xA0: les co\xFBts qui en d\xE9pendent et les "
         "r\xE9sultats \xE9" "conomiques sont vides. Donnez son prix dans l'\xE9" "diteur du convertisseur."},
        {[](C_PVProject& p) { p.getPVFields().getField(0).getPVModule().setP_STC(-1.0); },
         "The module \"SunPeak 250 M60\" does not give its value \"Pmax STC (W)\": the modules' cost, the costs "
         "computed from the peak power, the totals, the costs per watt and the economic results are empty. Give it "
         "in the module's editor.",
         "Le module \xAB\xA0SunPeak 250 M60\xA0\xBB ne donne pas sa valeur \xAB\xA0Pmax STC (W)\xA0\xBB\xA0: le co\xFBt des "
         "modules, les co\xFBts calcul\xE9s d'apr\xE8s la puissance cr\xEAte, les totaux, les co\xFBts par watt et "
         "les r\xE9sultats \xE9" "conomiques sont vides. Donnez-la dans l'\xE9" "diteur du module."},
        {[](C_PVProject& p) { p.getPVFields().getField(0).getPVModule().setLifeTime(-1.0); },
         "The module \"SunPeak 250 M60\" does not give its value \"Lifetime (years)\": the replacements during its "
         "life and the economic indicators are empty. Give it in the module's editor.",
         "Le module \xAB\xA0SunPeak 250 M60\xA0\xBB ne donne pas sa valeur \xAB\xA0" "Dur\xE9" "e de vie (ans)\xA0\xBB\xA0: les "
         "remplacements pendant sa vie et les indicateurs \xE9" "conomiques sont vides. Donnez-la dans l'\xE9" "diteur "
         "du module."},
        {[](C_PVProject& p) { p.getPVFields().getField(0).getInverter().setLifeTime(-1.0); },
         "The inverter \"Onduleur R\xE9seau 4.6\" does not give its value \"Lifetime (years)\": its replacements "
         "and the economic indicators are empty. Give it in the inverter's editor.",
         "L'onduleur \xAB\xA0Onduleur R\xE9seau 4.6\xA0\xBB ne donne pas sa valeur \xAB\xA0" "Dur\xE9" "e de vie (ans)\xA0"
         "\xBB\xA0: ses remplacements et les indicateurs \xE9" "conomiques sont vides. Donnez-la dans l'\xE9" "diteur "
         "de l'onduleur."},
        {[](C_PVProject& p) {
             standAlone(p);
             p.getPVFields().getField(0).getBattery().setLifeTime(-1.0);
         },
         "The battery \"Gel 12 V 230 Ah\" does not give its value \"Lifetime (years)\": its replacements and the "
         "economic indicators are empty. Give it in the battery's editor.",
         "La batterie \xAB\xA0Gel 12 V 230 Ah\xA0\xBB ne donne pas sa valeur \xAB\xA0" "Dur\xE9" "e de vie (ans)\xA0\xBB\xA0: ses "
         "remplacements et les indicateurs \xE9" "conomiques sont vides. Donnez-la dans l'\xE9" "diteur de la "
         "batterie."},
    };
    const TestSupport::EnglishAfterwards back;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.m_English);
        std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(1);
        c.m_Make(*project);
        TestSupport::recomputeProject(*project);
        const std::vector<C_MissingCost> missing = CostFigures::missingCosts(project->getEconomicParameters());
        ASSERT_EQ(missing.size(), 1u);
        I_StringsLocalizer::setLanguage(std::string("English"));
        EXPECT_EQ(CostFigures::missingCostLine(missing[0]), c.m_English);
        I_StringsLocalizer::setLanguage(std::string("Francais"));
        EXPECT_EQ(CostFigures::missingCostLine(missing[0]), c.m_French);
    }
}

namespace
{
// The stand-alone 24 V project of a 24 V, 40 A regulator at 420.
std::unique_ptr<C_PVProject> standAlone24V(int strings)
{
    C_Regulator regulator;
    regulator.setName("MPPT 24 V 40 A");
    regulator.setNominalCurrent(40.0);
    regulator.setNominalVoltage(24.0);
    regulator.setUnitCost(420.0);
    regulator.setLifeTime(10.0);
    return TestSupport::makeStandAlone24VProject(strings, regulator);
}

const double NONE = std::numeric_limits<double>::quiet_NaN();

void expectFigure(double expected, double figure, const std::string& name)
{
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(figure)) << name << " shows " << figure;
    else
        EXPECT_NEAR(expected, figure, 1e-9) << name;
}
} // namespace

// Every count and cost made from an equipment's value, each value of the
// stand-alone project emptied one at a time, at 2 and at 100 strings. The
// regulator count, worked by hand: ceil(8.17 A x 2 / 40 A) = ceil(0.41) = 1
// and ceil(8.17 A x 100 / 40 A) = ceil(20.43) = 21, at 420 each: 420 and
// 8820. Without the module's current or the regulator's, no count, no cost
// of regulators nor any total made from it, and a line names the field, the
// equipment and the value; the model's own count is 0, never below. A
// regulator never chosen counts none and costs nothing.
TEST_F(CostFiguresTest, EveryCountAndCostIsMadeFromGivenValuesOnly)
{
    const std::string imp = "The module \"SunPeak 250 M60\" of the field \"Pan sud\" does not give its value "
                            "\"Imp STC (A)\": the field's regulator count and the costs made from it are empty, "
                            "and so are the economic results. Give it in the module's editor.";
    const std::string current = "The regulator \"MPPT 24 V 40 A\" of the field \"Pan sud\" does not give its "
                                "value \"Nominal current (A)\": the field's regulator count and the costs made "
                                "from it are empty, and so are the economic results. Give it in the regulator's "
                                "editor.";
    const std::string price = "The regulator \"MPPT 24 V 40 A\" does not give its price: the costs made from it "
                              "and the economic results are empty. Give its price in the regulator's editor.";
    const std::string modulePrice = "The module \"SunPeak 250 M60\" does not give its price: the costs made from "
                                    "it and the economic results are empty. Give its price in the module's editor.";
    const std::string batteryPrice = "The battery \"Gel 12 V 230 Ah\" does not give its price: the costs made "
                                     "from it and the economic results are empty. Give its price in the "
                                     "battery's editor.";
    const std::string batteryLifeTime = "The battery \"Gel 12 V 230 Ah\" does not give its value \"Lifetime "
                                        "(years)\": its replacements and the economic indicators are empty. Give "
                                        "it in the battery's editor.";
    const std::string modulePower = "The module \"SunPeak 250 M60\" does not give its value \"Pmax STC (W)\": "
                                    "the modules' cost, the costs computed from the peak power, the totals, the "
                                    "costs per watt and the economic results are empty. Give it in the module's "
                                    "editor.";
    const bool Y = true, N = false;
    const struct
    {
        const char* m_Name;
        std::function<void(C_PVField&)> m_Empty;
        double m_Count2, m_Count100; // the figure shown
        double m_Cost2, m_Cost100;   // the regulators' cost shown
        bool m_Modules, m_Batteries, m_Totals, m_Global;
        std::string m_Lines;
    } cases[] = {
        {"every value given", [](C_PVField&) {}, 1, 21, 420, 8820, Y, Y, Y, Y, ""},
        {"the module's current", [](C_PVField& f) { f.getPVModule().setI_pmax(-1.0); }, NONE, NONE, NONE, NONE,
         Y, Y, N, N, imp},
        {"the regulator's current", [](C_PVField& f) { f.getRegulator().setNominalCurrent(-1.0); }, NONE, NONE,
         NONE, NONE, Y, Y, N, N, current},
        // The count unknown, its price is not asked for.
        {"the module's current and the regulator's price",
         [](C_PVField& f) {
             f.getPVModule().setI_pmax(-1.0);
             withoutPrice(f.getRegulator());
         },
         NONE, NONE, NONE, NONE, Y, Y, N, N, imp},
        {"the regulator's price", [](C_PVField& f) { withoutPrice(f.getRegulator()); }, 1, 21, NONE, NONE, Y, Y, N,
         N, price},
        {"no regulator chosen", [](C_PVField& f) { f.setRegulator(C_Regulator()); }, 0, 0, 0, 0, Y, Y, Y, Y, ""},
        {"the module's price", [](C_PVField& f) { withoutPrice(f.getPVModule()); }, 1, 21, 420, 8820, N, Y, N, N,
         modulePrice},
        {"the battery's price", [](C_PVField& f) { withoutPrice(f.getBattery()); }, 1, 21, 420, 8820, Y, N, N, N,
         batteryPrice},
        {"the battery's life time", [](C_PVField& f) { f.getBattery().setLifeTime(-1.0); }, 1, 21, 420, 8820, Y, Y,
         Y, N, batteryLifeTime},
        // No peak power: no modules cost, but the regulators are counted.
        {"the module's power", [](C_PVField& f) { f.getPVModule().setP_STC(-1.0); }, 1, 21, 420, 8820, N, Y, N, N,
         modulePower},
    };
    for (const auto& c : cases)
        for (const int strings : {2, 100})
        {
            SCOPED_TRACE(std::string(c.m_Name) + ", " + std::to_string(strings) + " strings");
            std::unique_ptr<C_PVProject> project = standAlone24V(strings);
            C_PVField& field = project->getPVFields().getField(0);
            c.m_Empty(field);
            TestSupport::recomputeProject(*project);
            C_EconomicParameters& economics = project->getEconomicParameters();
            const C_CostFigures f = CostFigures::of(economics);
            expectFigure(strings == 2 ? c.m_Count2 : c.m_Count100, FieldFigures::regulatorsCount(field), "count");
            expectFigure(strings == 2 ? c.m_Cost2 : c.m_Cost100, f.m_RegulatorsCost, "regulators cost");
            // The model's count: never below 0, and 0 where the figure is none.
            const int modelCount = field.computeRegulatorsCount();
            EXPECT_GE(modelCount, 0);
            if (std::isnan(FieldFigures::regulatorsCount(field)))
            {
                EXPECT_EQ(modelCount, 0);
            }
            expectHas(f.m_ModulesCost, c.m_Modules, "modules");
            expectHas(f.m_BatteriesCost, c.m_Batteries, "batteries");
            const bool bos = !std::isnan(f.m_RegulatorsCost) && c.m_Batteries;
            expectHas(f.m_BOSCost, bos, "balance of system");
            expectHas(f.m_TotalCost, c.m_Totals, "total");
            expectHas(f.m_TotalInvestment, c.m_Totals, "investment");
            expectHas(f.m_GlobalCost, c.m_Global, "global cost");
            // Per watt of the 250 W modules, while the module gives its power.
            const double cost = strings == 2 ? c.m_Cost2 : c.m_Cost100;
            const bool power = field.getPVModule().getP_STC() > 0.0;
            expectFigure(power ? cost / (250.0 * strings) : NONE, f.m_PerPeakWatt[7], "regulators per watt");
            const C_InstallationFigures installation = InstallationFigures::of(*project);
            expectHas(installation.m_TotalInvestment, c.m_Totals, "investment of the results");
            for (double figure : {f.m_RegulatorsCost, f.m_BOSCost, f.m_TotalCost, f.m_TotalInvestment})
                EXPECT_FALSE(figure < 0.0) << figure;
            EXPECT_EQ(CostFigures::missingCostLines(CostFigures::missingCosts(economics)), c.m_Lines);
        }
}

// The regulator count's lines in French, naming the value as the module's
// and the regulator's editors name it.
TEST_F(CostFiguresTest, TheRegulatorCountLinesReadInFrench)
{
    const TestSupport::EnglishAfterwards back;
    I_StringsLocalizer::setLanguage(std::string("Francais"));
    const struct
    {
        std::function<void(C_PVField&)> m_Empty;
        const char* m_Line;
    } cases[] = {
        {[](C_PVField& f) { f.getPVModule().setI_pmax(-1.0); },
         "Le module \xAB\xA0SunPeak 250 M60\xA0\xBB du champ \xAB\xA0Pan sud\xA0\xBB ne donne pas sa valeur \xAB\xA0Ipm STC (A)\xA0"
         "\xBB\xA0: le nombre de r\xE9gulateurs du champ et les co\xFBts qui en d\xE9pendent sont vides, ainsi que "
         "les r\xE9sultats \xE9" "conomiques. Donnez-la dans l'\xE9" "diteur du module."},
        {[](C_PVField& f) { f.getRegulator().setNominalCurrent(-1.0); },
         "Le r\xE9gulateur \xAB\xA0MPPT 24 V 40 A\xA0\xBB du champ \xAB\xA0Pan sud\xA0\xBB ne donne pas sa valeur \xAB\xA0" "Courant "
         "nominal (A)\xA0\xBB\xA0: le nombre de r\xE9gulateurs du champ et les co\xFBts qui en d\xE9pendent sont "
         "vides, ainsi que les r\xE9sultats \xE9" "conomiques. Donnez-la dans l'\xE9" "diteur du r\xE9gulateur."},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<C_PVProject> project = standAlone24V(2);
        c.m_Empty(project->getPVFields().getField(0));
        TestSupport::recomputeProject(*project);
        EXPECT_EQ(CostFigures::missingCostLines(CostFigures::missingCosts(project->getEconomicParameters())),
                  c.m_Line);
    }
}
