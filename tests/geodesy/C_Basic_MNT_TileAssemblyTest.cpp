#include "TerrainTestSupport.h"

#include "geodesy/C_Basic_MNT_TileAssembly.h"
#include "geodesy/C_Earth.h"
#include "geodesy/C_MNTZ_Tile.h"

#include <gtest/gtest.h>

using TerrainTest::MemoryTile;
using TerrainTest::pointArcsec;
using TerrainTest::pointDeg;

namespace
{
// An assembly that takes its tiles directly, as the Earth model file reader gives them.
class TestAssembly : public Geo::C_Basic_MNT_TileAssembly
{
public:
    template <class Tile> Tile* add(Tile* tile)
    {
        m_Tiles.push_back(tile);
        return tile;
    }
    void addNull() { m_Tiles.push_back(nullptr); }
};

class TileAssemblyTest : public ::testing::Test
{
protected:
    Geo::C_Earth m_Earth;
};

TEST_F(TileAssemblyTest, WithoutTilesEveryHeightIsZero)
{
    TestAssembly assembly;
    EXPECT_DOUBLE_EQ(assembly.get_Height_MSL(pointDeg(45.5, 6.5)), 0.0);
    assembly.addNull();
    EXPECT_DOUBLE_EQ(assembly.get_Height_MSL(pointDeg(45.5, 6.5)), 0.0);
}

TEST_F(TileAssemblyTest, NodesAndCellsOfOneTile)
{
    TestAssembly assembly;
    MemoryTile* tile = assembly.add(new MemoryTile(-12, -77, 3, 4, 900, 900, 1800, 2700, [](int r, int c) {
        return static_cast<std::int16_t>(r == 1 && c == 2 ? Geo::C_Basic_MNT_Tile::NO_DATA : 100 * r + 10 * c);
    }));
    // On a node: its value; on the no-data node: 0.
    EXPECT_DOUBLE_EQ(assembly.get_Height_MSL(pointArcsec(-12, -77, 900, 900)), 110.0);
    EXPECT_DOUBLE_EQ(assembly.get_Height_MSL(pointArcsec(-12, -77, 900, 1800)), 0.0);
    // Midway between two nodes of a row: their mean.
    EXPECT_NEAR(assembly.get_Height_MSL(pointArcsec(-12, -77, 0, 450)), 5.0, 1e-9);
    // A quarter of the way: inverse-distance weights 1/225 and 1/675.
    EXPECT_NEAR(assembly.get_Height_MSL(pointArcsec(-12, -77, 0, 225)), (0.0 / 225 + 10.0 / 675) / (1.0 / 225 + 1.0 / 675),
                1e-9);
    // Cell centre: the plain mean of its four nodes, the one without data counting as 0.
    EXPECT_NEAR(assembly.get_Height_MSL(pointArcsec(-12, -77, 1350, 2250)), (0.0 + 130.0 + 230.0 + 220.0) / 4, 1e-9);
    EXPECT_EQ(tile->loads(), 1);
    // Outside the tile.
    EXPECT_DOUBLE_EQ(assembly.get_Height_MSL(pointDeg(0.0, 0.0)), 0.0);
}

TEST_F(TileAssemblyTest, TilesAreLoadedOnTheFirstQueryThatFallsInThem)
{
    TestAssembly assembly;
    MemoryTile* west = assembly.add(new MemoryTile(45, 5, 2, 2, 3600, 3600, 3600, 3600, [](int, int) { return std::int16_t(10); }));
    MemoryTile* east = assembly.add(new MemoryTile(45, 7, 2, 2, 3600, 3600, 3600, 3600, [](int, int) { return std::int16_t(20); }));
    EXPECT_FALSE(west->is_loaded());
    EXPECT_DOUBLE_EQ(assembly.get_Height_MSL(pointDeg(45.5, 5.5)), 10.0);
    EXPECT_TRUE(west->is_loaded());
    EXPECT_FALSE(east->is_loaded());
    EXPECT_DOUBLE_EQ(assembly.get_Height_MSL(pointDeg(45.25, 5.75)), 10.0);
    EXPECT_EQ(west->loads(), 1);
    EXPECT_DOUBLE_EQ(assembly.get_Height_MSL(pointDeg(45.5, 7.5)), 20.0);
    EXPECT_EQ(east->loads(), 1);
}

TEST_F(TileAssemblyTest, NeighbouringMntzTilesBothContributeNearTheirEdge)
{
    TestAssembly assembly;
    assembly.add(new Geo::C_MNTZ_Tile(TerrainTest::fixture("N45E006.mntz")));
    assembly.add(new Geo::C_MNTZ_Tile(TerrainTest::fixture("N46E006.mntz")));
    // Column 100, 1.5" south of 46N: A's rows 1199 and 1200 and B's row 0, all
    // 1.5" away. A = 1000 + r + c % 7, B = 2200 + r + c % 7.
    const double column = 100;
    const double h = 2200 + 100 % 7;
    const double a1199 = 1000 + 1199 + 100 % 7;
    EXPECT_NEAR(assembly.get_Height_MSL(pointArcsec(45, 6, 3600 - 1.5, 3 * column)), (a1199 + 2 * h) / 3, 1e-9);
    // On a node well inside B.
    EXPECT_NEAR(assembly.get_Height_MSL(pointArcsec(46, 6, 1500, 3 * column)), 2200 + 500 + 100 % 7, 1e-9);
}

TEST_F(TileAssemblyTest, VoidTileReadsZero)
{
    TestAssembly assembly;
    assembly.add(new Geo::C_MNTZ_Tile(TerrainTest::fixture("N10E010.mntz")));
    EXPECT_DOUBLE_EQ(assembly.get_Height_MSL(pointDeg(10.5, 10.5)), 0.0);
    EXPECT_DOUBLE_EQ(assembly.get_Height_MSL(pointDeg(10.2, 10.7)), 0.0);
}
} // namespace
