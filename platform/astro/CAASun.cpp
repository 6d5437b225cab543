#include "platform/astro/CAASun.h"

#include "platform/astro/CAACoordinateTransformation.h"
#include "platform/astro/CAAEarth.h"
#include "platform/astro/CAANutation.h"

#include <cmath>

namespace
{
constexpr double PI = 3.141592653589793;
constexpr double DEG = PI / 180.0;

// Geocentric longitude Theta (radians, not reduced), latitude beta (radians) of the
// Sun in the FK5 system, and the radius vector.
void geometricFK5(double JD, double& theta, double& beta, double& R)
{
    double L, B;
    CAAEarth::HeliocentricPosition(JD, L, B, R);
    theta = L + PI;
    beta = -B;
    // Reduction to the FK5 system, Meeus (1998) eq. 25.9.
    const double T = (JD - 2451545.0) / 36525.0;
    const double lambdaPrime = theta - (1.397 * T + 0.00031 * T * T) * DEG;
    theta += -0.09033 / 3600.0 * DEG;
    beta += 0.03916 / 3600.0 * DEG * (std::cos(lambdaPrime) - std::sin(lambdaPrime));
}
} // namespace

double CAASun::GeometricFK5EclipticLongitude(double JD)
{
    double theta, beta, R;
    geometricFK5(JD, theta, beta, R);
    return CAACoordinateTransformation::MapTo0To360Range(theta / DEG);
}

double CAASun::GeometricFK5EclipticLatitude(double JD)
{
    double theta, beta, R;
    geometricFK5(JD, theta, beta, R);
    return beta / DEG;
}

double CAASun::ApparentEclipticLongitude(double JD)
{
    double theta, beta, R;
    geometricFK5(JD, theta, beta, R);
    // Nutation in longitude, then the annual aberration -20.4898" / R (Meeus 1998, eq. 25.10).
    const double seconds = CAANutation::NutationInLongitude(JD) - 20.4898 / R;
    return CAACoordinateTransformation::MapTo0To360Range(theta / DEG + seconds / 3600.0);
}

double CAASun::ApparentEclipticLatitude(double JD)
{
    // Nutation and aberration leave the latitude unchanged at this accuracy (Meeus 1998, ch. 25).
    return GeometricFK5EclipticLatitude(JD);
}
