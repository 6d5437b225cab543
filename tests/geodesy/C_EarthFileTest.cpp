#include "TerrainTestSupport.h"

#include "foundation/C_SerializationProgressCallback.h"
#include "foundation/C_ZarkelException.h"
#include "foundation/LostCharacters.h"
#include "geodesy/C_Earth.h"
#include "geodesy/C_NIMA_EGM96_Calculator.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

using TerrainTest::pointArcsec;
using TerrainTest::pointDeg;

namespace
{
std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (std::string::size_type at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// An Earth model file with its data folders filled in.
std::string filledIn(const std::string& path, const std::string& terrainFolder = TestSupport::referencePath("terrain"))
{
    const std::string text = TestSupport::readFile(path);
    return replaceAll(replaceAll(text, "@TERRAIN@", terrainFolder), "@EGM96@", TestSupport::referencePath("egm96"));
}

// A golden Earth model file of tests/reference/earth, with its data folders
// filled in; written by hand from the file's element-by-element description.
std::string golden(const std::string& name, const std::string& terrainFolder = TestSupport::referencePath("terrain"))
{
    return filledIn(TestSupport::referencePath("earth/" + name), terrainFolder);
}

class EarthFileTest : public ::testing::Test
{
protected:
    TestSupport::TemporaryDirectory m_Folder;

    std::string write(const std::string& name, const std::string& content)
    {
        const std::string path = m_Folder.file(name);
        TestSupport::writeFile(path, content);
        return path;
    }
};

TEST_F(EarthFileTest, GoldenFilesReadAndWriteBackByteForByte)
{
    for (const char* name : {"earth_empty.xml", "earth_mntz_egm96.xml", "earth_shared_assembly.xml",
                             "earth_mixed_tiles_geoid_tiles.xml", "earth_precomputed_without_tiles.xml"})
    {
        const std::string expected = golden(name);
        Geo::C_Earth earth(write("in.xml", expected));
        earth.save(m_Folder.file("out.xml"));
        EXPECT_EQ(TestSupport::readFile(m_Folder.file("out.xml")), expected) << name;
    }
    // Saving leaves no temporary file behind.
    const boost::filesystem::directory_iterator first(m_Folder.path()), last;
    EXPECT_EQ(std::distance(first, last), 2);
}

TEST_F(EarthFileTest, ModelWithoutPartsAnswersZero)
{
    Geo::C_Earth empty;
    empty.save(m_Folder.file("empty.xml"));
    EXPECT_EQ(TestSupport::readFile(m_Folder.file("empty.xml")), golden("earth_empty.xml"));
    Geo::C_Earth earth(m_Folder.file("empty.xml"));
    const Geo::C_GeoPoint p = pointDeg(45.5, 6.5);
    EXPECT_DOUBLE_EQ(earth.get_TerrainAltMSL_m(p), 0.0);
    EXPECT_DOUBLE_EQ(earth.get_GeoidHeightWGS84_m(p), 0.0);
    EXPECT_EQ(earth.get_Gravity_ms2(p).size(), 3u);
}

TEST_F(EarthFileTest, TerrainTilesAndEgm96FromTheFile)
{
    Geo::C_Earth earth(write("earth.xml", golden("earth_mntz_egm96.xml")));
    EXPECT_EQ(Geo::C_GeoPoint::m_pDefaultEarth, &earth);
    // Node (600, 100) of N45E006 holds 1000 + 600 + 100 % 7.
    EXPECT_DOUBLE_EQ(earth.get_TerrainAltMSL_m(pointArcsec(45, 6, 1800, 300)), 1602.0);
    // The geoid of the coefficient file at (45N, 6E, 0 m): see egm96_degree12_reference.csv.
    Geo::C_NIMA_EGM96_Calculator direct(TestSupport::referencePath("egm96/egm96_degree12.bin"));
    const Geo::C_GeoPoint p = pointDeg(45.0, 6.0);
    EXPECT_DOUBLE_EQ(earth.get_GeoidHeightWGS84_m(p), direct.get_GeoidHeightWGS84_m(p));
    EXPECT_NEAR(earth.get_GeoidHeightWGS84_m(p), 66.393829774073808, 1e-8);
    EXPECT_EQ(earth.get_Gravity_ms2(p).size(), 4u);
}

TEST_F(EarthFileTest, SharedAssemblyServesTerrainAndGeoid)
{
    Geo::C_Earth earth(write("earth.xml", golden("earth_shared_assembly.xml")));
    const Geo::C_GeoPoint p = pointArcsec(46, 6, 1501, 301);
    const double terrain = earth.get_TerrainAltMSL_m(p);
    EXPECT_GT(terrain, 2700.0);
    EXPECT_DOUBLE_EQ(earth.get_GeoidHeightWGS84_m(p), 0.01 * terrain);
}

TEST_F(EarthFileTest, PrecomputedGeoidWithItsOwnTiles)
{
    Geo::C_Earth earth(write("earth.xml", golden("earth_mixed_tiles_geoid_tiles.xml")));
    // The geoid tile holds 4711 cm everywhere.
    EXPECT_NEAR(earth.get_GeoidHeightWGS84_m(pointDeg(45.5, 6.5)), 47.11, 1e-12);
    EXPECT_DOUBLE_EQ(earth.get_GeoidHeightWGS84_m(pointDeg(10.0, 10.0)), 0.0);
    // Terrain from the MNTZ tile and from the GeoTIFF tile (pixel (0, 0) at the
    // north-west corner, 45N 6E + 30": row 9 from the south).
    EXPECT_DOUBLE_EQ(earth.get_TerrainAltMSL_m(pointArcsec(-12, -77, 900, 900)), 111.0);
    EXPECT_NEAR(earth.get_TerrainAltMSL_m(pointArcsec(45, 6, 27, 0)), 500.0, 1e-9);
    // No gravity model: a clear error instead of a silent end of the process.
    EXPECT_THROW(earth.get_Gravity_ms2(pointDeg(45.5, 6.5)), C_ZarkelException);
}

TEST_F(EarthFileTest, PrecomputedGeoidWithoutTilesReadsZero)
{
    Geo::C_Earth earth(write("earth.xml", golden("earth_precomputed_without_tiles.xml")));
    EXPECT_DOUBLE_EQ(earth.get_GeoidHeightWGS84_m(pointDeg(45.5, 6.5)), 0.0);
    EXPECT_DOUBLE_EQ(earth.get_TerrainAltMSL_m(pointDeg(45.5, 6.5)), 0.0);
    EXPECT_THROW(earth.get_Gravity_ms2(pointDeg(45.5, 6.5)), C_ZarkelException);
}

TEST_F(EarthFileTest, ProgressCountsEveryObjectAndWideTile)
{
    const std::string path = write("earth.xml", golden("earth_mntz_egm96.xml"));
    C_SerializationProgressCallback::setMaxExpectedCalls(0);
    Geo::C_Earth earth(path);
    // Earth model, assembly, one tile, calculator; the 1201-column tile adds 14.
    EXPECT_EQ(C_SerializationProgressCallback::getCurrentCalls(), 4u + 14u);
    C_SerializationProgressCallback::setMaxExpectedCalls(0);
    earth.save(m_Folder.file("out.xml"));
    EXPECT_EQ(C_SerializationProgressCallback::getCurrentCalls(), 4u);
}

TEST_F(EarthFileTest, RelativePathsStayRelative)
{
    const std::string relative =
        boost::filesystem::relative(TestSupport::referencePath("terrain"), boost::filesystem::current_path()).string();
    ASSERT_FALSE(relative.empty());
    ASSERT_NE(relative[0], '/');
    const std::string expected = golden("earth_mntz_egm96.xml", relative);
    Geo::C_Earth earth(write("in.xml", expected));
    earth.save(m_Folder.file("out.xml"));
    EXPECT_EQ(TestSupport::readFile(m_Folder.file("out.xml")), expected);
}

TEST_F(EarthFileTest, MissingCoefficientFileStillLoads)
{
    const std::string text = replaceAll(golden("earth_mntz_egm96.xml"), "egm96_degree12.bin", "missing.bin");
    Geo::C_Earth earth(write("earth.xml", text));
    EXPECT_THROW(earth.get_GeoidHeightWGS84_m(pointDeg(45.0, 6.0)), C_ZarkelException);
    earth.save(m_Folder.file("out.xml"));
    EXPECT_EQ(TestSupport::readFile(m_Folder.file("out.xml")), text);
}

// A file name of the model holding control characters that the texts cannot
// keep (U+0001 raw, as Boost's archive writes it, U+001F as a reference) is
// read with "?" in their place and told (LostCharacters), as every file the
// program reads; the model saved then reads back equal and without a word.
TEST_F(EarthFileTest, AControlCharacterOfAFileNameIsReadAsAQuestionMarkAndTold)
{
    const std::string text =
        replaceAll(golden("earth_mntz_egm96.xml"), "egm96_degree12.bin", "egm96\x01" "degree&#31;12.bin");
    const std::string kept = replaceAll(golden("earth_mntz_egm96.xml"), "egm96_degree12.bin", "egm96?degree?12.bin");
    Geo::C_Earth earth;
    {
        const LostCharacters::C_Scope lost;
        earth.load(write("earth.xml", text));
        EXPECT_EQ(lost.characters(), (std::vector<unsigned int>{0x01, 0x1F}));
        EXPECT_EQ(lost.texts(), std::vector<std::string>{TestSupport::referencePath("egm96") + "/egm96?degree?12.bin"});
    }
    earth.save(m_Folder.file("out.xml"));
    EXPECT_EQ(TestSupport::readFile(m_Folder.file("out.xml")), kept);
    const LostCharacters::C_Scope lost;
    Geo::C_Earth back(m_Folder.file("out.xml"));
    back.save(m_Folder.file("again.xml"));
    EXPECT_EQ(TestSupport::readFile(m_Folder.file("again.xml")), kept);
    EXPECT_TRUE(lost.empty());
}

TEST_F(EarthFileTest, UnreadableFilesLeaveTheModelsAsTheyWere)
{
    Geo::C_Earth earth(write("earth.xml", golden("earth_mntz_egm96.xml")));
    const Geo::C_GeoPoint p = pointArcsec(45, 6, 1800, 300);
    const std::string bad[] = {
        write("missing-tile.xml", replaceAll(golden("earth_mntz_egm96.xml"), "N45E006.mntz", "N45E006.none")),
        write("unnamed-tile.xml", replaceAll(golden("earth_mntz_egm96.xml"), "N45E006.mntz", "terrain.mntz")),
        write("bad-egm96.xml", replaceAll(golden("earth_mntz_egm96.xml"), "egm96/egm96_degree12.bin",
                                           "terrain/N45E006.mntz")),
        write("unknown-class.xml", replaceAll(golden("earth_mntz_egm96.xml"), "Geo::C_MNTZ_Tile", "Geo::C_Other")),
        write("truncated.xml", golden("earth_mntz_egm96.xml").substr(0, 600)),
        m_Folder.file("no-such-file.xml"),
    };
    for (const std::string& path : bad)
    {
        EXPECT_THROW(earth.load(path), std::exception) << path;
        EXPECT_DOUBLE_EQ(earth.get_TerrainAltMSL_m(p), 1602.0) << path;
        EXPECT_THROW(Geo::C_Earth refused(path), std::exception) << path;
        EXPECT_EQ(Geo::C_GeoPoint::m_pDefaultEarth, &earth) << path;
    }
}

// Damaged files of the kinds that end a careless reader or corrupt its memory
// (cut closing tag, one tile named twice, a pointer to the root object or to
// an object of another kind, class ids out of sequence): refused, the model
// read before stays, and no message carries a stale system error.
TEST_F(EarthFileTest, DamagedFilesAreRefusedAndTheModelKeepsItsParts)
{
    Geo::C_Earth earth(write("earth.xml", golden("earth_mntz_egm96.xml")));
    const Geo::C_GeoPoint p = pointArcsec(45, 6, 1800, 300);
    const std::vector<std::string> files = TestSupport::damagedFiles("earth");
    ASSERT_GE(files.size(), 10u);
    for (const std::string& damaged : files)
    {
        const std::string path = write("damaged.xml", filledIn(damaged));
        errno = ENOSPC;
        try
        {
            earth.load(path);
            ADD_FAILURE() << damaged << ": read without error";
        }
        catch (const std::exception& e)
        {
            EXPECT_EQ(std::string(e.what()).find(std::strerror(ENOSPC)), std::string::npos) << damaged;
        }
        EXPECT_DOUBLE_EQ(earth.get_TerrainAltMSL_m(p), 1602.0) << damaged;
        EXPECT_THROW(Geo::C_Earth refused(path), std::exception) << damaged;
        EXPECT_EQ(Geo::C_GeoPoint::m_pDefaultEarth, &earth) << damaged;
    }
}

// The calculator's pointer to its tile assembly gives the assembly's class an
// id without a name; a tile of that list naming this id is refused when its
// class is read, before anything is built for it (an object built there would
// be released as a tile it is not).
TEST_F(EarthFileTest, GeoidTileOfTheAssemblyClassIsRefusedBeforeItIsBuilt)
{
    const std::string path = write(
        "earth.xml",
        filledIn(std::string(ORVENTA_SOURCE_DIR) + "/tests/fuzz-regressions/earth/geoid-tile-of-the-assembly-class.xml"));
    Geo::C_Earth earth;
    C_SerializationProgressCallback::setMaxExpectedCalls(0);
    try
    {
        earth.load(path);
        ADD_FAILURE() << "read without error";
    }
    catch (const boost::archive::archive_exception& e)
    {
        EXPECT_EQ(e.code, boost::archive::archive_exception::unregistered_cast);
        EXPECT_STREQ(e.what(), "unregistered void cast pointer to an object of another hierarchy<-?");
    }
    // Earth model, calculator and its assembly were read; the tile was not.
    EXPECT_EQ(C_SerializationProgressCallback::getCurrentCalls(), 3u);
    const Geo::C_GeoPoint p = pointDeg(45.5, 6.5);
    EXPECT_DOUBLE_EQ(earth.get_GeoidHeightWGS84_m(p), 0.0);
    EXPECT_DOUBLE_EQ(earth.get_TerrainAltMSL_m(p), 0.0);
}

TEST_F(EarthFileTest, OneTileNamedTwiceIsAClearError)
{
    for (const char* name : {"same-tile-twice.xml", "tile-in-two-assemblies.xml"})
    {
        const std::string path =
            write(name, filledIn(std::string(ORVENTA_SOURCE_DIR) + "/tests/fuzz-regressions/earth/" + name));
        Geo::C_Earth earth;
        try
        {
            earth.load(path);
            ADD_FAILURE() << name;
        }
        catch (const C_ZarkelException& e)
        {
            EXPECT_EQ("The Earth model file names one terrain tile twice : " + path, std::string(e.what()));
        }
    }
}
// Lets this process map only a little more memory than it has mapped now.
void limitAddressSpaceGrowth(unsigned long bytes)
{
    unsigned long pages = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    ASSERT_NE(statm, nullptr);
    ASSERT_EQ(std::fscanf(statm, "%lu", &pages), 1);
    std::fclose(statm);
    struct rlimit limit;
    ::getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = pages * static_cast<unsigned long>(::sysconf(_SC_PAGESIZE)) + bytes;
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &limit), 0);
}

// A geoid tile list whose count the file cannot back (-1 reads as the largest
// count): the list grows only as its tiles are read, so the file is refused at
// the first missing tile without the count being allocated. The child process
// may map only half a gigabyte more, where allocating the count runs out at once.
TEST(EarthFileDeathTest, ATileCountTheFileCannotBackIsRefusedWithoutAllocatingIt)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TestSupport::TemporaryDirectory folder;
    const std::string path = folder.file("damaged.xml");
    TestSupport::writeFile(path, filledIn(std::string(ORVENTA_SOURCE_DIR) +
                                          "/tests/fuzz-regressions/earth/tile-count-beyond-the-file.xml"));
    EXPECT_EXIT(
        {
            limitAddressSpaceGrowth(512ul << 20);
            Geo::C_Earth earth;
            try
            {
                earth.load(path);
            }
            catch (const std::bad_alloc&)
            {
                std::fputs("out of memory\n", stderr);
                std::_Exit(1);
            }
            catch (const std::exception& e)
            {
                std::fputs(e.what(), stderr);
                std::_Exit(0);
            }
            std::_Exit(2);
        },
        ::testing::ExitedWithCode(0), "");
}
} // namespace
