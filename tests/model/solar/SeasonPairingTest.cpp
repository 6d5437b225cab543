// Whether a station's months stand for a site's seasons, against the
// independent computation of tests/reference/solar (the sun's daily course
// integrated minute by minute): places on one side of the equator always
// match; across it, a station a few degrees over the line within the tropics
// serves, one whose sun gives the site its opposite seasons does not.

#include "SolarFixture.h"
#include "model/solar/C_PVSite.h"
#include "model/solar/SeasonPairing.h"

#include "support/ReferenceTable.h"

namespace
{
class SeasonPairingTest : public SolarTest
{
};

TEST_F(SeasonPairingTest, AStationServesASiteWhoseSunGivesTheSameSeasons)
{
    const TestSupport::ReferenceTable table("solar/season_pairing_reference.tsv");
    ASSERT_GT(table.size(), 20u);
    for (std::size_t i = 0; i < table.size(); ++i)
    {
        const double siteLat = table(i, "site_latitude");
        const double stationLat = table(i, "station_latitude");
        const bool fits = table(i, "fits") != 0.0;
        C_PVSite site;
        site.setGeoPoint(point(siteLat, 0.0, 0.0));
        C_MeteoStation station;
        station.setGeoPoint(point(stationLat, 0.0, 0.0));
        EXPECT_EQ(SeasonPairing::stationMonthsFitSite(site, station), fits)
            << "site " << siteLat << ", station " << stationLat << ", correlation " << table(i, "correlation");
    }
}

} // namespace
