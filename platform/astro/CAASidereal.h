#pragma once
// Sidereal time at Greenwich (Meeus, "Astronomical Algorithms" 2nd ed. 1998, ch. 12),
// in hours [0, 24), for a Julian day taken as universal time.

class CAASidereal
{
public:
    // Mean sidereal time, Meeus (1998) eq. 12.4.
    static double MeanGreenwichSiderealTime(double JD);
    // Mean sidereal time plus the equation of the equinoxes, Delta psi cos(epsilon).
    static double ApparentGreenwichSiderealTime(double JD);
    // The same from the nutation in longitude (arc-seconds) and the true obliquity of
    // the ecliptic (degrees) at JD, for a caller that knows them already.
    static double ApparentGreenwichSiderealTime(double JD, double NutationInLongitude, double TrueObliquity);
};
