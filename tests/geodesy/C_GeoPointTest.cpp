/*
 * Checks how a single point stores, converts and compares its position. Input in radians, degrees,
 * Cartesian or geocentric form ends up as latitude, longitude and height, with a local frame that
 * has to follow every change. Flags select the meridian, the height reference and the input mode;
 * the getters apply them again on the way out. The Earth model supplies geoid and terrain heights,
 * and the geodesic system decides how the coordinates are read. The remaining tests cover refused
 * flags, assignment, equality and change of system.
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

class C_GeoPointTest : public ::testing::Test
{
protected:
    // An empty model has zero geoid and terrain heights, so points built on it keep the height
    // they are given whatever the reference. It must outlive them, since they refer to it by
    // address.
    C_Earth m_Earth;
};
} // namespace

TEST_F(C_GeoPointTest, ConstructionReducesLatitudeAndLongitude)
{
    struct Case
    {
        double lat, lon, expectedLat, expectedLon;
    };
    // Crossing a pole turns the longitude by half a circle: 100 becomes 180 - 100 = 80, and 10 +
    // 180 = 190 wraps to -170. A latitude of -280 is first a full turn away from 80, so its
    // longitude stays. A longitude of -180 is not rewritten as +180.
    const Case cases[] = {
        {100, 10, 80, -170}, {-100, 10, -80, -170}, {90, 10, 90, 10},   {45, 190, 45, -170},
        {45, -180, 45, -180}, {190, 10, -10, -170}, {-280, 10, 80, 10},
    };
    for (const Case& c : cases)
    {
        const C_GeoPoint p(c.lat * DEG, c.lon * DEG, 5.0, 0, WGS84_System, m_Earth);
        EXPECT_NEAR(p.get_Lat(), c.expectedLat * DEG, 1e-14) << c.lat << " " << c.lon;
        EXPECT_NEAR(p.get_Lon(0), c.expectedLon * DEG, 1e-14) << c.lat << " " << c.lon;
        EXPECT_EQ(p.get_Alt(0), 5.0);
    }
    // The bounds themselves are kept exactly.
    EXPECT_EQ(C_GeoPoint(Maths::DEMI_PI, -Maths::PI, 0, 0, WGS84_System, m_Earth).get_Lat(), Maths::DEMI_PI);
    EXPECT_EQ(C_GeoPoint(Maths::DEMI_PI, -Maths::PI, 0, 0, WGS84_System, m_Earth).get_Lon(), -Maths::PI);
}

TEST_F(C_GeoPointTest, SettersWithoutFlagsStoreValuesUnreducedAndRefreshTheFrame)
{
    C_GeoPoint p(0.0, 0.0, 0.0, 0, WGS84_System, m_Earth);
    // Without a flags argument the values go in as they are. Passing flags, even 0, picks the form
    // that reduces them, so the two calls are not interchangeable.
    p.set_LatLonAlt(100 * DEG, 200 * DEG, 1.0);
    EXPECT_EQ(p.get_Lat(), 100 * DEG);
    EXPECT_EQ(p.get_Lon(), 200 * DEG);
    // The first row of the frame is north, whose last component is cos(lat). A negative value here
    // shows the frame was built from the unreduced 100 degrees.
    EXPECT_NEAR(p.get_T_RGL_Geo()[0][2], std::cos(100 * DEG), 1e-15);
    p.set_Lon(-30 * DEG);
    // The second row is east and starts with -sin(lon), so -30 degrees gives +0.5. Had set_Lon
    // left the frame alone, the value for 200 degrees would remain.
    EXPECT_NEAR(p.get_T_RGL_Geo()[1][0], std::sin(30 * DEG), 1e-15);
    p.set_LatLonAlt(100 * DEG, 200 * DEG, 1.0, 0);
    // The same input is now reduced: 180 - 100 = 80, and 200 + 180 = 380 wraps to 20.
    EXPECT_NEAR(p.get_Lat(), 80 * DEG, 1e-14);
    EXPECT_NEAR(p.get_Lon(), 20 * DEG, 1e-14);
}

TEST_F(C_GeoPointTest, ParisMeridian)
{
    const C_GeoPoint p(48.0 * DEG, 0.0, 0.0, GEO_PARIS_MERIDIAN, WGS84_System, m_Earth);
    // The point stores its longitude from Greenwich: the constructor adds PARIS_LON and the getter
    // subtracts it again when the flag is given.
    EXPECT_EQ(p.get_Lon(0), PARIS_LON);
    EXPECT_EQ(p.get_Lon(GEO_PARIS_MERIDIAN), 0.0);
    EXPECT_NEAR(p.get_Lon(0), 0.0407923, 1e-7);
    // A longitude of exactly zero counts as positive.
    EXPECT_EQ(p.get_LonSign(GEO_PARIS_MERIDIAN), 1);
    const C_GeoPoint west(48.0 * DEG, 2.0 * DEG, 0.0, 0, WGS84_System, m_Earth);
    // 2 degrees east of Greenwich is still about 0.34 degrees west of Paris, so the sign depends
    // on the flag.
    EXPECT_EQ(west.get_LonSign(GEO_PARIS_MERIDIAN), -1);
    EXPECT_EQ(west.get_LonSign(0), 1);
    // 2 deg 20' 14.025" east of Greenwich.
    EXPECT_EQ(p.get_LonDeg(0), 2);
    EXPECT_EQ(p.get_LonMin(0), 20);
    EXPECT_NEAR(p.get_LonSec(0), 14.025, 1e-9);
}

TEST_F(C_GeoPointTest, DegreeForms)
{
    C_GeoPoint p(0.0, 0.0, 0.0, 0, WGS84_System, m_Earth);
    // Each angle is a sign followed by unsigned degrees, minutes and seconds: 45 + 30/60 + 36/3600
    // = 45.51 and -(2 + 15/60) = -2.25. The separate sign is what lets an angle between 0 and -1
    // degree be written.
    p.set_LatLonAlt(1, 45, 30, 36.0, -1, 2, 15, 0.0, 12.0, 0);
    EXPECT_NEAR(p.get_Lat(), 45.51 * DEG, 1e-15);
    EXPECT_NEAR(p.get_Lon(), -2.25 * DEG, 1e-15);
    EXPECT_EQ(p.get_Alt(), 12.0);
    EXPECT_EQ(p.get_LatDeg(), 45);
    EXPECT_EQ(p.get_LatMin(), 30);
    EXPECT_NEAR(p.get_LatSec(), 36.0, 1e-9);
    EXPECT_EQ(p.get_LatSign(), 1);
    EXPECT_EQ(p.get_LonSign(0), -1);
    EXPECT_EQ(p.get_LonDeg(), 2);
    // The getters return magnitudes, with the sign kept apart. Rounding through radians must not
    // turn 15 min 0 s into 14 min 60 s.
    EXPECT_EQ(p.get_LonMin(), 15);
    EXPECT_NEAR(p.get_LonSec(), 0.0, 1e-9);

    const C_GeoPoint q(-1, 12, 0, 1.5, 1, 3, 59, 59.5, 0.0, 0, WGS84_System, m_Earth);
    EXPECT_NEAR(q.get_Lat(), -(12.0 + 1.5 / 3600.0) * DEG, 1e-15);
    EXPECT_NEAR(q.get_Lon(), (3.0 + 59.0 / 60.0 + 59.5 / 3600.0) * DEG, 1e-15);
    EXPECT_EQ(q.get_LatSign(), -1);
    // A latitude that is not a number counts as north.
    C_GeoPoint nan(0.0, 0.0, 0.0, 0, WGS84_System, m_Earth);
    nan.set_Lat(Maths::QUIET_NAN);
    EXPECT_EQ(nan.get_LatSign(), 1);
}

TEST_F(C_GeoPointTest, CartesianSpecialPointsAndRoundTrip)
{
    C_GeoPoint p(0.3, 0.3, 0.3, 0, WGS84_System, m_Earth);
    p.set_XYZ(0.0, 0.0, 0.0);
    EXPECT_EQ(p.get_Lat(), 0.0);
    EXPECT_EQ(p.get_Lon(), 0.0);
    // At the Earth's centre no latitude or longitude is defined. The agreed answer is the equator
    // at longitude 0, one semi-major axis below the surface, which is the same place.
    EXPECT_EQ(p.get_Alt(), -a_WGS84);
    p.set_XYZ(a_WGS84, 0.0, 0.0);
    EXPECT_EQ(p.get_Lat(), 0.0);
    EXPECT_EQ(p.get_Lon(), 0.0);
    EXPECT_NEAR(p.get_Alt(), 0.0, 1e-9);
    // On the polar axis: the pole, at its height above the ellipsoid.
    p.set_XYZ(0.0, 0.0, -WGS84_Ellipsoid.get_b() - 25.0);
    EXPECT_EQ(p.get_Lat(), -Maths::DEMI_PI);
    EXPECT_NEAR(p.get_Alt(), 25.0, 1e-9);

    const C_GeoPoint q(45.0 * DEG, 10.0 * DEG, 1000.0, 0, WGS84_System, m_Earth);
    C_GeoPoint r(q);
    r.set_XYZ(q.get_XYZ());
    // An error of 1e-12 radian is about 6 micrometres on the ground.
    EXPECT_NEAR(r.get_Lat(), q.get_Lat(), 1e-12);
    EXPECT_NEAR(r.get_Lon(), q.get_Lon(), 1e-12);
    EXPECT_NEAR(r.get_Alt(), 1000.0, 1e-6);

    // Geocentric spherical coordinates lead to the same place.
    const std::valarray<double> sph = q.get_XsiLambdaR(0);
    // The mode flag tells the constructor how to read the three numbers; the same triple without
    // it would be taken as latitude, longitude and height.
    const C_GeoPoint s(sph, GEO_MODE_XSI_LAMBDA_R, WGS84_System, m_Earth);
    EXPECT_TRUE(s == q);
    // The geocentric latitude is smaller than the geodetic one between the equator and the north
    // pole, by about 0.19 degrees at 45.
    EXPECT_LT(sph[0], q.get_Lat());
    EXPECT_EQ(q.get_XsiSign(), 1);
    const C_GeoPoint fromXyz(q.get_X(), q.get_Y(), q.get_Z(), GEO_MODE_XYZ, WGS84_System, m_Earth);
    EXPECT_TRUE(fromXyz == q);
    // Multiplying valarrays works element by element, so the sum is the squared distance from the
    // centre.
    EXPECT_NEAR(q.get_R(), std::sqrt((q.get_XYZ() * q.get_XYZ()).sum()), 1e-6);
    EXPECT_EQ(q.get_XY().size(), 2U);
}

TEST_F(C_GeoPointTest, HeightReferences)
{
    const GeoTest::FixedEarth earth(50.0, 200.0);
    const C_GeoPoint p(45.0 * DEG, 3.0 * DEG, 10.0, GEO_ALT_TERRAIN, WGS84_System, earth);
    // Heights are stored above the ellipsoid: 10 above terrain + 200 of terrain above the sea + 50
    // of geoid = 260. The getters take the same parts off again, so sea level gives 260 - 50 =
    // 210.
    EXPECT_EQ(p.get_Alt(0), 260.0);
    EXPECT_EQ(p.get_Alt(GEO_ALT_TERRAIN), 10.0);
    EXPECT_EQ(p.get_Alt(GEO_ALT_MSL), 210.0);
    EXPECT_EQ(p.get_TerrainAlt(0), 250.0);
    EXPECT_EQ(p.get_TerrainAlt(GEO_ALT_MSL), 200.0);
    EXPECT_EQ(p.get_TerrainAlt(GEO_ALT_TERRAIN), 0.0);
    EXPECT_EQ(p.get_GeoidAlt(0), 50.0);
    EXPECT_EQ(p.get_GeoidAlt(GEO_ALT_MSL), 0.0);
    // Seen from the terrain at 250 m, the geoid at 50 m lies 200 m below.
    EXPECT_EQ(p.get_GeoidAlt(GEO_ALT_TERRAIN), -200.0);
    const std::valarray<double> lgh = p.get_LGH(GEO_ALT_MSL | GEO_PARIS_MERIDIAN);
    // Meridian and height flags act independently, so they can be combined in one call.
    EXPECT_EQ(lgh[1], 3.0 * DEG - PARIS_LON);
    EXPECT_EQ(lgh[2], 210.0);
    const C_GeoPoint msl(45.0 * DEG, 3.0 * DEG, 10.0, GEO_ALT_MSL, WGS84_System, earth);
    EXPECT_EQ(msl.get_Alt(0), 60.0);

    // An empty model: every reference gives the same number.
    const C_GeoPoint q(45.0 * DEG, 3.0 * DEG, 10.0, GEO_ALT_TERRAIN, WGS84_System, m_Earth);
    for (unsigned int flags : {0U, GEO_ALT_MSL, GEO_ALT_TERRAIN})
        EXPECT_EQ(q.get_Alt(flags), 10.0);
}

TEST_F(C_GeoPointTest, HeightAboveSeaLevelOfAnotherSystemGoesThroughWgs84)
{
    const GeoTest::FixedEarth earth(50.0, 200.0);
    const C_GeoPoint ntf(47.0 * DEG, 2.0 * DEG, 300.0, 0, NTF_System, earth);
    const C_GeoPoint wgs = NTF_System.convert_to_system(ntf, WGS84_System);
    // The geoid height is measured from the WGS84 ellipsoid. The NTF height has to be converted
    // first, since taking 50 m directly off 300 would mix two ellipsoids.
    EXPECT_NEAR(ntf.get_Alt(GEO_ALT_MSL), wgs.get_Alt(0) - 50.0, 1e-9);
    EXPECT_NEAR(ntf.get_Alt(GEO_ALT_TERRAIN), wgs.get_Alt(0) - 250.0, 1e-9);
}

TEST_F(C_GeoPointTest, MisusesAreReportedWithTheirNumberedErrors)
{
    using GeoTest::endsWith;
    using GeoTest::geoErrorOf;
    auto build = [this](unsigned int flags, const C_GeodesicSystem& system) {
        // The inner lambda refers to the caller's system and runs after build has returned, so it
        // needs an object that lives longer, as the library's systems do.
        return [this, flags, &system] { C_GeoPoint(0.1, 0.1, 0.0, flags, system, m_Earth); };
    };
    EXPECT_TRUE(endsWith(geoErrorOf(build(0x08000000, WGS84_System)), "::C_GeoPoint::Use the specific constructor for NED mode "));
    EXPECT_TRUE(endsWith(geoErrorOf(build(0x06000000, WGS84_System)), "::C_GeoPoint::Invalid mode "));
    EXPECT_TRUE(endsWith(geoErrorOf(build(0x0A000000, WGS84_System)), "::C_GeoPoint::Invalid mode "));
    // The constructor reports a bad input mode itself, whereas height flags are judged in
    // set_ApplyFlag; the operation name in the message shows which step refused.
    EXPECT_TRUE(endsWith(geoErrorOf(build(0x60000000, WGS84_System)), "::set_ApplyFlag::Invalid mode "));
    const std::string msl = geoErrorOf(build(GEO_ALT_MSL, NTF_System));
    EXPECT_TRUE(endsWith(msl, "::set_ApplyFlag::MSL mode can be used only with WGS84 geodetic system ")) << msl;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(msl.rfind("Geo::C_GeoPoint::", 0), 0U) << msl;
    // Terrain heights rest on sea level, so the terrain flag falls under the same restriction and
    // message. RGF93 counts as another system here.
    EXPECT_TRUE(endsWith(geoErrorOf(build(GEO_ALT_TERRAIN, RGF93_System)), "MSL mode can be used only with WGS84 geodetic system "));

    const C_GeoPoint p(0.1, 0.1, 0.0, 0, WGS84_System, m_Earth);
    EXPECT_TRUE(endsWith(geoErrorOf([&] { p.get_Alt(0x60000000); }), "::get_Alt::Invalid mode "));
    EXPECT_TRUE(endsWith(geoErrorOf([&] { p.get_TerrainAlt(0x60000000); }), "::get_TerrainAlt::Invalid mode "));
    EXPECT_TRUE(endsWith(geoErrorOf([&] { p.get_GeoidAlt(0x60000000); }), "::get_GeoidAlt::Invalid mode "));
    // Bits outside the fields an operation reads are ignored.
    EXPECT_EQ(geoErrorOf([&] { p.get_Alt(GEO_PATH_MASK | GEO_MODE_MASK); }), "");
}

TEST_F(C_GeoPointTest, AssignmentKeepsTheEarthModelCopyTakesIt)
{
    const GeoTest::FixedEarth a(1.0, 2.0);
    const GeoTest::FixedEarth b(3.0, 4.0);
    const C_GeoPoint onA(45.0 * DEG, 3.0 * DEG, 100.0, 0, NTF_System, a);
    C_GeoPoint onB(10.0 * DEG, 20.0 * DEG, 0.0, 0, WGS84_System, b);
    // Position, system and frame come from the source, but the target stays attached to its own
    // model. Two different models make a swapped pointer visible.
    onB = onA;
    EXPECT_EQ(onB.get_Earth(), &b);
    EXPECT_EQ(&onB.get_GeodesicSystem(), &NTF_System);
    EXPECT_EQ(onB.get_Lat(), onA.get_Lat());
    EXPECT_EQ(onB.get_Alt(), 100.0);
    EXPECT_EQ(onB.get_T_RGL_Geo(), onA.get_T_RGL_Geo());
    const C_GeoPoint copy(onA);
    EXPECT_EQ(copy.get_Earth(), &a);
    // Self-assignment has to leave the position intact.
    onB = onB;
    EXPECT_EQ(onB.get_Lat(), onA.get_Lat());

    // From a geodetic triple: WGS84, unreduced, Earth kept.
    const std::valarray<double> triple = {100.0 * DEG, 0.5, 7.0};
    onB = triple;
    EXPECT_EQ(&onB.get_GeodesicSystem(), &WGS84_System);
    EXPECT_EQ(onB.get_Lat(), 100.0 * DEG);
    EXPECT_EQ(onB.get_Earth(), &b);
    // The frame must be rebuilt from the raw 100 degrees, not left over from the previous 45.
    EXPECT_NEAR(onB.get_T_RGL_Geo()[0][2], std::cos(100.0 * DEG), 1e-15);
}

TEST_F(C_GeoPointTest, EqualityWithinATenthOfAMillimetre)
{
    const C_GeoPoint p(45.0 * DEG, 3.0 * DEG, 100.0, 0, WGS84_System, m_Earth);
    // The heights differ by 0.05 mm here and by 0.2 mm in the next point, one on each side of the
    // tolerance.
    const C_GeoPoint near(45.0 * DEG, 3.0 * DEG, 100.00005, 0, WGS84_System, m_Earth);
    const C_GeoPoint far(45.0 * DEG, 3.0 * DEG, 100.0002, 0, WGS84_System, m_Earth);
    EXPECT_TRUE(p == near);
    EXPECT_FALSE(p != near);
    EXPECT_FALSE(p == far);
    EXPECT_TRUE(p != far);
    // The same position in another system.
    const C_GeoPoint inNtf = WGS84_System.convert_to_system(p, NTF_System);
    // The same place has different latitudes in the two systems, so comparing raw coordinates
    // would fail. Equality has to bring both points to a common system, whichever stands on the
    // left.
    EXPECT_NE(inNtf.get_Lat(), p.get_Lat());
    EXPECT_TRUE(p == inNtf);
    EXPECT_TRUE(inNtf == p);
    // Triples are read as WGS84 geodetic values.
    const double triple[3] = {45.0 * DEG, 3.0 * DEG, 100.0};
    EXPECT_TRUE(p == triple);
    EXPECT_TRUE(inNtf == std::valarray<double>(triple, 3));
    EXPECT_TRUE(far != triple);
    // Not-a-number makes both false.
    C_GeoPoint nan(p);
    nan.set_Alt(Maths::QUIET_NAN);
    // Because both operators return false here, != cannot be written as the negation of ==.
    EXPECT_FALSE(nan == p);
    EXPECT_FALSE(nan != p);
}

TEST_F(C_GeoPointTest, NegationAndChangeOfSystem)
{
    const C_GeoPoint p(45.0 * DEG, 10.0 * DEG, 100.0, 0, NTF_System, m_Earth);
    const C_GeoPoint n = -p;
    // Negation mirrors latitude and longitude but keeps the height. It does not give the antipode,
    // which would lie at longitude -170.
    EXPECT_EQ(n.get_Lat(), -45.0 * DEG);
    EXPECT_EQ(n.get_Lon(), -10.0 * DEG);
    EXPECT_EQ(n.get_Alt(), 100.0);
    EXPECT_EQ(&n.get_GeodesicSystem(), &NTF_System);

    C_GeoPoint q(p);
    q.change_GeodesicSystem(ED50_System);
    EXPECT_EQ(&q.get_GeodesicSystem(), &ED50_System);
    EXPECT_EQ(q.get_Earth(), &m_Earth);
    EXPECT_TRUE(q == p);
    q.change_GeodesicSystem(NTF_System);
    // Going to ED50 and back must return the original coordinates, which also shows that the two
    // conversions undo each other.
    EXPECT_NEAR(q.get_Lat(), p.get_Lat(), 1e-14);
    EXPECT_NEAR(q.get_Lon(), p.get_Lon(), 1e-14);
    EXPECT_NEAR(q.get_Alt(), 100.0, 1e-7);
    // The frame follows the new position.
    EXPECT_NEAR(q.get_T_RGL_Geo()[2][2], -std::sin(q.get_Lat()), 1e-15);
}

TEST_F(C_GeoPointTest, FrameAtTheOriginOfCoordinates)
{
    const C_GeoPoint p(0.0, 0.0, 0.0, 0, WGS84_System, m_Earth);
    // The rows are north, east and down. At latitude and longitude zero, north runs along +Z, east
    // along +Y and down along -X, towards the Earth's centre.
    const double expected[3][3] = {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(p.get_T_RGL_Geo()[i][j] + 0.0, expected[i][j]) << i << j;
    // The two frame products are transposes of each other.
    const C_GeoPoint q(40.0 * DEG, -75.0 * DEG, 0.0, 0, WGS84_System, m_Earth);
    const std::valarray<double> v = {1.0, -2.0, 3.0};
    // The frame is a rotation, so its transpose is its inverse and one product followed by the
    // other returns the vector.
    const std::valarray<double> back = q.conv_Vec_from_RGL_to_Geo(q.conv_Vec_from_Geo_to_RGL(v));
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(back[i], v[i], 1e-15);
}
