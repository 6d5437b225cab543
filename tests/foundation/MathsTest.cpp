/*
 * Pins down the numeric foundation: compile-time constants, limits computed at load, vector norms,
 * special functions and coordinate conversions. Constants are compared exactly where the rounding
 * is known, while computed results get a small tolerance. The limits are checked by stepping to
 * the neighbouring double, which shows that they are the last usable value and not merely a close
 * one. The special functions are tested mostly at their edges, where the answer is a saturated
 * value, an infinity or NaN. The vector tests share one helper that compares three components with
 * an absolute tolerance.
 */
#include "foundation/Maths.h"
#include "foundation/MathsConstants.h"
#include "foundation/Units.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <valarray>

// The constants the geodesy library reads while it loads are compile-time constants: they
// cannot depend on the order in which the shared libraries are initialised.
static_assert(Maths::PI == 3.141592653589793, "PI");
static_assert(Maths::DEMI_PI == 1.5707963267948966 && Maths::DEUX_PI == 6.283185307179586, "multiples of pi");
static_assert(Maths::QUART_PI == 0.7853981633974483, "pi / 4");
static_assert(Maths::REEL_MAX == DBL_MAX, "REEL_MAX");
// NaN is the one value that differs from itself, so this comparison tests for it at compile time,
// where std::isnan cannot be relied on.
static_assert(Maths::QUIET_NAN != Maths::QUIET_NAN, "QUIET_NAN");
static_assert(Units::DEG_TO_RAD == 0.017453292519943295 && Units::RAD_TO_DEG == 57.29577951308232, "degrees");

TEST(MathsConstants, HoldTheirDefinedValues)
{
    EXPECT_EQ(Units::DEG_TO_RAD * 180.0, Maths::PI);
    EXPECT_EQ(Units::GRAD_TO_RAD, 0.015707963267948967);
    EXPECT_EQ(Units::RAD_TO_GRAD, 63.66197723675813);
    // Both factors are rounded, so their product may miss 1 by a last-place error.
    EXPECT_NEAR(Units::M_TO_FT * Units::FT_TO_M, 1.0, DBL_EPSILON);
    // A knot is 1852 metres per hour, hence 3600 / 1852 knots for one metre per second.
    EXPECT_EQ(Units::MS_TO_KT, 3600.0 / 1852.0);
    EXPECT_EQ(Units::PrefixMultiplierExponent[0], -15);
    // The exponent table drives the check, so the two tables must stay aligned index by index.
    for (int i = 0; i < 14; ++i)
        EXPECT_DOUBLE_EQ(Units::PrefixMultiplier[i], std::pow(10.0, Units::PrefixMultiplierExponent[i])) << i;

    EXPECT_EQ(Maths::EPS_REEL, std::ldexp(1.0, -52));
    // The smallest positive double is the subnormal 2^-1074, far below DBL_MIN, which is the
    // smallest normal one.
    EXPECT_EQ(Maths::REEL_MIN, std::nextafter(0.0, 1.0));
    EXPECT_EQ(Maths::X_MIN_LN, Maths::REEL_MIN);
    EXPECT_EQ(Maths::X_MAX_LN, Maths::REEL_MAX);
    EXPECT_EQ(Maths::REEL_MAX, std::nextafter(Maths::INFINI, 0.0));
    EXPECT_TRUE(std::isnan(Maths::QUIET_NAN));
    EXPECT_EQ(Maths::R_2_64m1, Maths::R_2_64);
    EXPECT_EQ(Maths::X_MAX_SIN, std::ldexp(1.0, 63));
    EXPECT_EQ(Maths::X_MIN_SIN, std::ldexp(1.0, -63));

    // Limits computed at load.
    EXPECT_EQ(Maths::X_MAX_EXP, 709.782712893384);
    // This is the natural logarithm of the smallest subnormal: -1074 * 0.693147 = -744.44.
    EXPECT_EQ(Maths::X_MIN_EXP, -744.4400719213812);
    // 1 / REEL_MAX rounds to 2^-1024, whose inverse 2^1024 overflows. The limit is therefore one
    // double higher, where the inverse is still finite.
    EXPECT_GT(Maths::X_MIN_INV, 1.0 / Maths::REEL_MAX);
    EXPECT_EQ(std::nextafter(Maths::X_MIN_INV, 0.0), 1.0 / Maths::REEL_MAX);
    EXPECT_EQ(Maths::X_MAX_INV, 1.0 / Maths::X_MIN_INV);
    EXPECT_TRUE(std::isfinite(Maths::X_MAX_CARRE * Maths::X_MAX_CARRE));
    // The limit lies one double below the rounded square root, which keeps its square finite.
    EXPECT_EQ(std::nextafter(Maths::X_MAX_CARRE, Maths::INFINI), std::sqrt(Maths::REEL_MAX));
    EXPECT_EQ(Maths::X_MIN_CARRE, std::sqrt(Maths::REEL_MIN));
    EXPECT_EQ(Maths::X_MIN_GAMMA, Maths::X_MIN_INV);
}

