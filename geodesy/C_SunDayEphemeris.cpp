/*
 * Replaces the full series for the Sun's place by a quartic through five instants spread over a
 * span. The constructor runs exactPlace at those instants and keeps each result as an offset from
 * the first one. placeAt then weights the offsets and adds the first place back, without calling
 * the series or changing the object.
 */
#include "geodesy/C_SunDayEphemeris.h"

#include "platform/astro/CAAEarth.h"
#include "platform/astro/CAANutation.h"
#include "platform/astro/CAASun.h"

namespace
{
using Place = C_SunDayEphemeris::Place;

Place difference(const Place& a, const Place& b)
{
    Place d;
    d.m_Longitude = a.m_Longitude - b.m_Longitude;
    d.m_Latitude = a.m_Latitude - b.m_Latitude;
    d.m_Obliquity = a.m_Obliquity - b.m_Obliquity;
    d.m_NutationInLongitude = a.m_NutationInLongitude - b.m_NutationInLongitude;
    d.m_RadiusVector = a.m_RadiusVector - b.m_RadiusVector;
    return d;
}
} // namespace

C_SunDayEphemeris::Place C_SunDayEphemeris::exactPlace(double JD)
{
    Place place;
    place.m_Longitude = CAASun::ApparentEclipticLongitude(JD);
    place.m_Latitude = CAASun::ApparentEclipticLatitude(JD);
    place.m_Obliquity = CAANutation::TrueObliquityOfEcliptic(JD);
    place.m_NutationInLongitude = CAANutation::NutationInLongitude(JD);
    place.m_RadiusVector = CAAEarth::RadiusVector(JD);
    return place;
}

C_SunDayEphemeris::C_SunDayEphemeris(double start, double length) : m_Start(start), m_Length(length)
{
    m_First = exactPlace(start);
    for (int k = 0; k < NODES; ++k)
    {
        const Place place = k == 0 ? m_First : exactPlace(start + length * k / (NODES - 1));
        // If the start is at 359.9 degrees and a node at 0.15, the raw difference is -359.75 and
        // becomes 0.25 below; left as it was, the polynomial would swing through a whole turn.
        m_Offsets[k] = difference(place, m_First);
        // The longitude crosses 0 at most once a year and moves by a degree a day.
        if (m_Offsets[k].m_Longitude > 180.0)
            m_Offsets[k].m_Longitude -= 360.0;
        else if (m_Offsets[k].m_Longitude < -180.0)
            m_Offsets[k].m_Longitude += 360.0;
    }
}

C_SunDayEphemeris::Place C_SunDayEphemeris::placeAt(double JD) const
{
    // Lagrange basis on the nodes 0, 1, ..., NODES - 1 of the span scaled to [0, NODES - 1].
    const double x = (JD - m_Start) / m_Length * (NODES - 1);
    double basis[NODES];
    for (int k = 0; k < NODES; ++k)
    {
        // The product is 1 at x = k and 0 at the other nodes, so each node gets back its own exact
        // place, up to rounding.
        double l = 1.0;
        for (int j = 0; j < NODES; ++j)
            if (j != k)
                l *= (x - j) / (k - j);
        basis[k] = l;
    }
    // The five weights sum to 1, so m_First can be added whole and only the offsets are weighted.
    Place place = m_First;
    for (int k = 1; k < NODES; ++k) // the first offset is zero
    {
        place.m_Longitude += basis[k] * m_Offsets[k].m_Longitude;
        place.m_Latitude += basis[k] * m_Offsets[k].m_Latitude;
        place.m_Obliquity += basis[k] * m_Offsets[k].m_Obliquity;
        place.m_NutationInLongitude += basis[k] * m_Offsets[k].m_NutationInLongitude;
        place.m_RadiusVector += basis[k] * m_Offsets[k].m_RadiusVector;
    }
    return place;
}
