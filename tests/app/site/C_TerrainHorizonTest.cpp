#include "app/site/C_TerrainHorizon.h"

#include "catalogue/ShortenedTexts.h"
#include "foundation/I_StringsLocalizer.h"
#include "foundation/LocalizerStateGuard.h"
#include "foundation/Units.h"
#include "screens/generic/C_UserDialogs.h"
#include "support/BundleBytes.h"
#include "support/EnglishAfterwards.h"
#include "support/ScriptedUserDialogs.h"
#include "support/TestSupport.h"
#include "TerrainTestSupport.h"

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
// The site: 44.5N 5.5E, on node row 50 of the 36" fixture tiles.
constexpr double SITE_LAT = 44.5;
constexpr double SITE_LON = 5.5;

// WGS84 radii of curvature (meridian M, prime vertical N) at latitude phi.
constexpr double WGS84_A = 6378137.0;
constexpr double WGS84_E2 = 6.69437999014e-3;
double meridianRadius(double phi)
{
    const double w = 1.0 - WGS84_E2 * std::sin(phi) * std::sin(phi);
    return WGS84_A * (1.0 - WGS84_E2) / (w * std::sqrt(w));
}
double primeVerticalRadius(double phi)
{
    return WGS84_A / std::sqrt(1.0 - WGS84_E2 * std::sin(phi) * std::sin(phi));
}

// Independent model of the sweep: the samples at 270 m to 19 980 m, each seen
// from 10 m above the ground with the Earth's drop d^2 / (2 R) in that
// direction (Euler's radius of curvature); heightAt gives the terrain's height
// above the site's ground at a distance.
template <class Height> double expectedHorizonDeg(double azimuth, Height heightAt)
{
    const double phi = SITE_LAT * Units::DEG_TO_RAD;
    const double c = std::cos(azimuth), s = std::sin(azimuth);
    const double r = 1.0 / (c * c / meridianRadius(phi) + s * s / primeVerticalRadius(phi));
    double best = -500.0;
    for (int n = 3; n <= 222; ++n)
    {
        const double d = 90.0 * n;
        best = std::max(best, std::atan2(heightAt(d) - 10.0 - d * d / (2.0 * r), d));
    }
    return best * Units::RAD_TO_DEG;
}

class TerrainHorizonTest : public ::testing::Test
{
protected:
    TestSupport::TemporaryDirectory m_Folder;
};

TEST_F(TerrainHorizonTest, FlatTerrainGivesASlightlyNegativeHorizonEverywhere)
{
    C_TerrainHorizon horizon;
    horizon.loadEarth(TerrainTest::earthFile(m_Folder, "flat"));
    const auto mask = horizon.computeMask(SITE_LAT * Units::DEG_TO_RAD, SITE_LON * Units::DEG_TO_RAD);
    ASSERT_EQ(mask.size(), 360u);
    int expectedAzimuth = -180;
    for (const auto& entry : mask)
    {
        EXPECT_EQ(entry.first, expectedAzimuth);
        const double direction = (expectedAzimuth + 180) * Units::DEG_TO_RAD;
        const double expected = expectedHorizonDeg(direction, [](double) { return 0.0; });
        EXPECT_LT(entry.second, 0.0);
        EXPECT_NEAR(entry.second, expected, 0.002) << "azimuth " << entry.first;
        ++expectedAzimuth;
    }
    // About -0.1 degree: the best sample lies near sqrt(20 R), 11 km out.
    EXPECT_NEAR(mask.at(0.0), -0.1015, 0.002);
}

TEST_F(TerrainHorizonTest, RidgeGivesItsAngle)
{
    C_TerrainHorizon horizon;
    horizon.loadEarth(TerrainTest::earthFile(m_Folder, "ridge"));
    const auto mask = horizon.computeMask(SITE_LAT * Units::DEG_TO_RAD, SITE_LON * Units::DEG_TO_RAD);
    ASSERT_EQ(mask.size(), 360u);

    // North: the terrain ramps from 0 to 300 m between the node rows 54 and 55
    // (44.54N to 44.55N, bilinear) and stays at 300 m beyond.
    const double m = meridianRadius(SITE_LAT * Units::DEG_TO_RAD);
    const double rampStart = 0.04 * Units::DEG_TO_RAD * m;
    const double rampEnd = 0.05 * Units::DEG_TO_RAD * m;
    const auto ridge = [&](double d) { return 300.0 * std::min(1.0, std::max(0.0, (d - rampStart) / (rampEnd - rampStart))); };
    const double north = expectedHorizonDeg(0.0, ridge);
    EXPECT_NEAR(mask.at(-180.0), north, 0.005);
    EXPECT_GT(north, 2.5); // about atan(290 / 5.6 km)
    // South: flat ground.
    EXPECT_NEAR(mask.at(0.0), expectedHorizonDeg(3.141592653589793, [](double) { return 0.0; }), 0.002);
    EXPECT_LT(mask.at(0.0), 0.0);
}

