/*
 * Checks the figures an inverter derives from its settings: conversion efficiency from nominal
 * power and maximum efficiency, installation cost from mass, and cost per watt from unit cost and
 * nominal power. Nominal power is in watts and maximum efficiency in percent, but the input power
 * passed to the efficiency curve is in kilowatts and the result is a fraction. Worked values and
 * reference tables pin the curves, and further tests cover undefined input, copying and equality.
 */
#include "model/pv/C_Inverter.h"

#include "support/ReferenceTable.h"

#include <gtest/gtest.h>

#include <limits>

TEST(C_Inverter, Defaults)
{
    C_Inverter inverter;
    EXPECT_EQ(-1.0, inverter.getNominalPower());
    EXPECT_EQ(-1.0, inverter.getMaximumEfficiency());
    EXPECT_EQ("", inverter.getProtectionType());
    // This is not a stored default: the cost is computed from the mass, and 150 is what an
    // inverter with no mass set gets.
    EXPECT_EQ(150.0, inverter.getInstallationCost());
    EXPECT_EQ(0.0, inverter.getConversionEfficiency(0.0));
    EXPECT_EQ("", inverter.getName());
    EXPECT_EQ(0u, inverter.getTypeId());
}

TEST(C_Inverter, ConversionEfficiencyMatchesTheWorkedValues)
{
    C_Inverter inverter;
    inverter.setNominalPower(1000.0);
    inverter.setMaximumEfficiency(95.0);
    // An input of 1.0 kW is full load for a 1000 W inverter. The curve comes closest to the 95 %
    // maximum near half load and falls quickly at small loads.
    EXPECT_NEAR(0.942557, inverter.getConversionEfficiency(1.0), 1e-6);
    EXPECT_NEAR(0.949952, inverter.getConversionEfficiency(0.5), 1e-6);
    EXPECT_NEAR(0.885675, inverter.getConversionEfficiency(0.1), 1e-6);
    EXPECT_NEAR(0.493571, inverter.getConversionEfficiency(0.02), 1e-6);
    EXPECT_NEAR(0.0, inverter.getConversionEfficiency(0.01), 1e-15);
    // Below 1 % of nominal power the losses exceed the input and the result is negative: the curve
    // is not clamped at 0, so callers must expect this.
    EXPECT_LT(inverter.getConversionEfficiency(0.005), 0.0);
}

TEST(C_Inverter, ConversionEfficiencyCurveMatchesTheReferenceTable)
{
    const TestSupport::ReferenceTable table("pv_inverter_efficiency.tsv");
    ASSERT_GT(table.size(), 0u);
    for (std::size_t row = 0; row < table.size(); ++row)
    {
        C_Inverter inverter;
        inverter.setNominalPower(table(row, "nominal_power_w"));
        inverter.setMaximumEfficiency(table(row, "max_efficiency_percent"));
        const double input = table(row, "input_power_kw");
        EXPECT_NEAR(table(row, "efficiency"), inverter.getConversionEfficiency(input), 1e-9)
            << "row " << row << " input " << input;
    }
}

TEST(C_Inverter, ConversionEfficiencyIsZeroWhenTheDiscriminantIsNegativeOrUndefined)
{
    C_Inverter inverter;
    inverter.setNominalPower(1000.0);
    // A linear loss coefficient close to -1 leaves no real root at a small load.
    inverter.setMaximumEfficiency(2400.0);
    // With no real root to use, the efficiency is 0 rather than NaN, which would compare unequal
    // to any number and spread through later sums.
    EXPECT_EQ(0.0, inverter.getConversionEfficiency(0.001));
    // Exactly -1: b is 0.
    inverter.setMaximumEfficiency(2500.0);
    EXPECT_EQ(0.0, inverter.getConversionEfficiency(0.5));
    inverter.setMaximumEfficiency(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(0.0, inverter.getConversionEfficiency(0.5));
}

TEST(C_Inverter, InstallationCostFollowsTheMass)
{
    const TestSupport::ReferenceTable table("pv_inverter_installation_cost.tsv");
    ASSERT_GT(table.size(), 0u);
    for (std::size_t row = 0; row < table.size(); ++row)
    {
        C_Inverter inverter;
        // The setter has no effect on the value read back, which depends on the mass alone.
        inverter.setInstallationCost(999.0); // ignored
        inverter.setMass(table(row, "mass"));
        EXPECT_NEAR(table(row, "installation_cost"), inverter.getInstallationCost(), 1e-9)
            << "mass " << table(row, "mass");
    }
    C_Inverter heavy;
    heavy.setMass(210.0);
    EXPECT_EQ(441.88652235829704, heavy.getInstallationCost());
    C_Inverter unknownMass;
    unknownMass.setMass(std::numeric_limits<double>::quiet_NaN());
    // An undefined mass falls back to 150, the same cost as for an inverter without a mass.
    EXPECT_EQ(150.0, unknownMass.getInstallationCost());
}

TEST(C_Inverter, CopyAndAssignmentGiveTheSameCoefficients)
{
    C_Inverter source;
    source.setNominalPower(2500.0);
    source.setMaximumEfficiency(96.5);
    const double expected = source.getConversionEfficiency(1.2);

    C_Inverter copy(source);
    // Exact equality is expected: a copy must give the same efficiency without its nominal power
    // or maximum efficiency being set again.
    EXPECT_EQ(expected, copy.getConversionEfficiency(1.2));
    C_Inverter assigned;
    assigned = source;
    EXPECT_EQ(expected, assigned.getConversionEfficiency(1.2));
    EXPECT_TRUE(assigned == source);
}

TEST(C_Inverter, EqualityIncludesTheTexts)
{
    C_Inverter a;
    C_Inverter b;
    EXPECT_TRUE(a == b);
    b.setProtectionType("IP65");
    EXPECT_FALSE(a == b);
    C_Inverter c;
    // This setting is held as text, not as a flag, and takes part in equality like the protection
    // type.
    c.setHaveTensionConverter("oui");
    EXPECT_FALSE(a == c);
}

TEST(C_Inverter, CostPerWatt)
{
    C_Inverter inverter;
    inverter.setUnitCost(1200.0);
    inverter.setNominalPower(3000.0);
    EXPECT_DOUBLE_EQ(0.4, inverter.getCostPerWatt());
    inverter.setNominalPower(0.0);
    // A nominal power of 0 gives 0 rather than an infinite cost.
    EXPECT_EQ(0.0, inverter.getCostPerWatt());
}
