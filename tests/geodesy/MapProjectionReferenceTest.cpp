// The standard map projections against tests/reference/geodesy_projections.tsv,
// computed by PROJ (cct, with the EPSG definitions of the Lambert zones less
// their datum shift) and GeographicLib's GeoConvert; see geodesy_projections.py.

#include "support/TestSupport.h"
#include "foundation/MathsConstants.h"
#include "foundation/Units.h"
#include "geodesy/C_Earth.h"
#include "geodesy/C_GaussLabordeMap.h"
#include "geodesy/GeoStandards.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace Geo;

namespace
{
constexpr double DEG = Units::DEG_TO_RAD;

struct Row
{
    std::string source;
    std::string map;
    double lat, lon, X, Y;
};

std::vector<Row> table()
{
    std::istringstream in(TestSupport::readFile(TestSupport::referencePath("geodesy_projections.tsv")));
    std::vector<Row> rows;
    Row r;
    while (in >> r.source >> r.map >> r.lat >> r.lon >> r.X >> r.Y)
        rows.push_back(r);
    return rows;
}

// The map a table name stands for: a standard object, or a UTM copy set to its
// zone and hemisphere, or the Gauss-Laborde map of the table's parameters.
std::shared_ptr<const C_GeographicMap> mapNamed(const std::string& name)
{
    static const std::map<std::string, const C_GeographicMap*> standard = {
        {"LambertI", &IGN_Lambert_I_Map},   {"LambertII", &IGN_Lambert_II_Map}, {"LambertIII", &IGN_Lambert_III_Map},
        {"LambertIV", &IGN_Lambert_IV_Map}, {"LambertIIX", &IGN_Lambert_IIX_Map}, {"Lambert93", &IGN_Lambert_93_Map}};
    const auto found = standard.find(name);
    if (found != standard.end())
        return std::shared_ptr<const C_GeographicMap>(found->second, [](const C_GeographicMap*) {});
    if (name == "GaussLaborde4")
        return std::make_shared<C_GaussLabordeMap>(ED50_System, 55.5 * DEG, -21.116 * DEG, 1.0, 160000.0, 50000.0,
                                                   "Gauss-Laborde", 4);
    // UTM_<datum>_<zone><N|S>
    const bool ed50 = name.compare(0, 9, "UTM_ED50_") == 0;
    auto utm = std::make_shared<C_UTM_Map>(ed50 ? UTM_ED50_Map : UTM_WGS84_Map);
    const std::string zone = name.substr(ed50 ? 9 : 10);
    utm->set_Zone(static_cast<unsigned int>(std::stoul(zone)));
    utm->set_Hemisphere(zone.back() == 'S' ? -1 : 1);
    return utm;
}

class MapProjectionReference : public ::testing::Test
{
protected:
    C_Earth m_Earth;
};

// Distance on the ellipsoid between two points of one map's system, m (small differences).
double separation(const C_GeoPoint& p, const C_GeoPoint& q)
{
    const double a = p.get_GeodesicSystem().get_Ellipsoid().get_a();
    return a * std::hypot(q.get_Lat() - p.get_Lat(),
                          std::remainder(q.get_Lon() - p.get_Lon(), Maths::DEUX_PI) * std::cos(p.get_Lat()));
}

struct Tolerances
{
    double projection; // forward and inverse against the table, m
    double roundTrip;  // plane -> geographic -> plane, m
};

// The NTF Lambert zones carry the IGN's published constants, rounded to 1e-10
// (n) and 1 cm (c): R = c.exp(-n.L) of about 6000 km is thereby known to about
// 3 mm, whereas PROJ derives its constants from the defining parameters; the
// algorithm itself is checked to 1 mm below with constants computed in full.
// Lambert and Gauss-Laborde invert exactly (to the iteration's 2^-50 rad, a
// few nanometres at these coordinates); the transverse Mercator inverse series
// is the fourth-order counterpart of the direct one, good to about 2 micrometres.
Tolerances tolerancesOf(const std::string& map)
{
    if (map.compare(0, 7, "Lambert") == 0)
        return {map == "Lambert93" ? 1e-3 : 3.5e-3, 1e-8};
    if (map.compare(0, 3, "UTM") == 0)
        return {1e-3, 5e-6};
    return {1e-3, 1e-8};
}
} // namespace

