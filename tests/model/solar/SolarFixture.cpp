#include "SolarFixture.h"

#include "support/SolarSamples.h"

#include "catalogue/C_OrventaPreferences.h"
#include "foundation/I_StringsLocalizer.h"
#include "foundation/Units.h"

#include <cmath>
#include <sstream>

void SolarTest::prepareLanguage()
{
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
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << what << ": " << actual.size() << " values, expected " << expected.size();
    for (std::size_t i = 0; i < actual.size(); ++i)
    {
        if (!std::isfinite(actual[i]) || std::fabs(actual[i] - expected[i]) > 1e-9 * std::fabs(expected[i]) + 1e-9)
        {
            std::ostringstream s;
            s.precision(17);
            s << what << "[" << i << "] (month " << i / 24 << ", hour " << i % 24 << "): " << actual[i] << " expected "
              << expected[i];
            return ::testing::AssertionFailure() << s.str();
        }
    }
    return ::testing::AssertionSuccess();
}
