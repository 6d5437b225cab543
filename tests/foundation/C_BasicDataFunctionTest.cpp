/*
 * Checks piecewise linear functions held as maps from abscissa to ordinate, their periodic
 * variant, and an interpolator that weighs samples by distance. Points go in through setData or
 * addPoint, both of which refresh a stored mean that getMean later returns. The tests then
 * evaluate the function and query its domain, extrema or period, which throw while there are no
 * points. Exact comparison is used where a stored value should come back unchanged, and a
 * tolerance for most interpolated ones.
 */
#include "foundation/C_BasicDataFunction.h"
#include "foundation/C_BasicLinearInterpolator.h"
#include "foundation/C_BasicPeriodicDataFunction.h"
#include "foundation/C_ZarkelException.h"
#include "foundation/MathsConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using Points = std::map<double, double>;

namespace
{
Maths::C_BasicDataFunction function(const Points& points)
{
    Maths::C_BasicDataFunction f;
    f.setData(points);
    return f;
}
} // namespace

TEST(BasicDataFunction, InterpolatesBetweenItsPointsAndHoldsItsEnds)
{
    const Maths::C_BasicDataFunction f = function({{0.0, 0.0}, {10.0, 10.0}, {20.0, -10.0}});
    struct Case
    {
        double x, y;
    };
    // Abscissas outside the points take the nearest end value: -3 gives 0 and 25 gives -10.
    // Inside, 12.5 lies a quarter of the way from (10, 10) to (20, -10), so the result is 10 - 20
    // / 4 = 5.
    const Case cases[] = {{5.0, 5.0},   {-3.0, 0.0}, {25.0, -10.0}, {10.0, 10.0},
                          {15.0, 0.0},  {12.5, 5.0}, {0.0, 0.0},    {20.0, -10.0}};
    for (const Case& c : cases)
        EXPECT_NEAR(f(c.x), c.y, 1e-12) << c.x;
    EXPECT_EQ(f(10.0), 10.0); // a point's own value, exactly
    EXPECT_EQ(f(Maths::QUIET_NAN), 0.0);
    EXPECT_EQ(f.domain(), std::make_pair(0.0, 20.0));
}

TEST(BasicDataFunction, OnePointIsAConstant)
{
    // With one point the width is zero, so the mean cannot come from dividing an area by it; the
    // point's own value is expected.
    const Maths::C_BasicDataFunction f = function({{3.0, 7.5}});
    for (double x : {-100.0, 3.0, 4.0, 1e300})
        EXPECT_EQ(f(x), 7.5) << x;
    EXPECT_EQ(f.domain(), std::make_pair(3.0, 3.0));
    EXPECT_EQ(f.getMean(), 7.5);
}

TEST(BasicDataFunction, WithoutPointsSaysSo)
{
    Maths::C_BasicDataFunction f;
    // The mean is the exception among these queries: without points it is 0 and does not throw.
    EXPECT_EQ(f.getMean(), 0.0);
    EXPECT_THROW(f(1.0), C_ZarkelException);
    EXPECT_THROW(f.domain(), C_ZarkelException);
    EXPECT_THROW(f.Min(), C_ZarkelException);
    EXPECT_THROW(f.Max(), C_ZarkelException);
    Maths::C_BasicPeriodicDataFunction periodic;
    EXPECT_THROW(periodic(1.0), C_ZarkelException);
    EXPECT_THROW(periodic.getPeriod(), C_ZarkelException);
}

TEST(BasicDataFunction, MeanIsTheTrapezoidalIntegralOverTheWidth)
{
    // The trapezoids have areas 1 * (0 + 2) / 2 = 1 and 2 * 2 = 4, over a width of 3. Uneven
    // spacing matters here: a plain average of the ordinates would give 4 / 3.
    EXPECT_DOUBLE_EQ(function({{0.0, 0.0}, {1.0, 2.0}, {3.0, 2.0}}).getMean(), (1.0 + 4.0) / 3.0);
    // A flat horizon from -180 to 179 degrees.
    EXPECT_EQ(function({{-180.0, 0.0}, {179.0, 0.0}}).getMean(), 0.0);
    EXPECT_DOUBLE_EQ(function({{-180.0, 10.0}, {0.0, 30.0}, {180.0, 10.0}}).getMean(), 20.0);

    Maths::C_BasicDataFunction f = function({{2.0, 3.0}, {4.0, 3.0}});
    f.addPoint(2.0, 7.0); // kept: (2, 3)
    EXPECT_EQ(f.getData(), (Points{{2.0, 3.0}, {4.0, 3.0}}));
    f.addPoint(6.0, 9.0);
    // The areas are 2 * 3 = 6 and 2 * (3 + 9) / 2 = 12, over the new width of 4, which gives 4.5.
    EXPECT_DOUBLE_EQ(f.getMean(), (6.0 + 12.0) / 4.0);
}

namespace
{
// Counts the calls of computeMean made through the virtual table.
class CountingFunction : public Maths::C_BasicDataFunction
{
public:
    int m_Calls = 0;
    // Calls the base version after counting, so the mean is still computed and the object behaves
    // as usual.
    void computeMean() override
    {
        ++m_Calls;
        Maths::C_BasicDataFunction::computeMean();
    }
};
} // namespace

