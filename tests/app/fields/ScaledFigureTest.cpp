// The step (V, kV, MV) in which an electrical figure of the field page shows
// with at most four integer digits.
#include <gtest/gtest.h>

#include "app/fields/ScaledFigure.h"

#include <cmath>
#include <limits>

namespace
{
using ScaledFigure::Step;

TEST(ScaledFigure, AFigureOfMoreThanFourDigitsTakesTheNextStep)
{
    const struct
    {
        double value;
        double shown;
        Step step;
    } cases[] = {{691.2, 691.2, Step::UNIT},
                 {9999.9, 9999.9, Step::UNIT},
                 // 9,999.96 V would show as "10 000.0" V: 10.0 kV.
                 {9999.96, 9.99996, Step::KILO},
                 {9999960.0, 9.99996, Step::MEGA},
                 {10000.0, 10.0, Step::KILO},
                 {844.2 * 1000.0, 844.2, Step::KILO},
                 // 100,000 in series of the largest module voltage, 1,500 V.
                 {1.5e8, 150.0, Step::MEGA},
                 {9999900.0, 9999.9, Step::KILO},
                 {1.0e7, 10.0, Step::MEGA},
                 {-20000.0, -20.0, Step::KILO},
                 {0.0, 0.0, Step::UNIT},
                 // Past 9,999 MV it stays in MV.
                 {2.0e10, 20000.0, Step::MEGA}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        const ScaledFigure::C_Scaled scaled = ScaledFigure::scale(c.value);
        EXPECT_NEAR(scaled.m_Value, c.shown, 1e-9 * std::fabs(c.shown));
        EXPECT_EQ(scaled.m_Step, c.step);
    }
    const ScaledFigure::C_Scaled none = ScaledFigure::scale(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(std::isnan(none.m_Value));
    EXPECT_EQ(none.m_Step, Step::UNIT);
}
} // namespace
