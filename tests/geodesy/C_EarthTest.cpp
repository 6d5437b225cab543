#include "geodesy/C_Earth.h"

#include "GeoTestSupport.h"
#include "foundation/Units.h"
#include "geodesy/C_GeoPoint.h"
#include "geodesy/GeoStandards.h"

#include <gtest/gtest.h>
#include <memory>

using namespace Geo;

TEST(C_Earth, EmptyModelAnswersZeros)
{
    const C_Earth earth;
    const C_GeoPoint p(45.0 * Units::DEG_TO_RAD, 3.0 * Units::DEG_TO_RAD, 100.0, 0, WGS84_System, earth);
    EXPECT_EQ(earth.get_TerrainAltMSL_m(p), 0.0);
    EXPECT_EQ(earth.get_GeoidHeightWGS84_m(p), 0.0);
    const std::valarray<double> g = earth.get_Gravity_ms2(p);
    ASSERT_EQ(g.size(), 3U);
    EXPECT_EQ(g[0], 0.0);
    EXPECT_EQ(g[1], 0.0);
    EXPECT_EQ(g[2], 0.0);
    EXPECT_EQ(earth.get_GridStep_m(), 100.0);
}

TEST(C_Earth, PartsAnswerThroughTheModel)
{
    const GeoTest::FixedEarth earth(47.11, 1234.5);
    const C_GeoPoint p(0.1, 0.2, 0.0, 0, WGS84_System, earth);
    EXPECT_EQ(earth.get_TerrainAltMSL_m(p), 1234.5);
    EXPECT_EQ(earth.get_GeoidHeightWGS84_m(p), 47.11);
    EXPECT_EQ(earth.get_Gravity_ms2(p).size(), 4U);
    EXPECT_EQ(earth.get_GridStep_m(), 100.0);
}

TEST(C_Earth, LastConstructedIsTheDefaultAndADestroyedOneNeverStays)
{
    C_Earth* const before = C_GeoPoint::m_pDefaultEarth;
    auto first = std::make_unique<C_Earth>();
    EXPECT_EQ(C_GeoPoint::m_pDefaultEarth, first.get());
    auto second = std::make_unique<C_Earth>();
    EXPECT_EQ(C_GeoPoint::m_pDefaultEarth, second.get());

    // Points the library builds without being given a model use the default.
    const C_GeoPoint converted = NTF_System.convert_to_system(
        C_GeoPoint(0.8, 0.04, 0.0, 0, WGS84_System, *first), NTF_System);
    EXPECT_EQ(converted.get_Earth(), second.get());

    // Destroying a model that is not the default leaves the default alone.
    first.reset();
    EXPECT_EQ(C_GeoPoint::m_pDefaultEarth, second.get());
    // Destroying the default falls back on the latest model still alive.
    auto third = std::make_unique<C_Earth>();
    auto fourth = std::make_unique<C_Earth>();
    C_GeoPoint::InitClassGeoPoint(*third);
    fourth.reset();
    EXPECT_EQ(C_GeoPoint::m_pDefaultEarth, third.get());
    third.reset();
    EXPECT_EQ(C_GeoPoint::m_pDefaultEarth, second.get());
    second.reset();
    EXPECT_EQ(C_GeoPoint::m_pDefaultEarth, before);
}

TEST(C_Earth, WithoutAnyModelPointsStillBuildButHeightsAreRefusedClearly)
{
    const C_Earth earth;
    const C_GeoPoint origin(0.8, 0.05, 0.0, 0, WGS84_System, earth);
    C_Earth* const saved = C_GeoPoint::m_pDefaultEarth;
    C_GeoPoint::m_pDefaultEarth = nullptr; // as before any model is constructed
    const std::valarray<double> values = {0.8, 0.04, 10.0};
    // The temporary point of the array form has no model: a plain distance works...
    EXPECT_GT(origin.distTo(values, GEO_PATH_STRAIGHT), 0.0);
    // ...a height reference on it is an exception, not a crash.
    EXPECT_THROW(origin.distTo(values, GEO_ALT_MSL), C_ZarkelException);
    C_GeoPoint::m_pDefaultEarth = saved;
}
