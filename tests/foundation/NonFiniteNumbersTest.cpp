// Numbers read that are not finite: passed on under a tolerance, each with a
// ticket of its own that its check hands back. A check is matched to the
// very number it took, wherever the load copied it, never by a count.

#include "foundation/NonFiniteNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
const double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
const double INFINITE = std::numeric_limits<double>::infinity();

TEST(NonFiniteNumbers, WithoutAToleranceANumberNotFiniteIsRefused)
{
    double value = NOT_A_NUMBER;
    EXPECT_FALSE(NonFiniteNumbers::admit(value));
    double finite = 2.5;
    EXPECT_TRUE(NonFiniteNumbers::admit(finite));
    EXPECT_EQ(finite, 2.5);
}

TEST(NonFiniteNumbers, EachNumberIsHandedBackByTheCheckThatTookItAlone)
{
    const NonFiniteNumbers::C_Tolerance tolerance;
    double first = NOT_A_NUMBER;
    double second = -INFINITE;
    ASSERT_TRUE(NonFiniteNumbers::admit(first));
    ASSERT_TRUE(NonFiniteNumbers::admit(second));
    EXPECT_TRUE(std::isnan(first));
    EXPECT_TRUE(std::isnan(second));
    EXPECT_EQ(tolerance.unclaimed(), 2u);

    // A check that takes the same number twice hands back that number only.
    NonFiniteNumbers::claim(first);
    NonFiniteNumbers::claim(first);
    EXPECT_EQ(tolerance.unclaimed(), 1u);
    // A NaN that no archive passed on, and a finite number, hand back nothing.
    NonFiniteNumbers::claim(std::nan(""));
    NonFiniteNumbers::claim(NOT_A_NUMBER);
    NonFiniteNumbers::claim(3.0);
    EXPECT_EQ(tolerance.unclaimed(), 1u);
    // The number itself carries its ticket: a copy of it hands it back.
    const double copy = second;
    NonFiniteNumbers::claim(copy);
    EXPECT_EQ(tolerance.unclaimed(), 0u);
}

TEST(NonFiniteNumbers, AnInnerCheckHandsBackANumberOfAnOuterTolerance)
{
    const NonFiniteNumbers::C_Tolerance outer;
    double read = INFINITE;
    ASSERT_TRUE(NonFiniteNumbers::admit(read));
    {
        const NonFiniteNumbers::C_Tolerance inner;
        double innerRead = NOT_A_NUMBER;
        ASSERT_TRUE(NonFiniteNumbers::admit(innerRead));
        NonFiniteNumbers::claim(read);
        EXPECT_EQ(inner.unclaimed(), 1u);
        NonFiniteNumbers::claim(innerRead);
        EXPECT_EQ(inner.unclaimed(), 0u);
    }
    EXPECT_EQ(outer.unclaimed(), 0u);
    double after = NOT_A_NUMBER;
    ASSERT_TRUE(NonFiniteNumbers::admit(after));
    EXPECT_EQ(outer.unclaimed(), 1u);
}
} // namespace
