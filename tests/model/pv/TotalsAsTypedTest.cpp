// The totals of a project's economics follow what the designer types, with or
// without a field, headless: the costs page's figures of economics that no
// fields group holds yet (an editor's copy before the project gives it its
// fields) are those of a project of no field, never a balance of system below
// 0 nor totals of 0 under typed costs; and the results page shows no rate of
// return, nor capital enrichment rate, for a project that costs nothing.
// Every figure is worked by hand.
#include "model/pv/CostFigures.h"

#include "model/pv/C_EconomicParameters.h"
#include "model/pv/C_PVProject.h"
#include "model/pv/InstallationFigures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace
{
struct TypedCosts
{
    const char* m_Name;
    std::function<void(C_EconomicParameters&)> m_Type;
    double m_BOS, m_Total, m_TTC, m_Investment;
};

// The figures of the costs page that the totals make, each checked against
// its worked value; none below 0.
void expectTotals(const C_CostFigures& f, const TypedCosts& c, const std::string& how)
{
    const struct
    {
        const char* m_Row;
        double m_Shown, m_Expected;
    } rows[] = {{"balance of system", f.m_BOSCost, c.m_BOS},
                {"total before tax", f.m_TotalCost, c.m_Total},
                {"total with VAT", f.m_TotalTTC, c.m_TTC},
                {"investment", f.m_TotalInvestment, c.m_Investment}};
    for (const auto& row : rows)
    {
        EXPECT_NEAR(row.m_Shown, row.m_Expected, 1e-9) << how << ": " << row.m_Row;
        EXPECT_GE(row.m_Shown, 0.0) << how << ": " << row.m_Row;
    }
}
// The totals as the model answers them.
C_CostFigures modelTotals(C_EconomicParameters& economics)
{
    C_CostFigures f{};
    f.m_BOSCost = economics.getBOSCost();
    f.m_TotalCost = economics.getTotalCost();
    f.m_TotalTTC = economics.getTotalTTC();
    f.m_TotalInvestment = economics.getTotalInvestment();
    return f;
}
} // namespace

TEST(TotalsAsTyped, EconomicsOfNoFieldsGroupAreCostedAsAProjectOfNoField)
{
    const TypedCosts cases[] = {
        // 700 of other costs at 10 % VAT: 700, 770, and nothing else to balance.
        {"other costs",
         [](C_EconomicParameters& e) {
             e.setTauxTVA(10.0);
             e.setOtherCosts(700.0);
         },
         0.0, 700.0, 770.0, 770.0},
        // 300 of cables and 450 of installation typed, 700 other costs, 20 %
        // VAT: balance 750, total 1450, with VAT 1740.
        {"items typed",
         [](C_EconomicParameters& e) {
             e.setTauxTVA(20.0);
             e.setOtherCosts(700.0);
             e.setCablesCost(300.0);
             e.setInstallationCost(450.0);
         },
         750.0, 1450.0, 1740.0, 1740.0},
        // 770 with VAT less 900 of subsidies: nothing left to invest, not -130.
        {"subsidies above the costs",
         [](C_EconomicParameters& e) {
             e.setTauxTVA(10.0);
             e.setOtherCosts(700.0);
             e.setAideADEME(500.0);
             e.setAideRegion(400.0);
         },
         0.0, 700.0, 770.0, 0.0},
        // An item the program computes from the peak power: none without a field.
        {"an automatic item",
         [](C_EconomicParameters& e) {
             e.setStructureCost(999.0);
             e.setStructureCostIsAuto(true);
             e.setOtherCosts(50.0);
         },
         0.0, 50.0, 50.0, 50.0},
    };
    for (const TypedCosts& c : cases)
    {
        SCOPED_TRACE(c.m_Name);
        C_EconomicParameters alone;
        c.m_Type(alone);
        ASSERT_EQ(alone.getFieldsGroup(), nullptr);
        expectTotals(CostFigures::of(alone), c, "linked to no group");
        // The model's own answers are the same figures: one place costs a
        // project of no field.
        expectTotals(modelTotals(alone), c, "the model linked to no group");

        // The same economics in a project of no field, as a saved project
        // loads them.
        C_PVProject project;
        c.m_Type(project.getEconomicParameters());
        ASSERT_EQ(project.getEconomicParameters().getFieldsGroup(), &project.getPVFields());
        expectTotals(CostFigures::of(project.getEconomicParameters()), c, "a project of no field");
        expectTotals(modelTotals(project.getEconomicParameters()), c, "the model of a project of no field");
    }
}

// The loan is weighed against the investment the costs page shows, with or
// without a group: 10 000 of other costs and no tax leave 10 000 to invest,
// which a loan of 5 000 stays below; a loan of 12 000 is above it.
TEST(TotalsAsTyped, TheLoanIsWeighedAgainstTheInvestmentOfEconomicsOfNoFieldsGroup)
{
    const struct
    {
        double m_Loan;
        bool m_Above;
    } cases[] = {{5000.0, false}, {10000.0, false}, {12000.0, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.m_Loan);
        C_EconomicParameters alone;
        alone.setTauxTVA(0.0);
        alone.setOtherCosts(10000.0);
        alone.setMontantEmprunt(c.m_Loan);
        EXPECT_EQ(alone.isLoanAboveInvestment(), c.m_Above);
        // Half the investment borrowed at 4 % with a nominal rate of 6 %:
        // 0.5 x 6 % + 0.5 x 4 % = 5 %; all of it or more borrowed, 4 %.
        alone.setTauxActualisation(0.06);
        alone.setTauxInterets(4.0);
        EXPECT_NEAR(alone.getTauxActualisationComposite(), c.m_Loan >= 10000.0 ? 0.04 : 0.05, 1e-12);
    }
}

TEST(TotalsAsTyped, AProjectThatCostsNothingHasNoRateOfReturn)
{
    const struct
    {
        const char* m_Name;
        double m_OtherCosts;
        double m_Investment;
        double m_EnrichmentRate; // NaN: none
    } cases[] = {
        // Nothing invested, nothing sold: the net present value is 0 at every
        // rate, and there is no investment to divide by.
        {"costs nothing", 0.0, 0.0, NAN},
        // 770 invested, nothing sold, every rate 0: the net present value is
        // -770 at every rate, which none makes vanish; -770 / 770 = -1.
        {"costs 700 before tax", 700.0, 770.0, -1.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.m_Name);
        C_PVProject project;
        C_EconomicParameters& economics = project.getEconomicParameters();
        economics.setTauxTVA(10.0);
        economics.setOtherCosts(c.m_OtherCosts);
        const C_InstallationFigures figures = InstallationFigures::of(project);
        EXPECT_NEAR(figures.m_TotalInvestment, c.m_Investment, 1e-9);
        EXPECT_TRUE(std::isnan(figures.m_InternalRateOfReturn)) << figures.m_InternalRateOfReturn;
        if (std::isnan(c.m_EnrichmentRate))
            EXPECT_TRUE(std::isnan(figures.m_CapitalEnrichmentRate)) << figures.m_CapitalEnrichmentRate;
        else
            EXPECT_NEAR(figures.m_CapitalEnrichmentRate, c.m_EnrichmentRate, 1e-12);
    }
}
