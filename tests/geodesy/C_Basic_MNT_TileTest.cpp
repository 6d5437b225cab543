/*
 * Checks how a terrain tile held in memory turns a geographic point into the grid nodes around it,
 * with each node's row, column, height and offset from the point. Rows count from the south and
 * columns from the west, and offsets are point minus node in arc-seconds. Heights must be loaded
 * before they are queried, so the fixture loads its tile ahead of each test, while the plain tests
 * build small tiles to cover the unloaded, void and copied states. Node heights come from simple
 * formulas, so expected values can be worked out by hand.
 */
#include "TerrainTestSupport.h"

#include "foundation/C_ZarkelException.h"
#include "geodesy/C_Earth.h"

#include <gtest/gtest.h>

using Geo::I_MNT_Tile;
using TerrainTest::MemoryTile;
using TerrainTest::pointArcsec;

namespace
{
class BasicTileTest : public ::testing::Test
{
protected:
    // The tests never name it; being declared before m_Tile, it is built first and destroyed last.
    Geo::C_Earth m_Earth;
    // 45N 6E, 1201 x 1201 nodes every 3", extents 3600"; node (r, c) = r + 2c.
    MemoryTile m_Tile{45, 6, 1201, 1201, 3, 3, 3600, 3600,
                      [](int r, int c) { return static_cast<std::int16_t>(r + 2 * c); }};

    // A tile that is not void throws on node queries until its heights are in memory.
    void SetUp() override { m_Tile.loadDataInMemory(); }

    // dLat and dLon are arc-seconds north and east of the tile's south-west corner.
    std::vector<I_MNT_Tile::HeightComputationData> nodesAt(double dLat, double dLon) const
    {
        return m_Tile.get_HeightComputationData(pointArcsec(45, 6, dLat, dLon));
    }
};

TEST_F(BasicTileTest, NodesAroundAPointFollowTheGrid)
{
    // On a node: one record with zero offsets.
    std::vector<I_MNT_Tile::HeightComputationData> nodes = nodesAt(1800, 1800);
    // ASSERT rather than EXPECT, because the lines below index the vector.
    ASSERT_EQ(nodes.size(), 1u);
    // 1800" at 3" per row is row 600 exactly.
    EXPECT_EQ(nodes[0].m_Row, 600);
    EXPECT_EQ(nodes[0].m_Column, 600);
    EXPECT_DOUBLE_EQ(nodes[0].m_Height, 600 + 1200);
    EXPECT_NEAR(nodes[0].m_LatOffset_arcsec, 0.0, 1e-9);
    EXPECT_NEAR(nodes[0].m_LonOffset_arcsec, 0.0, 1e-9);

    // On a column line between two rows: two records, south first.
    nodes = nodesAt(1801.5, 1800);
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0].m_Row, 600);
    EXPECT_EQ(nodes[1].m_Row, 601);
    // Row 600 lies at 1800" and row 601 at 1803", so the point at 1801.5" is 1.5" north of one and
    // 1.5" south of the other.
    EXPECT_NEAR(nodes[0].m_LatOffset_arcsec, 1.5, 1e-9);
    EXPECT_NEAR(nodes[1].m_LatOffset_arcsec, -1.5, 1e-9);

    // Strictly inside a cell: south-west, south-east, north-east, north-west.
    nodes = nodesAt(1801, 1802);
    ASSERT_EQ(nodes.size(), 4u);
    // The four heights are 1800, 1802, 1803 and 1801, all different, so a wrong order or swapped
    // indices cannot pass.
    const int expected[4][2] = {{600, 600}, {600, 601}, {601, 601}, {601, 600}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(nodes[i].m_Row, expected[i][0]) << i;
        EXPECT_EQ(nodes[i].m_Column, expected[i][1]) << i;
        EXPECT_DOUBLE_EQ(nodes[i].m_Height, expected[i][0] + 2 * expected[i][1]);
    }
    EXPECT_NEAR(nodes[2].m_LatOffset_arcsec, 1801 - 1803, 1e-9);
    EXPECT_NEAR(nodes[2].m_LonOffset_arcsec, 1802 - 1803, 1e-9);
}

