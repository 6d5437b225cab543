/*
 * Fixes that a named value's name is a label which copying, assignment and equality leave out,
 * only the value counting, while horizon mask data copies all its members, the mask map included.
 */
#include "model/solar/C_HorizonMaskData.h"
#include "model/solar/C_NamedValue.h"

#include "foundation/MathsConstants.h"

#include <gtest/gtest.h>

TEST(C_NamedValue, DefaultIsUnnamedOne)
{
    const C_NamedValue v;
    EXPECT_EQ(v.getName(), "");
    EXPECT_EQ(v.getValue(), 1.0);
}

TEST(C_NamedValue, CopiesAndAssignmentsCarryTheValueOnly)
{
    C_NamedValue source;
    source.setName("Albedo");
    source.setValue(2.5);

    const C_NamedValue copy(source);
    EXPECT_EQ(copy.getName(), "");
    EXPECT_EQ(copy.getValue(), 2.5);
    EXPECT_TRUE(copy == source);

    C_NamedValue target;
    target.setName("Target");
    C_NamedValue& result = (target = source);
    EXPECT_EQ(&result, &target);
    EXPECT_EQ(target.getName(), "Target");
    EXPECT_EQ(target.getValue(), 2.5);

    // Self-assignment must leave both name and value intact.
    target = target;
    EXPECT_EQ(target.getName(), "Target");
    EXPECT_EQ(target.getValue(), 2.5);
}

TEST(C_NamedValue, EqualityComparesValuesExactly)
{
    C_NamedValue a, b;
    a.setName("a");
    b.setName("b");
    EXPECT_TRUE(a == b);
    // 1e-15 is several times the spacing of doubles just above 1, so the sum really differs from
    // 1.0 and a comparison with a tolerance would be caught.
    b.setValue(1.0 + 1e-15);
    EXPECT_FALSE(a == b);
    a.setValue(Maths::QUIET_NAN);
    // NaN differs from itself, so even an object compared with itself is unequal.
    EXPECT_FALSE(a == a);
    EXPECT_FALSE(a == b);
}

TEST(C_HorizonMaskData, DefaultHasAnEmptyMaskAndCopiesMemberByMember)
{
    C_HorizonMaskData data;
    EXPECT_TRUE(data.m_MaskData.empty());
    data.m_Azimuth = -35.0;
    data.m_Elevation = 12.5;
    data.m_MaskData = {{-180.0, 3.0}, {0.0, 10.0}, {180.0, 3.0}};
    const C_HorizonMaskData copy = data;
    EXPECT_EQ(copy.m_Azimuth, -35.0);
    EXPECT_EQ(copy.m_Elevation, 12.5);
    EXPECT_EQ(copy.m_MaskData, data.m_MaskData);
    C_HorizonMaskData assigned;
    assigned = data;
    EXPECT_EQ(assigned.m_MaskData.at(0.0), 10.0);
}
