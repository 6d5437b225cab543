#include "geodesy/C_SunDayEphemeris.h"

#include "SunTransitTestSupport.h"
#include "platform/astro/CAADate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using SunTransitTest::angleDifferenceDeg;

// Every quantity of the interpolated place against the full series, every minute of
// the span: 5e-10 degree is less than 1e-11 rad.
void expectFollowsTheFullSeries(double start, double length)
{
    const C_SunDayEphemeris ephemeris(start, length);
    const int minutes = static_cast<int>(length * 1440.0);
    for (int k = 0; k <= minutes; ++k)
    {
        const double jd = start + k / 1440.0;
        const C_SunDayEphemeris::Place interpolated = ephemeris.placeAt(jd);
        const C_SunDayEphemeris::Place full = C_SunDayEphemeris::exactPlace(jd);
        ASSERT_NEAR(angleDifferenceDeg(interpolated.m_Longitude, full.m_Longitude), 0.0, 5e-10) << k;
        ASSERT_NEAR(interpolated.m_Latitude, full.m_Latitude, 1e-10) << k;
        ASSERT_NEAR(interpolated.m_Obliquity, full.m_Obliquity, 1e-10) << k;
        ASSERT_NEAR(interpolated.m_NutationInLongitude, full.m_NutationInLongitude, 3.6e-7) << k; // arc-seconds
        ASSERT_NEAR(interpolated.m_RadiusVector, full.m_RadiusVector, 1e-12) << k;
    }
}
} // namespace

TEST(SunDayEphemeris, FollowsTheFullSeriesOverADay)
{
    struct Case
    {
        const char* what;
        int year;
        int month;
        double day;
    };
    // Perihelion and aphelion (the radius vector turns), the solstices (the declination
    // turns), a day whose longitude passes 360 degrees (the March equinox of 2009 falls
    // at 11:44 UT), and years away from those the program computes.
    const Case cases[] = {{"perihelion 2009", 2009, 1, 4.0},       {"aphelion 2008", 2008, 7, 4.0},
                          {"June solstice 2009", 2009, 6, 21.0},  {"December solstice 2008", 2008, 12, 21.0},
                          {"March equinox 2009", 2009, 3, 20.0},  {"1990", 1990, 10, 10.5},
                          {"2050", 2050, 5, 17.25}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        expectFollowsTheFullSeries(CAADate(c.year, c.month, c.day, true).Julian(), 1.0);
    }
}

TEST(SunDayEphemeris, TheEndsOfTheSpanAreTheFullSeries)
{
    const double start = CAADate(2009, 3, 20.0, true).Julian();
    const C_SunDayEphemeris ephemeris(start, 1.0);
    for (double jd : {start, start + 1.0})
    {
        const C_SunDayEphemeris::Place interpolated = ephemeris.placeAt(jd);
        const C_SunDayEphemeris::Place full = C_SunDayEphemeris::exactPlace(jd);
        // The longitude passes 360 during this day: the end comes back a turn further on.
        EXPECT_NEAR(angleDifferenceDeg(interpolated.m_Longitude, full.m_Longitude), 0.0, 1e-12);
        EXPECT_NEAR(interpolated.m_Latitude, full.m_Latitude, 1e-15);
        EXPECT_NEAR(interpolated.m_RadiusVector, full.m_RadiusVector, 1e-15);
    }
    EXPECT_GE(C_SunDayEphemeris::exactPlace(start).m_Longitude, 359.0);
    EXPECT_LT(C_SunDayEphemeris::exactPlace(start + 1.0).m_Longitude, 1.0);
}
