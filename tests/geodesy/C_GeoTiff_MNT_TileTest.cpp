/*
 * Checks the tile reader against values read independently from the same fixtures, then against
 * known geometry, a repeated load and a list of files it must refuse. Construction gives a tile
 * its size, steps, extents and south-west corner in whole degrees; heights come later, through
 * loadDataInMemory. The reference probes count scanlines from the north while get_Height counts
 * rows from the south, so the two are matched by flipping the row. Refusal is a C_ZarkelException,
 * thrown by the constructor for an unusable file and by the load for damaged pixel data.
 */
#include "TerrainTestSupport.h"

#include "foundation/C_ZarkelException.h"
#include "geodesy/C_GeoTiff_MNT_Tile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

using TerrainTest::fixture;

namespace
{
// Nearest whole number, halfway down: the rounding the tile applies.
double roundHalfDown(double v)
{
    // The comparison is strict, so a tie takes the floor: 45.5 gives 45 and -12.5 gives -13, where
    // std::round would turn 45.5 into 46.
    return v - std::floor(v) > std::ceil(v) - v ? std::ceil(v) : std::floor(v);
}

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    // getline yields no part after a trailing separator, so "a;b;" gives two parts, and an empty
    // text gives none.
    while (std::getline(stream, part, separator))
        parts.push_back(part);
    return parts;
}

// Size, geotransform and pixel values that gdalinfo and gdallocationinfo read
// from the same fixtures (terrain/geotiff_gdal_reference.csv).
TEST(GeoTiff_MNT_Tile, MatchesWhatGdalReads)
{
    std::ifstream table(fixture("geotiff_gdal_reference.csv"));
    ASSERT_TRUE(table.good());
    std::string line;
    int files = 0;
    while (std::getline(table, line))
    {
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> f = split(line, ';');
        // Seven fields describe the geometry and the eighth is the first probe, so a row without
        // any probe is rejected here.
        ASSERT_GE(f.size(), 8u) << line;
        Geo::C_GeoTiff_MNT_Tile tile(fixture(f[0]));
        const std::uint32_t width = static_cast<std::uint32_t>(std::stoul(f[1]));
        const std::uint32_t height = static_cast<std::uint32_t>(std::stoul(f[2]));
        const double originLon = std::stod(f[3]);
        const double originLat = std::stod(f[4]);
        // The table holds degrees per pixel. The product stays unrounded because the extent is
        // rounded only after multiplying by the pixel count.
        const double sx = 3600.0 * std::stod(f[5]);
        const double sy = 3600.0 * std::stod(f[6]);
        EXPECT_EQ(tile.get_NbColumns(), width) << f[0];
        EXPECT_EQ(tile.get_NbRows(), height) << f[0];
        EXPECT_EQ(tile.get_LonStep_arcsec(), roundHalfDown(sx)) << f[0];
        EXPECT_EQ(tile.get_LatStep_arcsec(), roundHalfDown(sy)) << f[0];
        EXPECT_EQ(tile.get_LonExtent_arcsec(), roundHalfDown(sx * width)) << f[0];
        EXPECT_EQ(tile.get_LatExtent_arcsec(), roundHalfDown(sy * height)) << f[0];
        EXPECT_EQ(tile.m_OriginLon, roundHalfDown(originLon)) << f[0];
        // The table gives the north edge and the tile keeps the south one. The division drops the
        // fraction of a degree: an extent of 3603 takes off 1, an extent of 1800 takes off 0.
        EXPECT_EQ(tile.m_OriginLat, roundHalfDown(originLat) - tile.get_LatExtent_arcsec() / 3600) << f[0];

        tile.loadDataInMemory();
        for (std::size_t i = 7; i < f.size(); ++i)
        {
            // "x,y=value": pixel column x, scanline y from the north edge.
            const std::vector<std::string> probe = split(f[i], '=');
            const std::vector<std::string> xy = split(probe[0], ',');
            const int x = std::stoi(xy[0]);
            const int y = std::stoi(xy[1]);
            const double value = std::stod(probe[1]);
            // With ten scanlines, y = 0 becomes row 9. A reference value of -32767 is expected
            // back as a height of 0.
            EXPECT_DOUBLE_EQ(tile.get_Height(static_cast<int>(height) - 1 - y, x), value == -32767 ? 0.0 : value)
                << f[0] << " " << f[i];
        }
        ++files;
    }
    // Without this count, a table holding nothing but skipped lines would pass with no tile
    // compared.
    EXPECT_EQ(files, 5);
}

