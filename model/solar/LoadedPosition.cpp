/*
 * Holds a position just read to its ranges by bounding copies of the coordinates.
 */
#include "model/solar/LoadedPosition.h"

#include "catalogue/ValueFields.h"
#include "geodesy/C_GeoPoint.h"

namespace LoadedPosition
{
void bound(LoadedValues::C_Bounds& bounds, Geo::C_GeoPoint& point, double& gmtOffset)
{
    using namespace ValueFields;
    double lat = point.get_Lat();
    double lon = point.get_Lon();
    double alt = point.get_Alt();
    bounds.angle(POSITION_LATITUDE, lat);
    bounds.angle(POSITION_LONGITUDE, lon);
    bounds.in(POSITION_ALTITUDE, alt);
    // The coordinates are set together, so one that was changed, or is not a number, writes all
    // three back.
    if (lat != point.get_Lat() || lon != point.get_Lon() || alt != point.get_Alt())
        point.set_LatLonAlt(lat, lon, alt);
    bounds.in(POSITION_TIME_OFFSET, gmtOffset);
}
} // namespace LoadedPosition