TEST_F(BasicTileTest, FootprintReachesOneStepSouthAndWest)
{
    struct Case
    {
        double dLat;
        double dLon;
        bool inside;
    };
    // With 3" steps the footprint runs from -3" excluded to 3600" included, on both axes.
    const Case cases[] = {{-1, 1800, true},    {-3, 1800, false},  {3600, 1800, true}, {3601, 1800, false},
                          {1800, -2.9, true},  {1800, -3, false},  {1800, 3600, true}, {1800, 3600.5, false}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(m_Tile.is_inside(pointArcsec(45, 6, c.dLat, c.dLon)), c.inside) << c.dLat << " " << c.dLon;
        // A point outside gives an empty list, not an exception, and must agree with is_inside.
        EXPECT_EQ(nodesAt(c.dLat, c.dLon).empty(), !c.inside) << c.dLat << " " << c.dLon;
    }

    // One arc-second south of the corner: row 0 only (r0 = -1 clamped to 0).
    std::vector<I_MNT_Tile::HeightComputationData> nodes = nodesAt(-1, 1800);
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[0].m_Row, 0);
    EXPECT_NEAR(nodes[0].m_LatOffset_arcsec, -1.0, 1e-9);
    // The northern edge gives the last row.
    nodes = nodesAt(3600, 1800);
    // 3600 / 3 = 1200, the last of the 1201 rows, so there is no row further north to pair it
    // with.
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[0].m_Row, 1200);
}

TEST_F(BasicTileTest, PointOfAnotherSystemIsTakenAtItsWgs84Position)
{
    const Geo::C_GeoPoint wgs84 = pointArcsec(45, 6, 1801.2, 1802.7);
    Geo::C_GeoPoint ntf(wgs84);
    // Converts the copy in place; wgs84 keeps its coordinates for the comparison.
    ntf.change_GeodesicSystem(Geo::NTF_System);
    // The two systems place the same point a few hundredths of an arc-second apart here.
    ASSERT_GT(std::fabs(ntf.get_Lat() - wgs84.get_Lat()) * 206264.8, 0.01);

    const std::vector<I_MNT_Tile::HeightComputationData> expected = m_Tile.get_HeightComputationData(wgs84);
    const std::vector<I_MNT_Tile::HeightComputationData> actual = m_Tile.get_HeightComputationData(ntf);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
    {
        EXPECT_EQ(actual[i].m_Row, expected[i].m_Row);
        EXPECT_EQ(actual[i].m_Column, expected[i].m_Column);
        // The tolerance is far below the 0.01" shift asserted above, so using the NTF latitude
        // unconverted would fail here.
        EXPECT_NEAR(actual[i].m_LatOffset_arcsec, expected[i].m_LatOffset_arcsec, 1e-6);
        EXPECT_NEAR(actual[i].m_LonOffset_arcsec, expected[i].m_LonOffset_arcsec, 1e-6);
    }
    EXPECT_TRUE(m_Tile.is_inside(ntf));
}

TEST(BasicTile, NoDataAndVoidTilesReadZero)
{
    Geo::C_Earth earth;
    MemoryTile tile(0, 0, 2, 2, 3600, 3600, 3600, 3600, [](int r, int c) {
        return static_cast<std::int16_t>(r == 1 && c == 1 ? Geo::C_Basic_MNT_Tile::NO_DATA : 10 * r + c + 1);
    });
    tile.loadDataInMemory();
    EXPECT_DOUBLE_EQ(tile.get_Height(0, 0), 1.0);
    EXPECT_DOUBLE_EQ(tile.get_Height(0, 1), 2.0);
    EXPECT_DOUBLE_EQ(tile.get_Height(1, 0), 11.0);
    // The formula alone would give 12 here, so the zero comes from NO_DATA.
    EXPECT_DOUBLE_EQ(tile.get_Height(1, 1), 0.0);

    MemoryTile voidTile(0, 0, 2, 2, 3600, 3600, 3600, 3600, [](int, int) { return std::int16_t(5); }, true);
    voidTile.loadDataInMemory();
    // Loading a void tile leaves it unloaded, and its heights read 0 although the generator
    // returns 5.
    EXPECT_FALSE(voidTile.is_loaded());
    EXPECT_DOUBLE_EQ(voidTile.get_Height(1, 1), 0.0);
    // A void tile still has its geometry, so a cell centre yields four nodes without loaded
    // heights and without an exception.
    EXPECT_EQ(voidTile.get_HeightComputationData(TerrainTest::pointDeg(0.5, 0.5)).size(), 4u);
}

