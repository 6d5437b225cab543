/*
 * Checks the Lambert, transverse Mercator, UTM and Gauss-Laborde maps by properties that need no
 * reference table: an origin lands on its false coordinates, a projected point comes back through
 * the inverse, and refused modes report a fixed message. Most points come from the fixture, which
 * ties them to its own Earth model. The exported maps are shared by the tests, so a test that
 * changes zone or hemisphere first takes a copy. The last tests check the state of the exported
 * maps, and a misuse that ends the process.
 */
#include "GeoTestSupport.h"
#include "foundation/MathsConstants.h"
#include "foundation/Units.h"
#include "geodesy/C_GaussLabordeMap.h"
#include "geodesy/GeoStandards.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <memory>

using namespace Geo;
using GeoTest::endsWith;
using GeoTest::geoErrorOf;

namespace
{
constexpr double DEG = Units::DEG_TO_RAD;

class MapProjection : public ::testing::Test
{
protected:
    C_GeoPoint at(double latDeg, double lonDeg, const C_GeodesicSystem& system) const
    {
        return C_GeoPoint(latDeg * DEG, lonDeg * DEG, 0.0, 0, system, m_Earth);
    }
    C_Earth m_Earth;
};
} // namespace

TEST_F(MapProjection, LambertIIOnTheParisMeridianAndRoundTrips)
{
    for (double lat : {42.0, 46.8, 51.0})
    {
        // PARIS_LON goes in unconverted: a trip through degrees could miss the central meridian by
        // a rounding, and the exact comparison of the easting needs a longitude difference of
        // zero.
        const C_GeoPoint p(lat * DEG, PARIS_LON, 0.0, 0, NTF_System, m_Earth);
        EXPECT_EQ(IGN_Lambert_II_Map.get_XY(p)[0], 600000.0) << lat;
    }
    // 0.75 is exact in binary, so the latitude loop does reach 51, on its thirteenth pass.
    for (double lat = 42.0; lat <= 51.0; lat += 0.75)
        for (double lon = -5.0; lon <= 8.0; lon += 1.3)
        {
            const C_GeoPoint p = at(lat, lon, NTF_System);
            const std::valarray<double> xy = IGN_Lambert_II_Map.get_XY(p);
            const C_GeoPoint q = IGN_Lambert_II_Map.get_Point(xy[0], xy[1], 0.0, 0);
            // 1e-15 rad is about 6 nanometres on the ground, a few roundings of a double at these
            // angles.
            EXPECT_NEAR(q.get_Lat(), p.get_Lat(), 1e-15);
            EXPECT_NEAR(q.get_Lon(), p.get_Lon(), 1e-15);
        }
}

TEST_F(MapProjection, LambertTangentAndSecantParameters)
{
    const double lambda0 = 1.5 * DEG, phi0 = 45.0 * DEG;
    // Mode 1 is the tangent case: one parallel phi0 with its scale factor, and the exponent n is
    // then exactly sin(phi0).
    const C_LambertMap tangent(NTF_System, lambda0, phi0, 0.9998, 500000.0, 300000.0, "tangent", 1);
    const std::valarray<double> origin = tangent.get_XY(C_GeoPoint(phi0, lambda0, 0.0, 0, NTF_System, m_Earth));
    EXPECT_NEAR(origin[0], 500000.0, 1e-9);
    EXPECT_NEAR(origin[1], 300000.0, 1e-9);
    EXPECT_EQ(tangent.get_n(), std::sin(phi0));

    // Mode 2 is the secant case: the origin latitude 46.5 is followed by the two standard
    // parallels, 49 and 44, in place of a scale factor.
    const C_LambertMap secant(RGF93_System, 3.0 * DEG, 46.5 * DEG, 49.0 * DEG, 44.0 * DEG, 700000.0, 6600000.0, "93", 2);
    const std::valarray<double> o93 = secant.get_XY(at(46.5, 3.0, RGF93_System));
    EXPECT_NEAR(o93[0], 700000.0, 1e-9);
    EXPECT_NEAR(o93[1], 6600000.0, 1e-9);
    // The published constants of Lambert 93 (IGN), to about their last digit.
    EXPECT_NEAR(secant.get_n(), 0.7256077650, 1e-10);
    EXPECT_NEAR(secant.get_c(), 11754255.426, 5e-4);
    EXPECT_NEAR(secant.get_Ys(), 12655612.050, 5e-4);

    C_LambertMap copy(tangent);
    copy = secant;
    EXPECT_EQ(copy.get_n(), secant.get_n());
    EXPECT_EQ(copy.get_Name(), "93");
    // Comparing addresses shows that assignment also switches the map to the other geodesic system
    // object, here from NTF to RGF93.
    EXPECT_EQ(&copy.get_GeodesicSystem(), &RGF93_System);
    // Self-assignment must leave the constants as they were.
    copy = copy;
    EXPECT_EQ(copy.get_Ys(), secant.get_Ys());
}

