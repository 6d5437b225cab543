#pragma once
// Helpers of the sun transit tests: an Earth model alive for the test (the default one
// the transits build their origin on), places in WGS84 and angle arithmetic.

#include "geodesy/C_Earth.h"
#include "geodesy/C_GeoPoint.h"
#include "geodesy/GeoStandards.h"
#include "foundation/Units.h"

#include <gtest/gtest.h>

#include <cmath>

namespace SunTransitTest
{
class WithEarth : public ::testing::Test
{
protected:
    Geo::C_Earth m_Earth; // constructed first: the default model while the test runs

    // A point at height 0 on the WGS84 ellipsoid, from degrees.
    Geo::C_GeoPoint place(double latitudeDeg, double longitudeDeg) const
    {
        return Geo::C_GeoPoint(latitudeDeg * Units::DEG_TO_RAD, longitudeDeg * Units::DEG_TO_RAD, 0.0, 0,
                               Geo::WGS84_System, m_Earth);
    }
};

// a - b in degrees, reduced to (-180, 180].
inline double angleDifferenceDeg(double a, double b)
{
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0)
        d -= 360.0;
    else if (d <= -180.0)
        d += 360.0;
    return d;
}
} // namespace SunTransitTest
