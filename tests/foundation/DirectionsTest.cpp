// Directions: every angle brought into the one half-open turn [-turn/2,
// turn/2), a half turn either way being -turn/2 whatever the number of turns
// removed; angles too far from any turn are no direction.

#include "foundation/Directions.h"
#include "foundation/MathsConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
TEST(Directions, EveryAngleWrapsIntoTheOneHalfOpenTurn)
{
    // Worked by hand: angle - k x turn for the whole k that leaves the angle
    // in [-turn/2, turn/2). The radian values: Python's math.remainder(a, t)
    // with t = 2 pi, a half turn taken as -pi.
    struct Case
    {
        double angle;
        double turn;
        double wrapped;
    };
    const Case cases[] = {
        {180.0, 360.0, -180.0},   // the half turn itself: north is -180
        {-180.0, 360.0, -180.0},
        {540.0, 360.0, -180.0},   // 1.5 turns: one turn off
        {-540.0, 360.0, -180.0},  // -1.5 turns: two turns on, not one
        {900.0, 360.0, -180.0},   // 2.5 turns: three turns off, not two
        {-900.0, 360.0, -180.0},
        {179.5, 360.0, 179.5},    // within the turn: as it is
        {-179.5, 360.0, -179.5},
        {190.0, 360.0, -170.0},
        {-190.0, 360.0, 170.0},
        {-359.5, 360.0, 0.5},
        {360.0, 360.0, 0.0},
        {359.0, 360.0, -1.0},
        {359999.5, 360.0, -0.5},  // a thousand turns away, less half a degree
        {-360000.0, 360.0, 0.0},
        {Maths::PI, Maths::DEUX_PI, -Maths::PI},
        {-Maths::PI, Maths::DEUX_PI, -Maths::PI},
        {3.0 * Maths::PI, Maths::DEUX_PI, -Maths::PI},
        {100.0, Maths::DEUX_PI, -0.5309649148733797},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.angle << " in a turn of " << c.turn);
        ASSERT_TRUE(Directions::isDirection(c.angle, c.turn));
        const double wrapped = Directions::wrapped(c.angle, c.turn);
        EXPECT_EQ(wrapped, c.wrapped);
        EXPECT_FALSE(std::signbit(wrapped) && wrapped == 0.0) << "0 without a sign";
        EXPECT_GE(wrapped, -c.turn / 2.0);
        EXPECT_LT(wrapped, c.turn / 2.0);
    }
}

TEST(Directions, AnglesBeyondAThousandTurnsOrNotNumbersAreNoDirection)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        double angle;
        double turn;
        bool direction;
    };
    const Case cases[] = {
        {360000.0, 360.0, true},  {-360000.0, 360.0, true},   {360000.001, 360.0, false},
        {1e308, 360.0, false},    {-1e308, 360.0, false},     {2000.0 * Maths::PI, Maths::DEUX_PI, true},
        {1e300, Maths::DEUX_PI, false}, {nan, 360.0, false}, {inf, 360.0, false},
        {-inf, Maths::DEUX_PI, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Directions::isDirection(c.angle, c.turn), c.direction) << c.angle;
}
} // namespace
