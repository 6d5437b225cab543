#pragma once
// Helpers of the terrain tests: points by degrees, a tile held in memory, and the
// paths of the committed tile fixtures.

#include "foundation/Units.h"
#include "geodesy/C_Basic_MNT_Tile.h"
#include "geodesy/C_GeoPoint.h"
#include "geodesy/GeoStandards.h"
#include "support/TestSupport.h"

#include <cstring>
#include <functional>
#include <string>

namespace TerrainTest
{
inline Geo::C_GeoPoint pointDeg(double latDeg, double lonDeg, double h = 0.0,
                                const Geo::C_GeodesicSystem& system = Geo::WGS84_System)
{
    return Geo::C_GeoPoint(latDeg * Units::DEG_TO_RAD, lonDeg * Units::DEG_TO_RAD, h, 0, system,
                           *Geo::C_GeoPoint::m_pDefaultEarth);
}

// A point at (dLat, dLon) arc-seconds from a whole-degree corner.
inline Geo::C_GeoPoint pointArcsec(int originLat, int originLon, double dLat, double dLon)
{
    return pointDeg(originLat + dLat / 3600.0, originLon + dLon / 3600.0);
}

inline std::string fixture(const std::string& name) { return TestSupport::referencePath("terrain/" + name); }

// A tile whose heights come from a function of (row from the south, column).
class MemoryTile : public Geo::C_Basic_MNT_Tile
{
public:
    using Heights = std::function<std::int16_t(int, int)>;

    MemoryTile(int originLat, int originLon, std::uint32_t nbRows, std::uint32_t nbColumns, std::uint32_t latStep,
               std::uint32_t lonStep, std::uint32_t latExtent, std::uint32_t lonExtent, Heights heights,
               bool isVoid = false)
        : m_Heights(std::move(heights))
    {
        m_OriginLat = originLat;
        m_OriginLon = originLon;
        m_NbRows = nbRows;
        m_NbColumns = nbColumns;
        m_LatStep_arcsec = latStep;
        m_LonStep_arcsec = lonStep;
        m_LatExtent_arcsec = latExtent;
        m_LonExtent_arcsec = lonExtent;
        m_IsVoid = isVoid;
    }
    ~MemoryTile() override { C_Basic_MNT_Tile::unloadData(); }

    void loadMetaData() override {}
    void loadDataInMemory() override
    {
        ++m_Loads;
        if (m_IsVoid)
            return;
        unloadData();
        m_pHeights.reset(new std::int16_t[sampleCount()]);
        for (std::uint32_t r = 0; r < m_NbRows; ++r)
            for (std::uint32_t c = 0; c < m_NbColumns; ++c)
                m_pHeights[(m_NbRows - 1 - r) * m_NbColumns + c] = m_Heights(static_cast<int>(r), static_cast<int>(c));
    }
    bool isVoid() const { return m_IsVoid; }
    int loads() const { return m_Loads; }

private:
    Heights m_Heights;
    int m_Loads = 0;
};

// A tile that only receives copies.
class CopyTile : public Geo::C_Basic_MNT_Tile
{
public:
    ~CopyTile() override { C_Basic_MNT_Tile::unloadData(); }
    void loadMetaData() override {}
    void loadDataInMemory() override {}
    bool isVoid() const { return m_IsVoid; }
    int originLat() const { return m_OriginLat; }
};
} // namespace TerrainTest
