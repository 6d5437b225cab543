// The Sun's apparent place, nutation, sidereal time, coordinate transformations,
// semidiameter and solstices: Meeus's worked examples, then the committed tables of
// astronomia (complete VSOP87D, and the same code restricted to Meeus's appendix III
// terms) and of python3-ephem (libastro's independent theory).
#include "platform/astro/CAACoordinateTransformation.h"
#include "platform/astro/CAADate.h"
#include "platform/astro/CAADiameters.h"
#include "platform/astro/CAAEarth.h"
#include "platform/astro/CAAEquinoxesAndSolstices.h"
#include "platform/astro/CAANutation.h"
#include "platform/astro/CAASidereal.h"
#include "platform/astro/CAASun.h"
#include "support/ReferenceTable.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using TestSupport::ReferenceTable;

constexpr double ARCSEC = 1.0 / 3600.0;

// Difference of two angles in degrees, reduced to (-180, 180].
double angleDifference(double a, double b)
{
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0)
        d -= 360.0;
    else if (d <= -180.0)
        d += 360.0;
    return d;
}

double hms(double h, double m, double s) { return h + m / 60.0 + s / 3600.0; }

TEST(MeeusExamples, Example25bSunWithHigherAccuracy)
{
    // 1992 October 13.0 TD.
    const double JD = 2448908.5;
    double L, B, R;
    CAAEarth::HeliocentricPosition(JD, L, B, R);
    EXPECT_NEAR(L, -43.63484796, 0.5e-8);
    EXPECT_NEAR(B, -0.00000312, 0.5e-8);
    EXPECT_NEAR(R, 0.99760775, 0.5e-8);
    EXPECT_NEAR(CAAEarth::RadiusVector(JD), 0.99760775, 0.5e-8);
    EXPECT_NEAR(CAAEarth::EclipticLongitude(JD), 19.907372, 0.5e-6);

    // lambda = 199deg 54' 21.818", beta = +0.62"
    const double lambda = CAASun::ApparentEclipticLongitude(JD);
    const double beta = CAASun::ApparentEclipticLatitude(JD);
    EXPECT_NEAR((lambda - 199.0 - 54.0 / 60.0) * 3600.0, 21.818, 0.0005);
    EXPECT_NEAR(beta * 3600.0, 0.62, 0.005);
    EXPECT_NEAR(CAASun::GeometricFK5EclipticLongitude(JD), 199.907347, 0.5e-6);

    // alpha = 198.378178 deg, delta = -7.783871 deg with the true obliquity.
    const double epsilon = CAANutation::TrueObliquityOfEcliptic(JD);
    EXPECT_NEAR(epsilon, 23.4401443, 1e-7); // the book sums rounded components
    const CAA2DCoordinate eq = CAACoordinateTransformation::Ecliptic2Equatorial(lambda, beta, epsilon);
    EXPECT_NEAR(eq.X * 15.0, 198.378178, 0.5e-6);
    EXPECT_NEAR(eq.Y, -7.783871, 0.5e-6);
}

TEST(MeeusExamples, Example22aNutationAndObliquity)
{
    // 1987 April 10.0 TD: Delta psi = -3.788", Delta epsilon = +9.443",
    // epsilon0 = 23deg 26' 27.407", epsilon = 23deg 26' 36.850".
    const double JD = 2446895.5;
    EXPECT_NEAR(CAANutation::NutationInLongitude(JD), -3.788, 0.0005);
    EXPECT_NEAR(CAANutation::NutationInObliquity(JD), 9.443, 0.0005);
    EXPECT_NEAR((CAANutation::MeanObliquityOfEcliptic(JD) - 23.0 - 26.0 / 60.0) * 3600.0, 27.407, 0.0005);
    // The book adds the two rounded values.
    EXPECT_NEAR((CAANutation::TrueObliquityOfEcliptic(JD) - 23.0 - 26.0 / 60.0) * 3600.0, 36.850, 0.0015);
}

TEST(MeeusExamples, Examples12aAnd12bSiderealTime)
{
    // 1987 April 10, 0h UT: mean 13h10m46.3668s, apparent 13h10m46.1351s.
    const double JD = CAADate(1987, 4, 10.0, true).Julian();
    EXPECT_EQ(JD, 2446895.5);
    EXPECT_NEAR(CAASidereal::MeanGreenwichSiderealTime(JD), hms(13, 10, 46.3668), 0.00005 / 3600.0);
    EXPECT_NEAR(CAASidereal::ApparentGreenwichSiderealTime(JD), hms(13, 10, 46.1351), 0.00005 / 3600.0);
    // 1987 April 10, 19h21m00s UT: mean 128.7378734 deg.
    const double JD2 = CAADate(1987, 4, 10, 19, 21, 0, true).Julian();
    EXPECT_NEAR(CAASidereal::MeanGreenwichSiderealTime(JD2) * 15.0, 128.7378734, 0.5e-6);
}