TEST(GeoTiff_MNT_Tile, GeometryOfTheStandardTiles)
{
    struct Case
    {
        const char* name;
        std::uint32_t step;
        std::uint32_t lonExtent;
        std::uint32_t latExtent;
        int originLat;
        int originLon;
    };
    // The extent is step times pixel count, so 3601 pixels of 1 arc-second give 3601, not 3600.
    // The half-degree tiles lose no whole degree and keep their rounded north edge as origin.
    const Case cases[] = {
        {"geotiff_1201.tif", 3, 3603, 3603, 45, 6},        // R(2.9999999988 x 1201) = 3603, 46 - 1 = 45
        {"geotiff_3601.tif", 1, 3601, 3601, 46, 6},        // 47 - 1
        {"geotiff_lat45_5.tif", 900, 3600, 1800, 45, 6},   // 45.5 rounds down to 45
        {"geotiff_latm12_5.tif", 900, 3600, 1800, -13, -77}, // -12.5 rounds down to -13
    };
    for (const Case& c : cases)
    {
        Geo::C_GeoTiff_MNT_Tile tile(fixture(c.name));
        EXPECT_EQ(tile.get_LatStep_arcsec(), c.step) << c.name;
        EXPECT_EQ(tile.get_LonStep_arcsec(), c.step) << c.name;
        EXPECT_EQ(tile.get_LonExtent_arcsec(), c.lonExtent) << c.name;
        EXPECT_EQ(tile.get_LatExtent_arcsec(), c.latExtent) << c.name;
        EXPECT_EQ(tile.m_OriginLat, c.originLat) << c.name;
        EXPECT_EQ(tile.m_OriginLon, c.originLon) << c.name;
    }
}

TEST(GeoTiff_MNT_Tile, ReloadingReplacesTheHeightsAndConvertFromDoesNothing)
{
    Geo::C_GeoTiff_MNT_Tile tile(fixture("geotiff_12x10.tif"));
    tile.loadDataInMemory();
    tile.loadDataInMemory();
    ASSERT_TRUE(tile.is_loaded());
    // Row 9, column 0 is the north-west pixel and row 0, column 11 the south-east one, so a second
    // load that appended or shifted heights would show at one of these corners.
    EXPECT_DOUBLE_EQ(tile.get_Height(9, 0), 500.0);
    EXPECT_DOUBLE_EQ(tile.get_Height(0, 11), 557.0);

    Geo::C_GeoTiff_MNT_Tile other(fixture("geotiff_lat45_5.tif"));
    // The other tile has 900 arc-second steps over 3600, hence 4 columns; a conversion that took
    // effect would change the 12 checked next.
    tile.convertFrom(other);
    EXPECT_EQ(tile.get_NbColumns(), 12u);
    EXPECT_DOUBLE_EQ(tile.get_Height(9, 0), 500.0);
}

TEST(GeoTiff_MNT_Tile, UnusableFilesAreRefused)
{
    const char* names[] = {
        "missing.tif",            // no file
        "N45E006.mntz",           // not a TIFF
        "geotiff_8bit.tif",       // 8-bit samples
        "geotiff_float32.tif",    // 32-bit floating-point samples
        "geotiff_uint16.tif",     // unsigned samples
        "geotiff_2samples.tif",   // a scanline holds two samples per pixel
        "geotiff_notie.tif",      // no model tie point
        "geotiff_projected.tif",  // tie point in metres, not degrees
        "geotiff_finescale.tif",  // steps round to 0"
    };
    // No load is requested, so the exception has to come from the constructor itself.
    for (const char* name : names)
        EXPECT_THROW(Geo::C_GeoTiff_MNT_Tile tile(fixture(name)), C_ZarkelException) << name;

    // A strip cut short is met when the heights are read.
    Geo::C_GeoTiff_MNT_Tile cut(fixture("geotiff_cutstrip.tif"));
    EXPECT_THROW(cut.loadDataInMemory(), C_ZarkelException);
    EXPECT_FALSE(cut.is_loaded());
}
} // namespace
