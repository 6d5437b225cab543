/*
 * Checks reading, saving and refusing bzip2-compressed height tiles. Constructing a tile from a
 * path reads the header and takes the corner from the file name; loadDataInMemory then brings in
 * the heights and unloadData drops them. The save test fills a writer by copying from a tile in
 * memory, inspects the written bytes through libbz2, and only then reads the file back through the
 * class. The progress counter is static and shared by the tiles, so the test that reads it sets it
 * up before building any.
 */
#include "TerrainTestSupport.h"

#include "foundation/C_SerializationProgressCallback.h"
#include "foundation/C_ZarkelException.h"
#include "geodesy/C_Earth.h"
#include "geodesy/C_MNTZ_Tile.h"

#include <boost/filesystem.hpp>
#include <bzlib.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

using TerrainTest::fixture;

namespace
{
// The decompressed bytes of a bzip2 file, through libbz2 itself.
std::string bunzip(const std::string& path)
{
    const std::string packed = TestSupport::readFile(path);
    // length goes in as the capacity, 1 MiB, and comes out as the number of bytes produced, to
    // which the string is then cut.
    std::string out(1 << 20, '\0');
    unsigned int length = static_cast<unsigned int>(out.size());
    const int status = BZ2_bzBuffToBuffDecompress(&out[0], &length, const_cast<char*>(packed.data()),
                                                  static_cast<unsigned int>(packed.size()), 0, 0);
    // An ASSERT cannot be used in a function that returns a value, so a failure is recorded and
    // the function goes on.
    EXPECT_EQ(status, BZ_OK);
    out.resize(length);
    return out;
}

std::uint32_t word(const std::string& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    // The words are little-endian: starting from the last byte, 2C 01 00 00 gives 300. The cast to
    // unsigned char keeps bytes from 0x80 up from being sign-extended into the higher bits.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]);
    return value;
}

TEST(MNTZ_Tile, ReadsHeaderCornerAndHeights)
{
    Geo::C_MNTZ_Tile tile(fixture("S12W077.mntz"));
    // Here an extent counts the intervals between posts, not the posts: 2700 / 900 = 3 intervals
    // make 4 columns, and 1800 / 900 = 2 make 3 rows.
    EXPECT_EQ(tile.get_LonExtent_arcsec(), 2700u);
    EXPECT_EQ(tile.get_LatExtent_arcsec(), 1800u);
    EXPECT_EQ(tile.get_NbColumns(), 4u);
    EXPECT_EQ(tile.get_NbRows(), 3u);
    EXPECT_EQ(tile.get_LonStep_arcsec(), 900u);
    EXPECT_EQ(tile.get_LatStep_arcsec(), 900u);
    EXPECT_EQ(tile.m_OriginLat, -12);
    EXPECT_EQ(tile.m_OriginLon, -77);
    EXPECT_FALSE(tile.is_loaded());

    tile.loadDataInMemory();
    ASSERT_TRUE(tile.is_loaded());
    // Each height encodes its own place, so swapped or flipped axes would show: row 2, column 3
    // holds 231. Row 1, column 2 is the exception and reads as 0 instead of 121.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_DOUBLE_EQ(tile.get_Height(r, c), r == 1 && c == 2 ? 0.0 : 100 * r + 10 * c + 1) << r << c;
    tile.unloadData();
    EXPECT_FALSE(tile.is_loaded());
}

TEST(MNTZ_Tile, VoidWordOtherThanZeroMakesAVoidTile)
{
    // The fixture's void word is 7 and it has no height block at all.
    Geo::C_MNTZ_Tile tile(fixture("N10E010.mntz"));
    tile.loadDataInMemory();
    // For a void tile this is the normal outcome of a load that did not throw, so is_loaded being
    // false does not by itself mean failure.
    EXPECT_FALSE(tile.is_loaded());
    EXPECT_DOUBLE_EQ(tile.get_Height(600, 600), 0.0);
}

TEST(MNTZ_Tile, WideTilesAdvanceTheProgressCounter)
{
    C_SerializationProgressCallback::setMaxExpectedCalls(100);
    Geo::C_MNTZ_Tile wide(fixture("N45E006.mntz"));
    EXPECT_EQ(C_SerializationProgressCallback::getCurrentCalls(), 14u);
    Geo::C_MNTZ_Tile narrow(fixture("N20E020.mntz"));
    EXPECT_EQ(narrow.get_NbColumns(), 300u);
    // Building the 300-column tile adds no calls, so the count is still the one left by the wide
    // tile.
    EXPECT_EQ(C_SerializationProgressCallback::getCurrentCalls(), 14u);
}

TEST(MNTZ_Tile, SavedTileReadsBackUnderACornerName)
{
    Geo::C_Earth earth;
    // Two rows and three columns, with extents again counting intervals: 2 x 1200 = 2400 in
    // longitude and 1 x 1800 in latitude. The southern row holds -5, -6, -7 and the northern one
    // 300, 301, 302.
    TerrainTest::MemoryTile source(-12, -77, 2, 3, 1800, 1200, 1800, 2400,
                                   [](int r, int c) { return static_cast<std::int16_t>(r == 0 ? -5 - c : 300 + c); });
    TerrainTest::CopyTile copy;
    copy.copyFrom(source);
    Geo::C_MNTZ_Tile writer;
    writer.copyFrom(copy);

    TestSupport::TemporaryDirectory folder;
    const std::string path = folder.file("N45E006_copy.mntz");
    writer.saveToDisk(path);

    // 28 header bytes and 12 bytes of heights, northern row first.
    const std::string raw = bunzip(path);
    ASSERT_EQ(raw.size(), 40u);
    // Longitude comes before latitude in each pair: the extents, then columns and rows, then the
    // steps.
    const std::uint32_t header[7] = {2400, 1800, 3, 2, 1200, 1800, 0};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(word(raw, 4 * static_cast<std::size_t>(i)), header[i]) << i;
    // The word read here spans two heights; its low half is the first one. A file written southern
    // row first would give -5.
    EXPECT_EQ(static_cast<std::int16_t>(word(raw, 28) & 0xFFFF), 300);

    Geo::C_MNTZ_Tile reread(path);
    EXPECT_EQ(reread.m_OriginLat, 45); // from the name, not from the written tile
    EXPECT_EQ(reread.m_OriginLon, 6);
    EXPECT_EQ(reread.get_NbColumns(), 3u);
    EXPECT_EQ(reread.get_LonStep_arcsec(), 1200u);
    reread.loadDataInMemory();
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_DOUBLE_EQ(reread.get_Height(r, c), r == 0 ? -5 - c : 300 + c);

    // No temporary file is left beside the target.
    const boost::filesystem::directory_iterator first(folder.path()), last;
    EXPECT_EQ(std::distance(first, last), 1);
}

TEST(MNTZ_Tile, SaveFailuresAreReported)
{
    Geo::C_Earth earth;
    TestSupport::TemporaryDirectory folder;
    Geo::C_MNTZ_Tile notLoaded(fixture("S12W077.mntz"));
    // Only the header has been read at this point, so there are no heights to write.
    EXPECT_THROW(notLoaded.saveToDisk(folder.file("S12W077.mntz")), C_ZarkelException);

    notLoaded.loadDataInMemory();
    EXPECT_THROW(notLoaded.saveToDisk(folder.file("missing/S12W077.mntz")), C_ZarkelException);

    // A failed save leaves an existing file as it was.
    const std::string target = folder.file("N00E000.mntz");
    TestSupport::writeFile(target, "previous");
    // Without write permission on the folder no new file can be created in it, although the
    // existing target could still be opened for writing.
    ASSERT_EQ(chmod(folder.path().c_str(), 0500), 0);
    const bool writable = std::ofstream(folder.file("probe")).good(); // root ignores the mode
    if (!writable)
    {
        EXPECT_THROW(notLoaded.saveToDisk(target), C_ZarkelException);
    }
    // Restoring the mode matters for cleanup, since entries cannot be deleted from a folder
    // without write permission. The checks above are EXPECTs, so a failure there still reaches
    // this line.
    chmod(folder.path().c_str(), 0700);
    EXPECT_EQ(TestSupport::readFile(target), "previous");
}

TEST(MNTZ_Tile, DamagedFilesAreRefused)
{
    const char* names[] = {
        "missing/N00E000.mntz", // no file
        "N02E002.mntz",         // header cut short
        "N03E003.mntz",         // not a bzip2 stream
        "N04E004.mntz",         // damaged bzip2 stream
        "N05E005.mntz",         // dimensions beyond any tile
        "N06E006.mntz",         // zero grid step
        "terrain.mntz",         // no corner in the name
    };
    for (const char* name : names)
        EXPECT_THROW(Geo::C_MNTZ_Tile tile(fixture(name)), C_ZarkelException) << name;

    // The header is sound but the heights are not: loading fails and leaves no heights.
    Geo::C_MNTZ_Tile cut(fixture("N01E001.mntz"));
    EXPECT_THROW(cut.loadDataInMemory(), C_ZarkelException);
    EXPECT_FALSE(cut.is_loaded());
}

TEST(MNTZ_Tile, FailedMetadataReadChangesNothing)
{
    Geo::C_MNTZ_Tile tile;
    EXPECT_EQ(tile.get_NbColumns(), Geo::C_Basic_MNT_Tile::UNSET);
    EXPECT_THROW(tile.loadMetaData(), C_ZarkelException); // empty name
    // Values set before the failure would show up here; the tile must look as it did when just
    // built.
    EXPECT_EQ(tile.get_NbColumns(), Geo::C_Basic_MNT_Tile::UNSET);
    EXPECT_EQ(tile.get_LonStep_arcsec(), Geo::C_Basic_MNT_Tile::UNSET);
}

TEST(MNTZ_Tile, MacFormatAddsTheMiddleAndTopBits)
{
    Geo::C_MNTZ_Tile tile;
    EXPECT_EQ(tile.toMacFormat(0x11223344u), 0x2244u);
    EXPECT_EQ(tile.toMacFormat(0u), 0u);
}
} // namespace
