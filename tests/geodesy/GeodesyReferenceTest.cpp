// The geodesy core against tests/reference/geodesy_reference.tsv, computed by
// PROJ (cct) and GeographicLib (CartConvert, GeodSolve, RhumbSolve); see
// geodesy_reference.py beside the table.

#include "GeoTestSupport.h"
#include "support/TestSupport.h"
#include "foundation/MathsConstants.h"
#include "foundation/Units.h"
#include "geodesy/C_GeoPoint.h"
#include "geodesy/GeoStandards.h"

#include <gtest/gtest.h>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace Geo;

namespace
{
constexpr double DEG = Units::DEG_TO_RAD;

struct Row
{
    std::vector<std::string> names;
    std::vector<double> values;
};

// Rows of one kind; names are the leading non-numeric fields after the kind.
std::vector<Row> rowsOf(const std::string& kind, std::size_t nameCount)
{
    std::istringstream in(TestSupport::readFile(TestSupport::referencePath("geodesy_reference.tsv")));
    std::vector<Row> rows;
    std::string line;
    while (std::getline(in, line))
    {
        std::istringstream fields(line);
        std::string k;
        fields >> k;
        if (k != kind)
            continue;
        Row row;
        std::string name;
        for (std::size_t i = 0; i < nameCount && fields >> name; ++i)
            row.names.push_back(name);
        double v;
        while (fields >> v)
            row.values.push_back(v);
        rows.push_back(row);
    }
    return rows;
}

const C_GeodesicSystem& systemNamed(const std::string& name)
{
    static const std::map<std::string, const C_GeodesicSystem*> systems = {
        {"WGS84", &WGS84_System}, {"ED50", &ED50_System}, {"NTF", &NTF_System}, {"RGF93", &RGF93_System}};
    return *systems.at(name);
}

// A system on the named ellipsoid, for the cartesian checks.
const C_GeodesicSystem& systemOnEllipsoid(const std::string& name)
{
    static const std::map<std::string, const C_GeodesicSystem*> systems = {
        {"WGS84", &WGS84_System}, {"Hayford", &ED50_System}, {"Clarke", &NTF_System}, {"GRS80", &RGF93_System}};
    return *systems.at(name);
}

// Azimuth in degrees brought into [0, 360).
double azimuth360(double deg) { return deg < 0.0 ? deg + 360.0 : deg; }

class GeodesyReference : public ::testing::Test
{
protected:
    C_Earth m_Earth;
};
} // namespace

TEST_F(GeodesyReference, GeodeticToGeocentricBothWays)
{
    const std::vector<Row> rows = rowsOf("cart", 1);
    ASSERT_EQ(rows.size(), 128U);
    for (const Row& r : rows)
    {
        const C_GeodesicSystem& system = systemOnEllipsoid(r.names[0]);
        const C_GeoPoint p(r.values[0] * DEG, r.values[1] * DEG, r.values[2], 0, system, m_Earth);
        const std::valarray<double> xyz = p.get_XYZ();
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(xyz[i], r.values[3 + i], 1e-6) << r.names[0] << " " << r.values[0] << " " << r.values[1];

        C_GeoPoint q(0.0, 0.0, 0.0, 0, system, m_Earth);
        q.set_XYZ(r.values[3], r.values[4], r.values[5]);
        EXPECT_NEAR(q.get_Lat(), r.values[0] * DEG, 1e-12);
        EXPECT_NEAR(q.get_Lon() * std::cos(q.get_Lat()), r.values[1] * DEG * std::cos(q.get_Lat()), 1e-12);
        EXPECT_NEAR(q.get_Alt(), r.values[2], 1e-6);
    }
}

TEST_F(GeodesyReference, DatumChangesThroughWgs84)
{
    const std::vector<Row> rows = rowsOf("datum", 2);
    ASSERT_EQ(rows.size(), 224U);
    for (const Row& r : rows)
    {
        const C_GeodesicSystem& from = systemNamed(r.names[0]);
        const C_GeodesicSystem& to = systemNamed(r.names[1]);
        const C_GeoPoint p(r.values[0] * DEG, r.values[1] * DEG, r.values[2], 0, from, m_Earth);
        for (const C_GeoPoint& q : {from.convert_to_system(p, to), [&] {
                                        C_GeoPoint inPlace(p);
                                        inPlace.change_GeodesicSystem(to);
                                        return inPlace;
                                    }()})
        {
            EXPECT_EQ(&q.get_GeodesicSystem(), &to);
            const std::string where = r.names[0] + "->" + r.names[1] + " " + std::to_string(r.values[0]);
            EXPECT_NEAR(q.get_Lat(), r.values[3] * DEG, 1e-12) << where;
            EXPECT_NEAR(std::remainder(q.get_Lon() - r.values[4] * DEG, Maths::DEUX_PI) * std::cos(q.get_Lat()), 0.0, 1e-12)
                << where;
            EXPECT_NEAR(q.get_Alt(), r.values[5], 1e-6) << where;
        }
    }
}