TEST(BasicDataFunction, EveryChangeRecomputesTheMean)
{
    CountingFunction f;
    f.setData({{0.0, 1.0}, {1.0, 1.0}});
    f.addPoint(0.0, 5.0); // dropped, but the mean is still recomputed
    f.addPoint(2.0, 4.0);
    f.setData(f.getData()); // its own points: nothing copied, mean recomputed
    EXPECT_EQ(f.m_Calls, 4);
    EXPECT_EQ(f.getData(), (Points{{0.0, 1.0}, {1.0, 1.0}, {2.0, 4.0}}));
}

TEST(BasicDataFunction, ExtremaPreferTheSmallestAbscissa)
{
    // The result is a pair of abscissa and ordinate. The value 5 occurs at 1 and at 2, and the
    // first of them is expected.
    EXPECT_EQ(function({{0.0, 1.0}, {1.0, 5.0}, {2.0, 5.0}}).Max(), std::make_pair(1.0, 5.0));
    EXPECT_EQ(function({{0.0, 4.0}, {1.0, 1.0}, {2.0, 1.0}}).Min(), std::make_pair(1.0, 1.0));
}

TEST(BasicDataFunction, CopiesAreIndependent)
{
    Maths::C_BasicDataFunction original = function({{0.0, 0.0}, {10.0, 10.0}});
    Maths::C_BasicDataFunction copy(original);
    Maths::C_BasicDataFunction assigned;
    assigned = original;
    original.setData({{0.0, 100.0}});
    // Loops over pointers so that the copies under test are examined themselves, not further
    // copies of them. Points and stored mean must both survive the change to the original.
    for (const Maths::C_BasicDataFunction* f : {&copy, &assigned})
    {
        EXPECT_EQ((*f)(5.0), 5.0);
        EXPECT_EQ(f->getMean(), 5.0);
    }
    EXPECT_EQ(original(5.0), 100.0);
}

TEST(BasicPeriodicDataFunction, RepeatsOverItsPeriod)
{
    Maths::C_BasicPeriodicDataFunction f;
    f.setData({{0.0, 1.0}, {180.0, 2.0}, {360.0, 3.0}});
    EXPECT_EQ(f.getPeriod(), 360.0);
    EXPECT_EQ(f.domain(), std::make_pair(Maths::REEL_MIN, Maths::REEL_MAX));
    // The period is the distance from the first point to the last, here 360. So 540 reduces to
    // 180, and 720 reduces to 0, giving the first value 1 and not the last value 3.
    EXPECT_EQ(f(540.0), 2.0);
    EXPECT_EQ(f(720.0), 1.0);
    EXPECT_EQ(f(-90.0), 1.0); // every reduced abscissa <= 0 gives the first point
    EXPECT_NEAR(f(450.0), 1.5, 1e-12);
    EXPECT_NEAR(f(270.0), 2.5, 1e-12);

    // Points not starting at 0: reduced abscissas outside the points hold the end values.
    Maths::C_BasicPeriodicDataFunction shifted;
    shifted.setData({{10.0, 4.0}, {30.0, 6.0}});
    EXPECT_EQ(shifted(5.0), 4.0);
    // The period is 30 - 10 = 20, so 35 reduces to 15, a quarter of the way from 4 to 6. The
    // reduction counts from 0, not from the first point.
    EXPECT_NEAR(shifted(35.0), 4.5, 1e-12);
    Maths::C_BasicPeriodicDataFunction centred;
    centred.setData({{-10.0, 4.0}, {10.0, 6.0}});
    EXPECT_EQ(centred(15.0), 6.0);
    // Here 45 reduces to 5, three quarters of the way from -10 to 10: 4 + 0.75 * 2 = 5.5.
    EXPECT_NEAR(centred(45.0), 5.5, 1e-12);

    Maths::C_BasicPeriodicDataFunction single;
    // A single point gives a period of zero, which nothing can be reduced by; the constant is
    // returned.
    single.setData({{3.0, 8.0}});
    EXPECT_EQ(single(123.0), 8.0);
}

TEST(BasicLinearInterpolator, WeighsSamplesByInverseDistance)
{
    Maths::C_BasicLinearInterpolator<double> interpolator;
    EXPECT_EQ(interpolator.interpolate(1.0), 0.0);
    interpolator.addPoint(0.0, 10.0);
    interpolator.addPoint(4.0, 20.0);
    // The distances are 1 and 3, so the result is (10 + 20 / 3) / (1 + 1 / 3) = 12.5. At a sample
    // itself the weight would be infinite, hence the exact value expected on the next line.
    EXPECT_DOUBLE_EQ(interpolator.interpolate(1.0), 12.5); // weights 1 and 1/3
    EXPECT_EQ(interpolator.interpolate(4.0), 20.0);

    interpolator.clear();
    // Both samples at abscissa 1 are kept and count separately, unlike the points of
    // C_BasicDataFunction, where a second point at the same abscissa is dropped.
    interpolator.addPoints({{1.0, 5.0}, {1.0, 6.0}, {3.0, 0.0}});
    EXPECT_EQ(interpolator.interpolate(1.0), 5.0); // the earliest sample at distance 0
    // weights 1, 1, 1 at x = 2: (5 + 6 + 0) / 3
    EXPECT_DOUBLE_EQ(interpolator.interpolate(2.0), 11.0 / 3.0);
}