TEST(MathsNorm, OfNumbersAndVectors)
{
    EXPECT_EQ(Maths::norm<double>(-2.5), 2.5);
    EXPECT_EQ(Maths::norm(std::valarray<double>()), 0.0);
    EXPECT_EQ(Maths::norm(std::valarray<double>{3.0, 4.0}), 5.0);
    // Squares beyond the double range are summed in extended precision.
    EXPECT_DOUBLE_EQ(Maths::norm(std::valarray<double>{3e200, 4e200}), 5e200);
    // 1 * 4 - 2 * 5 + 3 * 6 = 12, exact in doubles.
    EXPECT_EQ(Maths::dot({1.0, 2.0, 3.0}, {4.0, -5.0, 6.0}), 12.0);
    EXPECT_EQ(Maths::dot({}, {}), 0.0);
}

TEST(MathsSpecialFunctions, SaturateAndFoldAsDefined)
{
    // The function is even, so the sign of the argument must not change a single bit.
    EXPECT_EQ(Maths::besselI0(-5.0), Maths::besselI0(5.0));
    EXPECT_NEAR(Maths::besselI0(5.0), 27.2399, 1e-4);

    // erfc(6) is about 2e-17, less than half the spacing of doubles just below 1, so the result
    // rounds to exactly 1.
    EXPECT_EQ(Maths::erf(6.0), 1.0);
    EXPECT_EQ(Maths::erf(-6.0), -1.0);
    // The true value is near 1e-342, below the smallest subnormal, so it becomes zero.
    EXPECT_EQ(Maths::erfc(28.0), 0.0);
    EXPECT_EQ(Maths::erfc(-1.0), 2.0 - Maths::erfc(1.0));
    EXPECT_EQ(Maths::erf(-0.7), -Maths::erf(0.7));
    // erfcx has no upper limit: it tends to 1 / (x sqrt(pi)).
    EXPECT_DOUBLE_EQ(Maths::erfcx(1e300), Maths::INV_RAC_PI / 1e300);
    EXPECT_EQ(Maths::erfcx(Maths::INFINI), 0.0);
    EXPECT_TRUE(std::isnan(Maths::erf(Maths::QUIET_NAN)));

    EXPECT_EQ(Maths::gamma(5.0), 24.0);
    EXPECT_EQ(Maths::factorial(10.0), 3628800.0);
    EXPECT_NEAR(Maths::gamma(0.5), Maths::RAC_PI, 4e-16);
    // Follows from gamma(x) = gamma(x + 1) / x: gamma(0.5) / -0.5 = -2 sqrt(pi).
    EXPECT_NEAR(Maths::gamma(-0.5), -2.0 * Maths::RAC_PI, 8e-16);
    // Zero and the negative integers are poles with no single limit, so the answer is NaN and not
    // an infinity.
    EXPECT_TRUE(std::isnan(Maths::gamma(0.0)));
    EXPECT_TRUE(std::isnan(Maths::gamma(-1.0)));
    // gamma(172) = 171!, about 1.24e309, exceeds the largest double.
    EXPECT_EQ(Maths::gamma(172.0), Maths::INFINI);
    // Below X_MIN_GAMMA the result, close to 1 / x, would overflow; here it is capped at REEL_MAX,
    // unlike the infinity given for large arguments.
    EXPECT_EQ(Maths::gamma(1e-320), Maths::REEL_MAX);
    // Doubles of this size are all integers, so the argument falls on a pole.
    EXPECT_TRUE(std::isnan(Maths::lnGamma(-1e19)));

    EXPECT_EQ(Maths::atanh(1.0), Maths::INFINI);
    EXPECT_TRUE(std::isnan(Maths::acosh(0.5)));
}