TEST(MeeusExamples, Examples13aAnd13bCoordinateTransformations)
{
    // 13.a, Pollux: lambda = 113.215630, beta = 6.684170, epsilon = 23.4392911
    // <-> alpha = 116.328942, delta = 28.026183 (degrees).
    const CAA2DCoordinate eq = CAACoordinateTransformation::Ecliptic2Equatorial(113.215630, 6.684170, 23.4392911);
    EXPECT_NEAR(eq.X * 15.0, 116.328942, 1e-6);
    EXPECT_NEAR(eq.Y, 28.026183, 1e-6);
    // 13.b, Venus seen from the US Naval Observatory: H = 64.352133 deg,
    // delta = -6deg 43' 11.61", phi = 38deg 55' 17" -> A = 68.0337, h = 15.1249 degrees.
    const CAA2DCoordinate hz = CAACoordinateTransformation::Equatorial2Horizontal(
        64.352133 / 15.0, -(6.0 + 43.0 / 60.0 + 11.61 / 3600.0), 38.0 + 55.0 / 60.0 + 17.0 / 3600.0);
    EXPECT_NEAR(hz.X, 68.0337, 0.00005);
    EXPECT_NEAR(hz.Y, 15.1249, 0.00005);
    // Hour angles in any range give the same place; azimuths come in [0, 360).
    const CAA2DCoordinate wrapped = CAACoordinateTransformation::Equatorial2Horizontal(
        64.352133 / 15.0 - 48.0, -(6.0 + 43.0 / 60.0 + 11.61 / 3600.0), 38.0 + 55.0 / 60.0 + 17.0 / 3600.0);
    EXPECT_NEAR(wrapped.X, hz.X, 1e-9);
    EXPECT_NEAR(wrapped.Y, hz.Y, 1e-9);
    const CAA2DCoordinate east = CAACoordinateTransformation::Equatorial2Horizontal(-3.0, 10.0, 45.0);
    EXPECT_GE(east.X, 180.0); // east of the meridian: azimuth from the south beyond 180
    EXPECT_LT(east.X, 360.0);
}

TEST(MeeusExamples, Example27aJuneSolstice1962AndSemidiameter)
{
    // 1962 June 21, 21h25m08s TD.
    EXPECT_NEAR(CAAEquinoxesAndSolstices::SummerSolstice(1962), 2437837.39245, 0.5e-5);
    // Meeus (1998) ch. 55: 959.63" at 1 AU.
    EXPECT_DOUBLE_EQ(CAADiameters::SunSemidiameterA(1.0), 959.63);
    EXPECT_DOUBLE_EQ(CAADiameters::SunSemidiameterA(0.98), 959.63 / 0.98);
}

TEST(SunReference, AstronomiaApparentPlaceNutationAndSiderealTime)
{
    const ReferenceTable table("astro/sun_astronomia.tsv");
    ASSERT_GT(table.size(), 100u);
    for (std::size_t i = 0; i < table.size(); ++i)
    {
        const double JD = table(i, "jd");
        SCOPED_TRACE(testing::Message() << "JD " << std::fixed << JD);
        const double lambda = CAASun::ApparentEclipticLongitude(JD);
        const double beta = CAASun::ApparentEclipticLatitude(JD);
        const double R = CAAEarth::RadiusVector(JD);
        // Same truncated theory: agreement far inside the required 1" and 1e-7 AU.
        EXPECT_NEAR(angleDifference(lambda, table(i, "lambda_trunc_deg")), 0.0, 0.05 * ARCSEC);
        EXPECT_NEAR(beta - table(i, "beta_trunc_deg"), 0.0, 0.05 * ARCSEC);
        EXPECT_NEAR(R - table(i, "R_trunc_au"), 0.0, 1e-7);
        // Complete VSOP87D: the appendix III truncation stays within 1"; its radius
        // vector drops terms worth up to 2.1e-6 AU.
        EXPECT_NEAR(angleDifference(lambda, table(i, "lambda_full_deg")), 0.0, 1.0 * ARCSEC);
        EXPECT_NEAR(beta - table(i, "beta_full_deg"), 0.0, 1.0 * ARCSEC);
        EXPECT_NEAR(R - table(i, "R_full_au"), 0.0, 2.5e-6);

        EXPECT_NEAR(CAANutation::NutationInLongitude(JD), table(i, "dpsi_arcsec"), 1e-6);
        EXPECT_NEAR(CAANutation::NutationInObliquity(JD), table(i, "deps_arcsec"), 1e-6);
        EXPECT_NEAR(CAANutation::MeanObliquityOfEcliptic(JD), table(i, "mean_obliquity_deg"), 1e-6 * ARCSEC);
        // 0.01 s of time; the two equations of the equinoxes differ only in the obliquity form.
        EXPECT_NEAR(angleDifference(CAASidereal::MeanGreenwichSiderealTime(JD) * 15.0, table(i, "gmst_h") * 15.0), 0.0,
                    0.01 * 15.0 * ARCSEC);
        EXPECT_NEAR(angleDifference(CAASidereal::ApparentGreenwichSiderealTime(JD) * 15.0, table(i, "gast_h") * 15.0),
                    0.0, 0.01 * 15.0 * ARCSEC);
    }
}

