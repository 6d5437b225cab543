// Stations filled from the station editor's eight climates' defaults, placed
// from 35 to 71 degrees north and south, each feeding a site at its own
// place, against the independent computation of
// tests/reference/solar/cloudless_bounds_reference.py:
//  - no month at the site is above its cloudless day (the ESRA clear sky of
//    the hours the sun is up, below the extraterrestrial day); a station's
//    month above its own cloudless day counts as that cloudless day, never as
//    the whole extraterrestrial day: the clearness index stays below 1;
//  - the station tells which of its months lie above its cloudless day;
//  - from 35 to 55 degrees, no hour on any plane of either sky model, fixed
//    or tracking, is above what the sun gives outside the atmosphere.

#include "SolarFixture.h"
#include "model/solar/C_PVSite.h"

#include "foundation/Units.h"
#include "support/ReferenceTable.h"

#include <cmath>
#include <memory>
#include <string>

namespace
{
class CloudlessSky : public SolarTest
{
protected:
    // The station of the reference rows from `row` (twelve months of one
    // climate at one latitude): longitude 0, UTC, sea level, filled from the
    // climate's defaults as the station editor fills them.
    void placeStation(const TestSupport::ReferenceTable& table, std::size_t row, unsigned int typeId)
    {
        const double latitude = table(row, "latitude");
        m_Station.setTypeId(typeId);
        m_Station.setGMT_Offset(0.0);
        fillFromClimate(m_Station, static_cast<unsigned int>(table(row, "climate")), latitude < 0.0);
        m_Station.setGeoPoint(point(latitude, 0.0, 0.0));
    }

    // A site at the station's place, fed by it.
    std::unique_ptr<C_PVSite> siteAtStation()
    {
        std::unique_ptr<C_PVSite> site(new C_PVSite);
        site->setGMT_Offset(0.0);
        site->setGeoPoint(m_Station.getGeoPoint());
        site->setMeteoStation(&m_Station);
        return site;
    }

    static std::string where(const TestSupport::ReferenceTable& table, std::size_t row)
    {
        return "climate " + std::to_string(static_cast<int>(table(row, "climate"))) + " at " +
               std::to_string(table(row, "latitude")) + " degrees";
    }

    C_MeteoStation m_Station;
};

const char* const REFERENCE = "solar/cloudless_bounds_reference.tsv";

// A "Mountain" station at 45 N holds a December day of 2,990 Wh/m2 against a
// cloudless day of 1,992: taken as it is, the site would receive its whole
// extraterrestrial day (clearness index 1). Near the polar circle in
// December, a floor of diffuse light kept at every hour of the clear-sky day
// would sum to more than the extraterrestrial day.
TEST_F(CloudlessSky, NoMonthIsAboveItsCloudlessDay)
{
    const TestSupport::ReferenceTable table(REFERENCE);
    ASSERT_EQ(table.size(), 8u * 20u * 12u);
    for (std::size_t row = 0; row < table.size(); row += 12)
    {
        SCOPED_TRACE(where(table, row));
        placeStation(table, row, otherTypeId());
        const std::unique_ptr<C_PVSite> site = siteAtStation();
        for (int m = 0; m < 12; ++m)
        {
            const std::size_t r = row + m;
            double received = 0.0;
            for (int h = 0; h < 24; ++h)
                received += site->getGlobalHorizontal(m, h);
            const double cloudless = table(r, "cloudless_day");
            EXPECT_LE(received, cloudless * (1.0 + 1e-9)) << "month " << m;
            EXPECT_LE(received, table(r, "extraterrestrial_day") * (1.0 + 1e-9)) << "month " << m;
            EXPECT_LT(site->getClearnessIndex(m), 1.0) << "month " << m;
            EXPECT_NEAR(received, table(r, "site_day"), 1e-9 * cloudless + 1e-9) << "month " << m;
            EXPECT_NEAR(m_Station.getClearSkyDailyGlobalIrradiation(m), cloudless, 1e-9 * cloudless + 1e-9)
                << "month " << m;
            EXPECT_EQ(m_Station.isMonthAboveClearSky(m), table(r, "above") != 0.0) << "month " << m;
        }
    }
}

// From 35 to 55 degrees north and south, planes facing the equator and the
// pole, tilted 30, 60 and 90 degrees, under stations of both kinds (with and
// without beam measurements): the climates' defaults must give no hour
// above the sun's own irradiance (1,435 W/m2 is above it).
TEST_F(CloudlessSky, NoHourIsAboveTheSunOutsideTheAtmosphere)
{
    const TestSupport::ReferenceTable table(REFERENCE);
    const double azimuths[] = {0.0, 180.0};
    const double tilts[] = {30.0, 60.0, 90.0};
    for (unsigned int typeId : {otherTypeId(), sgdiTypeId()})
        for (std::size_t row = 0; row < table.size(); row += 12)
        {
            if (std::fabs(table(row, "latitude")) > 55.0)
                continue;
            SCOPED_TRACE(where(table, row) + ", station type " + std::to_string(typeId));
            placeStation(table, row, typeId);
            const std::unique_ptr<C_PVSite> site = siteAtStation();
            for (double azimuth : azimuths)
                for (double tilt : tilts)
                {
                    site->setPlane(azimuth * Units::DEG_TO_RAD, tilt * Units::DEG_TO_RAD);
                    EXPECT_TRUE(withinTheSunOutsideTheAtmosphere(*site)) << "plane " << azimuth << " / " << tilt;
                }
        }
}
} // namespace
