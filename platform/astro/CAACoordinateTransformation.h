#pragma once
// Transformations between ecliptic, equatorial and horizontal coordinates
// (Meeus, "Astronomical Algorithms" 2nd ed. 1998, ch. 13).

#include "platform/astro/CAA2DCoordinate.h"

class CAACoordinateTransformation
{
public:
    // Ecliptic longitude and latitude and the obliquity, in degrees, to the right
    // ascension in hours [0, 24) (X) and the declination in degrees (Y).
    static CAA2DCoordinate Ecliptic2Equatorial(double Lambda, double Beta, double Epsilon);

    // Local hour angle in hours (any range), declination and latitude in degrees, to the
    // azimuth in degrees [0, 360) measured from the south towards the west (X) and the
    // altitude in degrees (Y).
    static CAA2DCoordinate Equatorial2Horizontal(double LocalHourAngle, double Delta, double Latitude);

    // Reduces an angle to [0, 360) degrees, and a time to [0, 24) hours.
    static double MapTo0To360Range(double Degrees);
    static double MapTo0To24Range(double HourAngle);
};
