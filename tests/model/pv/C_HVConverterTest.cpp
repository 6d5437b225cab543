/*
 * Checks the high-voltage converter as a plain record: its defaults, its cost per watt and its
 * equality. Electrical values start at -1, which marks them as not set, whereas the derived cost
 * per watt starts at 0.
 */
#include "model/pv/C_HVConverter.h"

#include <gtest/gtest.h>

TEST(C_HVConverter, Defaults)
{
    C_HVConverter converter;
    for (double value : {converter.getNominalPower(), converter.getPrimaryVoltage(), converter.getSecondaryVoltage(),
                         converter.getMaxPrimaryVoltageVariation(), converter.getEfficiency(),
                         converter.getOpenLoopLosses(), converter.getCloseLoopLosses(), converter.getImpedance()})
        EXPECT_EQ(-1.0, value);
    EXPECT_EQ(0.0, converter.getCostPerWatt());
    EXPECT_TRUE(converter == C_HVConverter());
}

TEST(C_HVConverter, CostPerWatt)
{
    C_HVConverter converter;
    converter.setUnitCost(500.0);
    converter.setNominalPower(1000.0);
    EXPECT_EQ(0.5, converter.getCostPerWatt());
    converter.setNominalPower(0.0);
    // A nominal power of 0 gives a cost of 0 instead of a division by zero.
    EXPECT_EQ(0.0, converter.getCostPerWatt());
}

TEST(C_HVConverter, EqualityAndAssignment)
{
    C_HVConverter a;
    a.setImpedance(0.06);
    C_HVConverter b;
    EXPECT_FALSE(a == b);
    b = a;
    EXPECT_TRUE(a == b);
    b.setOpenLoopLosses(120.0);
    EXPECT_FALSE(a == b);
}
