// A site fed by a meteo station that stands elsewhere, or at the same place
// on another clock: the station's monthly climate reaches the site's own sun,
// so that a clock or a longitude only relabels the site's hours, and whatever
// the distance, the clocks and the hemispheres, no hour of any plane receives
// more than the sun gives above the atmosphere plus what the ground reflects.
// A site poleward of its station receives the station's share of a cloudless
// sky, never more than its own cloudless sky gives.

#include "SolarFixture.h"
#include "model/solar/C_PVSite.h"

#include "foundation/Units.h"
#include "support/ReferenceTable.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
class FarStation : public SolarTest
{
protected:
    // A station of global, beam and diffuse measurements at 45 N 8 E, 250 m,
    // on UTC+1, filled with the subtropical climate's series.
    void SetUp() override
    {
        m_Station.setTypeId(sgdiTypeId());
        m_Station.setGMT_Offset(1.0);
        fillFromClimate(m_Station, 1, false);
        m_Station.setGeoPoint(point(45.0, 8.0, 250.0));
    }

    struct Place
    {
        const char* name;
        double lat, lon, alt, gmt;
    };

    // A site at the place, fed by the station, its fixed plane set.
    std::unique_ptr<C_PVSite> siteAt(const Place& place, double azimuthDeg = 0.0, double tiltDeg = 30.0)
    {
        std::unique_ptr<C_PVSite> site(new C_PVSite);
        site->setGMT_Offset(place.gmt);
        site->setGeoPoint(point(place.lat, place.lon, place.alt));
        site->setMeteoStation(&m_Station);
        site->setPlane(azimuthDeg * Units::DEG_TO_RAD, tiltDeg * Units::DEG_TO_RAD);
        return site;
    }

    C_MeteoStation m_Station;
};

// Every hourly table of the site, named.
std::vector<std::pair<std::string, MonthHourTable>> hourlyTables(const C_PVSite& site)
{
    std::vector<std::pair<std::string, MonthHourTable>> tables;
    MonthHourTable global, beam, diffuse, direct, planeDiffuse;
    for (int m = 0; m < 12; ++m)
        for (int h = 0; h < 24; ++h)
        {
            global[m][h] = site.getGlobalHorizontal(m, h);
            beam[m][h] = site.getBeamHorizontal(m, h);
            diffuse[m][h] = site.getDiffuseHorizontal(m, h);
            direct[m][h] = site.getPlaneDirectIrradiation(m, h);
            planeDiffuse[m][h] = site.getPlaneDiffuseIrradiation(m, h);
        }
    tables.push_back({"global horizontal", global});
    tables.push_back({"beam horizontal", beam});
    tables.push_back({"diffuse horizontal", diffuse});
    tables.push_back({"plane direct", direct});
    tables.push_back({"plane diffuse", planeDiffuse});
    for (int k = 0; k < C_SunPowerModel::TABLE_COUNT; ++k)
    {
        tables.push_back({"perez " + std::to_string(k), site.getPerezSunPowerModel().table(k)});
        tables.push_back({"hay-davies " + std::to_string(k), site.getHayDaviesSunPowerModel().table(k)});
    }
    return tables;
}

// A clock one hour ahead, or a place 15 degrees west on the same clock, sees
// at each clock hour what the station's place sees one hour earlier: same
// latitude, altitude and day, same sun. A place 15 degrees east on the next
// clock sees it at the same clock hour.
TEST_F(FarStation, TheSitesClockAndLongitudeOnlyRelabelItsHours)
{
    const Place here{"the station's place", 45.0, 8.0, 250.0, 1.0};
    const std::unique_ptr<C_PVSite> base = siteAt(here, 90.0);
    const auto baseTables = hourlyTables(*base);
    struct Case
    {
        Place place;
        int hoursLater; // the base's hour h - hoursLater is this site's hour h
    } cases[] = {{{"the station's place on UTC+2", 45.0, 8.0, 250.0, 2.0}, 1},
                 {{"15 degrees west, UTC+1", 45.0, -7.0, 250.0, 1.0}, 1},
                 {{"15 degrees east, UTC+2", 45.0, 23.0, 250.0, 2.0}, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.place.name);
        const std::unique_ptr<C_PVSite> site = siteAt(c.place, 90.0);
        const auto tables = hourlyTables(*site);
        for (std::size_t t = 0; t < tables.size(); ++t)
        {
            std::vector<double> actual, expected;
            for (int m = 0; m < 12; ++m)
                for (int h = 0; h < 24; ++h)
                {
                    actual.push_back(tables[t].second[m][h]);
                    expected.push_back(baseTables[t].second[m][(h - c.hoursLater + 24) % 24]);
                }
            EXPECT_TRUE(closeTables(tables[t].first.c_str(), actual, expected));
        }
        EXPECT_TRUE(closeTables("plane global month", site->getPlaneGlobalMonthData(), base->getPlaneGlobalMonthData()));
    }
}

