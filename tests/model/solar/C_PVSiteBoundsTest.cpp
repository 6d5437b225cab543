// Inputs a user can enter never give the site's tables a value that is not
// finite or an irradiance below zero: each month of the albedo is refused
// outside [0, 1], the clearness index and the diffuse fraction stay in
// [0, 1], the beam never exceeds the global, and an albedo of 1 under a mask
// of 90 degrees divides by nothing.

#include "SolarFixture.h"

#include "foundation/C_ZarkelException.h"
#include "foundation/I_StringsLocalizer.h"
#include "foundation/Units.h"
#include "model/solar/C_PVSite.h"
#include "model/solar/SolarTables.h"

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

namespace
{
class PVSiteBounds : public SolarTest
{
protected:
    // A site and its station at the same place, the station of the given
    // climate type and type ("SGDI" or "SG"), the plane tilted 60 degrees.
    void attach(double latDeg, unsigned int climate, bool sgdi)
    {
        station.setTypeId(sgdi ? sgdiTypeId() : otherTypeId());
        fillFromClimate(station, climate, latDeg < 0.0);
        station.setGeoPoint(point(latDeg, 10.0, 100.0));
        site.setGeoPoint(point(latDeg, 10.0, 100.0));
        site.setPlane(0.2, 60.0 * Units::DEG_TO_RAD);
        station.setPVSite(&site);
        site.setMeteoStation(&station);
    }

