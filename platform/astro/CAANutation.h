#pragma once
// Nutation and obliquity of the ecliptic: the IAU 1980 theory of nutation with the
// periodic terms of Meeus, "Astronomical Algorithms" 2nd ed. (1998), table 22.A, and
// Laskar's mean obliquity (Meeus 1998, eq. 22.3). Julian days as they stand.

class CAANutation
{
public:
    // Arc-seconds.
    static double NutationInLongitude(double JD);
    static double NutationInObliquity(double JD);
    // Degrees.
    static double MeanObliquityOfEcliptic(double JD);
    static double TrueObliquityOfEcliptic(double JD);

    // Both nutation components at once, in arc-seconds. The series is evaluated once
    // per Julian day and thread; asking again for the same day reuses the result.
    static void Nutation(double JD, double& DeltaPsi, double& DeltaEpsilon);
};