TEST_F(GeodesyReference, NorthEastDownOffsets)
{
    const std::vector<Row> rows = rowsOf("ned", 0);
    ASSERT_EQ(rows.size(), 28U);
    for (const Row& r : rows)
    {
        const C_GeoPoint origin(r.values[0] * DEG, r.values[1] * DEG, r.values[2], 0, WGS84_System, m_Earth);
        const C_GeoPoint target(r.values[3] * DEG, r.values[4] * DEG, r.values[5], 0, WGS84_System, m_Earth);
        const std::valarray<double> ned = target.get_NED(origin);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(ned[i], r.values[6 + i], 1e-6);
        // Placing a point at those offsets finds the target again.
        const C_GeoPoint placed(origin, &r.values[6], WGS84_System, m_Earth);
        EXPECT_NEAR(placed.get_Lat(), target.get_Lat(), 1e-12);
        EXPECT_NEAR(placed.get_Lon(), target.get_Lon(), 1e-12);
        EXPECT_NEAR(placed.get_Alt(), target.get_Alt(), 1e-6);
        const double horizontal = std::hypot(r.values[6], r.values[7]);
        // The table gives offsets to the nanometre: 1e-9 rad at 100 m.
        EXPECT_NEAR(origin.elevationTo(target, 0), -std::atan2(r.values[8], horizontal), 1e-9);
        EXPECT_NEAR(origin.distTo(target, GEO_PATH_STRAIGHT), std::hypot(horizontal, r.values[8]), 1e-6);
    }
}

// Along the ellipsoid the distance is the arc of the normal section's radius of
// curvature at the mean latitude on the chord; leaving out the change of that
// curvature along the line costs a relative error of the order of e2.(s/a)^3
// (0.5 mm at 200 km): the tolerance is a twentieth of that order. Its azimuth is that of the normal section, which leaves the
// geodesic's by at most about e2/12.(s/N)^2 (Bomford, Geodesy, 1980, 2.10):
// the tolerance doubles that bound. The rhumb line is exact but for the
// fourth-order auxiliary-latitude series.
TEST_F(GeodesyReference, SurfaceAndRhumbLines)
{
    const std::vector<Row> geodesics = rowsOf("geodesic", 0);
    const std::vector<Row> rhumbs = rowsOf("rhumb", 0);
    ASSERT_EQ(geodesics.size(), 47U);
    ASSERT_EQ(rhumbs.size(), 47U);
    const double e2 = WGS84_Ellipsoid.get_e2();
    for (std::size_t i = 0; i < geodesics.size(); ++i)
    {
        const Row& g = geodesics[i];
        const Row& rh = rhumbs[i];
        const C_GeoPoint p(g.values[0] * DEG, g.values[1] * DEG, 0.0, 0, WGS84_System, m_Earth);
        const C_GeoPoint q(g.values[2] * DEG, g.values[3] * DEG, 0.0, 0, WGS84_System, m_Earth);
        const double s = g.values[4];
        const std::string where = "line " + std::to_string(i) + ", " + std::to_string(s) + " m";

        const double ratio = s / a_WGS84;
        EXPECT_NEAR(p.distTo(q, 0), s, e2 / 20.0 * ratio * ratio * ratio * s + 1e-8) << where;
        const double azimuthTolerance = 2.0 * e2 / 12.0 * (s / a_WGS84) * (s / a_WGS84) + 1e-11;
        EXPECT_NEAR(std::remainder(p.azimuthTo(q, 0) - azimuth360(g.values[5]) * DEG, Maths::DEUX_PI), 0.0,
                    azimuthTolerance)
            << where;

        EXPECT_NEAR(p.distTo(q, GEO_PATH_RHUMB), rh.values[4], 1e-9 * rh.values[4] + 1e-8) << where;
        EXPECT_NEAR(std::remainder(p.azimuthTo(q, GEO_PATH_RHUMB) - azimuth360(rh.values[5]) * DEG, Maths::DEUX_PI),
                    0.0, 1e-10)
            << where;
    }
}
