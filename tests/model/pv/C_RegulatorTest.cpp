/*
 * Checks that a regulator's nominal current and voltage start at -1.0 and that equality follows
 * both through copying and assignment.
 */
#include "model/pv/C_Regulator.h"

#include <gtest/gtest.h>

TEST(C_Regulator, DefaultsAndEquality)
{
    C_Regulator a;
    C_Regulator b;
    EXPECT_EQ(-1.0, a.getNominalCurrent());
    EXPECT_EQ(-1.0, a.getNominalVoltage());
    EXPECT_TRUE(a == b);
    b.setNominalVoltage(24.0);
    EXPECT_FALSE(a == b);
    C_Regulator c(b);
    EXPECT_TRUE(c == b);
    a = b;
    EXPECT_TRUE(a == b);
    a.setNominalCurrent(30.0);
    EXPECT_FALSE(a == b);
}
