#pragma once
// Geocentric position of the Sun (Meeus, "Astronomical Algorithms" 2nd ed. 1998,
// ch. 25, "higher accuracy"): the Earth's VSOP87 position turned geocentric, reduced
// to the FK5 system (eq. 25.9), then corrected for nutation in longitude and for
// aberration (eq. 25.10) for the apparent place. Julian days as they stand.

class CAASun
{
public:
    // Geometric longitude and latitude referred to the mean equinox of the date, in
    // the FK5 system, degrees.
    static double GeometricFK5EclipticLongitude(double JD);
    static double GeometricFK5EclipticLatitude(double JD);

    // Apparent longitude and latitude, degrees; the longitude in [0, 360).
    static double ApparentEclipticLongitude(double JD);
    static double ApparentEclipticLatitude(double JD);
};