TEST(MathsSpecialFunctions, IncompleteGammaOutsideItsDomainOrItsIterationCap)
{
    EXPECT_EQ(Maths::gammaP(3.0, 0.0), 0.0);
    EXPECT_EQ(Maths::gammaQ(3.0, 0.0), 1.0);
    EXPECT_EQ(Maths::gammaP(3.0, Maths::INFINI), 1.0);
    EXPECT_EQ(Maths::gammaQ(3.0, Maths::INFINI), 0.0);
    // The pairs are (a, x): a negative x, a zero and a negative a, then NaN in either place.
    for (const auto& args : {std::make_pair(3.0, -1.0), std::make_pair(0.0, 1.0), std::make_pair(-2.0, 1.0),
                             std::make_pair(Maths::QUIET_NAN, 1.0), std::make_pair(1.0, Maths::QUIET_NAN)})
    {
        EXPECT_TRUE(std::isnan(Maths::gammaP(args.first, args.second))) << args.first << ", " << args.second;
        EXPECT_TRUE(std::isnan(Maths::gammaQ(args.first, args.second))) << args.first << ", " << args.second;
    }
    // Near x = a = 1e6 the series needs several thousand terms: past 1000 there is no value.
    EXPECT_TRUE(std::isnan(Maths::gammaP(1e6, 1e6)));
    EXPECT_TRUE(std::isnan(Maths::gammaQ(1e6, 1e6)));
    EXPECT_DOUBLE_EQ(Maths::gammaP(2.5, 1.0) + Maths::gammaQ(2.5, 1.0), 1.0);
}

namespace
{
void expectVector(const std::valarray<double>& actual, const std::valarray<double>& expected, const char* name)
{
    // ASSERT leaves only this helper, not the calling test, and it protects the unchecked indexing
    // below.
    ASSERT_EQ(actual.size(), 3u) << name;
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-15) << name << " [" << i << "]";
}
} // namespace

TEST(MathsVectors, ConvertBetweenCoordinateSystems)
{
    const double r3 = std::sqrt(3.0);
    struct Case
    {
        const char* name;
        // Cylindrical is radius, azimuth, z; spherical is radius, azimuth, then the polar angle
        // measured from the positive z axis.
        std::valarray<double> cartesian, cylindrical, spherical;
    };
    // In "below, behind", z = -sqrt(3) and the cylindrical radius is 1, so the spherical radius is
    // sqrt(1 + 3) = 2 and the polar angle is acos(-sqrt(3) / 2) = 5 pi / 6.
    const Case cases[] = {
        {"x axis", {2.0, 0.0, 0.0}, {2.0, 0.0, 0.0}, {2.0, 0.0, Maths::DEMI_PI}},
        {"diagonal", {1.0, 1.0, std::sqrt(2.0)}, {std::sqrt(2.0), Maths::QUART_PI, std::sqrt(2.0)},
         {2.0, Maths::QUART_PI, Maths::QUART_PI}},
        {"below, behind", {-1.0, 0.0, -r3}, {1.0, Maths::PI, -r3}, {2.0, Maths::PI, 5.0 * Maths::PI / 6.0}},
        {"negative y", {0.0, -3.0, 0.0}, {3.0, -Maths::DEMI_PI, 0.0}, {3.0, -Maths::DEMI_PI, Maths::DEMI_PI}},
    };
    for (const Case& c : cases)
    {
        expectVector(Maths::cartesianToCylindrical(c.cartesian), c.cylindrical, c.name);
        expectVector(Maths::cylindricalToCartesian(c.cylindrical), c.cartesian, c.name);
        expectVector(Maths::cylindricalToSpherical(c.cylindrical), c.spherical, c.name);
        expectVector(Maths::sphericalToCylindrical(c.spherical), c.cylindrical, c.name);
        expectVector(Maths::sphericalToCartesian(c.spherical), c.cartesian, c.name);
        expectVector(Maths::cartesianToSpherical(c.cartesian), c.spherical, c.name);
    }
    // A negative polar angle still gives a non-negative cylindrical radius.
    expectVector(Maths::sphericalToCylindrical({2.0, 0.0, -Maths::DEMI_PI}), {2.0, 0.0, 0.0}, "negative theta");

    // At the origin the radius is zero and the polar angle has no meaning, which is reported as
    // NaN.
    const std::valarray<double> origin = Maths::cartesianToSpherical({0.0, 0.0, 0.0});
    EXPECT_EQ(origin[0], 0.0);
    EXPECT_TRUE(std::isnan(origin[2]));
}

TEST(MathsVectors, CrossProduct)
{
    expectVector(Maths::cross({1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}), {0.0, 0.0, 1.0}, "x by y");
    expectVector(Maths::cross({0.0, 1.0, 0.0}, {1.0, 0.0, 0.0}), {0.0, 0.0, -1.0}, "y by x");
    // (2 * 6 - 3 * 5, 3 * 4 - 1 * 6, 1 * 5 - 2 * 4) = (-3, 6, -3).
    expectVector(Maths::cross({1.0, 2.0, 3.0}, {4.0, 5.0, 6.0}), {-3.0, 6.0, -3.0}, "general");
}
