// Terrain tiles (MNTZ and GeoTIFF) and EGM96 geoid coefficient files, read as
// the Earth model reads them and queried once. The first byte picks the
// reader; a tile or a geoid that reads gives finite heights.

#include "FuzzSupport.h"

#include "foundation/Units.h"
#include "geodesy/C_Earth.h"
#include "geodesy/C_GeoPoint.h"
#include "geodesy/C_GeoTiff_MNT_Tile.h"
#include "geodesy/C_MNTZ_Tile.h"
#include "geodesy/C_NIMA_EGM96_Calculator.h"
#include "geodesy/GeoStandards.h"

#include <cmath>
#include <exception>

namespace
{
// The corners and the middle of the tile's grid, and a point inside it.
void queryTile(Geo::C_Basic_MNT_Tile& tile)
{
    tile.loadDataInMemory();
    const int rows = static_cast<int>(tile.get_NbRows());
    const int columns = static_cast<int>(tile.get_NbColumns());
    const int nodes[][2] = {{0, 0}, {rows - 1, columns - 1}, {rows / 2, columns / 2}};
    for (const auto& node : nodes)
        if (node[0] >= 0 && node[1] >= 0 && !std::isfinite(tile.get_Height(node[0], node[1])))
            FuzzSupport::fail("a tile height is not finite");
    const Geo::C_GeoPoint point(45.5 * Units::DEG_TO_RAD, 6.5 * Units::DEG_TO_RAD, 0.0, 0, Geo::WGS84_System,
                                Geo::C_GeoPoint::m_pDefaultEarth);
    for (const auto& node : tile.get_HeightComputationData(point))
        (void)node;
}

template <class Tile> void readTile(const std::string& path)
{
    try
    {
        Tile tile(path);
        queryTile(tile);
    }
    catch (const std::exception&)
    {
    }
}

void readGeoid(const std::string& path)
{
    try
    {
        Geo::C_NIMA_EGM96_Calculator geoid(path);
        if (!geoid.is_Initialized())
            return;
        const Geo::C_GeoPoint point(45.5 * Units::DEG_TO_RAD, 6.5 * Units::DEG_TO_RAD, 0.0, 0, Geo::WGS84_System,
                                    Geo::C_GeoPoint::m_pDefaultEarth);
        if (!std::isfinite(geoid.get_GeoidHeightWGS84_m(point)))
            FuzzSupport::fail("a geoid height is not finite");
    }
    catch (const std::exception&)
    {
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    FuzzSupport::start();
    switch (data[0] % 3)
    {
    case 0: readTile<Geo::C_MNTZ_Tile>(FuzzSupport::writeInput(data + 1, size - 1, "N45E006.mntz")); break;
    case 1: readTile<Geo::C_GeoTiff_MNT_Tile>(FuzzSupport::writeInput(data + 1, size - 1, "N45E006.tif")); break;
    default: readGeoid(FuzzSupport::writeInput(data + 1, size - 1, "EGM96.bin")); break;
    }
    return 0;
}
