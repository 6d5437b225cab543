/*
 * Checks the measurements between two points: distance, azimuth, elevation, north-east-down
 * offsets and line of sight. The same pairs are measured along the default surface path, the rhumb
 * line and the straight line, so their differences reveal a mixed-up path. Most tests build points
 * through the fixture's helper on an empty Earth model. Tests that need a geoid or terrain create
 * a FixedEarth of their own. Points from other geodesic systems must give the same figures as
 * after explicit conversion.
 */
#include "geodesy/C_GeoPoint.h"

#include "GeoTestSupport.h"
#include "foundation/MathsConstants.h"
#include "foundation/Units.h"
#include "geodesy/GeoStandards.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace Geo;

namespace
{
constexpr double DEG = Units::DEG_TO_RAD;

class C_GeoPointGeometry : public ::testing::Test
{
protected:
    C_GeoPoint at(double latDeg, double lonDeg, double h = 0.0, const C_GeodesicSystem& system = WGS84_System) const
    {
        return C_GeoPoint(latDeg * DEG, lonDeg * DEG, h, 0, system, m_Earth);
    }
    // Points keep the address of their model, so it lives in the fixture and outlasts the points
    // of each test body.
    C_Earth m_Earth;
};

void expectNear3(const std::valarray<double>& a, double x, double y, double z, double tol)
{
    // A fatal check leaves the helper before a short array is indexed. It works only in a function
    // returning void.
    ASSERT_EQ(a.size(), 3U);
    EXPECT_NEAR(a[0], x, tol);
    EXPECT_NEAR(a[1], y, tol);
    EXPECT_NEAR(a[2], z, tol);
}
} // namespace

TEST_F(C_GeoPointGeometry, PointStraightAbove)
{
    const C_GeoPoint origin = at(45, 3);
    const C_GeoPoint above = at(45, 3, 100);
    // The third axis points down, so a point 100 m higher has -100 there.
    expectNear3(above.get_NED(origin), 0, 0, -100, 1e-6);
    EXPECT_NEAR(origin.elevationTo(above, 0), Maths::DEMI_PI, 1e-9);
    EXPECT_NEAR(above.elevationTo(origin, 0), -Maths::DEMI_PI, 1e-9);
    EXPECT_NEAR(origin.distTo(above, GEO_PATH_STRAIGHT), 100.0, 1e-9);
    // The surface paths count the height difference too: with no horizontal separation, the
    // distance is the 100 m of height.
    EXPECT_NEAR(origin.distTo(above, 0), 100.0, 1e-9);
    EXPECT_NEAR(origin.distTo(above, GEO_PATH_RHUMB), 100.0, 1e-9);
}

TEST_F(C_GeoPointGeometry, OffsetsAndBack)
{
    const C_GeoPoint origin = at(45, 3, 250);
    C_GeoPoint p = at(0, 0);
    p.set_NED(origin, 1000, 0, 0);
    expectNear3(p.get_NED(origin), 1000, 0, 0, 1e-6);
    const C_GeoPoint q(origin, std::valarray<double>{-300.0, 1200.0, 15.0}, WGS84_System, m_Earth);
    expectNear3(q.get_NED(origin), -300, 1200, 15, 1e-6);

    // A point of another system lands in that system, a WGS84 one in the origin's.
    const C_GeoPoint ntfOrigin = at(45, 3, 250, NTF_System);
    const C_GeoPoint inEd50(ntfOrigin, 500.0, 500.0, 0.0, ED50_System, m_Earth);
    EXPECT_EQ(&inEd50.get_GeodesicSystem(), &ED50_System);
    expectNear3(inEd50.get_NED(ntfOrigin), 500, 500, 0, 1e-6);
    const C_GeoPoint fromWgs(ntfOrigin, 500.0, 500.0, 0.0, WGS84_System, m_Earth);
    EXPECT_EQ(&fromWgs.get_GeodesicSystem(), &NTF_System);
    EXPECT_EQ(fromWgs.get_Earth(), &m_Earth);

    // Placing a point relative to itself.
    C_GeoPoint self = at(10, 20);
    // Origin and target are the same object, so the origin must be fully read before the point is
    // overwritten. A down offset of -10 raises the height from 0 to 10 m.
    self.set_NED(self, 0, 0, -10);
    EXPECT_NEAR(self.get_Alt(), 10.0, 1e-6);
}

