#pragma once
// The position of a site or a meteo station as a load reads it: latitude,
// longitude, altitude and offset from universal time, each held to its range
// (catalogue/ValueFields.h) and told in the editor's units when it is not.

#include "catalogue/C_Bounds.h"

namespace Geo
{
class C_GeoPoint;
}

namespace LoadedPosition
{
// Bounds the point and the time offset read from a file. A latitude or a
// longitude that a conversion from degrees rounded a hair past the pole or the
// antimeridian is taken there untold.
void bound(LoadedValues::C_Bounds& bounds, Geo::C_GeoPoint& point, double& gmtOffset);
} // namespace LoadedPosition