TEST(SunReference, EphemCrossCheckOfEquatorialPlaceAndSiderealTime)
{
    const ReferenceTable table("astro/sun_ephem.tsv");
    ASSERT_GT(table.size(), 100u);
    for (std::size_t i = 0; i < table.size(); ++i)
    {
        const double JD = table(i, "jd");
        SCOPED_TRACE(testing::Message() << "JD " << std::fixed << JD);
        const CAA2DCoordinate eq = CAACoordinateTransformation::Ecliptic2Equatorial(
            CAASun::ApparentEclipticLongitude(JD), CAASun::ApparentEclipticLatitude(JD),
            CAANutation::TrueObliquityOfEcliptic(JD));
        EXPECT_NEAR(angleDifference(eq.X * 15.0, table(i, "ra_h") * 15.0), 0.0, 1.5 * ARCSEC);
        EXPECT_NEAR(eq.Y - table(i, "dec_deg"), 0.0, 1.5 * ARCSEC);
        EXPECT_NEAR(angleDifference(CAASidereal::ApparentGreenwichSiderealTime(JD) * 15.0, table(i, "gast_h") * 15.0),
                    0.0, 0.01 * 15.0 * ARCSEC);
    }
}

TEST(SunReference, HorizontalCoordinatesInBothHemispheresAndInsideThePolarCircles)
{
    const ReferenceTable table("astro/horizontal_astronomia.tsv");
    ASSERT_GT(table.size(), 400u);
    for (std::size_t i = 0; i < table.size(); ++i)
    {
        const double JD = table(i, "jd");
        const double latitude = table(i, "lat_deg");
        SCOPED_TRACE(testing::Message() << "JD " << std::fixed << JD << " latitude " << latitude);
        const CAA2DCoordinate eq = CAACoordinateTransformation::Ecliptic2Equatorial(
            CAASun::ApparentEclipticLongitude(JD), CAASun::ApparentEclipticLatitude(JD),
            CAANutation::TrueObliquityOfEcliptic(JD));
        const double H = CAASidereal::ApparentGreenwichSiderealTime(JD) + table(i, "lon_east_deg") / 15.0 - eq.X;
        const CAA2DCoordinate hz = CAACoordinateTransformation::Equatorial2Horizontal(H, eq.Y, latitude);
        const double altitude = table(i, "altitude_deg");
        EXPECT_NEAR(hz.Y, altitude, 0.1 * ARCSEC);
        EXPECT_NEAR(angleDifference(hz.X, table(i, "azimuth_south_deg")) * std::cos(altitude * 3.141592653589793 / 180.0),
                    0.0, 0.1 * ARCSEC);
        EXPECT_GE(hz.X, 0.0);
        EXPECT_LT(hz.X, 360.0);
    }
}

TEST(SunReference, SolsticesWithinAMinute)
{
    const ReferenceTable meeus("astro/solstices_astronomia.tsv");
    const ReferenceTable ephem("astro/solstices_ephem.tsv");
    ASSERT_EQ(meeus.size(), ephem.size());
    constexpr double MINUTE = 1.0 / 1440.0;
    for (std::size_t i = 0; i < meeus.size(); ++i)
    {
        const long year = static_cast<long>(meeus(i, "year"));
        SCOPED_TRACE(year);
        ASSERT_EQ(year, static_cast<long>(ephem(i, "year")));
        const double june = CAAEquinoxesAndSolstices::SummerSolstice(year);
        const double december = CAAEquinoxesAndSolstices::WinterSolstice(year);
        // The same method of Meeus's ch. 27, computed by astronomia.
        EXPECT_NEAR(june, meeus(i, "june_meeus_jde"), 1e-6);
        EXPECT_NEAR(december, meeus(i, "december_meeus_jde"), 1e-6);
        // The true instants, from the complete VSOP87 and from libastro.
        EXPECT_NEAR(june, meeus(i, "june_vsop87_jde"), MINUTE);
        EXPECT_NEAR(december, meeus(i, "december_vsop87_jde"), MINUTE);
        EXPECT_NEAR(june, ephem(i, "june_jde"), MINUTE);
        EXPECT_NEAR(december, ephem(i, "december_jde"), MINUTE);
        // June 20-22 and December 20-23 of the year.
        const CAADate j(june, true), d(december, true);
        EXPECT_EQ(j.Year(), year);
        EXPECT_EQ(j.Month(), 6);
        EXPECT_EQ(d.Month(), 12);
    }
}

TEST(SunReference, RepeatedQueriesOfOneDayAgree)
{
    // The series are kept per Julian day: alternating days must never mix results.
    const double a = 2455000.25, b = 2455100.75;
    const double lambdaA = CAASun::ApparentEclipticLongitude(a);
    const double rB = CAAEarth::RadiusVector(b);
    EXPECT_EQ(CAASun::ApparentEclipticLongitude(a), lambdaA);
    EXPECT_EQ(CAAEarth::RadiusVector(b), rB);
    EXPECT_NE(CAAEarth::RadiusVector(a), rB);
}
} // namespace
