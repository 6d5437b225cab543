#pragma once
// Terrain tile read from a GeoTIFF file: one plane of signed 16-bit heights in
// strips on a regular latitude and longitude grid, placed by its model tie point
// (the north-west corner of pixel (0, 0), degrees) and its pixel scale (degrees
// per pixel). No other tag or GeoKey is consulted.

#include "geodesy/C_Basic_MNT_Tile.h"

#include <boost/serialization/export.hpp>

#include <string>

namespace Geo
{
class C_GeoTiff_MNT_Tile : public C_Basic_MNT_Tile
{
public:
    C_GeoTiff_MNT_Tile();
    // Stores the path and reads the file's metadata.
    explicit C_GeoTiff_MNT_Tile(const std::string& fileName);
    ~C_GeoTiff_MNT_Tile() override;

    // Reads the grid geometry and the corner. A file that cannot be opened, is
    // tiled, lacks a tag, holds samples other than one plane of 16-bit signed
    // integers, or whose geometry is not geographic throws C_ZarkelException and
    // changes nothing.
    void loadMetaData() override;
    // Reads every scanline into a new height array; a file that no longer
    // matches its metadata or a scanline that cannot be read throws
    // C_ZarkelException and leaves the tile without heights.
    void loadDataInMemory() override;
    // No effect: a GeoTIFF tile is never converted from another tile.
    void convertFrom(const C_Basic_MNT_Tile& source);

    template <class Archive> void serialize(Archive& ar, const unsigned int version);
};
} // namespace Geo

BOOST_CLASS_EXPORT_KEY2(Geo::C_GeoTiff_MNT_Tile, "Geo::C_GeoTiff_MNT_Tile")
