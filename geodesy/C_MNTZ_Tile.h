#pragma once
// Terrain tile in the library's own MNTZ format: one bzip2 stream holding a
// 28-byte little-endian header (longitude and latitude extents, columns, rows,
// longitude and latitude steps, void flag; unsigned 32-bit each) followed by the
// signed 16-bit heights, northernmost row first. The south-west corner is not
// stored: it comes from the file's name ("N45E006...").

#include "geodesy/C_Basic_MNT_Tile.h"

#include <boost/serialization/export.hpp>

#include <cstdint>
#include <string>

namespace Geo
{
class C_MNTZ_Tile : public C_Basic_MNT_Tile
{
public:
    C_MNTZ_Tile();
    // Stores the name and reads the file's header.
    explicit C_MNTZ_Tile(const std::string& fileName);
    ~C_MNTZ_Tile() override;

    // Reads the header of m_FileName: dimensions, void flag, and the corner from
    // the file name. A missing, short or damaged file, a name without a corner
    // or dimensions out of range throw C_ZarkelException and change nothing.
    void loadMetaData() override;
    // Reads the heights of m_FileName (nothing for a void tile). A height block
    // shorter than the dimensions announce throws C_ZarkelException and leaves
    // the tile without heights.
    void loadDataInMemory() override;
    // Writes the tile as an MNTZ file (bzip2 block size 9, work factor 30) through
    // a temporary file flushed to the disk and renamed over the target. Throws
    // C_ZarkelException when the file cannot be written, or when a non-void
    // tile's heights are not in memory.
    void saveToDisk(const std::string& fileName) const;

    // Bits 8 to 23 plus bits 24 to 31 of the value, added as numbers.
    std::uint32_t toMacFormat(std::uint32_t value);

    template <class Archive> void serialize(Archive& ar, const unsigned int version);
};
} // namespace Geo

BOOST_CLASS_EXPORT_KEY2(Geo::C_MNTZ_Tile, "Geo::C_MNTZ_Tile")
