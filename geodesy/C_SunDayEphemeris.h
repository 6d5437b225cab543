#pragma once
// The slowly changing part of the Sun's apparent place over one span of time (a day):
// the Earth's VSOP87 position, the nutation and the obliquity of the ecliptic. The full
// series (some three hundred periodic terms) are evaluated at a few instants spread over
// the span, and every other instant of the span takes the polynomial through them. The
// shortest periods in these series are of several days (the Moon's terms, at most some
// 1e-6 rad), so over one day the polynomial stays within 1e-11 rad of the full series;
// a position sampled every few minutes then costs a few products instead of the series.
// Julian days as they stand, as in the full series.

class C_SunDayEphemeris
{
public:
    // The Sun's apparent place at one instant (Meeus 1998, ch. 22 and 25).
    struct Place
    {
        double m_Longitude = 0.0;           // apparent ecliptic longitude, degrees
        double m_Latitude = 0.0;            // apparent ecliptic latitude, degrees
        double m_Obliquity = 0.0;           // true obliquity of the ecliptic, degrees
        double m_NutationInLongitude = 0.0; // arc-seconds
        double m_RadiusVector = 0.0;        // Earth-Sun distance, astronomical units
    };

    // The full series at an instant; the longitude in [0, 360).
    static Place exactPlace(double JD);

    // Evaluates the full series at the interpolation instants of [start, start + length]
    // (days, length > 0).
    C_SunDayEphemeris(double start, double length);

    // The place at an instant of the span, interpolated; the longitude is not reduced to
    // [0, 360) (it only enters trigonometric functions). Outside the span the polynomial
    // extrapolates and soon loses the precision.
    Place placeAt(double JD) const;

private:
    // Lagrange interpolation through instants a quarter of the span apart, both ends
    // included: over a day the error term of the quartic stays below 1e-11 rad.
    static constexpr int NODES = 5;

    double m_Start;
    double m_Length;
    // The place at each instant, less the place at the start (the longitude unwrapped
    // across 360 degrees), so that the interpolation works on small numbers.
    Place m_Offsets[NODES];
    Place m_First;
};