TEST_F(C_GeoPointGeometry, CurvatureLowersADistantPointAtTheSameHeight)
{
    const C_GeoPoint p = at(45, 0);
    C_GeoPoint north(p);
    north.set_NED(p, 1000, 0, 0);
    // Going 1000 m along the tangent plane leaves the point about d^2/2R = 0.08 m above the
    // ellipsoid. Setting the height back to 0 drops it by that much, hence the positive down
    // component and negative elevation.
    north.set_Alt(0.0);
    const std::valarray<double> v = north.get_NED(p);
    EXPECT_GT(v[0], 999.9);
    EXPECT_GT(v[2], 0.0);
    EXPECT_LT(p.elevationTo(north, 0), 0.0);
}

TEST_F(C_GeoPointGeometry, AlongTheEquator)
{
    const C_GeoPoint p = at(0, 0);
    const C_GeoPoint q = at(0, 1);
    EXPECT_NEAR(p.distTo(q, 0), a_WGS84 * Maths::PI / 180.0, 1e-3);
    EXPECT_NEAR(p.distTo(q, GEO_PATH_RHUMB), a_WGS84 * Maths::PI / 180.0, 1e-3);
    // This is the chord under a one degree arc, 2a sin(0.5 deg), since PI / 360 is half a degree.
    // It is about 1.4 m shorter than the 111 km arc.
    EXPECT_NEAR(p.distTo(q, GEO_PATH_STRAIGHT), 2.0 * a_WGS84 * std::sin(Maths::PI / 360.0), 1e-6);
    for (unsigned int path : {0U, GEO_PATH_RHUMB, GEO_PATH_STRAIGHT})
        EXPECT_NEAR(p.azimuthTo(q, path), Maths::DEMI_PI, 1e-12);
}

TEST_F(C_GeoPointGeometry, AlongTheParallelAndTheMeridian)
{
    const C_GeoPoint p = at(45, 0);
    const C_GeoPoint east = at(45, 1);
    const double surface = p.distTo(east, 0);
    const double rhumb = p.distTo(east, GEO_PATH_RHUMB);
    const double straight = p.distTo(east, GEO_PATH_STRAIGHT);
    // The rhumb line follows the parallel, the surface path bows towards the pole and the straight
    // line cuts below the ground, so each is about half a metre shorter than the one before.
    EXPECT_NEAR(rhumb - surface, 0.5, 0.25);
    EXPECT_NEAR(surface - straight, 0.5, 0.25);
    EXPECT_EQ(p.azimuthTo(east, GEO_PATH_RHUMB), Maths::DEMI_PI);
    // The shortest path starts north of due east by half the meridian convergence: 0.5 * 1 deg *
    // sin(45 deg) = 0.35 deg, hence 89.65.
    EXPECT_NEAR(p.azimuthTo(east, 0), 89.65 * DEG, 0.01 * DEG);
    EXPECT_NEAR(p.azimuthTo(east, GEO_PATH_STRAIGHT), 89.65 * DEG, 0.01 * DEG);

    const C_GeoPoint north = at(46, 0);
    // Meridian arc 45 -> 46 deg on WGS84 (GeodSolve -i 45 0 46 0).
    const double arc = 111141.548474;
    EXPECT_NEAR(p.distTo(north, 0), arc, 1e-3);
    EXPECT_NEAR(p.distTo(north, GEO_PATH_RHUMB), arc, 1e-3);
    EXPECT_EQ(p.azimuthTo(north, 0), 0.0);
    EXPECT_EQ(p.azimuthTo(north, GEO_PATH_RHUMB), 0.0);
    for (unsigned int path : {0U, GEO_PATH_RHUMB})
    {
        // Longitude has no meaning at a pole, so the 17 degrees must not tilt the course: it stays
        // exactly south, or north for the other pole.
        EXPECT_EQ(p.azimuthTo(at(-90, 17), path), Maths::PI);
        EXPECT_EQ(p.azimuthTo(at(90, -17), path), 0.0);
    }
}