TEST_F(MapProjection, NoMapAnswersTrueToItsKind)
{
    const C_GaussLabordeMap gl(ED50_System, 55.5 * DEG, -21.116 * DEG, 1.0, 0.0, 0.0, "GL", 4);
    // The casts give the braced list a single element type, without which the loop could not
    // deduce it. One map of each family is asked through the base class, so these predicates
    // cannot serve to tell the families apart.
    for (const C_GeographicMap* map : {static_cast<const C_GeographicMap*>(&IGN_Lambert_93_Map),
                                       static_cast<const C_GeographicMap*>(&UTM_WGS84_Map),
                                       static_cast<const C_GeographicMap*>(&gl)})
    {
        EXPECT_FALSE(map->is_conformal());
        EXPECT_FALSE(map->is_equivalent());
        EXPECT_FALSE(map->is_conical());
        EXPECT_FALSE(map->is_cylindrical());
        EXPECT_FALSE(map->is_spherical());
        EXPECT_FALSE(map->is_azimuthal());
    }
}

TEST_F(MapProjection, ConstructionModesAndRefusedOperations)
{
    // One value fills every numeric argument, since only the mode decides the refusal.
    const double p = 0.5;
    // The two constructors divide the modes: the one with five numbers refuses 2, the one with six
    // refuses 0 and 1. The trailing space is part of the message and is compared too.
    EXPECT_TRUE(endsWith(geoErrorOf([&] { C_LambertMap(NTF_System, p, p, p, p, p, "x", 2); }),
                         "::C_LambertMap::This constructor can not be used with secant case "));
    for (unsigned int mode : {0U, 1U})
        EXPECT_TRUE(endsWith(geoErrorOf([&] { C_LambertMap(NTF_System, p, p, p, p, p, p, "x", mode); }),
                             "::C_LambertMap::This constructor can only be used for secant case "));
    C_UTM_Map utm(UTM_WGS84_Map);
    const std::string refused = geoErrorOf([&] { utm.set_UsualParameters(p, p, p, p, p); });
    EXPECT_EQ(refused, "Geo::C_UTM_Map::set_UsualParameters::This method must not be used for UTM projection ");
    // The accepted modes are 4, 8 and 16. 5 is 4 + 1, so a mode that merely contains the bit of an
    // accepted one is refused as well.
    for (unsigned int mode : {0U, 1U, 2U, 5U, 32U})
        EXPECT_TRUE(endsWith(geoErrorOf([&] { C_GaussLabordeMap(ED50_System, p, p, 1.0, p, p, "x", mode); }),
                             "::set_UsualParameters::Computation mode not yet implemented "));
}