// Sites of both hemispheres, far from the station, on their own clocks, in
// the thin air of the Andes and in the polar night; fixed planes facing
// south, west, north and east, tilted 30 and 90 degrees. On every plane of
// both sky models, fixed or tracking, an hour receives at least 0 and at most
// the month's extraterrestrial irradiance plus what the ground can reflect
// onto a plane tilted up to 90 degrees (its albedo x half the extraterrestrial);
// the global on the horizontal is at most the extraterrestrial on the horizontal.
TEST_F(FarStation, EveryPlaneStaysWithinWhatTheSunGives)
{
    const Place places[] = {{"Paris", 48.85, 2.35, 35.0, 1.0},
                            {"Bordeaux", 45.0, 0.0, 20.0, 1.0},
                            {"the station's place on UTC+2", 45.0, 8.0, 250.0, 2.0},
                            {"Caracas", 10.5, -66.9, 900.0, -4.0},
                            {"Sydney", -33.87, 151.21, 40.0, 10.0},
                            {"Longyearbyen", 78.2, 15.6, 10.0, 1.0},
                            {"La Paz", -16.5, -68.15, 3640.0, -4.0},
                            {"Kiritimati on UTC+14", 1.87, -157.4, 5.0, 14.0}};
    const double azimuths[] = {0.0, 90.0, 180.0, -90.0};
    const double tilts[] = {30.0, 90.0};
    for (const Place& place : places)
    {
        const std::unique_ptr<C_PVSite> site = siteAt(place);
        for (double azimuth : azimuths)
            for (double tilt : tilts)
            {
                site->setPlane(azimuth * Units::DEG_TO_RAD, tilt * Units::DEG_TO_RAD);
                int faults = 0;
                for (const auto& table : hourlyTables(*site))
                    for (int m = 0; m < 12 && faults < 3; ++m)
                    {
                        const double i0 = MONTHLY_EXTRATERRESTRIAL_IRRADIANCE[m];
                        const double most = i0 * (1.0 + 0.5 * site->getAlbedoValues()[m]);
                        for (int h = 0; h < 24 && faults < 3; ++h)
                        {
                            const double value = table.second[m][h];
                            if (value >= 0.0 && value <= most)
                                continue;
                            ++faults;
                            ADD_FAILURE() << place.name << ", plane " << azimuth << " / " << tilt << ", " << table.first
                                          << " (month " << m << ", hour " << h << "): " << value << " W/m2, at most "
                                          << most;
                        }
                    }
                for (int m = 0; m < 12; ++m)
                    for (int h = 0; h < 24; ++h)
                        ASSERT_LE(site->getGlobalHorizontal(m, h),
                                  MONTHLY_EXTRATERRESTRIAL_IRRADIANCE[m] * std::sin(site->getClampedSunElevation(m, h)) *
                                      (1.0 + 1e-12))
                            << place.name << " month " << m << " hour " << h;
            }
    }
}

// The shipped sample station (PVGIS typical year at 45 N 8 E) feeding sites at
// its own place and poleward of it, up to beyond the polar circle, against the
// independent computation of tests/reference/solar: the site's clear-sky day
// (the ESRA clear sky summed over the hours the sun is up), its mean day's
// global (the station's clear-sky index applied to that clear-sky day), which
// never exceeds it, and at the station's own place the station's published
// daily global.
TEST_F(FarStation, ASitePolewardOfItsStationReceivesAtMostItsOwnClearSky)
{
    const TestSupport::ReferenceTable table("solar/site_clear_sky_reference.tsv");
    ASSERT_EQ(table.size(), 5u * 12u);
    C_MeteoStation station;
    station.setTypeId(otherTypeId());
    station.setGMT_Offset(1.0);
    std::vector<double> global(12), linke(12);
    for (int m = 0; m < 12; ++m)
    {
        global[m] = table(m, "station_global_month");
        linke[m] = table(m, "linke");
    }
    station.setGlobalInsolationData(global, false);
    station.setLinkTroubleData(linke, false);
    station.setGeoPoint(point(45.0, 8.0, 250.0));
    const char* const names[] = {"the station's place", "Paris", "Copenhagen", "Oslo", "Tromso"};

    for (std::size_t row = 0; row < table.size(); row += 12)
    {
        const int place = static_cast<int>(table(row, "site"));
        SCOPED_TRACE(names[place]);
        C_PVSite site;
        site.setGMT_Offset(table(row, "gmt"));
        site.setGeoPoint(point(table(row, "latitude"), table(row, "longitude"), table(row, "altitude")));
        site.setMeteoStation(&station);
        std::vector<double> clearDay, globalDay, expectedClear, expectedGlobal;
        for (int m = 0; m < 12; ++m)
        {
            double clear = 0.0, received = 0.0;
            for (int h = 0; h < 24; ++h)
            {
                if (site.getClampedSunElevation(m, h) > 0.0)
                    clear += site.getClearSkyGlobalHorizontal(m, h);
                received += site.getGlobalHorizontal(m, h);
            }
            clearDay.push_back(clear);
            globalDay.push_back(received);
            expectedClear.push_back(table(row + m, "site_clear_day"));
            expectedGlobal.push_back(table(row + m, "site_global_day"));
            EXPECT_LE(received, expectedClear.back() * (1.0 + 1e-9))
                << "month " << m << ": " << received / expectedClear.back() << " of the clear sky";
            if (place == 0)
            {
                EXPECT_NEAR(received, global[m] * 1000.0 / MONTH_LENGTHS[m], 1e-9 * received) << "month " << m;
            }
        }
        EXPECT_TRUE(closeTables("clear-sky day", clearDay, expectedClear));
        EXPECT_TRUE(closeTables("mean day", globalDay, expectedGlobal));
    }
}
} // namespace