TEST_F(C_GeoPointGeometry, RhumbAcrossTheAntimeridian)
{
    const C_GeoPoint p = at(10, 179.5);
    const C_GeoPoint q = at(10, -179.5);
    // The raw longitude difference is -359 degrees. It has to be wrapped to +1, or the course
    // would go west around the Earth. The way back is reported as 3 PI / 2, not -PI / 2.
    EXPECT_EQ(p.azimuthTo(q, GEO_PATH_RHUMB), Maths::DEMI_PI);
    EXPECT_EQ(q.azimuthTo(p, GEO_PATH_RHUMB), 3.0 * Maths::DEMI_PI);
    EXPECT_NEAR(p.distTo(q, GEO_PATH_RHUMB), at(10, 0).distTo(at(10, 1), GEO_PATH_RHUMB), 1e-6);
}

TEST_F(C_GeoPointGeometry, CoincidentPoints)
{
    const C_GeoPoint p = at(30, 40, 5);
    const C_GeoPoint q = at(30, 40, 5.00005);
    // The points are 0.05 mm apart in height. The surface paths treat them as one point and return
    // exactly 0, while the straight path still measures the gap. Azimuth and elevation fall back
    // to 0 instead of an undefined direction.
    EXPECT_EQ(p.distTo(q, 0), 0.0);
    EXPECT_EQ(p.distTo(q, GEO_PATH_RHUMB), 0.0);
    EXPECT_NEAR(p.distTo(q, GEO_PATH_STRAIGHT), 0.00005, 1e-9);
    EXPECT_EQ(p.azimuthTo(q, GEO_PATH_STRAIGHT), 0.0);
    EXPECT_EQ(p.elevationTo(q, 0), 0.0);
}

TEST_F(C_GeoPointGeometry, IsoEccentricSemiMajorAxis)
{
    EXPECT_NEAR(at(0, 0).calc_a_isoecc(), a_WGS84, 1e-6);
    EXPECT_NEAR(at(45, 90).calc_a_isoecc(), a_WGS84, 1e-6);
    EXPECT_NEAR(at(-60, 180).calc_a_isoecc(), a_WGS84, 1e-6);
    // The result belongs to an ellipsoid of the same eccentricity through the point. Its axis
    // grows slightly more than the height, by about 1001.7 m here, because the two surfaces are
    // closer together at 45 degrees than at the equator.
    const double high = at(45, 10, 1000).calc_a_isoecc();
    EXPECT_GT(high, a_WGS84 + 1000.0);
    EXPECT_LT(high, a_WGS84 + 1010.0);
    C_GeoPoint pole = at(0, 0);
    // On the polar axis x and y are zero, so the result comes from z alone: a height of b must
    // scale back to a.
    pole.set_XYZ(0.0, 0.0, WGS84_Ellipsoid.get_b());
    EXPECT_NEAR(pole.calc_a_isoecc(), a_WGS84, 1e-6);
}

TEST_F(C_GeoPointGeometry, DifferentSystemsMeasureAsAfterConversion)
{
    const C_GeoPoint p = at(46, 2, 120);
    const C_GeoPoint qNtf = at(46.3, 2.4, 500, NTF_System);
    const C_GeoPoint qWgs = NTF_System.convert_to_system(qNtf, WGS84_System);
    for (unsigned int path : {0U, GEO_PATH_RHUMB, GEO_PATH_STRAIGHT})
    {
        EXPECT_DOUBLE_EQ(p.distTo(qNtf, path), p.distTo(qWgs, path));
        EXPECT_DOUBLE_EQ(p.azimuthTo(qNtf, path), p.azimuthTo(qWgs, path));
    }
    EXPECT_DOUBLE_EQ(p.elevationTo(qNtf, 0), p.elevationTo(qWgs, 0));
    const std::valarray<double> a = qNtf.get_NED(p);
    const std::valarray<double> b = qWgs.get_NED(p);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(a[i], b[i], 1e-8);
    EXPECT_EQ(&qNtf.get_GeodesicSystem(), &NTF_System);
}

