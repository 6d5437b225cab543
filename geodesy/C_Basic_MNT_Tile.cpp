/*
 * Holds the part of a terrain tile that does not depend on its file format: grid metadata, an
 * optional block of 16-bit heights, and the lookup of the grid nodes around a point. A query turns
 * the point into arc-second offsets from the tile's origin, tests them against the extent, and
 * picks the surrounding nodes with their heights. Metadata has to be read before such a query, and
 * heights loaded too unless the tile is void. Unloading drops the heights but keeps the metadata.
 */
#include "geodesy/C_Basic_MNT_Tile.h"

#include "foundation/C_ZarkelException.h"
#include "foundation/Units.h"
#include "geodesy/C_GeoPoint.h"
#include "geodesy/C_GeodesicSystem.h"
#include "geodesy/GeoStandards.h"
#include "geodesy/TerrainSerialization.h"

#include <boost/serialization/base_object.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/string.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Geo
{
C_Basic_MNT_Tile::C_Basic_MNT_Tile() : C_Basic_MNT_Tile(std::string()) {}

// UNSET marks metadata that has not been read yet; checkMetaDataRead and checkedSampleCount both
// refuse it.
C_Basic_MNT_Tile::C_Basic_MNT_Tile(const std::string& fileName)
    : m_FileName(fileName), m_LonExtent_arcsec(UNSET), m_LatExtent_arcsec(UNSET), m_NbColumns(UNSET),
      m_NbRows(UNSET), m_LonStep_arcsec(UNSET), m_LatStep_arcsec(UNSET), m_IsVoid(false)
{
}

C_Basic_MNT_Tile::~C_Basic_MNT_Tile() = default;

double C_Basic_MNT_Tile::get_Height(int row, int column) const
{
    // Tested before the heights pointer because a void tile has no heights: it answers 0 for any
    // row and column, even outside the grid.
    if (m_IsVoid)
        return 0.0;
    if (!m_pHeights)
        throw C_ZarkelException("Terrain tile heights are not loaded : " + m_FileName);
    // The negative tests come before the casts, which would turn -1 into a huge unsigned value.
    if (row < 0 || column < 0 || static_cast<std::uint32_t>(row) >= m_NbRows ||
        static_cast<std::uint32_t>(column) >= m_NbColumns)
        throw C_ZarkelException("Terrain tile node outside the grid : " + m_FileName);
    // Row 0 lies at the origin latitude and rows grow northwards, while the stored lines start
    // with the highest row. With 3 rows and 4 columns, row 0, column 1 is at (3 - 1 - 0) * 4 + 1 =
    // 9.
    const std::size_t index =
        static_cast<std::size_t>(m_NbRows - 1 - static_cast<std::uint32_t>(row)) * m_NbColumns +
        static_cast<std::size_t>(column);
    const std::int16_t value = m_pHeights[index];
    // A missing sample reads as height 0, so callers cannot tell it from a real 0.
    return value == NO_DATA ? 0.0 : static_cast<double>(value);
}

std::uint32_t C_Basic_MNT_Tile::get_LonExtent_arcsec() const { return m_LonExtent_arcsec; }
std::uint32_t C_Basic_MNT_Tile::get_LatExtent_arcsec() const { return m_LatExtent_arcsec; }
std::uint32_t C_Basic_MNT_Tile::get_LonStep_arcsec() const { return m_LonStep_arcsec; }
std::uint32_t C_Basic_MNT_Tile::get_LatStep_arcsec() const { return m_LatStep_arcsec; }
std::uint32_t C_Basic_MNT_Tile::get_NbColumns() const { return m_NbColumns; }
std::uint32_t C_Basic_MNT_Tile::get_NbRows() const { return m_NbRows; }

void C_Basic_MNT_Tile::checkMetaDataRead() const
{
    // The steps are later used as divisors, hence the refusal of 0 as well as UNSET.
    if (m_NbRows == UNSET || m_NbColumns == UNSET || m_LatStep_arcsec == 0 || m_LonStep_arcsec == 0 ||
        m_LatStep_arcsec == UNSET || m_LonStep_arcsec == UNSET)
        throw C_ZarkelException("Terrain tile queried before its metadata was read : " + m_FileName);
}

void C_Basic_MNT_Tile::offsetsOf(const C_GeoPoint& wgs84Point, double& dLat, double& dLon) const
{
    // Radians become arc seconds, less the origin in degrees times 3600: latitude 45.5 degrees
    // with origin 45 gives 163800 - 162000 = 1800. The point must already be in WGS84.
    dLat = wgs84Point.get_Lat() * Units::RAD_TO_DEG * 3600.0 - static_cast<double>(m_OriginLat * 3600);
    dLon = wgs84Point.get_Lon() * Units::RAD_TO_DEG * 3600.0 - static_cast<double>(m_OriginLon * 3600);
}

bool C_Basic_MNT_Tile::isInsideOffsets(double dLat, double dLon) const
{
    // The range reaches up to one step below the origin, exclusive, and includes the far edge. A
    // NaN offset fails the comparisons and counts as outside.
    return -static_cast<double>(m_LatStep_arcsec) < dLat && dLat <= static_cast<double>(m_LatExtent_arcsec) &&
           -static_cast<double>(m_LonStep_arcsec) < dLon && dLon <= static_cast<double>(m_LonExtent_arcsec);
}

bool C_Basic_MNT_Tile::is_inside(const C_GeoPoint& point) const
{
    double dLat = 0.0;
    double dLon = 0.0;
    // Systems are compared by address, so only a point that refers to the WGS84_System object
    // itself skips the conversion.
    if (&point.get_GeodesicSystem() != &WGS84_System)
        offsetsOf(point.get_GeodesicSystem().convert_to_system(point, WGS84_System), dLat, dLon);
    else
        offsetsOf(point, dLat, dLon);
    return isInsideOffsets(dLat, dLon);
}

namespace
{
// Clamps a grid index first to at most count - 1, then to at least 0.
int clampIndex(double index, std::uint32_t count)
{
    const double highest = static_cast<double>(count) - 1.0;
    // This order matters for a count of 0: highest is then -1, and the lower bound below brings
    // the index back to 0.
    if (index > highest)
        index = highest;
    if (index < 0.0)
        index = 0.0;
    return static_cast<int>(index);
}
} // namespace

std::vector<I_MNT_Tile::HeightComputationData> C_Basic_MNT_Tile::get_HeightComputationData(
    const C_GeoPoint& point) const
{
    if (&point.get_GeodesicSystem() != &WGS84_System)
        return get_HeightComputationData(point.get_GeodesicSystem().convert_to_system(point, WGS84_System));

    checkMetaDataRead();
    double dLat = 0.0;
    double dLon = 0.0;
    offsetsOf(point, dLat, dLon);
    std::vector<HeightComputationData> nodes;
    // A point outside gives an empty list, not an exception.
    if (!isInsideOffsets(dLat, dLon))
        return nodes;

    const double rowPosition = dLat / static_cast<double>(m_LatStep_arcsec);
    const double columnPosition = dLon / static_cast<double>(m_LonStep_arcsec);
    // An offset just below the origin is still inside, so its floor can be -1. With a step of 3
    // and an offset of -2, floor and ceil both end up at row 0.
    const int r0 = clampIndex(std::floor(rowPosition), m_NbRows);
    const int c0 = clampIndex(std::floor(columnPosition), m_NbColumns);
    const int r1 = clampIndex(std::ceil(rowPosition), m_NbRows);
    const int c1 = clampIndex(std::ceil(columnPosition), m_NbColumns);

    // The corners go round the cell, so neighbours in the list share a row or a column.
    const int corners[4][2] = {{r0, c0}, {r0, c1}, {r1, c1}, {r1, c0}};
    nodes.reserve(4);
    for (const auto& corner : corners)
    {
        const int r = corner[0];
        const int c = corner[1];
        const bool seen = std::any_of(nodes.begin(), nodes.end(), [r, c](const HeightComputationData& node) {
            return node.m_Row == r && node.m_Column == c;
        });
        // Corners coincide when the point lies on a grid line or was clamped. With steps of 3,
        // dLat 7 and dLon 6 give rows 2 and 3 but only column 2, hence two nodes, with latitude
        // offsets 1 and -2.
        if (seen)
            continue;
        const std::uint32_t lonStepTimesColumn = m_LonStep_arcsec * static_cast<std::uint32_t>(c);
        const std::uint32_t latStepTimesRow = m_LatStep_arcsec * static_cast<std::uint32_t>(r);
        nodes.emplace_back(r, c, get_Height(r, c), dLon - static_cast<double>(lonStepTimesColumn),
                           dLat - static_cast<double>(latStepTimesRow));
    }
    return nodes;
}

void C_Basic_MNT_Tile::unloadData() { m_pHeights.reset(); }

bool C_Basic_MNT_Tile::is_loaded() const { return m_pHeights != nullptr; }

void C_Basic_MNT_Tile::copyFrom(const C_Basic_MNT_Tile& source)
{
    // The old heights go before the dimensions change, so they are never indexed with the new
    // grid. The file name is not copied.
    unloadData();
    m_IsVoid = source.m_IsVoid;
    m_NbColumns = source.get_NbColumns();
    m_NbRows = source.get_NbRows();
    m_LatExtent_arcsec = source.get_LatExtent_arcsec();
    m_LonExtent_arcsec = source.get_LonExtent_arcsec();
    m_LatStep_arcsec = source.get_LatStep_arcsec();
    m_LonStep_arcsec = source.get_LonStep_arcsec();
    m_OriginLat = source.m_OriginLat;
    m_OriginLon = source.m_OriginLon;
    if (m_IsVoid)
        return; // a void tile never has heights

    const std::size_t count = checkedSampleCount(m_NbColumns, m_NbRows, source.m_FileName);
    std::unique_ptr<std::int16_t[]> heights(new std::int16_t[count]);
    if (source.is_loaded())
    {
        std::memcpy(heights.get(), source.m_pHeights.get(), count * sizeof(std::int16_t));
    }
    else
    {
        // The source is read for the copy and left as it was found.
        C_Basic_MNT_Tile& reader = const_cast<C_Basic_MNT_Tile&>(source);
        reader.loadDataInMemory();
        std::memcpy(heights.get(), reader.m_pHeights.get(), count * sizeof(std::int16_t));
        reader.unloadData();
    }
    // Assigned last: if the size check, allocation or read above throws, this tile is left without
    // heights.
    m_pHeights = std::move(heights);
}

std::size_t C_Basic_MNT_Tile::checkedSampleCount(std::uint32_t nbColumns, std::uint32_t nbRows,
                                                 const std::string& fileName)
{
    // Dividing the limit avoids overflow in the product, and the zero tests before it protect the
    // division. With a limit of 100 and 30 rows, 100 / 30 = 3, so 3 columns pass and 4 are
    // refused.
    if (nbColumns == 0 || nbRows == 0 || nbColumns == UNSET || nbRows == UNSET ||
        static_cast<std::size_t>(nbColumns) > MAX_SAMPLES / static_cast<std::size_t>(nbRows))
        throw C_ZarkelException("Terrain tile dimensions out of range (" + std::to_string(nbColumns) + " x " +
                                std::to_string(nbRows) + ") : " + fileName);
    return static_cast<std::size_t>(nbColumns) * nbRows;
}

std::size_t C_Basic_MNT_Tile::sampleCount() const { return checkedSampleCount(m_NbColumns, m_NbRows, m_FileName); }

// Only the file name is stored; a tile read back reads its metadata from that file.
template <class Archive> void C_Basic_MNT_Tile::serialize(Archive& ar, const unsigned int)
{
    ar& boost::serialization::make_nvp("I_MNT_Tile", boost::serialization::base_object<I_MNT_Tile>(*this));
    ar& boost::serialization::make_nvp("m_FileName", m_FileName);
    // Has to follow the read of m_FileName, which names the file the metadata comes from.
    if (Archive::is_loading::value)
        loadMetaData();
}

GEO_INSTANTIATE_XML_SERIALIZE(C_Basic_MNT_Tile)
} // namespace Geo
