#include "platform/astro/CAARefraction.h"

#include <cmath>

namespace
{
constexpr double DEG = 3.141592653589793 / 180.0;
// Lowest true altitude, in degrees, at which Saemundsson's formula is used as it stands.
constexpr double LOWEST_FORMULA_ALTITUDE = -1.0;

// Saemundsson (1986), in Meeus (1998) eq. 16.4: arc-minutes at 1010 mbar and 10 degrees C.
double saemundssonArcMinutes(double h)
{
    return 1.02 / std::tan((h + 10.3 / (h + 5.11)) * DEG) + 0.0019279;
}
} // namespace

double CAARefraction::RefractionFromTrue(double Altitude, double Pressure, double Temperature)
{
    double minutes;
    if (Altitude >= 90.0 || Altitude <= -90.0)
        minutes = 0.0;
    else if (Altitude >= LOWEST_FORMULA_ALTITUDE)
        minutes = saemundssonArcMinutes(Altitude);
    else
        minutes = saemundssonArcMinutes(LOWEST_FORMULA_ALTITUDE) * std::tan(LOWEST_FORMULA_ALTITUDE * DEG)
                  / std::tan(Altitude * DEG);
    if (minutes < 0.0) // the zenith constant leaves a trace below zero just under 90 degrees
        minutes = 0.0;
    return minutes / 60.0 * (Pressure / 1010.0) * (283.0 / (273.0 + Temperature));
}