TEST_F(C_GeoPointGeometry, ArrayFormsReadTheirValuesUnderTheFlags)
{
    // Array forms build their second point on the default model, which is the last one
    // constructed. This local one therefore replaces the fixture's empty model, whose zero geoid
    // would give 60 m instead of 100 in the sea level check.
    const GeoTest::FixedEarth earth(40.0, 0.0);
    const C_GeoPoint p(45.0 * DEG, 3.0 * DEG, 40.0, 0, WGS84_System, earth);
    // The point p is 40 m above the ellipsoid. Read without flags, 100 m lies 60 m above it; read
    // above sea level, it becomes 40 + 100 = 140 m, which is 100 m above it.
    const std::valarray<double> above = {45.0 * DEG, 3.0 * DEG, 100.0};
    // Without flags the third value is a height above the ellipsoid...
    EXPECT_NEAR(p.distTo(above, 0), 60.0, 1e-9);
    // ...with GEO_ALT_MSL above sea level (geoid 40 m of the default model).
    EXPECT_NEAR(p.distTo(above, GEO_ALT_MSL), 100.0, 1e-9);
    EXPECT_NEAR(p.elevationTo(&above[0], 0), Maths::DEMI_PI, 1e-9);
    const std::valarray<double> east = {45.0 * DEG, 4.0 * DEG, 40.0};
    EXPECT_DOUBLE_EQ(p.azimuthTo(east, 0), p.azimuthTo(C_GeoPoint(east, 0, WGS84_System, earth), 0));
}

TEST_F(C_GeoPointGeometry, InvalidPathsAndFlagsAreReported)
{
    using GeoTest::endsWith;
    using GeoTest::geoErrorOf;
    const C_GeoPoint p = at(45, 0);
    const C_GeoPoint q = at(45, 1);
    // The mask sets all the path bits at once, a combination that selects no path.
    EXPECT_TRUE(endsWith(geoErrorOf([&] { p.distTo(q, GEO_PATH_MASK); }), "::distTo::Invalid mode "));
    EXPECT_TRUE(endsWith(geoErrorOf([&] { p.azimuthTo(q, GEO_PATH_MASK); }), "::azimuthTo::Invalid mode "));
    EXPECT_TRUE(endsWith(geoErrorOf([&] { p.test_intervisibility_with(q, GEO_ALT_MSL); }),
                         "::test_intervisibility_with::Invalid mode "));
}

TEST_F(C_GeoPointGeometry, Intervisibility)
{
    // With a zero geoid and terrain at 100 m everywhere, a point 10 m above ground has a height of
    // 110 m. Between the 500 m masts 20 km apart, the ground bulges only d^2/8R = 8 m above the
    // chord, so the line stays clear.
    const GeoTest::FixedEarth plain(0.0, 100.0);
    auto onPlain = [&](double latDeg, double lonDeg, double aboveTerrain) {
        return C_GeoPoint(latDeg * DEG, lonDeg * DEG, aboveTerrain, GEO_ALT_TERRAIN, WGS84_System, plain);
    };
    // A thousandth of a degree of latitude is about 111 m, below two steps of the model's 100 m
    // grid.
    const C_GeoPoint observer = onPlain(45, 3, 10);
    // Closer than two grid steps: visible unless under the terrain.
    EXPECT_TRUE(observer.test_intervisibility_with(onPlain(45.001, 3, 0), 0));
    EXPECT_FALSE(observer.test_intervisibility_with(onPlain(45.001, 3, -1), 0));
    // 20 km away, from a 10 m mast to the ground: the Earth's curvature
    // (d^2/2R = 31 m) brings the line of sight under the terrain.
    EXPECT_FALSE(observer.test_intervisibility_with(onPlain(45.18, 3, 0), 0));
    // Two high masts see each other.
    EXPECT_TRUE(onPlain(45, 3, 500).test_intervisibility_with(onPlain(45.18, 3, 500), 0));
}
