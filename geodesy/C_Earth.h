#pragma once
// Earth model: an optional terrain model and an optional geoid calculator, both
// owned. Every model becomes the default Earth model of geographic points when
// it is constructed; when the default model is destroyed, the most recently
// constructed model still alive becomes the default (none when there is none),
// so the default never refers to a destroyed model.

#include <boost/noncopyable.hpp>
#include <valarray>

namespace Geo
{
class C_GeoPoint;
class I_GeoidCalculator;
class I_MNT;

class C_Earth : private boost::noncopyable
{
public:
    // An empty model: terrain and geoid heights read 0.
    C_Earth();
    virtual ~C_Earth();

    // Terrain altitude above mean sea level; 0 without a terrain model.
    double get_TerrainAltMSL_m(const C_GeoPoint& point) const;
    // Geoid height above the WGS84 ellipsoid; 0 without a geoid calculator.
    double get_GeoidHeightWGS84_m(const C_GeoPoint& point) const;
    // Gravity from the geoid calculator; three zeros without one.
    std::valarray<double> get_Gravity_ms2(const C_GeoPoint& point) const;
    // Terrain grid step used by the intervisibility test, m.
    double get_GridStep_m() const;

protected:
    // Registers this model as alive and makes it the default; every
    // constructor calls it as its last step.
    void makeDefault();

    I_GeoidCalculator* m_pGeoidCalculator;
    I_MNT* m_pMNT;
};
} // namespace Geo
