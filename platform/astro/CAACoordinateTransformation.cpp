#include "platform/astro/CAACoordinateTransformation.h"

#include <cmath>

namespace
{
constexpr double DEG = 3.141592653589793 / 180.0;
}

double CAACoordinateTransformation::MapTo0To360Range(double Degrees)
{
    double r = std::fmod(Degrees, 360.0);
    if (r < 0.0)
        r += 360.0;
    if (r >= 360.0) // a tiny negative remainder rounds to 360 when shifted
        r -= 360.0;
    return r;
}

double CAACoordinateTransformation::MapTo0To24Range(double HourAngle)
{
    double r = std::fmod(HourAngle, 24.0);
    if (r < 0.0)
        r += 24.0;
    if (r >= 24.0)
        r -= 24.0;
    return r;
}

CAA2DCoordinate CAACoordinateTransformation::Ecliptic2Equatorial(double Lambda, double Beta, double Epsilon)
{
    // Meeus (1998) eqs. 13.3 and 13.4.
    const double l = Lambda * DEG;
    const double b = Beta * DEG;
    const double e = Epsilon * DEG;
    const double sinL = std::sin(l), cosL = std::cos(l);
    const double sinB = std::sin(b), cosB = std::cos(b);
    const double sinE = std::sin(e), cosE = std::cos(e);
    CAA2DCoordinate result;
    // tan(alpha) = (sin l cos e - tan b sin e) / cos l, multiplied through by cos b > 0.
    result.X = MapTo0To24Range(std::atan2(sinL * cosE * cosB - sinB * sinE, cosL * cosB) / DEG / 15.0);
    result.Y = std::asin(sinB * cosE + cosB * sinE * sinL) / DEG;
    return result;
}

CAA2DCoordinate CAACoordinateTransformation::Equatorial2Horizontal(double LocalHourAngle, double Delta,
                                                                   double Latitude)
{
    // Meeus (1998) eqs. 13.5 and 13.6; the azimuth counts from the south towards the west.
    const double H = LocalHourAngle * 15.0 * DEG;
    const double d = Delta * DEG;
    const double phi = Latitude * DEG;
    const double sinH = std::sin(H), cosH = std::cos(H);
    const double sinD = std::sin(d), cosD = std::cos(d);
    const double sinP = std::sin(phi), cosP = std::cos(phi);
    CAA2DCoordinate result;
    // tan(A) = sin H / (cos H sin phi - tan d cos phi), multiplied through by cos d > 0.
    result.X = MapTo0To360Range(std::atan2(sinH * cosD, cosH * cosD * sinP - sinD * cosP) / DEG);
    double s = sinP * sinD + cosP * cosD * cosH;
    if (s > 1.0)
        s = 1.0;
    else if (s < -1.0)
        s = -1.0;
    result.Y = std::asin(s) / DEG;
    return result;
}
