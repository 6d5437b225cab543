// Build-time tool: turns a geoid grid in the GTX form (NOAA's vertical datum
// grid: a 40-byte big-endian header - latitude and longitude of the south-west
// node, latitude and longitude steps in degrees, as doubles; rows and columns,
// as 32-bit integers - then rows x columns big-endian 32-bit floats in metres,
// southernmost row first, each row from west to east) into one precomputed
// geoid tile: an MNTZ tile of geoid heights in centimetres, read by the Earth
// model through its precomputed geoid calculator.
//
// A grid that goes once around the Earth gets one more column, a copy of its
// first one, so that the tile reaches 180 degrees east as well.
//
// Usage: GeoidTileGenerator <grid.gtx> <tile.mntz>
// The tile's file name must begin with the grid's south-west corner, as the
// tile reader takes the corner from it (S90W180... for a world grid).

#include "geodesy/C_MNTZ_Tile.h"
#include "geodesy/I_MNT.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
constexpr std::size_t HEADER_BYTES = 40;
// The GTX form's mark of a node without data.
constexpr float GTX_NO_DATA = -88.8888f;

std::uint64_t bigEndian(const unsigned char* bytes, int count)
{
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | bytes[i];
    return value;
}

double readDouble(const unsigned char* bytes)
{
    const std::uint64_t bits = bigEndian(bytes, 8);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

float readFloat(const unsigned char* bytes)
{
    const std::uint32_t bits = static_cast<std::uint32_t>(bigEndian(bytes, 4));
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A value in degrees as a whole number of arc-seconds; anything else is refused.
std::uint32_t wholeArcSeconds(double degrees, const char* what)
{
    const double seconds = degrees * 3600.0;
    if (!(seconds > 0.0) || seconds > 1296000.0 || std::fabs(seconds - std::round(seconds)) > 1e-6)
        throw std::runtime_error(std::string("grid ") + what + " is not a whole number of arc-seconds");
    return static_cast<std::uint32_t>(std::lround(seconds));
}

int wholeDegrees(double degrees, const char* what)
{
    if (std::fabs(degrees - std::round(degrees)) > 1e-9)
        throw std::runtime_error(std::string("grid corner ") + what + " is not a whole degree");
    return static_cast<int>(std::lround(degrees));
}

// The MNTZ tile, filled from the grid instead of read from a file.
class GeoidTile : public Geo::C_MNTZ_Tile
{
public:
    GeoidTile(std::uint32_t columns, std::uint32_t rows, std::uint32_t lonStep, std::uint32_t latStep,
              std::vector<std::int16_t> heights)
    {
        m_NbColumns = columns;
        m_NbRows = rows;
        m_LonStep_arcsec = lonStep;
        m_LatStep_arcsec = latStep;
        m_LonExtent_arcsec = lonStep * (columns - 1);
        m_LatExtent_arcsec = latStep * (rows - 1);
        m_IsVoid = false;
        m_pHeights.reset(new std::int16_t[heights.size()]);
        std::copy(heights.begin(), heights.end(), m_pHeights.get());
    }
};

void convert(const std::string& gridFile, const std::string& tileFile)
{
    std::ifstream in(gridFile, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + gridFile);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < HEADER_BYTES)
        throw std::runtime_error(gridFile + " is shorter than a GTX header");

    const double southLat = readDouble(&bytes[0]);
    double westLon = readDouble(&bytes[8]);
    const double latStepDeg = readDouble(&bytes[16]);
    const double lonStepDeg = readDouble(&bytes[24]);
    const std::int32_t rows = static_cast<std::int32_t>(bigEndian(&bytes[32], 4));
    const std::int32_t columns = static_cast<std::int32_t>(bigEndian(&bytes[36], 4));
    if (rows < 2 || columns < 2 || rows > 100000 || columns > 100000)
        throw std::runtime_error(gridFile + ": grid dimensions out of range");
    if (bytes.size() != HEADER_BYTES + 4u * static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns))
        throw std::runtime_error(gridFile + ": size does not match its header");
    if (westLon >= 180.0)
        westLon -= 360.0;

    const std::uint32_t latStep = wholeArcSeconds(latStepDeg, "latitude step");
    const std::uint32_t lonStep = wholeArcSeconds(lonStepDeg, "longitude step");
    const int cornerLat = wholeDegrees(southLat, "latitude");
    const int cornerLon = wholeDegrees(westLon, "longitude");
    const std::pair<int, int> named = Geo::I_MNT::get_OriginFromFilename(tileFile);
    if (named.first != cornerLat || named.second != cornerLon)
        throw std::runtime_error(tileFile + ": the file name must begin with the grid's corner (" +
                                 std::to_string(cornerLat) + ", " + std::to_string(cornerLon) + ")");

    const bool aroundTheEarth = static_cast<std::uint64_t>(lonStep) * static_cast<std::uint64_t>(columns) == 1296000u;
    const std::uint32_t tileColumns = static_cast<std::uint32_t>(columns) + (aroundTheEarth ? 1u : 0u);
    const std::uint32_t tileRows = static_cast<std::uint32_t>(rows);

    // Tile array: northernmost row first; the grid: southernmost row first.
    std::vector<std::int16_t> heights(static_cast<std::size_t>(tileRows) * tileColumns);
    for (std::uint32_t r = 0; r < tileRows; ++r)
    {
        for (std::uint32_t c = 0; c < tileColumns; ++c)
        {
            const std::uint32_t source = c % static_cast<std::uint32_t>(columns);
            const float metres = readFloat(&bytes[HEADER_BYTES + 4u * (static_cast<std::size_t>(r) * columns + source)]);
            std::int16_t value = Geo::C_Basic_MNT_Tile::NO_DATA;
            if (std::isfinite(metres) && metres != GTX_NO_DATA)
            {
                const long centimetres = std::lround(metres * 100.0);
                if (centimetres <= -32767 || centimetres > 32767)
                    throw std::runtime_error(gridFile + ": a geoid height does not fit a tile in centimetres");
                value = static_cast<std::int16_t>(centimetres);
            }
            heights[static_cast<std::size_t>(tileRows - 1 - r) * tileColumns + c] = value;
        }
    }
    GeoidTile(tileColumns, tileRows, lonStep, latStep, std::move(heights)).saveToDisk(tileFile);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "Usage: GeoidTileGenerator <grid.gtx> <tile.mntz>\n";
        return 2;
    }
    try
    {
        convert(argv[1], argv[2]);
    }
    catch (const std::exception& e)
    {
        std::cerr << "GeoidTileGenerator: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
