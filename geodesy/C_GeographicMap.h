#pragma once
// Base of the map projections: a named projection on one geodesic system,
// turning a geographic point into plane coordinates (X easting, Y northing, m)
// and back. The projections read the point's latitude and longitude as stored:
// the caller converts the point into the map's system first.

#include "geodesy/C_GeoPoint.h"

#include <string>
#include <valarray>

namespace Geo
{
class C_Ellipsoid;
class C_GeodesicSystem;

class C_GeographicMap
{
public:
    C_GeographicMap(const C_GeodesicSystem& system, const std::string& name);
    C_GeographicMap(const C_GeographicMap& other) = default;
    C_GeographicMap& operator=(const C_GeographicMap& other) = default;
    virtual ~C_GeographicMap();

    virtual bool is_conformal() const;
    virtual bool is_equivalent() const;
    virtual bool is_conical() const;
    virtual bool is_cylindrical() const;
    virtual bool is_spherical() const;
    virtual bool is_azimuthal() const;
    // (X, Y) of the point, metres.
    virtual std::valarray<double> get_XY(const C_GeoPoint& point) const = 0;
    // The point of plane coordinates (X, Y) at height Z read under flags, in
    // the map's system, on the default Earth model.
    virtual C_GeoPoint get_Point(const double& X, const double& Y, const double& Z, unsigned int flags) const = 0;

    const std::string& get_Name() const { return m_Name; }
    const C_GeodesicSystem& get_GeodesicSystem() const { return *m_pGeodesicSystem; }

protected:
    const C_Ellipsoid& ellipsoid() const;
    // The point (lat, lon, Z, flags) in the map's system on the default Earth model.
    C_GeoPoint makePoint(const double& lat, const double& lon, const double& Z, unsigned int flags) const;

private:
    std::string m_Name;
    const C_GeodesicSystem* m_pGeodesicSystem;
};
} // namespace Geo
