// The site's irradiation engine against the independent numpy computation of
// tests/reference/solar (ESRA clear sky, Erbs, Perez 1990, Hay-Davies 1980,
// tracking planes, far-horizon mask), over five sites of both hemispheres, a
// tropical and a polar one, with and without a mask, each beside its station
// or at its place, and five sites fed by one station that stands far from
// them (another country, another continent, another hemisphere) or at the
// same place on another clock.

#include "SiteReference.h"
#include "SolarFixture.h"
#include "model/solar/C_PVSite.h"

#include "foundation/Units.h"
#include "support/TestSupport.h"

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Builds a station and a site from stored inputs, links them, and holds what the site then reports
// against reference series, limits or exact values. Hourly results are lined up month after month
// into one flat vector, so a table, a getter and a reference series can be compared entry by
// entry. Month numbers run from 0 to 11 and hours from 0 to 23 throughout. The tests share no
// station or site: each builds its own, gives the station its climate and place first, and reads
// tables only after setMeteoStation, since a site without a station has nothing but zeros in them.
class SiteIrradiation : public SolarTest
{
};

// Appends the rows in month order, which gives the same layout as collect, so the sun power tables
// can be compared with reference series just as the getters are.
std::vector<double> flatten(const MonthHourTable& t)
{
    std::vector<double> v;
    for (const auto& row : t)
        v.insert(v.end(), row.begin(), row.end());
    return v;
}

// The month is the outer loop, so the value of month m and hour h lands at index 24 m + h: month
// 5, hour 12 is entry 132 of 288. The callable is handed the month first, then the hour.
template <class F> std::vector<double> collect(F f)
{
    std::vector<double> v;
    for (int m = 0; m < 12; ++m)
        for (int h = 0; h < 24; ++h)
            v.push_back(f(m, h));
    return v;
}

template <class F> std::vector<double> collectMonths(F f)
{
    std::vector<double> v;
    for (int m = 0; m < 12; ++m)
        v.push_back(f(m));
    return v;
}

