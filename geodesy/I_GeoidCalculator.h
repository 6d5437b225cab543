#pragma once
// Geoid calculator interface: geoid height above the WGS84 ellipsoid and gravity.

#include <boost/noncopyable.hpp>

#include <valarray>

namespace Geo
{
class C_GeoPoint;

class I_GeoidCalculator : private boost::noncopyable
{
public:
    virtual ~I_GeoidCalculator();

    // Geoid height above the WGS84 ellipsoid at the point, metres.
    virtual double get_GeoidHeightWGS84_m(const C_GeoPoint& point) const = 0;

    // Gravity potential and gravity vector at the point (m^2/s^2, m/s^2).
    virtual std::valarray<double> get_Gravity_ms2(const C_GeoPoint& point) const = 0;

    template <class Archive> void serialize(Archive& ar, const unsigned int version);
};
} // namespace Geo
