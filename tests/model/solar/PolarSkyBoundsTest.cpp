// Near and beyond the polar circles a site gets what a low sun can give. Sites
// at their stations, against the independent computation of
// tests/reference/solar/polar_sky_reference.py: stations holding the monthly
// global of sub-arctic places (64.8 to 69.7 degrees, north and south), the
// station editor's eight climates' defaults from 35 to 71 degrees (both
// station types), and a station at 55 N feeding sites at 66.5 and 71 N.
//  - a month's beam is at most its cloudless beam, hour by hour; what the
//    station's month holds beyond it is diffuse light, its global is kept;
//  - no plane receives more beam than a very clean sky sends it, nor more in
//    all than that beam and the month's own light can give;
//  - the cloudless day is below the extraterrestrial day wherever the sun is
//    up, so a site's clearness index stays below 1;
//  - no hour on any plane is above the sun outside the atmosphere.

#include "SolarFixture.h"
#include "model/solar/C_PVSite.h"

#include "foundation/Units.h"
#include "support/ReferenceTable.h"

#include <cmath>
#include <memory>
#include <string>

namespace
{
const char* const REFERENCE = "solar/polar_sky_reference.tsv";

// The fixed planes of the reference, facing the equator.
const double TILTS[] = {40.0, 90.0};

class PolarSky : public SolarTest
{
protected:
    static void SetUpTestSuite()
    {
        SolarTest::SetUpTestSuite();
        ms_Table.reset(new TestSupport::ReferenceTable(REFERENCE));
    }
    static void TearDownTestSuite() { ms_Table.reset(); }

    static const TestSupport::ReferenceTable& table() { return *ms_Table; }
    static double at(std::size_t row, const char* column) { return (*ms_Table)(row, column); }

    // The station and its site of the twelve reference rows from `row`: the
    // climate's defaults (six months on in the south), the station's monthly
    // global, its place, clock and type; the site at the row's latitude.
    std::unique_ptr<C_PVSite> placeCase(std::size_t row)
    {
        const double latitude = at(row, "latitude"), longitude = at(row, "longitude");
        const double gmt = at(row, "gmt"), altitude = at(row, "altitude");
        C_MeteoStation fresh;
        m_Station = fresh;
        m_Station.setTypeId(at(row, "sgdi") != 0.0 ? sgdiTypeId() : otherTypeId());
        m_Station.setGMT_Offset(gmt);
        fillFromClimate(m_Station, static_cast<unsigned int>(at(row, "climate")), latitude < 0.0);
        std::vector<double> global(12);
        for (int m = 0; m < 12; ++m)
            global[m] = at(row + m, "station_global");
        m_Station.setGlobalInsolationData(global, false);
        m_Station.setGeoPoint(point(latitude, longitude, altitude));
        std::unique_ptr<C_PVSite> site(new C_PVSite);
        site->setGMT_Offset(gmt);
        site->setGeoPoint(point(at(row, "site_latitude"), longitude, altitude));
        site->setMeteoStation(&m_Station);
        return site;
    }

    static std::string where(std::size_t row)
    {
        static const char* const kinds[] = {"sub-arctic station", "climate's defaults", "station at 55 N"};
        return std::string(kinds[static_cast<int>(at(row, "kind"))]) + " (climate " +
               std::to_string(static_cast<int>(at(row, "climate"))) + (at(row, "sgdi") != 0.0 ? ", SGDI" : ", SG") +
               ") at " + std::to_string(at(row, "latitude")) + " / " + std::to_string(at(row, "longitude")) +
               ", UTC " + std::to_string(at(row, "gmt")) + ", site at " + std::to_string(at(row, "site_latitude"));
    }