TEST_F(MapProjection, TransverseMercatorOnTheCentralMeridianAndRoundTrips)
{
    const std::valarray<double> xy = UTM_WGS84_Map.get_XY(at(45, 3, WGS84_System));
    EXPECT_NEAR(xy[0], 500000.0, 1e-6);
    // 0.9996 times the meridian arc 0 -> 45 deg (GeodSolve: 4984944.377977744 m).
    EXPECT_NEAR(xy[1], 0.9996 * 4984944.377977744, 1e-3);

    C_UTM_Map map(UTM_WGS84_Map);
    for (double lat = -80.0; lat <= 80.0; lat += 10.0)
    {
        // The hemisphere sets the false northing that both directions use, so it must be chosen
        // before get_XY and stay the same until get_Point.
        map.set_Hemisphere(lat < 0.0 ? -1 : 1);
        for (double lon = 0.0; lon <= 6.0; lon += 0.75)
        {
            const C_GeoPoint p = at(lat, lon, WGS84_System);
            const std::valarray<double> v = map.get_XY(p);
            const C_GeoPoint q = map.get_Point(v[0], v[1], 0.0, 0);
            // Looser than for Lambert, because the inverse is a truncated series: 1e-12 rad is
            // about 6 micrometres on the ground.
            EXPECT_NEAR(q.get_Lat(), p.get_Lat(), 1e-12) << lat << " " << lon;
            EXPECT_NEAR(q.get_Lon(), p.get_Lon(), 1e-12) << lat << " " << lon;
        }
    }

    // A transverse Mercator map from its defining parameters: origin at (X0, Y0).
    const C_TransverseMercatorMap tm(ED50_System, 9.0 * DEG, 40.0 * DEG, 0.9999, 1200000.0, 300000.0, "TM");
    const std::valarray<double> o = tm.get_XY(at(40.0, 9.0, ED50_System));
    EXPECT_NEAR(o[0], 1200000.0, 1e-9);
    EXPECT_NEAR(o[1], 300000.0, 1e-6);
    // Here n is the scale factor times the semi-major axis, in metres.
    EXPECT_EQ(tm.get_n(), 0.9999 * 6378388.0);
    // This constructor takes n and the central longitude as they are, deriving nothing from an
    // ellipsoid.
    C_TransverseMercatorMap other(WGS84_System, 1.0, 2.0, 3.0, 4.0, "direct");
    EXPECT_EQ(other.get_n(), 1.0);
    EXPECT_EQ(other.get_lambda_c(), 2.0);
    other = tm;
    EXPECT_EQ(other.get_Ys(), tm.get_Ys());
    other.set_Xs(7.0);
    EXPECT_EQ(other.get_Xs(), 7.0);
}

TEST_F(MapProjection, UtmZonesAndHemispheres)
{
    struct Case
    {
        double lonDeg;
        unsigned int zone;
    };
    // Zone z covers the longitudes above 6z - 186 up to and including 6z - 180, so a boundary
    // belongs to the zone on its west: 6 gives 31 and 0 gives 30. -180 counts as 180, hence zone
    // 60.
    const Case cases[] = {{0, 30}, {3, 31}, {6, 31}, {6.0001, 32}, {-179.9, 1}, {-180, 60}, {180, 60}, {-174, 1}, {-173.99, 2}};
    for (const Case& c : cases)
    {
        // The longitude is set as the degree value itself, so the boundary test sees it exactly.
        C_GeoPoint p = at(10, 0, WGS84_System);
        p.set_Lon(c.lonDeg / Units::RAD_TO_DEG);
        // Fatal on purpose: if 6 came back one rounding higher, it would rightly fall in zone 32
        // and the expected value would mean nothing.
        ASSERT_EQ(p.get_Lon() * Units::RAD_TO_DEG, c.lonDeg);
        EXPECT_EQ(UTM_WGS84_Map.get_Zone(p), c.zone) << c.lonDeg;
    }
    // Asking for the zone of a point does not change the zone of the map itself.
    EXPECT_EQ(UTM_WGS84_Map.get_Zone(), 31U);

    // The central meridian of zone z is 6z - 183 degrees: 3 for zone 31, -177 for zone 1, 177 for
    // zone 60.
    C_UTM_Map map(UTM_WGS84_Map);
    map.set_Zone(31);
    EXPECT_NEAR(map.get_lambda_c(), 3.0 * DEG, 1e-16);
    map.set_Zone(1);
    EXPECT_NEAR(map.get_lambda_c(), -177.0 * DEG, 1e-15);
    map.set_Zone(60);
    EXPECT_NEAR(map.get_lambda_c(), 177.0 * DEG, 1e-15);
    EXPECT_EQ(map.get_Zone(), 60U);

    map.set_Hemisphere(-1);
    EXPECT_EQ(map.get_Ys(), 10000000.0);
    // Changing hemisphere moves only the false northing; the meridian of zone 60 stays at 177
    // degrees.
    EXPECT_EQ(map.get_lambda_c(), (6.0 * 60 - 183.0) * Units::DEG_TO_RAD);
    // Zero counts as north, for the sign here and for a latitude on the equator below.
    map.set_Hemisphere(0);
    EXPECT_EQ(map.get_Ys(), 0.0);
    map.set_Hemisphere(at(-0.001, 0, WGS84_System));
    EXPECT_EQ(map.get_Ys(), 10000000.0);
    map.set_Hemisphere(at(0, 0, WGS84_System));
    EXPECT_EQ(map.get_Ys(), 0.0);
    // A latitude that is not a number is treated as southern: the false northing goes from 0 to
    // 10000000.
    C_GeoPoint nan = at(0, 0, WGS84_System);
    nan.set_Lat(Maths::QUIET_NAN);
    map.set_Hemisphere(nan);
    EXPECT_EQ(map.get_Ys(), 10000000.0);

    // Zone and hemisphere from a point.
    map.set_Zone(at(-33.9, 151.2, WGS84_System));
    // 151.2 lies between 150 and 156, the limits of zone 56; the negative latitude selects the
    // southern northing in the same call.
    EXPECT_EQ(map.get_Zone(), 56U);
    EXPECT_EQ(map.get_Ys(), 10000000.0);
    // An unreduced longitude is taken modulo 360 degrees; no longitude gives no zone.
    C_GeoPoint wild = at(10, 0, WGS84_System);
    wild.set_Lon(-357.0 * DEG);
    // -357 + 360 = 3, which is in zone 31.
    EXPECT_EQ(map.get_Zone(wild), 31U);
    wild.set_Lon(Maths::QUIET_NAN);
    // Zones are numbered from 1 to 60, so 0 cannot be mistaken for one.
    EXPECT_EQ(map.get_Zone(wild), 0U);
}

