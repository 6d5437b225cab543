#pragma once
// Tile behaviour shared by every kind of terrain tile: file name, grid geometry,
// height array, node queries around a point, footprint and copy. The concrete
// tiles read their own file format (loadMetaData, loadDataInMemory).
//
// Grid: row r lies r * m_LatStep_arcsec north of the corner, column c lies
// c * m_LonStep_arcsec east of it. The height array holds the rows from the
// northernmost down to row 0, each from west to east; -32767 marks a node
// without data. A void tile has no array and reads 0 everywhere.

#include "geodesy/I_MNT_Tile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Geo
{
class C_Basic_MNT_Tile : public I_MNT_Tile
{
public:
    // Stored value of a node without data.
    static constexpr std::int16_t NO_DATA = -32767;
    // Largest number of samples a tile may hold (128 MiB of heights); files
    // announcing more are refused before anything is allocated.
    static constexpr std::size_t MAX_SAMPLES = std::size_t(1) << 26;
    // Dimension value of a tile whose metadata has not been read.
    static constexpr std::uint32_t UNSET = 0xFFFFFFFFu;

    C_Basic_MNT_Tile();
    explicit C_Basic_MNT_Tile(const std::string& fileName);
    ~C_Basic_MNT_Tile() override = 0;

    C_Basic_MNT_Tile(const C_Basic_MNT_Tile&) = delete;
    C_Basic_MNT_Tile& operator=(const C_Basic_MNT_Tile&) = delete;

    // Stored height of node (row, column); 0 for a void tile and for a node
    // without data. Throws C_ZarkelException when the heights are not in memory
    // or the node lies outside the grid.
    double get_Height(int row, int column) const override;
    std::uint32_t get_LonExtent_arcsec() const override;
    std::uint32_t get_LatExtent_arcsec() const override;
    std::uint32_t get_LonStep_arcsec() const override;
    std::uint32_t get_LatStep_arcsec() const override;
    std::uint32_t get_NbColumns() const override;
    std::uint32_t get_NbRows() const override;
    // The one to four grid nodes around the point (south-west, south-east,
    // north-east, north-west, without repeats); empty outside the footprint.
    std::vector<HeightComputationData> get_HeightComputationData(const C_GeoPoint& point) const override;
    // The footprint reaches one step beyond the corner to the south and west
    // (exclusive) and exactly to the extents to the north and east (inclusive).
    bool is_inside(const C_GeoPoint& point) const override;
    void unloadData() override;
    bool is_loaded() const override;

    // Reads the dimensions, the corner and the void flag from m_FileName.
    virtual void loadMetaData() = 0;
    // Takes the geometry and the heights of the source (its file name stays);
    // a source whose heights are not in memory is loaded and unloaded again.
    virtual void copyFrom(const C_Basic_MNT_Tile& source);

    template <class Archive> void serialize(Archive& ar, const unsigned int version);

    // Number of samples of a grid, refused (C_ZarkelException naming the file)
    // when a dimension is 0 or the product exceeds MAX_SAMPLES.
    static std::size_t checkedSampleCount(std::uint32_t nbColumns, std::uint32_t nbRows, const std::string& fileName);

protected:
    std::size_t sampleCount() const;

    std::string m_FileName;
    std::uint32_t m_LonExtent_arcsec;
    std::uint32_t m_LatExtent_arcsec;
    std::uint32_t m_NbColumns;
    std::uint32_t m_NbRows;
    std::uint32_t m_LonStep_arcsec;
    std::uint32_t m_LatStep_arcsec;
    bool m_IsVoid;
    std::unique_ptr<std::int16_t[]> m_pHeights;

private:
    // Arc-second offsets (latitude, longitude) of a WGS84 point from the corner.
    void offsetsOf(const C_GeoPoint& wgs84Point, double& dLat, double& dLon) const;
    bool isInsideOffsets(double dLat, double dLon) const;
    void checkMetaDataRead() const;
};
} // namespace Geo