TEST_F(MapProjectionReference, StandardMapsAgreeWithProjAndGeoConvert)
{
    const std::vector<Row> rows = table();
    ASSERT_EQ(rows.size(), 385U);
    for (const Row& r : rows)
    {
        const std::shared_ptr<const C_GeographicMap> map = mapNamed(r.map);
        const Tolerances tol = tolerancesOf(r.map);
        const C_GeoPoint p(r.lat * DEG, r.lon * DEG, 0.0, 0, map->get_GeodesicSystem(), m_Earth);
        const std::string where = r.source + " " + r.map + " " + std::to_string(r.lat) + " " + std::to_string(r.lon);

        const std::valarray<double> xy = map->get_XY(p);
        EXPECT_LE(std::hypot(xy[0] - r.X, xy[1] - r.Y), tol.projection) << where;

        const C_GeoPoint q = map->get_Point(r.X, r.Y, 12.5, 0);
        EXPECT_EQ(&q.get_GeodesicSystem(), &map->get_GeodesicSystem());
        EXPECT_EQ(q.get_Alt(), 12.5);
        EXPECT_LE(separation(p, q), tol.projection) << where;

        const std::valarray<double> back = map->get_XY(q);
        EXPECT_LE(std::hypot(back[0] - r.X, back[1] - r.Y), tol.roundTrip) << where;
    }
}

// The Lambert algorithm with constants derived in full precision from the
// EPSG defining parameters (tangent zones: mode 1; Lambert 93: secant, mode 2).
TEST_F(MapProjectionReference, LambertFromDefiningParametersAgreesWithProjToTheMillimetre)
{
    const std::map<std::string, std::shared_ptr<C_LambertMap>> maps = {
        {"LambertI", std::make_shared<C_LambertMap>(NTF_System, PARIS_LON, 49.5 * DEG, 0.999877341, 600000.0, 200000.0, "I", 1)},
        {"LambertII", std::make_shared<C_LambertMap>(NTF_System, PARIS_LON, 46.8 * DEG, 0.99987742, 600000.0, 200000.0, "II", 1)},
        {"LambertIII", std::make_shared<C_LambertMap>(NTF_System, PARIS_LON, 44.1 * DEG, 0.999877499, 600000.0, 200000.0, "III", 1)},
        {"LambertIV", std::make_shared<C_LambertMap>(NTF_System, PARIS_LON, 42.165 * DEG, 0.99994471, 234.358, 185861.369, "IV", 1)},
        {"LambertIIX", std::make_shared<C_LambertMap>(NTF_System, PARIS_LON, 46.8 * DEG, 0.99987742, 600000.0, 2200000.0, "IIX", 1)},
        {"Lambert93", std::make_shared<C_LambertMap>(RGF93_System, 3.0 * DEG, 46.5 * DEG, 49.0 * DEG, 44.0 * DEG, 700000.0,
                                                     6600000.0, "93", 2)}};
    int compared = 0;
    for (const Row& r : table())
    {
        const auto found = maps.find(r.map);
        if (found == maps.end())
            continue;
        const C_LambertMap& map = *found->second;
        const C_GeoPoint p(r.lat * DEG, r.lon * DEG, 0.0, 0, map.get_GeodesicSystem(), m_Earth);
        const std::valarray<double> xy = map.get_XY(p);
        EXPECT_LE(std::hypot(xy[0] - r.X, xy[1] - r.Y), 1e-6) << r.map << " " << r.lat << " " << r.lon;
        EXPECT_LE(separation(p, map.get_Point(r.X, r.Y, 0.0, 0)), 1e-6) << r.map << " " << r.lat << " " << r.lon;
        ++compared;
    }
    EXPECT_EQ(compared, 130);
}
