// Coefficient files out of range and terrain tiles written on a full disk:
// every fault is a clear error, and a failed save leaves no temporary file.

#include "TerrainTestSupport.h"

#include "foundation/C_ZarkelException.h"
#include "geodesy/C_Earth.h"
#include "geodesy/C_MNTZ_Tile.h"
#include "geodesy/C_NIMA_EGM96_Calculator.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace
{
// The test coefficient file with one value replaced: block 0 to 3 (c, s, cc,
// cs), entry index within the block.
std::string coefficientsWith(int block, std::size_t index, double value)
{
    std::string bytes = TestSupport::readFile(TestSupport::referencePath("egm96/egm96_degree12.bin"));
    const std::size_t entries = bytes.size() / 32;
    std::memcpy(&bytes[8 * (static_cast<std::size_t>(block) * entries + index)], &value, sizeof value);
    return bytes;
}
} // namespace

TEST(EGM96Coefficients, NotFiniteOrOutOfRangeAreRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        const char* what;
        int block;
        std::size_t index;
        double value;
    } cases[] = {
        {"c NaN", 0, 3, nan},         {"c +inf", 0, 0, inf},       {"s -inf", 1, 20, -inf},
        {"c above 1", 0, 2, 1.5},     {"s below -1", 1, 5, -2.0},  {"cc NaN", 2, 0, nan},
        {"cs +inf", 3, 7, inf},       {"cc 1e6 m", 2, 4, 1e6},     {"cs -101 m", 3, 1, -101.0},
        {"c largest double", 0, 1, std::numeric_limits<double>::max()},
    };
    TestSupport::TemporaryDirectory folder;
    for (const auto& c : cases)
    {
        TestSupport::writeFile(folder.file("egm96.bin"), coefficientsWith(c.block, c.index, c.value));
        EXPECT_THROW(Geo::C_NIMA_EGM96_Calculator calculator(folder.file("egm96.bin")), C_ZarkelException) << c.what;
    }
    // Values at the bounds are coefficients still.
    for (const auto& edge : {std::make_pair(0, 1.0), std::make_pair(1, -1.0), std::make_pair(2, 100.0), std::make_pair(3, -100.0)})
    {
        TestSupport::writeFile(folder.file("egm96.bin"), coefficientsWith(edge.first, 3, edge.second));
        Geo::C_NIMA_EGM96_Calculator calculator(folder.file("egm96.bin"));
        EXPECT_TRUE(calculator.is_Initialized()) << edge.first;
    }
}

TEST(MNTZ_TileOnAFullDisk, SaveFailsAndLeavesNoTemporaryFile)
{
    Geo::C_Earth earth;
    // Heights that do not compress: far more than the disk takes.
    TerrainTest::MemoryTile source(45, 6, 600, 600, 6, 6, 3600, 3600, [](int r, int c) {
        const std::uint32_t h = static_cast<std::uint32_t>(r) * 73856093u ^ static_cast<std::uint32_t>(c) * 19349663u;
        return static_cast<std::int16_t>((h ^ (h >> 13)) & 0x3FFF);
    });
    TerrainTest::CopyTile copy;
    copy.copyFrom(source);
    Geo::C_MNTZ_Tile writer;
    writer.copyFrom(copy);

    TestSupport::TemporaryDirectory folder;
    const std::string path = folder.file("N45E006.mntz");
    TestSupport::writeFile(path, "previous");
    {
        const TestSupport::FileSizeLimit fullDisk(64 * 1024);
        EXPECT_THROW(writer.saveToDisk(path), C_ZarkelException);
    }
    EXPECT_EQ("previous", TestSupport::readFile(path));
    EXPECT_EQ(1u, TestSupport::countEntries(folder.path()));
}