TEST_F(TerrainHorizonTest, EarthIsLoadedOnceAndAFailedLoadLeavesNoModel)
{
    C_TerrainHorizon horizon;
    EXPECT_FALSE(horizon.isEarthLoaded());
    EXPECT_ANY_THROW(horizon.loadEarth(m_Folder.file("missing.xml")));
    EXPECT_FALSE(horizon.isEarthLoaded());
    EXPECT_ANY_THROW(horizon.computeHorizonElevation(0.0));

    TestSupport::writeFile(m_Folder.file("damaged.xml"), "<?xml version=\"1.0\"?>\n<boost_serialization");
    EXPECT_ANY_THROW(horizon.loadEarth(m_Folder.file("damaged.xml")));
    EXPECT_FALSE(horizon.isEarthLoaded());

    // An Earth file naming a tile that is not there.
    std::string missingTile = TestSupport::readFile(TerrainTest::earthFile(m_Folder, "flat"));
    missingTile.replace(missingTile.find("N44E005.mntz"), 12, "N44E009.mntz");
    TestSupport::writeFile(m_Folder.file("missing_tile.xml"), missingTile);
    EXPECT_ANY_THROW(horizon.loadEarth(m_Folder.file("missing_tile.xml")));
    EXPECT_FALSE(horizon.isEarthLoaded());

    Geo::C_Earth programDefault;
    horizon.loadEarth(TerrainTest::earthFile(m_Folder, "ridge"));
    EXPECT_TRUE(horizon.isEarthLoaded());
    // The terrain model serves the horizon only: the program's default stays.
    EXPECT_EQ(Geo::C_GeoPoint::m_pDefaultEarth, &programDefault);
    // Later loads keep the first model.
    horizon.loadEarth(TerrainTest::earthFile(m_Folder, "flat"));
    const auto mask = horizon.computeMask(SITE_LAT * Units::DEG_TO_RAD, SITE_LON * Units::DEG_TO_RAD);
    EXPECT_GT(mask.at(-180.0), 2.5);
}

// An Earth model whose tile folder's name holds a control character that the
// texts cannot keep is loaded with "?" in its place (the folder so named
// holds the tile). The note of its file (the file, the character and the
// text, as the loads of the catalogue's files tell them) is told by the first
// horizon computed with the model, once: a first horizon that fails after the
// model loaded (its tile's heights cut short), whose command's notes are
// dropped, leaves it for the next one that succeeds, and a later horizon
// tells nothing.
TEST_F(TerrainHorizonTest, AControlCharacterOfTheEarthModelIsToldByTheFirstHorizonComputed)
{
    const LocalizerStateGuard localizerState;
    I_StringsLocalizer::initialize("../Data/Tavrell/Language");
    const TestSupport::EnglishAfterwards back;
    I_StringsLocalizer::setLanguage(std::string("English"));
    const std::string wholeTile = TestSupport::readFile(TestSupport::referencePath("horizon/flat/N44E005.mntz"));
    const std::string tile = m_Folder.file("terrain?/N44E005.mntz");
    boost::filesystem::create_directories(m_Folder.file("terrain?"));
    // The 28-byte header whole, the heights cut short.
    TestSupport::writeFile(tile, TestSupport::bzip2Compress(TestSupport::bzip2Decompress(wholeTile).substr(0, 128)));
    std::string text = TestSupport::readFile(TerrainTest::earthFile(m_Folder, "flat"));
    const std::string named = TestSupport::referencePath("horizon/flat/N44E005.mntz");
    ASSERT_NE(text.find(named), std::string::npos);
    text.replace(text.find(named), named.size(), m_Folder.file("terrain\x01/N44E005.mntz"));
    const std::string file = m_Folder.file("control_earth.xml");
    TestSupport::writeFile(file, text);

    TestSupport::ScriptedUserDialogs dialogs;
    C_TerrainHorizon horizon;
    const auto computeHorizon = [&horizon, &file] {
        return UserDialogs::runCommand([&horizon, &file] {
            horizon.loadEarth(file);
            horizon.computeMask(SITE_LAT * Units::DEG_TO_RAD, SITE_LON * Units::DEG_TO_RAD);
        });
    };
    EXPECT_FALSE(computeHorizon());
    EXPECT_TRUE(horizon.isEarthLoaded());
    ASSERT_EQ(dialogs.m_Alerts.size(), 1u);
    EXPECT_NE(dialogs.m_Alerts[0].find("N44E005.mntz"), std::string::npos) << dialogs.m_Alerts[0];
    EXPECT_EQ(dialogs.m_Alerts[0].find("cannot keep"), std::string::npos) << dialogs.m_Alerts[0];

    TestSupport::writeFile(tile, wholeTile);
    dialogs.m_Alerts.clear();
    EXPECT_TRUE(computeHorizon());
    EXPECT_EQ(dialogs.m_Alerts,
              std::vector<std::string>{
                  file + " holds a character that Orventa cannot keep, U+0001: its texts hold the letters of Western "
                         "European languages only (Windows-1252) and no control characters. It is shown as \"?\" in "
                         "\"" + ShortenedTexts::elided(tile, ShortenedTexts::NAME_MOST) +
                  "\"; saving the object writes \"?\" in its place."});

    dialogs.m_Alerts.clear();
    EXPECT_TRUE(computeHorizon());
    EXPECT_TRUE(dialogs.m_Alerts.empty()) << dialogs.m_Alerts[0];
}
} // namespace
