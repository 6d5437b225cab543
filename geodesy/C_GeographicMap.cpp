/*
 * Holds what the projections share: a name, the address of a geodesic system that must outlive the
 * map, and property queries answering false unless overridden. Projections take their ellipsoid
 * from that system and build their points through makePoint.
 */
#include "geodesy/C_GeographicMap.h"

#include "geodesy/C_GeodesicSystem.h"

namespace Geo
{
C_GeographicMap::C_GeographicMap(const C_GeodesicSystem& system, const std::string& name)
    : m_Name(name), m_pGeodesicSystem(&system)
{
}

C_GeographicMap::~C_GeographicMap() = default;

bool C_GeographicMap::is_conformal() const { return false; }
bool C_GeographicMap::is_equivalent() const { return false; }
bool C_GeographicMap::is_conical() const { return false; }
bool C_GeographicMap::is_cylindrical() const { return false; }
bool C_GeographicMap::is_spherical() const { return false; }
bool C_GeographicMap::is_azimuthal() const { return false; }

const C_Ellipsoid& C_GeographicMap::ellipsoid() const
{
    return m_pGeodesicSystem->get_Ellipsoid();
}

C_GeoPoint C_GeographicMap::makePoint(const double& lat, const double& lon, const double& Z, unsigned int flags) const
{
    // The mode field of flags must be 0, or lat and lon would be read as other coordinates.
    return C_GeoPoint(lat, lon, Z, flags, *m_pGeodesicSystem, C_GeoPoint::m_pDefaultEarth);
}
} // namespace Geo
