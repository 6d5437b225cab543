/*
 * Joins two fixed sites to their rows of a reference table, read once and then shared by all
 * callers. The UT offset alone tells whose row it is, so the two offsets must differ. Rows keep
 * the table's order, on which the count of crossings relies.
 */
#include "support/NorthCrossingSites.h"

#include "support/ReferenceTable.h"

#include "foundation/Units.h"
#include "geodesy/C_Earth.h"
#include "geodesy/C_GeoPoint.h"
#include "geodesy/GeoStandards.h"
#include "model/solar/C_PVSite.h"

namespace TestSupport
{
namespace
{
// On the eastern (below 90) and western (above 270) sides of north.
bool nearNorthEast(double azimuth) { return azimuth < 90.0; }
// Both bounds are strict, so an azimuth from 90 to 270 is on neither side.
bool nearNorthWest(double azimuth) { return azimuth > 270.0; }

std::vector<NorthCrossingSite> readSites()
{
    std::vector<NorthCrossingSite> sites{{"UTC+10", -33.9, 151.2, 10.0, {}, {}, {}},
                                         {"UTC-4", 10.5, -66.9, -4.0, {}, {}, {}}};
    const ReferenceTable table("suntransit/north_crossings_ephem.tsv");
    for (NorthCrossingSite& site : sites)
        for (std::size_t row = 0; row < table.size(); ++row)
        {
            // Exact comparison of doubles works here because 10 and -4 have exact binary values.
            if (table(row, "gmt_offset_h") != site.offset)
                continue;
            site.culminatesNorth.push_back(table(row, "culminates_north") == 1.0);
            site.noonAzimuth.push_back(table(row, "noon_azimuth_deg"));
            site.noonElevation.push_back(table(row, "noon_elevation_deg"));
        }
    return sites;
}
} // namespace

int NorthCrossingSite::noonLoopCrossings() const
{
    int crossings = 0;
    for (std::size_t m = 0; m < noonAzimuth.size(); ++m)
    {
        // The modulo pairs the last month with the first. Azimuths 350 then 10 make one crossing,
        // 350 then 340 none, and 100 then 300 none, since 100 is on neither side.
        const double a = noonAzimuth[m], b = noonAzimuth[(m + 1) % noonAzimuth.size()];
        if ((nearNorthEast(a) && nearNorthWest(b)) || (nearNorthWest(a) && nearNorthEast(b)))
            ++crossings;
    }
    return crossings;
}

void NorthCrossingSite::place(C_PVSite& site, Geo::C_Earth& earth) const
{
    site.setGeoPoint(Geo::C_GeoPoint(latitude * Units::DEG_TO_RAD, longitude * Units::DEG_TO_RAD, 0.0, 0,
                                     Geo::WGS84_System, earth));
    site.setGMT_Offset(offset);
}

const std::vector<NorthCrossingSite>& northCrossingSites()
{
    // Read at the first call; if reading throws, the next call tries again.
    static const std::vector<NorthCrossingSite> sites = readSites();
    return sites;
}
} // namespace TestSupport
