#pragma once
// Heliocentric position of the Earth referred to the mean dynamical ecliptic and
// equinox of the date, from the VSOP87 theory (Bretagnon & Francou 1988) as its
// periodic terms are tabulated in Meeus, "Astronomical Algorithms" 2nd ed. (1998),
// appendix III. Julian days are taken as they stand (dynamical time).

class CAAEarth
{
public:
    // Degrees, [0, 360).
    static double EclipticLongitude(double JD);
    // Degrees.
    static double EclipticLatitude(double JD);
    // Earth-Sun distance in astronomical units.
    static double RadiusVector(double JD);

    // The three quantities at once: L and B in radians (L not reduced), R in AU.
    // The series are evaluated once per Julian day and thread; asking again for the
    // same day reuses the result.
    static void HeliocentricPosition(double JD, double& L, double& B, double& R);
};
