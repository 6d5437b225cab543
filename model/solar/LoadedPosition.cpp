#include "model/solar/LoadedPosition.h"

#include "catalogue/ValueFields.h"
#include "geodesy/C_GeoPoint.h"

#include <cmath>

namespace LoadedPosition
{
namespace
{
// Angles that a degree-to-radian conversion rounds a hair past the ends.
constexpr double ANGLE_TOLERANCE = 1e-9;

double snapped(double angle, const C_ValueRange& range)
{
    if (angle > range.m_High && angle <= range.m_High + ANGLE_TOLERANCE)
        return range.m_High;
    if (angle < range.m_Low && angle >= range.m_Low - ANGLE_TOLERANCE)
        return range.m_Low;
    return angle;
}
} // namespace

void bound(LoadedValues::C_Bounds& bounds, Geo::C_GeoPoint& point, double& gmtOffset)
{
    using namespace ValueFields;
    double lat = snapped(point.get_Lat(), POSITION_LATITUDE.m_Range);
    double lon = snapped(point.get_Lon(), POSITION_LONGITUDE.m_Range);
    double alt = point.get_Alt();
    bounds.in(POSITION_LATITUDE, lat);
    bounds.in(POSITION_LONGITUDE, lon);
    bounds.in(POSITION_ALTITUDE, alt);
    if (lat != point.get_Lat() || lon != point.get_Lon() || alt != point.get_Alt())
        point.set_LatLonAlt(lat, lon, alt);
    bounds.in(POSITION_TIME_OFFSET, gmtOffset);
}
} // namespace LoadedPosition
