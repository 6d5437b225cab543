/*
 * Checks the constants that an ellipsoid derives from its two constructor arguments, and the
 * latitude conversions built on them. Known WGS84 figures pin the absolute values, and a sphere
 * pins the case where the corrections vanish. Each direct latitude function is then run through
 * its inverse on four ellipsoids. Pole and out-of-range inputs are tested apart, because the
 * isometric latitude is infinite or replaced there. The last test flattens an ellipsoid into a
 * vector to compare copies bit for bit.
 */
#include "foundation/MathsConstants.h"
#include "foundation/Units.h"
#include "geodesy/GeoStandards.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <vector>

using namespace Geo;

TEST(C_Ellipsoid, Wgs84MatchesPublishedFigures)
{
    // NIMA TR8350.2 (2000), tables 3.1 and 3.3.
    EXPECT_NEAR(WGS84_Ellipsoid.get_b(), 6356752.3142, 5e-5);
    EXPECT_NEAR(1.0 / WGS84_Ellipsoid.get_f(), 298.257223563, 5e-9);
    // Quarter meridian 10001965.7293 m (TR8350.2 table 3.3 note; Karney 2011).
    EXPECT_NEAR(WGS84_Ellipsoid.get_a() * WGS84_Ellipsoid.get_MeridianArc()[0] * Maths::PI / 2.0, 10001965.7293, 0.05);
    EXPECT_NEAR(WGS84_Ellipsoid.get_a() * WGS84_Ellipsoid.calc_BetaStar(Maths::DEMI_PI), 10001965.7293, 0.05);
    // Rectifying radius: a times Helmert's factor (6367449.1458 m).
    EXPECT_NEAR(WGS84_Ellipsoid.get_a() * WGS84_Ellipsoid.get_HelmertFactor(), 6367449.1458, 1e-3);
    // Despite the name, the value is (b/a) squared, which equals 1 - e2, and not b divided by a
    // squared.
    EXPECT_DOUBLE_EQ(WGS84_Ellipsoid.get_b_over_a2(), 1.0 - WGS84_Ellipsoid.get_e2());
}

TEST(C_Ellipsoid, SphereReducesEveryLatitudeToTheGeodetic)
{
    const C_Ellipsoid sphere(6371000.0, 0.0);
    EXPECT_EQ(sphere.get_n(), 0.0);
    // Index 0 is left out because it is no correction term: it is 1 in TMdirect and NaN in
    // ConfToGeod, as checked below.
    for (int k = 1; k <= 4; ++k)
    {
        EXPECT_EQ(sphere.get_TMdirect()[k], 0.0);
        EXPECT_EQ(sphere.get_TMinverse()[k], 0.0);
        EXPECT_EQ(sphere.get_MeridianArc()[k], 0.0);
        EXPECT_EQ(sphere.get_ConfToGeod()[k], 0.0);
        EXPECT_EQ(sphere.get_GeodToRectif()[k], 0.0);
        EXPECT_EQ(sphere.get_RectifToGeod()[k], 0.0);
    }
    EXPECT_EQ(sphere.get_TMdirect()[0], 1.0);
    EXPECT_TRUE(std::isnan(sphere.get_ConfToGeod()[0]));
    for (double deg : {-80.0, -30.0, 0.0, 12.5, 45.0, 89.0})
    {
        const double phi = deg * Units::DEG_TO_RAD;
        EXPECT_DOUBLE_EQ(sphere.calc_L_iso(phi), std::log(std::tan(Maths::QUART_PI + phi / 2.0)));
        EXPECT_NEAR(sphere.calc_inv_L_iso(sphere.calc_L_iso(phi)), phi, 1e-15);
        EXPECT_NEAR(sphere.calc_L_conf(phi), phi, 1e-14);
        EXPECT_NEAR(sphere.calc_L_param(phi), phi, 1e-15);
        EXPECT_EQ(sphere.calc_L_rectif(phi), phi);
    }
}