    C_MeteoStation station;
    C_PVSite site;
};

// The largest irradiance the sun can give a surface: the extraterrestrial
// irradiance at perihelion, plus as much again reflected by a white ground.
const double kMostOnAPlane = 2.0 * 1.0344 * 1367.0;

// Every hourly value of the site's tables is finite, every irradiance lies in
// [0, limit]; the monthly sums are finite and not negative.
::testing::AssertionResult boundedTables(const C_PVSite& site)
{
    std::ostringstream failures;
    auto check = [&](const char* what, int m, int h, double value, double limit) {
        if (!(value >= 0.0 && value <= limit))
            failures << what << "[" << m << "][" << h << "] = " << value << "\n";
    };
    const C_SunPowerModel* models[2] = {&site.getPerezSunPowerModel(), &site.getHayDaviesSunPowerModel()};
    for (int m = 0; m < 12; ++m)
    {
        const double kt = site.getClearnessIndex(m);
        if (!(kt >= 0.0 && kt <= 1.0))
            failures << "clearness index[" << m << "] = " << kt << "\n";
        if (!(site.getBeamRatio(m) >= 0.0) || !std::isfinite(site.getBeamRatio(m)))
            failures << "beam ratio[" << m << "] = " << site.getBeamRatio(m) << "\n";
        for (const std::vector<double>* sums :
             {&site.getPlaneDirectMonthData(), &site.getPlaneDiffuseMonthData(), &site.getPlaneGlobalMonthData()})
            if (!((*sums)[m] >= 0.0 && std::isfinite((*sums)[m])))
                failures << "plane month sum[" << m << "] = " << (*sums)[m] << "\n";
        const double top = MONTHLY_EXTRATERRESTRIAL_IRRADIANCE[m];
        for (int h = 0; h < 24; ++h)
        {
            check("global horizontal", m, h, site.getGlobalHorizontal(m, h), top);
            check("beam horizontal", m, h, site.getBeamHorizontal(m, h), top);
            check("diffuse horizontal", m, h, site.getDiffuseHorizontal(m, h), top);
            check("masked beam horizontal", m, h, site.getMaskedBeamHorizontal(m, h), top);
            check("masked diffuse horizontal", m, h, site.getMaskedDiffuseHorizontal(m, h), top);
            check("masked global horizontal", m, h, site.getMaskedGlobalHorizontal(m, h), kMostOnAPlane);
            check("plane direct", m, h, site.getPlaneDirectIrradiation(m, h), kMostOnAPlane);
            check("plane diffuse", m, h, site.getPlaneDiffuseIrradiation(m, h), kMostOnAPlane);
            if (!std::isfinite(site.getPerezClearness(m, h)))
                failures << "Perez clearness[" << m << "][" << h << "] = " << site.getPerezClearness(m, h) << "\n";
            for (const C_SunPowerModel* model : models)
            {
                const MonthHourTable* tables[] = {
                    &model->m_FixedBeam,          &model->m_FixedDiffuse,           &model->m_FixedGlobal,
                    &model->m_MaskedFixedBeam,    &model->m_MaskedFixedDiffuse,     &model->m_MaskedFixedGlobal,
                    &model->m_AzimuthTracking,    &model->m_ElevationTracking,      &model->m_TwoAxisTracking,
                    &model->m_NorthSouthTracking, &model->m_MaskedAzimuthTracking,  &model->m_MaskedElevationTracking,
                    &model->m_MaskedTwoAxisTracking, &model->m_MaskedNorthSouthTracking};
                for (std::size_t t = 0; t < sizeof(tables) / sizeof(tables[0]); ++t)
                    check(model == models[0] ? "Perez table" : "Hay-Davies table", m, h, (*tables[t])[m][h],
                          kMostOnAPlane);
            }
        }
    }
    const std::string text = failures.str();
    if (text.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << text.substr(0, 4000);
}

// A month whose albedo lies outside [0, 1] (the reflected share of the
// light) keeps the value it had, and is named with its range in the user's
// language; every other month of the series is taken, and the site's tables
// follow what it holds.
TEST_F(PVSiteBounds, EachAlbedoMonthOutsideZeroToOneKeepsItsValueAndTheOthersAreTaken)
{
    attach(43.6, 1, false);
    const struct
    {
        const char* language;
        const char* march;
        const char* august;
        const char* december;
    } languages[] = {
        {"English", "Albedo, March: 1.5 is refused, the value must lie between 0 and 1. The previous value is kept.",
         "Albedo, August: -0.2 is refused, the value must lie between 0 and 1.", "Albedo, December: not a number"},
        {"Francais",
         "Alb\xE9" "do, Mars\xA0: 1,5 est refus\xE9, la valeur doit \xEAtre comprise entre 0 et 1. La valeur "
         "pr\xE9" "c\xE9" "dente est conserv\xE9" "e.",
         "Alb\xE9" "do, Ao\xFBt\xA0: -0,2 est refus\xE9", "Alb\xE9" "do, D\xE9" "cembre\xA0: n'est pas un nombre"}};
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        I_StringsLocalizer::setLanguage(l.language);
        site.setAlbedoValues(std::vector<double>(12, 0.3));
        const double planeBefore = site.getPlaneGlobalYearTotal();
        std::vector<double> albedo(12, 0.5);
        albedo[2] = 1.5;
        albedo[7] = -0.2;
        albedo[11] = std::numeric_limits<double>::quiet_NaN();
        std::string told;
        try
        {
            site.setAlbedoValues(albedo);
        }
        catch (const C_ZarkelException& e)
        {
            told = e.what();
        }
        for (const char* month : {l.march, l.august, l.december})
            EXPECT_NE(told.find(month), std::string::npos) << told;
        for (const char* taken : {"January", "February", "April", "Janvier", "Avril"})
            EXPECT_EQ(told.find(taken), std::string::npos) << told;
        std::vector<double> held(12, 0.5);
        held[2] = held[7] = held[11] = 0.3;
        EXPECT_EQ(site.getAlbedoValues(), held);
        // A brighter ground sends more light onto the tilted plane.
        EXPECT_GT(site.getPlaneGlobalYearTotal(), planeBefore);
    }
    I_StringsLocalizer::setLanguage("English");
    // The ends of the range are albedos.
    EXPECT_NO_THROW(site.setAlbedoValues(std::vector<double>(12, 0.0)));
    EXPECT_NO_THROW(site.setAlbedoValues(std::vector<double>(12, 1.0)));
}

TEST_F(PVSiteBounds, WhiteGroundUnderAMaskOfNinetyDegrees)
{
    attach(43.6, 1, false);
    site.setMaskData({{-180.0, 90.0}, {179.0, 90.0}});
    site.setAlbedoValues(std::vector<double>(12, 1.0));
    ASSERT_DOUBLE_EQ(site.getMeanMaskElevation(), 90.0 * Units::DEG_TO_RAD);
    EXPECT_TRUE(boundedTables(site));
    // The mask hides the whole sky: nothing reaches the ground under it.
    for (int m = 0; m < 12; ++m)
        for (int h = 0; h < 24; ++h)
        {
            EXPECT_EQ(site.getMaskedGlobalHorizontal(m, h), 0.0) << m << " " << h;
            EXPECT_EQ(site.getPlaneDirectIrradiation(m, h), 0.0) << m << " " << h;
        }
    // Below 90 degrees the reflections sum to 1 / (1 - albedo x sin(mean elevation)).
    site.setMaskData({{-180.0, 30.0}, {179.0, 30.0}});
    for (int h = 10; h < 14; ++h)
        EXPECT_NEAR(site.getMaskedGlobalHorizontal(6, h),
                    (site.getMaskedBeamHorizontal(6, h) + site.getMaskedDiffuseHorizontal(6, h)) / 0.5, 1e-9);
}

TEST_F(PVSiteBounds, ClimatesAtThePolesAndAwayFromTheirHome)
{
    const struct
    {
        const char* name;
        double latDeg;
        unsigned int climate;
        bool sgdi;
    } cases[] = {
        {"90 N, Subtropical, SG", 90.0, 1, false},     {"90 N, Polar, SG", 90.0, 6, false},
        {"90 S, Subtropical, SG", -90.0, 1, false},    {"90 S, Polar, SG", -90.0, 6, false},
        {"90 N, Subtropical, SGDI", 90.0, 1, true},    {"90 S, Polar, SGDI", -90.0, 6, true},
        {"89.5 N, Polar, SG", 89.5, 6, false},         {"45 N, Subtropical, SG", 45.0, 1, false},
        {"45 N, Subtropical, SGDI", 45.0, 1, true},    {"70 N, Tropical, SG", 70.0, 0, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        C_MeteoStation fresh;
        station = fresh;
        station.setPVSite(nullptr);
        attach(c.latDeg, c.climate, c.sgdi);
        EXPECT_TRUE(boundedTables(site));
        site.setMaskData({{-180.0, 20.0}, {0.0, 35.0}, {179.0, 20.0}});
        EXPECT_TRUE(boundedTables(site));
        site.setMaskData({{-180.0, 0.0}, {179.0, 0.0}});
    }
}

TEST_F(PVSiteBounds, NoIrradianceBelowZeroForAnyLatitudeClimateStationTypeAndPlane)
{
    // At latitude 0 with the Polar climate and an "SG" station, the
    // circumsolar part of a low sun can come out below zero (-0.14 W/m2 in
    // January at 7 h): every table of every place, climate and station type a
    // user can choose stays >= 0, on a plane facing the equator, a vertical
    // plane facing the pole and a horizontal one.
    struct Plane { const char* name; double azimuth; double tiltDeg; };
    const Plane planes[] = {{"60 degrees south", 0.2, 60.0}, {"vertical north", 3.14159, 90.0}, {"horizontal", 0.0, 0.0}};
    const unsigned int climates = 8;
    for (int latDeg = -90; latDeg <= 90; latDeg += 10)
        for (unsigned int climate = 0; climate < climates; ++climate)
            for (const bool sgdi : {false, true})
            {
                C_MeteoStation fresh;
                station = fresh;
                station.setPVSite(nullptr);
                attach(latDeg, climate, sgdi);
                for (const Plane& plane : planes)
                {
                    site.setPlane(plane.azimuth, plane.tiltDeg * Units::DEG_TO_RAD);
                    EXPECT_TRUE(boundedTables(site)) << "latitude " << latDeg << ", climate " << climate
                                                     << (sgdi ? ", SGDI, " : ", SG, ") << plane.name;
                }
            }
}

TEST_F(PVSiteBounds, DiffuseFractionOfErbsKeptInZeroToOne)
{
    // At 45 N the Subtropical series give clearness indices whose Erbs
    // diffuse fraction leaves [0, 1]: the beam of a month is then at most
    // its global and at least 0.
    attach(45.0, 1, false);
    for (int m = 0; m < 12; ++m)
    {
        SCOPED_TRACE(m);
        double beam = 0.0, global = 0.0;
        for (int h = 0; h < 24; ++h)
        {
            beam += site.getBeamHorizontal(m, h);
            global += site.getGlobalHorizontal(m, h);
            EXPECT_LE(site.getBeamHorizontal(m, h), site.getGlobalHorizontal(m, h));
        }
        EXPECT_GE(beam, 0.0);
        EXPECT_LE(beam, global);
    }
}
} // namespace
