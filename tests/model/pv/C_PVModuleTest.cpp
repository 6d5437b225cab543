/*
 * Pins down what C_PVModule reports with its default values, after its setters, and when a divisor
 * is zero. Each test builds its own modules, so no state passes from one to the next and their
 * order does not matter. Ordinary derived figures are compared with a reference table, while
 * defaults, fallbacks and equality are checked with literal values.
 */
#include "model/pv/C_PVModule.h"

#include "support/ReferenceTable.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(C_PVModule, Defaults)
{
    C_PVModule module;
    EXPECT_EQ(50.0, module.getT_uc());
    // 50.0 is reported even while the value is unknown, so callers need this flag to tell a
    // fallback from an entered 50.0.
    EXPECT_TRUE(module.isT_ucUnknown());
    EXPECT_EQ(0.0, module.getSTCEfficiency());
    EXPECT_EQ(-1.0, module.getCellsSurfaceRatio());
    EXPECT_EQ(1.0, module.getFillFactor());
    // The decrease expected at the full guarantee time of 25 years is 0.1, not the 0.2 that 1 -
    // 0.8 would suggest.
    EXPECT_DOUBLE_EQ(0.1, module.getGuaranteedPerformanceDecrease(25.0));
    EXPECT_EQ(-1, module.getCellsCount());
    EXPECT_EQ(0.8, module.getConstructorPerformanceGuarantee());
    EXPECT_EQ(25.0, module.getConstructorPerformanceGuaranteeTime());
    EXPECT_EQ(20.0, module.getSurfacicInstallationCost());
    EXPECT_EQ(0.0, module.getSurface());
}

TEST(C_PVModule, CellTemperatureFlagFollowsTheSetter)
{
    C_PVModule module;
    module.setT_uc(45.0);
    EXPECT_FALSE(module.isT_ucUnknown());
    EXPECT_EQ(45.0, module.getT_uc());
    // -1.0 marks the value as unknown again: the getter goes back to 50.0 instead of returning the
    // marker or the earlier 45.0.
    module.setT_uc(-1.0);
    EXPECT_TRUE(module.isT_ucUnknown());
    EXPECT_EQ(50.0, module.getT_uc());
    // The marker is matched without a tolerance: a value just 1e-7 away from it counts as known.
    module.setT_uc(-1.0000001);
    EXPECT_FALSE(module.isT_ucUnknown());
    // Entering the fallback value itself still counts as known, so the flag cannot be deduced from
    // what the getter returns.
    module.setT_uc(50.0);
    EXPECT_FALSE(module.isT_ucUnknown());
}

TEST(C_PVModule, DerivedValuesMatchTheReferenceTable)
{
    const TestSupport::ReferenceTable table("pv_module_derived.tsv");
    // With an empty table the loop would check nothing and the test would pass.
    ASSERT_GT(table.size(), 0u);
    for (std::size_t row = 0; row < table.size(); ++row)
    {
        C_PVModule module;
        module.setP_STC(table(row, "p_stc"));
        module.setV_oc(table(row, "v_oc"));
        module.setI_sc(table(row, "i_sc"));
        module.setV_pmax(table(row, "v_pmax"));
        module.setI_pmax(table(row, "i_pmax"));
        module.setP_noct(table(row, "p_noct"));
        module.setI_P_noct(table(row, "i_p_noct"));
        module.setCellsCount(static_cast<int>(table(row, "cells")));
        module.setCellSurface(table(row, "cell_surface"));
        module.setWidth(table(row, "width"));
        module.setHeight(table(row, "height"));
        module.setUnitCost(table(row, "unit_cost"));
        module.setSurfacicInstallationCost(table(row, "surfacic_installation_cost"));
        module.setConstructorPerformanceGuarantee(table(row, "guarantee"));
        module.setConstructorPerformanceGuaranteeTime(table(row, "guarantee_time"));
        // EXPECT_NEAR takes this as an absolute difference, whatever the size of the figure.
        const double tolerance = 1e-12;
        SCOPED_TRACE(row);
        EXPECT_NEAR(table(row, "stc_efficiency"), module.getSTCEfficiency(), tolerance);
        // The get and compute forms must agree on the table's rows; they part on zero divisors, as
        // ZeroDivisorsGiveTheFallbacks shows.
        EXPECT_NEAR(table(row, "stc_efficiency"), module.computeSTCEfficiency(), tolerance);
        EXPECT_NEAR(table(row, "noct_efficiency"), module.getNOCTEfficiency(), tolerance);
        EXPECT_NEAR(table(row, "noct_efficiency"), module.computeNOCTEfficiency(), tolerance);
        EXPECT_NEAR(table(row, "cells_stc_efficiency"), module.getCellsSTCEfficiency(), tolerance);
        EXPECT_NEAR(table(row, "cells_noct_efficiency"), module.getCellsNOCTEfficiency(), tolerance);
        EXPECT_NEAR(table(row, "cells_surface_ratio"), module.getCellsSurfaceRatio(), tolerance);
        EXPECT_NEAR(table(row, "fill_factor"), module.getFillFactor(), tolerance);
        EXPECT_NEAR(table(row, "reference_fill_factor_ratio"), module.getReferenceFillFactorRatio(), tolerance);
        EXPECT_NEAR(table(row, "noct_max_power_voltage"), module.getNOCTMaxPowerVoltage(), tolerance);
        EXPECT_NEAR(table(row, "cost_per_watt"), module.getCostPerWatt(), tolerance);
        EXPECT_NEAR(table(row, "installed_cost_per_watt"), module.getInstalledCostPerWatt(), tolerance);
        EXPECT_NEAR(table(row, "guaranteed_decrease"),
                    module.getGuaranteedPerformanceDecrease(table(row, "years")), tolerance);
    }
}

