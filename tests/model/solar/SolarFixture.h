#pragma once
// Shared set-up of the solar tests: the default Earth model the program creates
// at start-up, and stations filled from the climate types' default series.

#include "geodesy/C_Earth.h"
#include "geodesy/C_GeoPoint.h"
#include "geodesy/GeoStandards.h"
#include "model/solar/C_MeteoStation.h"
#include "support/ProgramEarth.h"

#include <gtest/gtest.h>

class SolarTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        prepareLanguage();
        TestSupport::programEarth(); // the default Earth model, as start-up makes it
    }

    // Localisation as the program starts it: the shipped languages, English
    // selected in the preferences, so that lists and names read the shipped files.
    static void prepareLanguage();

    static Geo::C_GeoPoint point(double latDeg, double lonDeg, double alt);

    // A station at the given place whose series are the climate's defaults
    // (shifted by six months for the southern hemisphere).
    static void fillFromClimate(C_MeteoStation& station, unsigned int climate, bool southern);

    // Type ids of the station kind: "SGDI", and "SG" (ground measurements without beam data).
    static unsigned int sgdiTypeId();
    static unsigned int otherTypeId();
};

class C_PVSite;

// Every hour of every table of both sky models (fixed and tracking planes,
// with and without the mask) at least 0 and at most the month's
// extraterrestrial irradiance at normal incidence: the first failures named.
::testing::AssertionResult withinTheSunOutsideTheAtmosphere(const C_PVSite& site);

// |actual - expected| <= 1e-9 |expected| + 1e-9
::testing::AssertionResult closeTables(const char* what, const std::vector<double>& actual,
                                       const std::vector<double>& expected);