TEST_F(SiteIrradiation, AgreesWithTheIndependentComputation)
{
    const auto cases = loadSiteReferenceCases();
    // An assertion rather than an expectation: with a short or empty reference the loop below
    // would pass having compared little or nothing.
    ASSERT_EQ(cases.size(), 10u);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        C_MeteoStation station;
        station.setTypeId(c.sgdi ? sgdiTypeId() : otherTypeId());
        station.setGMT_Offset(c.stationGmt);
        fillFromClimate(station, c.climate, c.southern);
        station.setGeoPoint(point(c.stationLat, c.stationLon, c.stationAlt));

        C_PVSite site;
        site.setGMT_Offset(c.siteGmt);
        site.setGeoPoint(point(c.siteLat, c.siteLon, c.siteAlt));
        // Albedo, mask and plane are set while the site has no station, when the plane setters
        // only store their angle. The tables read below come after setMeteoStation, with all of
        // these inputs in place. The angles of the case are in degrees, the setters take radians.
        site.setAlbedoValues(c.albedo);
        site.setMaskData(c.mask);
        site.setInclinaison(c.tilt * Units::DEG_TO_RAD);
        site.setOrientation(c.azimuth * Units::DEG_TO_RAD);
        // The link is made by two calls, one on each object. The site works with the station
        // through the pointer it is given here, so the station has to live as long as the site
        // uses it.
        station.setPVSite(&site);
        site.setMeteoStation(&station);

        // The series are looked up by name with at, which throws on an unknown name, so a series
        // absent from the reference fails the test instead of being passed over.
        const auto& v = c.values;
        EXPECT_TRUE(closeTables("station global", collect([&](int m, int h) { return station.getClearSkyGlobalIrradiation(m, h); }),
                                v.at("station_gh")));
        EXPECT_TRUE(closeTables("station beam day sum",
                                collectMonths([&](int m) { return station.getClearSkyDailyBeamIrradiation(m); }),
                                v.at("station_s")));
        EXPECT_TRUE(closeTables("day length", collectMonths([&](int m) { return site.getDayLength(m); }), v.at("daylength")));
        EXPECT_TRUE(closeTables("clearness", collectMonths([&](int m) { return site.getClearnessIndex(m); }), v.at("kt")));
        EXPECT_TRUE(closeTables("beam ratio", collectMonths([&](int m) { return site.getBeamRatio(m); }), v.at("beamratio")));
        EXPECT_TRUE(closeTables("global", collect([&](int m, int h) { return site.getGlobalHorizontal(m, h); }), v.at("global_h")));
        EXPECT_TRUE(closeTables("beam", collect([&](int m, int h) { return site.getBeamHorizontal(m, h); }), v.at("beam_h")));
        EXPECT_TRUE(closeTables("diffuse", collect([&](int m, int h) { return site.getDiffuseHorizontal(m, h); }), v.at("diffuse_h")));
        EXPECT_TRUE(closeTables("plane direct", collect([&](int m, int h) { return site.getPlaneDirectIrradiation(m, h); }),
                                v.at("plane_direct")));
        EXPECT_TRUE(closeTables("plane diffuse", collect([&](int m, int h) { return site.getPlaneDiffuseIrradiation(m, h); }),
                                v.at("plane_diffuse")));
        EXPECT_TRUE(closeTables("plane direct month", site.getPlaneDirectMonthData(), v.at("plane_direct_month")));
        EXPECT_TRUE(closeTables("plane diffuse month", site.getPlaneDiffuseMonthData(), v.at("plane_diffuse_month")));
        // This getter takes the hour first and the month second, the reverse of its neighbours.
        // Both are int, so swapped arguments would still compile: month 5, hour 12 must be asked
        // for as (12, 5).
        EXPECT_TRUE(closeTables("air temperature", collect([&](int m, int h) { return site.getAirTemperature(h, m); }),
                                v.at("air_temperature")));
        // Both sky models have the same number of tables, and the table number is the end of the
        // series name: table 0 is compared with perez0 and haydavies0, its monthly data with
        // perez_month0 and haydavies_month0.
        for (int k = 0; k < C_SunPowerModel::TABLE_COUNT; ++k)
        {
            const std::string n = std::to_string(k);
            EXPECT_TRUE(closeTables(("perez " + n).c_str(), flatten(site.getPerezSunPowerModel().table(k)), v.at("perez" + n)));
            EXPECT_TRUE(closeTables(("hay-davies " + n).c_str(), flatten(site.getHayDaviesSunPowerModel().table(k)),
                                    v.at("haydavies" + n)));
            EXPECT_TRUE(closeTables(("perez month " + n).c_str(), site.getPerezSunPowerModel().monthData(k),
                                    v.at("perez_month" + n)));
            EXPECT_TRUE(closeTables(("hay-davies month " + n).c_str(), site.getHayDaviesSunPowerModel().monthData(k),
                                    v.at("haydavies_month" + n)));
        }
    }
}