TEST(BasicTile, QueriesWithoutHeightsOrMetadataAreRefused)
{
    Geo::C_Earth earth;
    MemoryTile tile(0, 0, 2, 2, 3600, 3600, 3600, 3600, [](int, int) { return std::int16_t(5); });
    // The same call is valid once the tile is loaded; here it throws because no heights are in
    // memory.
    EXPECT_THROW(tile.get_Height(0, 0), C_ZarkelException);
    EXPECT_THROW(tile.get_HeightComputationData(TerrainTest::pointDeg(0.5, 0.5)), C_ZarkelException);
    tile.loadDataInMemory();
    // Valid indices are 0 and 1, so 2 is the first row past the end.
    EXPECT_THROW(tile.get_Height(2, 0), C_ZarkelException);
    EXPECT_THROW(tile.get_Height(0, -1), C_ZarkelException);

    // Never filled by copyFrom, so it has no grid geometry to place a point in.
    TerrainTest::CopyTile unread;
    EXPECT_THROW(unread.get_HeightComputationData(TerrainTest::pointDeg(0.5, 0.5)), C_ZarkelException);
}

TEST(BasicTile, CopyTakesGeometryAndHeightsAndLeavesTheSourceAsFound)
{
    Geo::C_Earth earth;
    MemoryTile source(-12, -77, 3, 4, 900, 900, 1800, 2700,
                      [](int r, int c) { return static_cast<std::int16_t>(100 * r + c); });
    TerrainTest::CopyTile copy;
    copy.copyFrom(source);
    // copyFrom loaded the source to read its heights, hence the one load counted, then released
    // them again.
    EXPECT_FALSE(source.is_loaded());
    EXPECT_EQ(source.loads(), 1);
    ASSERT_TRUE(copy.is_loaded());
    EXPECT_EQ(copy.get_NbRows(), 3u);
    EXPECT_EQ(copy.get_NbColumns(), 4u);
    // Three rows span two steps: 2 x 900 = 1800"; four columns span 3 x 900 = 2700".
    EXPECT_EQ(copy.get_LatExtent_arcsec(), 1800u);
    EXPECT_EQ(copy.get_LonExtent_arcsec(), 2700u);
    EXPECT_EQ(copy.m_OriginLat, -12);
    EXPECT_EQ(copy.m_OriginLon, -77);
    // Read while the source is unloaded, so the copy holds heights of its own.
    EXPECT_DOUBLE_EQ(copy.get_Height(2, 3), 203.0);

    // A loaded source stays loaded; a void source gives a void copy without heights.
    source.loadDataInMemory();
    copy.copyFrom(source);
    EXPECT_TRUE(source.is_loaded());
    EXPECT_DOUBLE_EQ(copy.get_Height(1, 2), 102.0);
    MemoryTile voidSource(1, 2, 2, 2, 3600, 3600, 3600, 3600, [](int, int) { return std::int16_t(5); }, true);
    // The copy held heights until now; a void source must clear them as well as set the void
    // state.
    copy.copyFrom(voidSource);
    EXPECT_TRUE(copy.isVoid());
    EXPECT_FALSE(copy.is_loaded());
    EXPECT_DOUBLE_EQ(copy.get_Height(0, 0), 0.0);
}

TEST(HeightComputationData, DifferenceAndNorm)
{
    // The last two arguments are the longitude offset, then the latitude offset.
    const I_MNT_Tile::HeightComputationData a(3, 4, 99.0, 5.0, 7.0);
    const I_MNT_Tile::HeightComputationData b(1, 2, 11.0, 2.0, 3.0);
    const I_MNT_Tile::HeightComputationData d = a - b;
    // Row and column are reset to 0 in a difference, not subtracted, which would give 2 for both.
    EXPECT_EQ(d.m_Row, 0);
    EXPECT_EQ(d.m_Column, 0);
    EXPECT_DOUBLE_EQ(d.m_LonOffset_arcsec, 3.0);
    EXPECT_DOUBLE_EQ(d.m_LatOffset_arcsec, 4.0);
    // sqrt(3² + 4²) = 5: the norm covers the two offsets, and the heights 99 and 11 play no part.
    EXPECT_DOUBLE_EQ(Maths::norm(d), 5.0);
    const I_MNT_Tile::HeightComputationData zero;
    EXPECT_EQ(zero.m_Row, 0);
    EXPECT_DOUBLE_EQ(zero.m_LatOffset_arcsec, 0.0);
}
} // namespace