TEST_F(MapProjection, GaussLabordeModes)
{
    const double lambda0 = 55.5 * DEG, phi0 = -21.116 * DEG;
    const C_Ellipsoid& ell = Hayford_1909_Ellipsoid;
    // The latitude on the sphere that has the same isometric latitude as phi0 has on the
    // ellipsoid.
    const double chi0 = 2.0 * std::atan(std::exp(ell.calc_L_iso(phi0))) - Maths::DEMI_PI;
    for (unsigned int mode : {4U, 8U, 16U})
    {
        const C_GaussLabordeMap map(ED50_System, lambda0, phi0, 1.0, 160000.0, 50000.0, "GL", mode);
        const std::valarray<double> o = map.get_XY(C_GeoPoint(phi0, lambda0, 0.0, 0, ED50_System, m_Earth));
        EXPECT_NEAR(o[0], 160000.0, 1e-9) << mode;
        // Mode 4 puts the origin at the given northing. Modes 8 and 16 add n2 times a latitude,
        // phi0 or chi0: with phi0 about -0.3685 rad, mode 8 expects 50000 - 0.3685 n2.
        const double expectedY = mode == 4 ? 50000.0 : 50000.0 + map.get_n2() * (mode == 8 ? phi0 : chi0);
        EXPECT_NEAR(o[1], expectedY, 1e-8) << mode;
        for (double dLat : {-0.3, 0.0, 0.4})
            for (double dLon : {-0.5, 0.2, 0.6})
            {
                const C_GeoPoint p(phi0 + dLat * DEG, lambda0 + dLon * DEG, 0.0, 0, ED50_System, m_Earth);
                const std::valarray<double> xy = map.get_XY(p);
                const C_GeoPoint q = map.get_Point(xy[0], xy[1], 0.0, 0);
                EXPECT_NEAR(q.get_Lat(), p.get_Lat(), 1e-15) << mode;
                EXPECT_NEAR(q.get_Lon(), p.get_Lon(), 1e-15) << mode;
            }
    }
    // The six numbers are stored as given; the first is n1 and the fourth the central longitude.
    C_GaussLabordeMap direct(ED50_System, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, "direct");
    EXPECT_EQ(direct.get_n1(), 1.0);
    EXPECT_EQ(direct.get_lambda_c(), 4.0);
    direct = C_GaussLabordeMap(ED50_System, lambda0, phi0, 1.0, 0.0, 0.0, "GL", 8);
    EXPECT_EQ(direct.get_n1(), 1.0);
    EXPECT_EQ(direct.get_Name(), "GL");
}

TEST_F(MapProjection, ProjectedPointsTakeTheDefaultEarthModelAndFlags)
{
    // Made after m_Earth, this model is the default while it lives, and get_Point, which takes no
    // Earth argument, attaches it to the point. It must therefore be declared before p.
    const GeoTest::FixedEarth earth(30.0, 0.0);
    const C_GeoPoint p = UTM_WGS84_Map.get_Point(450000.0, 5400000.0, 100.0, GEO_ALT_MSL);
    EXPECT_EQ(p.get_Earth(), &earth);
    // The height 100 was given above mean sea level; with flag 0 it reads 130, raised by the 30 of
    // this Earth model.
    EXPECT_EQ(p.get_Alt(0), 130.0);
    EXPECT_EQ(&p.get_GeodesicSystem(), &WGS84_System);
}

