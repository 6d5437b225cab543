#include "SolarFixture.h"
#include "foundation/C_CSVFileParser.h"
#include "foundation/C_ZarkelException.h"
#include "foundation/Units.h"
#include "model/solar/C_PVSite.h"
#include "support/TestSupport.h"

#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <cmath>
#include <sstream>

namespace
{
class PVSite : public SolarTest
{
protected:
    // A site at Toulouse attached to a station of the subtropical climate type.
    void attach(C_PVSite& site, C_MeteoStation& station, double latDeg = 43.6)
    {
        station.setTypeId(otherTypeId());
        fillFromClimate(station, 1, latDeg < 0);
        station.setGMT_Offset(1.0);
        station.setGeoPoint(point(latDeg, 1.44, 150.0));
        site.setGMT_Offset(1.0);
        site.setGeoPoint(point(latDeg, 1.44, 150.0));
        station.setPVSite(&site);
        site.setMeteoStation(&station);
    }
};

TEST_F(PVSite, DefaultSite)
{
    C_PVSite s;
    EXPECT_NEAR(s.getGeoPoint().get_Lat(), 45.0 * Units::DEG_TO_RAD, 1e-15);
    EXPECT_EQ(s.getAlbedoValues(), std::vector<double>(12, 0.2));
    EXPECT_DOUBLE_EQ(s.getMeanAlbedo(0, 11), 0.2);
    EXPECT_EQ(s.getMaskData(), (std::map<double, double>{{-180.0, 0.0}, {179.0, 0.0}}));
    EXPECT_EQ(s.getMeanMaskElevation(), 0.0);
    EXPECT_EQ(s.getMeteoStation(), nullptr);
    EXPECT_EQ(s.getOrientation(), 0.0);
    EXPECT_EQ(s.getInclinaison(), 0.0);
    EXPECT_EQ(s.getGlobalHorizontal(6, 12), 0.0);
    EXPECT_EQ(s.getPlaneGlobalYearTotal(), 0.0);
    // 16 January 2009 0h is JD 2454847.5; 17 December is JD 2455182.5.
    EXPECT_DOUBLE_EQ(s.getSunTransit(0).getDate(), 2454847.5);
    EXPECT_DOUBLE_EQ(s.getSunTransit(11).getDate(), 2455182.5);
}

// The mean is over the whole turn, the line across north (179 to 180, both
// at 0) included: (1800 + 1790 + 0) / 360, worked by hand.
TEST_F(PVSite, MaskElevationAndMean)
{
    C_PVSite s;
    s.setMaskData({{-180.0, 0.0}, {0.0, 20.0}, {179.0, 0.0}});
    EXPECT_NEAR(s.getMeanMaskElevation(), (1800.0 + 1790.0) / 360.0 * Units::DEG_TO_RAD, 1e-15);
    EXPECT_NEAR(s.getMaskElevation(0.0), 20.0 * Units::DEG_TO_RAD, 1e-15);
    s.setMaskData({{-180.0, 100.0}, {179.0, 100.0}});
    EXPECT_NEAR(s.getMaskElevation(0.0), 90.0 * Units::DEG_TO_RAD, 1e-15);
}

// The far horizon closes at north: from its last point to its first, one
// turn further on, the height runs on the straight line between them, as
// between any two neighbours, and the mean takes that line in. Worked by
// hand: points every 45 degrees, all at 0 but 135 at 2 and -180 at 6; at
// 157.5, halfway from 135 to 180, the height is (2 + 6) / 2 = 4; the mean is
// (45 (6 + 0) / 2 + 45 (0 + 2) / 2 + 45 (2 + 6) / 2) / 360 = 360 / 360 = 1.
TEST_F(PVSite, TheFarHorizonClosesAtNorth)
{
    C_PVSite s;
    s.setMaskData({{-180.0, 6.0}, {-135.0, 0.0}, {-90.0, 0.0}, {-45.0, 0.0}, {0.0, 0.0}, {45.0, 0.0}, {90.0, 0.0},
                   {135.0, 2.0}});
    struct Case { double azimuth, elevation; };
    const Case cases[] = {{157.5, 4.0}, {-202.5, 4.0}, {180.0, 6.0}, {-180.0, 6.0}, {170.0, 2.0 + 4.0 * 35.0 / 45.0},
                          {135.0, 2.0}, {112.5, 1.0}, {-157.5, 3.0}};
    for (const Case& c : cases)
        EXPECT_NEAR(s.getMaskElevation(c.azimuth * Units::DEG_TO_RAD), c.elevation * Units::DEG_TO_RAD, 1e-12)
            << c.azimuth;
    EXPECT_NEAR(s.getMeanMaskElevation(), 1.0 * Units::DEG_TO_RAD, 1e-15);

    // Between 179 at 2 and north at 6 the height rises over the last degree.
    s.setMaskData({{-180.0, 6.0}, {0.0, 4.0}, {179.0, 2.0}});
    EXPECT_NEAR(s.getMaskElevation(179.5 * Units::DEG_TO_RAD), 4.0 * Units::DEG_TO_RAD, 1e-12);
    EXPECT_NEAR(s.getMaskElevation(180.0 * Units::DEG_TO_RAD), 6.0 * Units::DEG_TO_RAD, 1e-12);
}

// The site sets its far horizon through the refusal of points outside one
// turn (HorizonMask::strayPoint, whose own test holds the table of such
// points): north written twice is refused with the point named, and the
// site keeps its horizon and its tables.
TEST_F(PVSite, AHorizonOutsideOneTurnIsRefusedAndTheSiteKeepsItsOwn)
{
    C_MeteoStation station;
    fillFromClimate(station, 1, false);
    station.setGeoPoint(point(45.0, 0.0, 0.0));
    C_PVSite s;
    s.setGeoPoint(point(45.0, 0.0, 0.0));
    station.setPVSite(&s);
    s.setMeteoStation(&station);
    const std::map<double, double> held{{-180.0, 3.0}, {0.0, 10.0}, {179.0, 3.0}};
    s.setMaskData(held);
    const double mean = s.getMeanMaskElevation();
    const double year = s.getPlaneGlobalYearTotal();
    try
    {
        s.setMaskData({{-180.0, 20.0}, {180.0, 40.0}});
        ADD_FAILURE() << "taken";
    }
    catch (const C_ZarkelException& e)
    {
        const std::string text = e.what();
        EXPECT_EQ(text.rfind("The far horizon cannot hold the point at azimuth 180,", 0), 0u) << text;
    }
    EXPECT_EQ(s.getMaskData(), held);
    EXPECT_EQ(s.getMeanMaskElevation(), mean);
    EXPECT_EQ(s.getPlaneGlobalYearTotal(), year);
}

// Copies keep every data member, the zone included; the station link stays
// with the owner (a copy starts without one, an assignment keeps the target's).
TEST_F(PVSite, CopiesKeepDataAndNotTheStationLink)
{
    C_MeteoStation station;
    C_PVSite a;
    attach(a, station);
    a.setName("Roof");
    a.setZone("Sud");
    a.setComment("south roof");
    C_PVSite b(a);
    EXPECT_EQ(b.getZone(), "Sud");
    EXPECT_EQ(b.getMeteoStation(), nullptr);
    EXPECT_TRUE(b == a);
    EXPECT_EQ(b.getPlaneGlobalYearTotal(), a.getPlaneGlobalYearTotal());

    C_MeteoStation other;
    C_PVSite c;
    c.setMeteoStation(&other);
    c = a;
    EXPECT_EQ(c.getZone(), "Sud");
    EXPECT_EQ(c.getMeteoStation(), &other);
    EXPECT_TRUE(c == a);

    b.setZone("Nord");
    EXPECT_TRUE(b == a);
    b.setGMT_Offset(1.0000001);
    EXPECT_FALSE(b == a);
}

TEST_F(PVSite, PlaneSettersWithoutStationStoreOnly)
{
    C_PVSite s;
    s.setOrientation(0.5);
    EXPECT_EQ(s.getOrientation(), 0.5);
    EXPECT_EQ(s.getCosIncidenceAngle(6, 12), 0.0);
}

TEST_F(PVSite, HorizontalPlaneSeesTheSineOfTheElevation)
{
    C_MeteoStation station;
    C_PVSite s;
    attach(s, station);
    for (int h = 0; h < 24; ++h)
    {
        if (s.getSunElevation(6, h) > 0)
        {
            EXPECT_NEAR(s.getCosIncidenceAngle(6, h), std::sin(s.getClampedSunElevation(6, h)), 1e-12) << h;
        }
    }
}

TEST_F(PVSite, ReadsAColumnOfTheOlderDatabase)
{
    TestSupport::TemporaryDirectory dir;
    std::string csv = "x;Toulouse\nx;1.44\nx;43.6\nx;150\nx;Midi\nx;1\nx;999\nx;999\n";
    for (int m = 0; m < 12; ++m)
        csv += "x;0." + std::to_string(10 + m) + "\n";
    csv += "x;an old site\n";
    TestSupport::writeFile(dir.file("sites.csv"), csv);
    C_CSVFileParser parser(dir.file("sites.csv"));
    C_PVSite s;
    s.loadFromCSVDatabase(parser, 1);
    EXPECT_EQ(s.getName(), "Toulouse");
    EXPECT_NEAR(s.getGeoPoint().get_Lat(), 43.6 * Units::DEG_TO_RAD, 1e-15);
    EXPECT_NEAR(s.getGeoPoint().get_Lon(), 1.44 * Units::DEG_TO_RAD, 1e-15);
    EXPECT_EQ(s.getZone(), "Midi");
    EXPECT_EQ(s.getGMT_Offset(), 1.0);
    EXPECT_DOUBLE_EQ(s.getAlbedoValues()[0], 0.10);
    EXPECT_DOUBLE_EQ(s.getAlbedoValues()[11], 0.21);
    EXPECT_EQ(s.getComment(), "an old site");
    EXPECT_EQ(s.getTypeId(), 0u);
}

TEST_F(PVSite, SavedAndLoadedSiteIsEqualWithEmptyTables)
{
    C_MeteoStation station;
    C_PVSite a;
    attach(a, station);
    a.setName("Roof");
    a.setZone("Sud");
    a.setMaskData({{-180.0, 3.0}, {0.0, 10.0}, {179.0, 3.0}});
    std::stringstream s;
    {
        boost::archive::xml_oarchive out(s);
        out << boost::serialization::make_nvp("object", a);
    }
    C_PVSite loaded;
    {
        boost::archive::xml_iarchive in(s);
        in >> boost::serialization::make_nvp("object", loaded);
    }
    EXPECT_TRUE(loaded == a);
    EXPECT_EQ(loaded.getZone(), "Sud");
    EXPECT_EQ(loaded.getGlobalHorizontal(6, 12), 0.0);
    EXPECT_NEAR(loaded.getMeanMaskElevation(), a.getMeanMaskElevation(), 1e-15);
}

TEST_F(PVSite, BestPlaneSearchesNeedAStation)
{
    C_PVSite s;
    s.setOrientation(0.3);
    EXPECT_THROW(s.computeOptimalOrientation(), C_ZarkelException);
    EXPECT_THROW(s.computeOptimalInclinaison(), C_ZarkelException);
    EXPECT_THROW(s.computeOptimalInclinaisonAndOrientation(), C_ZarkelException);
    EXPECT_EQ(s.getOrientation(), 0.3);
}

TEST_F(PVSite, BestPlaneFacesTheEquator)
{
    for (double lat : {43.6, -33.9})
    {
        SCOPED_TRACE(lat);
        C_MeteoStation station;
        C_PVSite s;
        attach(s, station, lat);
        const auto best = s.computeOptimalInclinaisonAndOrientation();
        EXPECT_LE(std::fabs(best.second), 10.0);
        EXPECT_GT(best.first, 15.0);
        EXPECT_LT(best.first, 50.0);
        // The tables are those of the plane set through the setters.
        const double total = s.getPlaneGlobalYearTotal();
        C_PVSite t(s);
        t.setMeteoStation(&station);
        t.setInclinaison(best.first * Units::DEG_TO_RAD);
        t.setOrientation(best.second * Units::DEG_TO_RAD);
        EXPECT_NEAR(t.getPlaneGlobalYearTotal(), total, 1e-9 * total);
        // No tilt scores better at the chosen azimuth, no azimuth at the chosen tilt.
        const double tilt = s.computeOptimalInclinaison();
        EXPECT_EQ(tilt, best.first);
    }
}
} // namespace

namespace
{
// Setting both angles at once gives the tables of the two setters.
TEST_F(PVSite, PlaneSetAtOnceGivesTheTablesOfTheTwoSetters)
{
    C_MeteoStation station;
    C_PVSite a;
    attach(a, station);
    C_PVSite b(a);
    b.setMeteoStation(&station);
    a.setPlane(-0.3, 0.6);
    b.setInclinaison(0.6);
    b.setOrientation(-0.3);
    EXPECT_TRUE(a.getPerezSunPowerModel() == b.getPerezSunPowerModel());
    EXPECT_TRUE(a.getHayDaviesSunPowerModel() == b.getHayDaviesSunPowerModel());
    EXPECT_EQ(a.getPlaneGlobalMonthData(), b.getPlaneGlobalMonthData());
    EXPECT_EQ(a.getOrientation(), -0.3);
    EXPECT_EQ(a.getInclinaison(), 0.6);
}
} // namespace
