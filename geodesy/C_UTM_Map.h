#pragma once
// Universal Transverse Mercator grid: scale 0.9996, 6-degree zones, false
// easting 500 km, false northing 0 (north) or 10000 km (south). The zone and
// hemisphere last set are used by both projections; the caller sets them first.

#include "geodesy/C_TransverseMercatorMap.h"

namespace Geo
{
class C_UTM_Map : public C_TransverseMercatorMap
{
public:
    // Zone 31, northern hemisphere.
    C_UTM_Map(const C_GeodesicSystem& system, const std::string& name);
    C_UTM_Map(const C_UTM_Map& other) = default;
    C_UTM_Map& operator=(const C_UTM_Map& other);
    ~C_UTM_Map() override;

    std::valarray<double> get_XY(const C_GeoPoint& point) const override;
    C_GeoPoint get_Point(const double& X, const double& Y, const double& Z, unsigned int flags) const override;
    // Refused for UTM (error 15).
    void set_UsualParameters(const double& lambda0, const double& phi0, const double& k0, const double& X0,
                             const double& Y0) override;

    unsigned int get_Zone() const;
    // Stores the zone and its central meridian (6.zone - 183 degrees); the hemisphere is kept.
    void set_Zone(unsigned int zone) const;
    // Zone of the point's longitude: a longitude on a zone boundary belongs to
    // the zone on its west; -180 and 180 degrees are in zone 60.
    unsigned int get_Zone(const C_GeoPoint& point) const;
    // Zone and hemisphere of the point.
    void set_Zone(const C_GeoPoint& point) const;
    // Northern for a value >= 0, southern for a negative one.
    void set_Hemisphere(int hemisphere) const;
    // Northern when the point's latitude is >= 0 (the equator included).
    void set_Hemisphere(const C_GeoPoint& point) const;

private:
    mutable unsigned int m_Zone;
};
} // namespace Geo
