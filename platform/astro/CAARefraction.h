#pragma once
// Atmospheric refraction (Meeus, "Astronomical Algorithms" 2nd ed. 1998, ch. 16).

class CAARefraction
{
public:
    // Refraction in degrees, to be added to a true (airless) altitude in degrees, for a
    // pressure in millibars and a temperature in degrees Celsius.
    // Above -1 degree: Saemundsson's formula (Meeus 1998, eq. 16.4, with the constant that
    // makes it vanish at the zenith), scaled by (P / 1010) (283 / (273 + T)). The formula
    // has no physical meaning further below the horizon, where it peaks, falls to zero
    // near -5 degrees and changes sign; there the refraction of -1 degree is carried on
    // and tapered as tan(-1) / tan(h), so the result stays continuous, never negative, and
    // the apparent altitude h + R(h) keeps rising with h. Zero at -90 degrees and at the zenith.
    static double RefractionFromTrue(double Altitude, double Pressure = 1010, double Temperature = 10);
};