// A station never filled (every series 0, as after default construction), and a
// polar-night month: every table stays finite.
TEST_F(SiteIrradiation, DegenerateInputsGiveFiniteTables)
{
    struct Case
    {
        const char* name;
        double lat;
        bool filled;
    } cases[] = {{"empty station", 45.0, false}, {"polar night", 78.2, true}, {"equator", 0.0, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        C_MeteoStation station;
        station.setTypeId(otherTypeId());
        // An unfilled station keeps its default series, while the other two cases put a real
        // climate under an extreme latitude.
        if (c.filled)
            fillFromClimate(station, 6, false);
        station.setGeoPoint(point(c.lat, 15.0, 0.0));
        C_PVSite site;
        site.setGeoPoint(point(c.lat, 15.0, 0.0));
        site.setInclinaison(40.0 * Units::DEG_TO_RAD);
        site.setMeteoStation(&station);
        for (int k = 0; k < C_SunPowerModel::TABLE_COUNT; ++k)
            for (int m = 0; m < 12; ++m)
            {
                EXPECT_TRUE(std::isfinite(site.getPerezSunPowerModel().monthData(k)[m])) << k << " " << m;
                EXPECT_TRUE(std::isfinite(site.getHayDaviesSunPowerModel().monthData(k)[m])) << k << " " << m;
                // An assertion, so the first hour that is not finite ends the test rather than
                // reporting a whole table of them.
                for (int h = 0; h < 24; ++h)
                    ASSERT_TRUE(std::isfinite(site.getPerezSunPowerModel().table(k)[m][h])) << k << " " << m << " " << h;
            }
        // These include ratios, where a month without sun can bring 0 / 0. That gives NaN, which
        // isfinite refuses along with both infinities.
        for (int m = 0; m < 12; ++m)
        {
            EXPECT_TRUE(std::isfinite(site.getBeamRatio(m)));
            EXPECT_TRUE(std::isfinite(site.getBeamCoefficient(m)));
            EXPECT_TRUE(std::isfinite(site.getPlaneGlobalMonthData()[m]));
        }
        if (!c.filled)
        {
            // Exact equality holds here because sums and products of zeros are exactly 0, with no
            // rounding to allow for.
            EXPECT_EQ(site.getPlaneGlobalYearTotal(), 0.0);
        }
    }
}

// The clock is changed after the station is linked, and the station keeps its own. Moving the
// site's clock 2 hours ahead means that the same clock hour comes 2 hours earlier by the sun; at
// 15 degrees an hour, the hour angle drops by 30 degrees.
TEST_F(SiteIrradiation, TheHourAngleFollowsTheSitesOwnClock)
{
    C_MeteoStation station;
    fillFromClimate(station, 1, false);
    station.setGeoPoint(point(43.6, 1.44, 150.0));
    C_PVSite site;
    site.setGeoPoint(point(43.6, 1.44, 150.0));
    station.setPVSite(&site);
    site.setMeteoStation(&station);
    const double before = site.getHourAngle(5, 12);
    site.setGMT_Offset(2.0);
    EXPECT_NEAR(site.getHourAngle(5, 12), before - 30.0 * Units::DEG_TO_RAD, 1e-12);
}

// The far horizon shades the sun from the side it is drawn on, at every
// latitude: walls of 40 degrees over the north, the south, the east and the
// west, at 45 N, at 45 S and at 21 S, where the sun stands north at noon in
// June and south of the zenith in December. The hours each wall hides come
// from the sun's geographic direction worked out independently
// (tests/reference/solar/horizon_walls_reference.py); an hour whose sun lies
// within 0.01 degree of the wall's top is left out.
struct WallsReference
{
    struct Site
    {
        std::string m_Name;
        double m_Lat, m_Lon, m_Gmt;
    };
    // One month and hour at one site behind one wall, both known by name. m_Seen tells whether the
    // sun shows above the wall, and m_Margin, in degrees, how far it is from the wall's top, with
    // either sign.
    struct Hour
    {
        std::string m_Site, m_Wall;
        int m_Month, m_Hour;
        bool m_Seen;
        double m_Margin;
    };
    std::vector<Site> m_Sites;
    // Wall name, then azimuth to height in degrees, the form setMaskData takes.
    std::map<std::string, std::map<double, double>> m_Walls;
    std::map<std::string, std::vector<std::vector<double>>> m_SunUp; // site -> (month, hour, elevation)
    std::vector<Hour> m_Hours;
};

// The first word of each line decides how the rest is read, and lines starting with another word
// are skipped. A file that cannot be opened gives an empty reference and no error here, which is
// why the test asserts the counts before using it.
WallsReference loadWallsReference()
{
    WallsReference reference;
    std::ifstream in(TestSupport::referencePath("solar/horizon_walls_reference.tsv"));
    std::string line;
    while (std::getline(in, line))
    {
        std::istringstream s(line);
        std::string kind;
        s >> kind;
        if (kind == "site")
        {
            WallsReference::Site site;
            s >> site.m_Name >> site.m_Lat >> site.m_Lon >> site.m_Gmt;
            reference.m_Sites.push_back(site);
        }
        else if (kind == "wall")
        {
            std::string name, point;
            s >> name;
            // A wall takes as many points as its line holds. A point is an azimuth and a height
            // joined by a colon: -45:40 is stored as height 40 under key -45.
            while (s >> point)
            {
                const std::size_t colon = point.find(':');
                reference.m_Walls[name][std::stod(point.substr(0, colon))] = std::stod(point.substr(colon + 1));
            }
        }
        else if (kind == "sun")
        {
            std::string site;
            double month, hour, elevation, azimuth;
            s >> site >> month >> hour >> elevation >> azimuth;
            // The azimuth is read but not kept, as only the elevation is compared. Month and hour
            // are stored as double to share the vector with it, and small whole numbers convert
            // back to int exactly.
            reference.m_SunUp[site].push_back({month, hour, elevation});
        }
        else if (kind == "seen")
        {
            WallsReference::Hour hour;
            int seen = 0;
            s >> hour.m_Site >> hour.m_Wall >> hour.m_Month >> hour.m_Hour >> seen >> hour.m_Margin;
            hour.m_Seen = seen != 0;
            reference.m_Hours.push_back(hour);
        }
    }
    return reference;
}

// For each site the sun's elevation is checked first, then the four walls are put up in turn on
// the same linked site, and the masked beam is compared with the unmasked one.
TEST_F(SiteIrradiation, WallsOfTheFarHorizonHideTheSunFromTheirOwnSide)
{
    const WallsReference reference = loadWallsReference();
    ASSERT_EQ(reference.m_Sites.size(), 3u);
    ASSERT_EQ(reference.m_Walls.size(), 4u);
    for (const WallsReference::Site& place : reference.m_Sites)
    {
        SCOPED_TRACE(place.m_Name);
        const bool southern = place.m_Lat < 0.0;
        C_MeteoStation station;
        station.setTypeId(otherTypeId());
        fillFromClimate(station, 1, southern);
        station.setGMT_Offset(place.m_Gmt);
        station.setGeoPoint(point(place.m_Lat, place.m_Lon, 0.0));
        C_PVSite site;
        site.setGMT_Offset(place.m_Gmt);
        site.setGeoPoint(point(place.m_Lat, place.m_Lon, 0.0));
        station.setPVSite(&site);
        site.setMeteoStation(&station);

        // The same sun as the reference's, hour by hour.
        const auto& up = reference.m_SunUp.at(place.m_Name);
        ASSERT_GT(up.size(), 100u);
        // With the sun agreeing to 1e-9 degree, far finer than the 0.01 degree left out around the
        // wall's top, a fault below points to the mask and not to the sun's height.
        for (const auto& sun : up)
            ASSERT_NEAR(site.getSunElevation(int(sun[0]), int(sun[1])) * Units::RAD_TO_DEG, sun[2], 1e-9)
                << "month " << sun[0] << ", hour " << sun[1];

        for (const auto& wall : reference.m_Walls)
        {
            // Replaces the previous wall, so each one is judged alone; the site stays linked and
            // is not rebuilt.
            site.setMaskData(wall.second);
            int hidden = 0, checked = 0, faults = 0;
            std::ostringstream told;
            for (const WallsReference::Hour& hour : reference.m_Hours)
            {
                if (hour.m_Site != place.m_Name || hour.m_Wall != wall.first || std::fabs(hour.m_Margin) < 0.01)
                    continue;
                const double beam = site.getBeamHorizontal(hour.m_Month, hour.m_Hour);
                // Without beam the masked value is 0 whether the sun is seen or hidden, so such an
                // hour would prove nothing. The negated test also skips a NaN.
                if (!(beam > 0.0))
                    continue;
                ++checked;
                hidden += hour.m_Seen ? 0 : 1;
                const double masked = site.getMaskedBeamHorizontal(hour.m_Month, hour.m_Hour);
                // The wall either lets the whole beam through or takes all of it, so the
                // comparison is exact. With a beam of 300, a seen hour must give 300 and a hidden
                // one 0; anything between is a fault.
                if (masked == (hour.m_Seen ? beam : 0.0))
                    continue;
                // Every fault is counted, but only the first four are described, to keep the
                // message readable.
                if (++faults <= 4)
                    told << "\n  month " << hour.m_Month << ", hour " << hour.m_Hour << ": "
                         << (hour.m_Seen ? "seen" : "hidden") << " by the reference, masked beam " << masked
                         << " of " << beam;
            }
            // Guards against a pass by default: if the filters above dropped nearly every hour,
            // zero faults would mean nothing.
            EXPECT_GT(checked, 100) << wall.first;
            EXPECT_EQ(faults, 0) << "wall over the " << wall.first << ", " << hidden << " of " << checked
                                 << " hours hidden:" << told.str();
        }
    }
}
} // namespace
