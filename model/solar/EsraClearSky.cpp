/*
 * Computes clear-sky irradiance for one day, hour by hour, with free functions that keep no state.
 * The day number gives the sun's angles, the elevation gives air mass and Rayleigh thickness, and
 * these attenuate the beam. diffuseAngularRow must run before irradianceRow, which needs both its
 * row and its returned transmission, for the same turbidity tl.
 */
#include "model/solar/EsraClearSky.h"

#include "foundation/Units.h"

#include <algorithm>
#include <cmath>

namespace EsraClearSky
{
namespace
{
const double kDayToRadians = 0.0172142063211; // 2 pi / 365
// Share of the light scattered out of the beam that goes on forward, to the
// ground: the aerosols' (Bird and Hulstrom, 1981); the air's molecules send half.
const double kForwardScatteredShare = 0.84;

// The clear-sky diffuse of an hour whose sun is up (W/m2): ESRA's, at most
// the forward share of what the air took out of the beam.
double diffuseOfSunUp(double esraDiffuse, double extraterrestrialHorizontal, double beamHorizontal)
{
    // With 500 outside the atmosphere, 400 of beam and an ESRA value of 120, the cap is 0.84 x
    // 100, so 84 is returned.
    return std::min(esraDiffuse, kForwardScatteredShare * (extraterrestrialHorizontal - beamHorizontal));
}
} // namespace

double dayAngle(int dayOfYear) { return (dayOfYear - 1) * kDayToRadians; }

double equationOfTime(int dayOfYear)
{
    const double g = dayAngle(dayOfYear);
    // The result is in hours, as hourAngleDegrees adds it to a time of day; day 1 gives about
    // -0.048 h, nearly three minutes.
    return 3.82 * (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g) - 0.014615 * std::cos(2.0 * g) -
                   0.04089 * std::sin(2.0 * g));
}

// Radians; day 81 makes the sine's argument a full turn, hence a declination of zero.
double declination(int dayOfYear) { return 0.409279709593 * std::sin((dayOfYear + 284) * kDayToRadians); }

double hourAngleDegrees(int dayOfYear, double hour, double gmtOffsetHours, double longitude)
{
    // Removing the offset gives UT, and each hour from noon is worth 15 degrees. Hour 0 with
    // offset 12 at 175 degrees gives -185, the equation of time aside, which wraps to 175. Only
    // one turn is corrected, so the raw value must stay within 540 degrees of zero.
    double omega = ((hour - gmtOffsetHours - 12.0) + equationOfTime(dayOfYear)) * 15.0 + longitude * Units::RAD_TO_DEG;
    if (omega < -180.0)
        omega += 360.0;
    else if (omega > 180.0)
        omega -= 360.0;
    return omega;
}

double airMass(double elevation, double clampedElevation, double altitude)
{
    const double x = elevation;
    // Refraction, in radians, comes from the true elevation but is added to the clamped one. The
    // sum in degrees must stay above -6.07995, or the fractional power below is no longer finite.
    const double refraction =
        0.061359 * (0.1594 + 1.123 * x + 0.065656 * x * x) / (1.0 + 28.9344 * x + 277.3971 * x * x);
    const double a = clampedElevation + refraction;
    return std::exp(altitude / -8434.5) / (std::sin(a) + 0.50572 * std::pow(a * Units::RAD_TO_DEG + 6.07995, -1.6364));
}

double rayleighThickness(double m)
{
    // The two fits meet at m = 20, with denominators near 24.8. Beyond it the quartic turns down
    // and goes negative, about -32 at m = 40, so it cannot be used there.
    if (m > 20.0)
        return 1.0 / (10.4 + 0.718 * m);
    return 1.0 / (6.6296 + 1.7513 * m - 0.1202 * m * m + 0.0065 * m * m * m - 0.00013 * m * m * m * m);
}

double diffuseTransmission(double tl) { return (0.030543 * tl - 0.015843) + 0.0003797 * tl * tl; }

DiffuseCoefficients diffuseCoefficients(double tl, double trd)
{
    DiffuseCoefficients c;
    c.A0 = 0.26463 - 0.061581 * tl + 0.0031408 * tl * tl;
    // Keeps A0 x trd at 0.002 or more: for tl = 7, A0 comes out near -0.0125 with trd about 0.217,
    // and is raised to about 0.0092.
    if (c.A0 * trd < 0.002)
        c.A0 = 0.002 / trd;
    c.A1 = 2.0402 + 0.018945 * tl - 0.011161 * tl * tl;
    c.A2 = -1.3025 + 0.039231 * tl + 0.0085079 * tl * tl;
    return c;
}

double beamNormal(double i0, double m, double deltaR, double tl) { return i0 * std::exp(-0.8662 * m * deltaR * tl); }

double diffuseAngularRow(double tl, const HourRow& sinElevation, HourRow& angularFunction)
{
    const double trd = diffuseTransmission(tl);
    const DiffuseCoefficients a = diffuseCoefficients(tl, trd);
    for (int h = 0; h < 24; ++h)
        angularFunction[h] = a.at(sinElevation[h]);
    return trd;
}

double irradianceRow(double i0, double tl, double trd, const HourRow& elevation, const HourRow& sinElevation,
                     const HourRow& airMass, const HourRow& rayleigh, const HourRow& angularFunction, DayIrradiance out)
{
    double beamSum = 0.0;
    for (int h = 0; h < 24; ++h)
    {
        // At or below the horizon the beam is set to zero without using the air mass, so the
        // horizontal beam cannot turn negative.
        const double bn = elevation[h] > 0.0 ? beamNormal(i0, airMass[h], rayleigh[h], tl) : 0.0;
        const double bh = bn * sinElevation[h];
        // With the sun down the table keeps ESRA's floor of diffuse light,
        // which no daylight sum takes.
        double dh = i0 * trd * angularFunction[h];
        if (sinElevation[h] > 0.0)
            dh = diffuseOfSunUp(dh, i0 * sinElevation[h], bh);
        out.beamNormal[h] = bn;
        out.beamHorizontal[h] = bh;
        out.diffuseHorizontal[h] = dh;
        out.globalHorizontal[h] = dh + bh;
        beamSum += bh;
    }
    return beamSum;
}

// Adds sun-up hours only, since a plain sum of 24 values would count the diffuse floor kept at
// night. Both rows must belong to the same day.
double daylightSum(const HourRow& irradiance, const HourRow& sinElevation)
{
    double sum = 0.0;
    for (int h = 0; h < 24; ++h)
        if (sinElevation[h] > 0.0)
            sum += irradiance[h];
    return sum;
}

double cloudlessDay(const HourRow& clearGlobal, const HourRow& sinElevation)
{
    return daylightSum(clearGlobal, sinElevation);
}
} // namespace EsraClearSky