TEST(C_PVModule, ZeroDivisorsGiveTheFallbacks)
{
    C_PVModule module;
    module.setV_oc(0.0);
    module.setCellsCount(0);
    module.setI_P_noct(0.0);
    // The surface is already 0 by default, so a zero power makes the unguarded STC efficiency 0 /
    // 0, hence the NaN expected below.
    module.setP_STC(0.0);
    EXPECT_EQ(0.0, module.getNOCTEfficiency());
    EXPECT_EQ(0.0, module.getCellsSTCEfficiency());
    EXPECT_EQ(0.0, module.getCellsNOCTEfficiency());
    EXPECT_EQ(0.0, module.getFillFactor());
    EXPECT_EQ(0.0, module.getReferenceFillFactorRatio());
    EXPECT_EQ(0.0, module.getNOCTMaxPowerVoltage());
    EXPECT_EQ(0.0, module.getCostPerWatt());
    // The unguarded forms give the IEEE quotient.
    EXPECT_TRUE(std::isnan(module.computeSTCEfficiency()));
    // Infinity needs a nonzero dividend over zero, so this relies on the default of P_noct, which
    // the test leaves alone.
    EXPECT_TRUE(std::isinf(module.computeNOCTEfficiency()));

    // Here V_oc keeps its default, so the zero fill factor comes from V_pmax and not from the V_oc
    // fallback; the ratio must still be 0, not infinite or NaN.
    C_PVModule zeroFillFactor;
    zeroFillFactor.setV_pmax(0.0);
    EXPECT_EQ(0.0, zeroFillFactor.getFillFactor());
    EXPECT_EQ(0.0, zeroFillFactor.getReferenceFillFactorRatio());
}

TEST(C_PVModule, GuaranteedDecreaseEdges)
{
    C_PVModule module;
    EXPECT_EQ(0.0, module.getGuaranteedPerformanceDecrease(0.0));
    // With no guarantee period there is nothing to spread the loss over: 12 years then give
    // exactly 0.
    module.setConstructorPerformanceGuaranteeTime(0.0);
    EXPECT_EQ(0.0, module.getGuaranteedPerformanceDecrease(12.0));
}

TEST(C_PVModule, EqualityAndCopy)
{
    C_PVModule module;
    module.setName("M");
    module.setP_STC(250.0);
    module.setT_uc(45.0);
    module.setWidth(1.6);
    C_PVModule copy(module);
    EXPECT_TRUE(copy == module);
    // The known flag must travel with the copy, or 45.0 would read as unknown.
    EXPECT_FALSE(copy.isT_ucUnknown());
    C_PVModule assigned;
    assigned = module;
    EXPECT_TRUE(assigned == module);
    assigned.setCurrentCoefficient(0.05);
    EXPECT_FALSE(assigned == module);
    C_PVModule renamed(module);
    // The name takes part in equality: modules alike in everything else still differ.
    renamed.setName("N");
    EXPECT_FALSE(renamed == module);
}
