/*
 * Implements the helpers the solar tests share: start-up of the localisation, points given in
 * degrees, stations filled with climate defaults, and two table checks. prepareLanguage runs from
 * SetUpTestSuite, so the language is chosen before the suite's first test asks for a station type
 * by name. The checks return a gtest AssertionResult with their own failure text, so a test can
 * hand them to EXPECT_TRUE and still see which month and hour went wrong.
 */
#include "SolarFixture.h"

#include "support/SolarSamples.h"

#include "catalogue/C_OrventaPreferences.h"
#include "foundation/I_StringsLocalizer.h"
#include "foundation/Units.h"
#include "model/solar/C_PVSite.h"
#include "model/solar/SolarTables.h"

#include <cmath>
#include <sstream>

void SolarTest::prepareLanguage()
{
    // The localizer's state is static, so a later suite in the same process skips this step. The
    // path is relative, so the tests depend on their working directory.
    if (!I_StringsLocalizer::isClassInitialized())
        I_StringsLocalizer::initialize("../Data/Tavrell/Language");
    C_OrventaPreferences::setLanguage("English");
}

Geo::C_GeoPoint SolarTest::point(double latDeg, double lonDeg, double alt)
{
    return Geo::C_GeoPoint(latDeg * Units::DEG_TO_RAD, lonDeg * Units::DEG_TO_RAD, alt, 0, Geo::WGS84_System,
                           *Geo::C_GeoPoint::m_pDefaultEarth);
}

void SolarTest::fillFromClimate(C_MeteoStation& station, unsigned int code, bool southern)
{
    TestSupport::fillStationFromClimate(station, code, southern);
}

unsigned int SolarTest::sgdiTypeId() { return C_MeteoStation::getTypeIdFromName("SGDI"); }

unsigned int SolarTest::otherTypeId() { return C_MeteoStation::getTypeIdFromName("SG"); }

::testing::AssertionResult closeTables(const char* what, const std::vector<double>& actual,
                                       const std::vector<double>& expected)
{
    // Must come first: the loop below indexes expected by the size of actual.
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << what << ": " << actual.size() << " values, expected " << expected.size();
    for (std::size_t i = 0; i < actual.size(); ++i)
    {
        // A NaN makes the tolerance comparison false and would pass, hence the separate isfinite.
        // For an expected 500 the tolerance is 5.01e-7; near 0 the absolute 1e-9 takes over.
        if (!std::isfinite(actual[i]) || std::fabs(actual[i] - expected[i]) > 1e-9 * std::fabs(expected[i]) + 1e-9)
        {
            std::ostringstream s;
            s.precision(17);
            // The tables are flat, 24 hours per month, counted from 0: index 30 is month 1, hour
            // 6.
            s << what << "[" << i << "] (month " << i / 24 << ", hour " << i % 24 << "): " << actual[i] << " expected "
              << expected[i];
            return ::testing::AssertionFailure() << s.str();
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult withinTheSunOutsideTheAtmosphere(const C_PVSite& site)
{
    std::ostringstream failures;
    int faults = 0;
    for (const C_SunPowerModel* model : {&site.getPerezSunPowerModel(), &site.getHayDaviesSunPowerModel()})
        for (int k = 0; k < C_SunPowerModel::TABLE_COUNT; ++k)
            for (int m = 0; m < 12; ++m)
                for (int h = 0; h < 24; ++h)
                {
                    const double value = model->table(k)[m][h];
                    const double most = MONTHLY_EXTRATERRESTRIAL_IRRADIANCE[m];
                    // A NaN fails both comparisons and counts as a fault. Only bad values reach
                    // the increment; from the fourth on they are counted but no longer described.
                    if ((value >= 0.0 && value <= most) || ++faults > 3)
                        continue;
                    failures << (model == &site.getPerezSunPowerModel() ? "Perez" : "Hay-Davies") << " table " << k
                             << ", month " << m << ", hour " << h << ": " << value << " W/m2, at most " << most << "\n";
                }
    if (faults == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << faults << " hours outside [0, the sun outside the atmosphere]\n"
                                         << failures.str();
}