    C_MeteoStation m_Station;
    static std::unique_ptr<TestSupport::ReferenceTable> ms_Table;
};
std::unique_ptr<TestSupport::ReferenceTable> PolarSky::ms_Table;

bool near(double actual, double expected) { return std::fabs(actual - expected) <= 1e-9 * std::fabs(expected) + 1e-9; }

// Finnish Lapland's December (0.3 kWh/m2), on Rovaniemi's clock, and the
// Tropical defaults at 71 N: a month's beam ratio without a bound would give
// a beam 2.3 times the cloudless beam in the first, up to 53,000 times in the
// second, held only by the hour's global. The month's beam is at most its
// cloudless beam.
TEST_F(PolarSky, AMonthsBeamIsAtMostItsCloudlessBeam)
{
    ASSERT_EQ(table().size(), (3u * 2u * 5u + 8u * 2u * 10u * 2u + 2u) * 12u);
    for (std::size_t row = 0; row < table().size(); row += 12)
    {
        SCOPED_TRACE(where(row));
        const std::unique_ptr<C_PVSite> site = placeCase(row);
        for (int m = 0; m < 12; ++m)
        {
            const std::size_t r = row + m;
            double beam = 0.0, global = 0.0;
            for (int h = 0; h < 24; ++h)
            {
                EXPECT_LE(site->getBeamHorizontal(m, h), site->getClearSkyBeamHorizontal(m, h)) << m << " " << h;
                beam += site->getBeamHorizontal(m, h);
                global += site->getGlobalHorizontal(m, h);
            }
            EXPECT_LE(site->getBeamRatio(m), 1.0) << "month " << m;
            EXPECT_PRED2(near, site->getBeamRatio(m), at(r, "beam_ratio")) << "month " << m;
            EXPECT_LE(beam, at(r, "cloudless_beam_day") * (1.0 + 1e-9) + 1e-9) << "month " << m;
            EXPECT_PRED2(near, beam, at(r, "beam_day")) << "month " << m;
            // The month's global is kept: what lies beyond the beam is diffuse.
            EXPECT_PRED2(near, global, at(r, "site_day")) << "month " << m;
        }
    }
}

// Finnish Lapland's December of 0.3 kWh/m2: a very clean sky sends at most
// 11.0 kWh/m2 of beam to the plane at 40 degrees and 17.0 to the vertical one
// (a beam without bound would send 25.8 and 39.8); and circumsolar light of
// the Hay-Davies sky taken as from the sun's own height would bring a plane
// facing a grazing sun up to half the beam again. A plane's beam is at most
// what a very clean sky (Linke turbidity 2, or the station's own when lower)
// sends it; its whole month at
// most that beam, the month's diffuse light as from 5 degrees above the
// horizon (the lowest height of the circumsolar region of Perez et al.,
// 1990, b = cos 85, as the model rounds it) and what the ground reflects.
TEST_F(PolarSky, NoPlaneGetsMoreThanACleanSkysBeamAndTheMonthsOwnLight)
{
    const double lowestSine = 0.087;
    for (std::size_t row = 0; row < table().size(); row += 12)
    {
        SCOPED_TRACE(where(row));
        const std::unique_ptr<C_PVSite> site = placeCase(row);
        for (double tilt : TILTS)
        {
            const std::string t = tilt == 40.0 ? "40" : "90";
            site->setPlane(0.0, tilt * Units::DEG_TO_RAD);
            // table rank -> the clean-sky beam of its plane
            const std::pair<int, std::string> planes[] = {
                {2, "clean_fixed_" + t},      {5, "clean_fixed_" + t},     {6, "clean_azimuth_" + t},
                {10, "clean_azimuth_" + t},   {7, "clean_elevation"},      {11, "clean_elevation"},
                {8, "clean_two_axis"},        {12, "clean_two_axis"},      {9, "clean_north_south"},
                {13, "clean_north_south"}};
            int faults = 0;
            for (int m = 0; m < 12; ++m)
            {
                const std::size_t r = row + m;
                const double ownLight = at(r, "diffuse_month") / lowestSine + 0.2 * at(r, "global_month");
                const double cleanFixed = at(r, ("clean_fixed_" + t).c_str());
                const C_SunPowerModel* models[] = {&site->getPerezSunPowerModel(), &site->getHayDaviesSunPowerModel()};
                for (const C_SunPowerModel* model : models)
                {
                    const char* name = model == models[0] ? "Perez" : "Hay-Davies";
                    for (int k : {0, 3})
                        EXPECT_LE(model->monthData(k)[m], cleanFixed * (1.0 + 1e-9) + 1e-9)
                            << name << " beam " << k << ", tilt " << tilt << ", month " << m;
                    for (const auto& plane : planes)
                    {
                        const double most = at(r, plane.second.c_str()) + ownLight;
                        const double value = model->monthData(plane.first)[m];
                        if (value <= most * (1.0 + 1e-9) + 1e-9 || ++faults > 3)
                            continue;
                        ADD_FAILURE() << name << " table " << plane.first << ", tilt " << tilt << ", month " << m
                                      << ": " << value << " kWh/m2, at most " << most;
                    }
                }
                EXPECT_PRED2(near, site->getPerezSunPowerModel().m_FixedGlobalMonthData[m],
                             at(r, ("perez_fixed_" + t).c_str()))
                    << "tilt " << tilt << ", month " << m;
                EXPECT_PRED2(near, site->getHayDaviesSunPowerModel().m_FixedGlobalMonthData[m],
                             at(r, ("hay_davies_fixed_" + t).c_str()))
                    << "tilt " << tilt << ", month " << m;
            }
        }
    }
}

// The subtropical climate's station moved to 55 N, feeding sites at 66.5 N in
// December and at 71 N in November: the cloudless sky's diffuse light does
// not vanish as the sun reaches the horizon, and at a grazing sun can add up
// to more than the extraterrestrial day (a clearness index of 1.0000). The
// cloudless day is below it wherever the sun is up.
TEST_F(PolarSky, TheCloudlessDayIsBelowTheExtraterrestrialDay)
{
    for (std::size_t row = 0; row < table().size(); row += 12)
    {
        SCOPED_TRACE(where(row));
        const std::unique_ptr<C_PVSite> site = placeCase(row);
        const bool atTheStation = at(row, "site_latitude") == at(row, "latitude");
        for (int m = 0; m < 12; ++m)
        {
            const std::size_t r = row + m;
            const double extraterrestrial = at(r, "extraterrestrial_day");
            double clear = 0.0, received = 0.0;
            for (int h = 0; h < 24; ++h)
            {
                if (site->getClampedSunElevation(m, h) > 0.0)
                    clear += site->getClearSkyGlobalHorizontal(m, h);
                received += site->getGlobalHorizontal(m, h);
            }
            EXPECT_PRED2(near, clear, at(r, "cloudless_day")) << "month " << m;
            if (atTheStation)
            {
                EXPECT_PRED2(near, m_Station.getClearSkyDailyGlobalIrradiation(m), at(r, "cloudless_day"))
                    << "month " << m;
            }
            if (extraterrestrial > 0.0)
            {
                EXPECT_LT(clear, extraterrestrial) << "month " << m;
            }
            EXPECT_LE(received, clear * (1.0 + 1e-9) + 1e-9) << "month " << m;
            EXPECT_LT(site->getClearnessIndex(m), 1.0) << "month " << m;
            EXPECT_PRED2(near, site->getClearnessIndex(m), at(r, "clearness_index")) << "month " << m;
        }
    }
}

// The sun outside the atmosphere sends 1,410.2 W/m2 at noon in December: a
// two-axis plane at 66.5 N gets less (1,411.3 would be too much), as does one
// under the Tropical defaults at 68 N in January. Planes facing the equator
// and the pole, both sky models, fixed and tracking, with and without the
// mask.
TEST_F(PolarSky, NoHourOnAnyPlaneIsAboveTheSunOutsideTheAtmosphere)
{
    for (std::size_t row = 0; row < table().size(); row += 12)
    {
        SCOPED_TRACE(where(row));
        const std::unique_ptr<C_PVSite> site = placeCase(row);
        for (double azimuth : {0.0, 180.0})
            for (double tilt : TILTS)
            {
                site->setPlane(azimuth * Units::DEG_TO_RAD, tilt * Units::DEG_TO_RAD);
                EXPECT_TRUE(withinTheSunOutsideTheAtmosphere(*site)) << "plane " << azimuth << " / " << tilt;
            }
    }
}
} // namespace
