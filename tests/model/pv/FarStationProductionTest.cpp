// The production of the sample project when its site is moved away from the
// meteo station it keeps, as a designer does who moves the site and keeps the
// station, or picks the nearest station hundreds of kilometres away: on four
// fixed fields facing south, west, north and east, no hour of any field
// receives more than the sun gives, no hour produces less than nothing, and
// no year delivers more AC energy than its fields produce DC energy.

#include "model/pv/C_PVProject.h"

#include "foundation/Units.h"
#include "geodesy/C_Earth.h"
#include "geodesy/GeoStandards.h"
#include "model/solar/SolarTables.h"

#include "support/ProductionChecks.h"
#include "support/ProjectSamples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
TEST(FarStationProduction, EveryHourStaysPhysicalWhereverTheSiteStands)
{
    Geo::C_Earth earth; // the default Earth model, as the program makes it at start-up
    struct Place
    {
        const char* name;
        double lat, lon, alt, gmt;
    } places[] = {{"Paris", 48.85, 2.35, 35.0, 1.0},
                  {"Bordeaux", 45.0, 0.0, 20.0, 1.0},
                  {"the station's place on UTC+2", 45.36, 5.33, 384.0, 2.0},
                  {"Caracas", 10.5, -66.9, 900.0, -4.0},
                  {"Sydney", -33.87, 151.21, 40.0, 10.0}};
    const double facing[4] = {0.0, 90.0, 180.0, -90.0};
    for (const Place& place : places)
    {
        SCOPED_TRACE(place.name);
        // The sample project keeps its station (near Grenoble, UTC+0) and its
        // fields, all fixed, tilted 30 degrees, facing the four ways.
        std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(4);
        C_PVSite& site = project->getPVSite();
        site.setGMT_Offset(place.gmt);
        site.setGeoPoint(Geo::C_GeoPoint(place.lat * Units::DEG_TO_RAD, place.lon * Units::DEG_TO_RAD, place.alt, 0,
                                         Geo::WGS84_System, *Geo::C_GeoPoint::m_pDefaultEarth));
        C_PVFieldsGroup& group = project->getPVFields();
        for (int i = 0; i < 4; ++i)
        {
            group.getField(i).setTrackingType(0);
            group.getField(i).setOrientation(facing[i] * Units::DEG_TO_RAD);
        }
        TestSupport::recomputeProject(*project);

        EXPECT_EQ(TestSupport::expectNoNegativeProduction(group), 0);
        for (int i = 0; i < 4; ++i)
        {
            const C_PVField& field = group.getField(i);
            EXPECT_LE(field.getYearACProduction(), field.getYearDCProduction()) << "facing " << facing[i];
            EXPECT_GT(field.getYearDCProduction(), 0.0) << "facing " << facing[i];
            int faults = 0;
            for (int m = 0; m < 12; ++m)
            {
                // The extraterrestrial irradiance plus what the ground can
                // reflect onto a plane tilted 30 degrees.
                const double most = MONTHLY_EXTRATERRESTRIAL_IRRADIANCE[m] *
                                    (1.0 + site.getAlbedoValues()[m] * (1.0 - std::cos(30.0 * Units::DEG_TO_RAD)) / 2.0);
                for (int h = 0; h < 24; ++h)
                {
                    const double g = field.getPlaneIrradianceTable()[m][h];
                    if ((g >= 0.0 && g <= most) || ++faults > 3)
                        continue;
                    ADD_FAILURE() << "facing " << facing[i] << ", month " << m << ", hour " << h << ": " << g
                                  << " W/m2 on the plane, at most " << most;
                }
                EXPECT_LE(field.getMonthACProduction(m), field.getMonthDCProduction(m) + 1e-9)
                    << "facing " << facing[i] << ", month " << m;
            }
        }
        EXPECT_LE(group.getYearACProduction(), group.getYearDCProduction());
    }
}
} // namespace