TEST(C_Ellipsoid, IsometricLatitudeLimits)
{
    // Past either pole the result is positive REEL_MAX, even for -100 degrees, so its sign says
    // nothing about the hemisphere. Exactly -90 degrees is still in range and gives minus
    // infinity.
    EXPECT_EQ(WGS84_Ellipsoid.calc_L_iso(100.0 * Units::DEG_TO_RAD), Maths::REEL_MAX);
    EXPECT_EQ(WGS84_Ellipsoid.calc_L_iso(-100.0 * Units::DEG_TO_RAD), Maths::REEL_MAX);
    const double southPole = WGS84_Ellipsoid.calc_L_iso(-Maths::DEMI_PI);
    EXPECT_TRUE(std::isinf(southPole));
    EXPECT_LT(southPole, 0.0);
}

TEST(C_Ellipsoid, InverseLatitudesUndoTheDirectOnes)
{
    for (const C_Ellipsoid* ell : {&WGS84_Ellipsoid, &Hayford_1909_Ellipsoid, &Clark_1880_Ellipsoid, &IAG_GRS_80_Ellipsoid})
        for (double deg = -89.5; deg < 90.0; deg += 4.75)
        {
            // Steps of 4.75 from -89.5 end at 86.25 degrees, so no pole is reached, where the
            // isometric latitude has no finite value to invert.
            const double phi = deg * Units::DEG_TO_RAD;
            EXPECT_NEAR(ell->calc_inv_L_iso(ell->calc_L_iso(phi)), phi, 1e-15) << deg;
            EXPECT_NEAR(ell->calc_inv_L_param(ell->calc_L_param(phi)), phi, 1e-15) << deg;
            // The fourth-order series are good to well below a micro-arc-second.
            EXPECT_NEAR(ell->calc_inv_L_conf(ell->calc_L_conf(phi)), phi, 1e-11) << deg;
            EXPECT_NEAR(ell->calc_inv_L_rectif(ell->calc_L_rectif(phi)), phi, 1e-11) << deg;
        }
}

TEST(C_Ellipsoid, PolesAreFixedPointsOfTheGuardedFunctions)
{
    EXPECT_EQ(WGS84_Ellipsoid.calc_L_conf(Maths::DEMI_PI), Maths::DEMI_PI);
    for (double pole : {Maths::DEMI_PI, -Maths::DEMI_PI})
    {
        EXPECT_EQ(WGS84_Ellipsoid.calc_L_param(pole), pole);
        EXPECT_EQ(WGS84_Ellipsoid.calc_inv_L_param(pole), pole);
    }
}

namespace
{
// Every derived field and coefficient of an ellipsoid, in order.
std::vector<double> fieldsOf(const C_Ellipsoid& e)
{
    std::vector<double> v = {e.get_a(), e.get_a2(), e.get_b(), e.get_e(), e.get_HalfE(), e.get_e2(), e.get_e4(),
                             e.get_e6(), e.get_e8(), e.get_a_e2(), e.get_f(), e.get_b_over_a(), e.get_b_over_a2(),
                             e.get_n(), e.get_n2(), e.get_n3(), e.get_n4(), e.get_HelmertFactor()};
    // Five values are read from each array, so the vector holds 18 + 6 * 5 = 48 doubles. They are
    // copied, so the vector outlives a temporary ellipsoid.
    for (const double* c : {e.get_TMdirect(), e.get_TMinverse(), e.get_MeridianArc(), e.get_ConfToGeod(),
                            e.get_GeodToRectif(), e.get_RectifToGeod()})
        v.insert(v.end(), c, c + 5);
    return v;
}
} // namespace

TEST(C_Ellipsoid, CopyRecomputesIdenticalFields)
{
    const std::vector<double> source = fieldsOf(Clark_1880_Ellipsoid);
    const std::vector<double> copy = fieldsOf(C_Ellipsoid(Clark_1880_Ellipsoid));
    ASSERT_EQ(copy.size(), source.size());
    // Comparing bytes lets a NaN coefficient match itself, which == would refuse. The size check
    // before it keeps memcmp inside both buffers.
    EXPECT_EQ(std::memcmp(copy.data(), source.data(), source.size() * sizeof(double)), 0);
    // Starting from quite different dimensions makes a field that assignment forgets show up as a
    // mismatch.
    C_Ellipsoid assigned(1.0, 0.1);
    assigned = Clark_1880_Ellipsoid;
    const std::vector<double> afterAssignment = fieldsOf(assigned);
    EXPECT_EQ(std::memcmp(afterAssignment.data(), source.data(), source.size() * sizeof(double)), 0);
}
