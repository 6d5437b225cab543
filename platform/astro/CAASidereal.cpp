#include "platform/astro/CAASidereal.h"

#include "platform/astro/CAACoordinateTransformation.h"
#include "platform/astro/CAANutation.h"

#include <cmath>

double CAASidereal::MeanGreenwichSiderealTime(double JD)
{
    // Meeus (1998) eq. 12.4. The day count is split into whole days and fraction so
    // that the large multiple of 360 keeps its precision.
    const double d = JD - 2451545.0;
    const double T = d / 36525.0;
    const double wholeDays = std::floor(d);
    const double fraction = d - wholeDays;
    double degrees = 280.46061837 + std::fmod(0.98564736629 * wholeDays, 360.0) + 360.0 * fraction
                     + 0.98564736629 * fraction + 0.000387933 * T * T - T * T * T / 38710000.0;
    return CAACoordinateTransformation::MapTo0To360Range(degrees) / 15.0;
}

double CAASidereal::ApparentGreenwichSiderealTime(double JD)
{
    double deltaPsi, deltaEpsilon;
    CAANutation::Nutation(JD, deltaPsi, deltaEpsilon);
    return ApparentGreenwichSiderealTime(JD, deltaPsi,
                                         CAANutation::MeanObliquityOfEcliptic(JD) + deltaEpsilon / 3600.0);
}

double CAASidereal::ApparentGreenwichSiderealTime(double JD, double NutationInLongitude, double TrueObliquity)
{
    const double epsilon = TrueObliquity * 3.141592653589793 / 180.0;
    // Equation of the equinoxes in seconds of time: Delta psi cos(epsilon) / 15.
    const double correctionSeconds = NutationInLongitude * std::cos(epsilon) / 15.0;
    return CAACoordinateTransformation::MapTo0To24Range(MeanGreenwichSiderealTime(JD)
                                                        + correctionSeconds / 3600.0);
}
