// Numbers read that are not finite: passed on under a tolerance, each with a
// ticket of its own that its check hands back. A check is matched to the
// very number it took, wherever the load copied it, never by a count.

#include "foundation/ToleratedValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
const double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
const double INFINITE = std::numeric_limits<double>::infinity();

TEST(ToleratedValues, WithoutAToleranceANumberNotFiniteIsRefused)
{
    double value = NOT_A_NUMBER;
    EXPECT_FALSE(ToleratedValues::admit(value));
    double finite = 2.5;
    EXPECT_TRUE(ToleratedValues::admit(finite));
    EXPECT_EQ(finite, 2.5);
}

TEST(ToleratedValues, EachNumberIsHandedBackByTheCheckThatTookItAlone)
{
    const ToleratedValues::C_Tolerance tolerance;
    double first = NOT_A_NUMBER;
    double second = -INFINITE;
    ASSERT_TRUE(ToleratedValues::admit(first));
    ASSERT_TRUE(ToleratedValues::admit(second));
    EXPECT_TRUE(std::isnan(first));
    EXPECT_TRUE(std::isnan(second));
    EXPECT_EQ(tolerance.unclaimed(), 2u);

    // A check that takes the same number twice hands back that number only.
    ToleratedValues::claim(first);
    ToleratedValues::claim(first);
    EXPECT_EQ(tolerance.unclaimed(), 1u);
    // A NaN that no archive passed on, and a finite number, hand back nothing.
    ToleratedValues::claim(std::nan(""));
    ToleratedValues::claim(NOT_A_NUMBER);
    ToleratedValues::claim(3.0);
    EXPECT_EQ(tolerance.unclaimed(), 1u);
    // The number itself carries its ticket: a copy of it hands it back.
    const double copy = second;
    ToleratedValues::claim(copy);
    EXPECT_EQ(tolerance.unclaimed(), 0u);
}

TEST(ToleratedValues, AnInnerCheckHandsBackANumberOfAnOuterTolerance)
{
    const ToleratedValues::C_Tolerance outer;
    double read = INFINITE;
    ASSERT_TRUE(ToleratedValues::admit(read));
    {
        const ToleratedValues::C_Tolerance inner;
        double innerRead = NOT_A_NUMBER;
        ASSERT_TRUE(ToleratedValues::admit(innerRead));
        ToleratedValues::claim(read);
        EXPECT_EQ(inner.unclaimed(), 1u);
        ToleratedValues::claim(innerRead);
        EXPECT_EQ(inner.unclaimed(), 0u);
    }
    EXPECT_EQ(outer.unclaimed(), 0u);
    double after = NOT_A_NUMBER;
    ASSERT_TRUE(ToleratedValues::admit(after));
    EXPECT_EQ(outer.unclaimed(), 1u);
}
} // namespace