TEST(StandardMaps, ObjectsAfterLoad)
{
    // Equal addresses prove that the numbered names are aliases of one object, not equal copies.
    EXPECT_EQ(&IGN_Lambert_2X_Map, &IGN_Lambert_IIX_Map);
    EXPECT_EQ(&IGN_Lambert_1_Map, &IGN_Lambert_I_Map);
    EXPECT_EQ(&IGN_Lambert_2_Map, &IGN_Lambert_II_Map);
    EXPECT_EQ(&IGN_Lambert_3_Map, &IGN_Lambert_III_Map);
    EXPECT_EQ(&IGN_Lambert_4_Map, &IGN_Lambert_IV_Map);
    // The accented letter is the single Latin-1 byte E9, not a UTF-8 pair. The escape ends there
    // because t is no hexadecimal digit.
    EXPECT_EQ(IGN_Lambert_IIX_Map.get_Name(), "Projection Lambert II \xE9tendu IGN");
    EXPECT_EQ(IGN_Lambert_93_Map.get_Name(), "Projection Lambert 93 IGN");
    EXPECT_EQ(&IGN_Lambert_93_Map.get_GeodesicSystem(), &RGF93_System);
    EXPECT_EQ(&IGN_Lambert_IV_Map.get_GeodesicSystem(), &NTF_System);
    EXPECT_EQ(IGN_Lambert_IV_Map.get_Xs(), 234.358);
    EXPECT_EQ(IGN_Lambert_I_Map.get_lambda_c(), PARIS_LON);
    EXPECT_EQ(UTM_WGS84_Map.get_Name(), "Projection UTM WGS84");
    EXPECT_EQ(UTM_ED50_Map.get_Name(), "Projection UTM ED50");
    EXPECT_EQ(&UTM_ED50_Map.get_GeodesicSystem(), &ED50_System);
    EXPECT_EQ(UTM_WGS84_Map.get_Zone(), 31U);
    EXPECT_EQ(UTM_WGS84_Map.get_lambda_c(), 3.0 * DEG);
    EXPECT_EQ(UTM_WGS84_Map.get_Ys(), 0.0);
    EXPECT_EQ(UTM_WGS84_Map.get_Xs(), 500000.0);
    EXPECT_EQ(UTM_WGS84_Map.get_n(), 0.9996 * 6378137.0);
}

TEST(StandardMaps, ACopySetToAnotherZoneLeavesTheExportedMapAlone)
{
    const C_Earth earth;
    C_UTM_Map copy(UTM_WGS84_Map);
    copy.set_Zone(32);
    EXPECT_EQ(copy.get_lambda_c(), 9.0 * DEG);
    const C_GeoPoint onNine(50.0 * DEG, 9.0 * DEG, 0.0, 0, WGS84_System, earth);
    EXPECT_NEAR(copy.get_XY(onNine)[0], 500000.0, 1e-6);
    EXPECT_EQ(UTM_WGS84_Map.get_Zone(), 31U);
    EXPECT_EQ(UTM_WGS84_Map.get_lambda_c(), 3.0 * DEG);
    C_UTM_Map assigned(UTM_ED50_Map);
    // Assignment carries the system along with the zone, so a map built from ED50 ends up on
    // WGS84.
    assigned = copy;
    EXPECT_EQ(assigned.get_Zone(), 32U);
    EXPECT_EQ(&assigned.get_GeodesicSystem(), &WGS84_System);
}

TEST(MapProjectionDeathTest, AMisusedLambertConstructorEndsTheProcessWithStatusOne)
{
    // In this style the child process runs the test binary afresh instead of continuing from a
    // bare fork, which matters if other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs only in the child, so the handler of the parent is untouched. It writes to
    // stderr because that is the stream the pattern is matched against. The handler returns, and
    // the process still ends with status 1; the final $ requires that nothing follows the message.
    EXPECT_EXIT(
        {
            C_GeoErrorReporter::setHandler([](const std::string& message) { std::fputs(message.c_str(), stderr); });
            const double p = 0.5;
            C_LambertMap(NTF_System, p, p, p, p, p, p, "x", 0);
        },
        ::testing::ExitedWithCode(1), "C_LambertMap::This constructor can only be used for secant case $");
}
