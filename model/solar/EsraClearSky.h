#pragma once
// Formulas of the ESRA clear-sky model (Rigollier, Bauer and Wald, 2000) and of
// the sun's daily geometry, shared by the meteo station's clear-sky tables and
// the site's irradiation engine.

#include <array>

namespace EsraClearSky
{
using HourRow = std::array<double, 24>;

// Day angle of day n of the year, radians: 2 pi (n - 1) / 365.
double dayAngle(int dayOfYear);

// Equation of time in hours (Spencer, 1971; radians x 3.82 h).
double equationOfTime(int dayOfYear);

// Declination in radians (Cooper, 1969): 23.45 deg sin(2 pi (284 + n) / 365).
double declination(int dayOfYear);

// Hour angle in degrees at clock hour h:00 for a clock offset from UTC (hours)
// and a longitude (radians, east positive), brought once into [-180, 180].
double hourAngleDegrees(int dayOfYear, double hour, double gmtOffsetHours, double longitude);

// Relative optical air mass (Kasten and Young, 1989) at the pressure of the
// altitude (m): elevation is the true sun elevation, clampedElevation the
// same clamped at 0 (radians); the refraction term takes the true elevation.
double airMass(double elevation, double clampedElevation, double altitude);

// Rayleigh optical thickness of an air mass (Kasten, 1996, as used by ESRA).
double rayleighThickness(double airMass);

// Diffuse transmission function Trd of a Linke turbidity.
double diffuseTransmission(double linkeTurbidity);

// Coefficients A0, A1, A2 of the diffuse angular function; A0 is raised so that
// A0 x Trd is at least 0.002.
struct DiffuseCoefficients
{
    double A0;
    double A1;
    double A2;
    double at(double sinElevation) const { return A0 + A1 * sinElevation + A2 * sinElevation * sinElevation; }
};
DiffuseCoefficients diffuseCoefficients(double linkeTurbidity, double diffuseTransmission);

// Beam irradiance at normal incidence, W/m2, for the sun above the horizon.
double beamNormal(double extraterrestrial, double airMass, double rayleighThickness, double linkeTurbidity);

// Diffuse transmission of a month and its angular function at each hour of
// the characteristic day, from the sine of the clamped sun elevation.
double diffuseAngularRow(double linkeTurbidity, const HourRow& sinElevation, HourRow& angularFunction);

// Clear-sky irradiance of one characteristic day: beam normal and horizontal,
// diffuse and global horizontal at each hour (W/m2). Returns the day's sum of
// the beam on the horizontal (Wh/m2). With the sun up, the diffuse is ESRA's
// at most the share of the light the air took out of the beam that it
// scatters forward, towards the ground: ESRA's angular function keeps a floor
// of diffuse light as the sun reaches the horizon, above what a grazing sun
// can give. The hour's clear-sky global so stays below the extraterrestrial
// irradiance on the horizontal.
struct DayIrradiance
{
    HourRow& beamNormal;
    HourRow& beamHorizontal;
    HourRow& diffuseHorizontal;
    HourRow& globalHorizontal;
};
double irradianceRow(double extraterrestrial, double linkeTurbidity, double diffuseTransmission,
                     const HourRow& elevation, const HourRow& sinElevation, const HourRow& airMass,
                     const HourRow& rayleighThickness, const HourRow& angularFunction, DayIrradiance out);

// The day's sum (Wh/m2) of an hourly irradiance over the hours when the sun
// is up (sine of the clamped elevation above 0): the angular function leaves
// a floor of diffuse light at night, which is no light of the day.
double daylightSum(const HourRow& irradiance, const HourRow& sinElevation);

// The cloudless day of a place (Wh/m2): the daylight sum of its clear-sky
// global, below the extraterrestrial irradiation of the same hours on the
// horizontal wherever the sun is up (irradianceRow bounds the diffuse).
double cloudlessDay(const HourRow& clearGlobal, const HourRow& sinElevation);
} // namespace EsraClearSky
