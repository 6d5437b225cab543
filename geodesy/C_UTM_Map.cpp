/*
 * Fits the transverse Mercator projection to UTM by choosing its central meridian and false
 * northing. The arithmetic stays in the base class; the setters here only rewrite the inherited
 * values it works with, so they must run before a conversion. They are const and change mutable
 * state, so a zone set through one reference to a shared map also holds for its other users.
 */
#include "geodesy/C_UTM_Map.h"

#include "foundation/Units.h"
#include "geodesy/C_Ellipsoid.h"
#include "geodesy/C_GeoErrorReporter.h"
#include "geodesy/C_GeodesicSystem.h"

#include <cmath>

namespace Geo
{
// The meridian of 3 degrees and zone 31 must agree: 6 * 31 - 183 = 3.
C_UTM_Map::C_UTM_Map(const C_GeodesicSystem& system, const std::string& name)
    : C_TransverseMercatorMap(system, 0.9996 * system.get_Ellipsoid().get_a(), 3.0 * Units::DEG_TO_RAD, 500000.0, 0.0, name),
      m_Zone(31)
{
}

C_UTM_Map& C_UTM_Map::operator=(const C_UTM_Map& other)
{
    if (this != &other)
    {
        C_TransverseMercatorMap::operator=(other);
        m_Zone = other.m_Zone;
    }
    return *this;
}

C_UTM_Map::~C_UTM_Map() = default;

std::valarray<double> C_UTM_Map::get_XY(const C_GeoPoint& point) const
{
    return C_TransverseMercatorMap::get_XY(point);
}

C_GeoPoint C_UTM_Map::get_Point(const double& X, const double& Y, const double& Z, unsigned int flags) const
{
    return C_TransverseMercatorMap::get_Point(X, Y, Z, flags);
}

void C_UTM_Map::set_UsualParameters(const double&, const double&, const double&, const double&, const double&)
{
    C_GeoErrorReporter(this, "set_UsualParameters", GeoErrorTable[15], "");
}

unsigned int C_UTM_Map::get_Zone() const
{
    return m_Zone;
}

void C_UTM_Map::set_Zone(unsigned int zone) const
{
    m_Zone = zone;
    // Zone 1 gives -177 degrees and zone 60 gives 177. The zone is not range-checked.
    m_LambdaC = (6.0 * zone - 183.0) * Units::DEG_TO_RAD;
}

unsigned int C_UTM_Map::get_Zone(const C_GeoPoint& point) const
{
    double d = point.get_Lon(0) * Units::RAD_TO_DEG;
    // Without this case the formula below would give ceil(0 / 6) = 0, which is not a UTM zone.
    if (d == -180.0)
        return 60;
    if (std::isnan(d))
        return 0; // no zone: the conversion of a not-a-number would be undefined
    // A longitude stored unreduced (set_Lon) is first brought into (-180, 180].
    if (d < -180.0 || d > 180.0)
        d -= 360.0 * std::ceil((d - 180.0) / 360.0);
    // Longitude 6 gives ceil(186 / 6) = 31, and 6.1 gives ceil(31.02) = 32.
    return static_cast<unsigned int>(std::ceil((d + 180.0) / 6.0));
}

void C_UTM_Map::set_Zone(const C_GeoPoint& point) const
{
    set_Zone(get_Zone(point));
    set_Hemisphere(point);
}

void C_UTM_Map::set_Hemisphere(int hemisphere) const
{
    m_Ys = hemisphere >= 0 ? 0.0 : 10000000.0;
}

void C_UTM_Map::set_Hemisphere(const C_GeoPoint& point) const
{
    m_Ys = point.get_Lat() >= 0.0 ? 0.0 : 10000000.0;
}
} // namespace Geo
