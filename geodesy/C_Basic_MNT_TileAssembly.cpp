#include "geodesy/C_Basic_MNT_TileAssembly.h"

// The tile list read from a file grows only as its tiles are read.
#include "foundation/ArchiveCollections.h"
#include "geodesy/C_GeoTiff_MNT_Tile.h"
#include "geodesy/C_MNTZ_Tile.h"
#include "geodesy/TerrainSerialization.h"

#include <boost/serialization/base_object.hpp>
#include <boost/serialization/list.hpp>
#include <boost/serialization/nvp.hpp>

#include <set>

namespace Geo
{
C_Basic_MNT_TileAssembly::C_Basic_MNT_TileAssembly() {}

C_Basic_MNT_TileAssembly::~C_Basic_MNT_TileAssembly()
{
    for (I_MNT_Tile* tile : m_Tiles)
        delete tile;
}

double C_Basic_MNT_TileAssembly::get_Height_MSL(const C_GeoPoint& point) const
{
    // A null entry (the file may hold one) is no tile and is passed over.
    for (I_MNT_Tile* tile : m_Tiles)
        if (tile && tile->is_inside(point) && !tile->is_loaded())
            tile->loadDataInMemory();

    m_Interpolator.clear();
    for (const I_MNT_Tile* tile : m_Tiles)
    {
        if (!tile)
            continue;
        for (const I_MNT_Tile::HeightComputationData& node : tile->get_HeightComputationData(point))
            m_Interpolator.addPoint(node, node.m_Height);
    }
    // Every sample's position is its offset from the query point, so the query
    // itself is the record with zero offsets.
    return m_Interpolator.interpolate(I_MNT_Tile::HeightComputationData());
}

bool C_Basic_MNT_TileAssembly::dropRepeatedTiles(const C_Basic_MNT_TileAssembly* other)
{
    std::set<const I_MNT_Tile*> kept;
    if (other)
        kept.insert(other->m_Tiles.begin(), other->m_Tiles.end());
    kept.erase(nullptr);
    const std::size_t before = m_Tiles.size();
    m_Tiles.remove_if([&kept](const I_MNT_Tile* tile) { return tile && !kept.insert(tile).second; });
    return m_Tiles.size() != before;
}

template <class Archive> void C_Basic_MNT_TileAssembly::serialize(Archive& ar, const unsigned int)
{
    ar& boost::serialization::make_nvp("I_MNT", boost::serialization::base_object<I_MNT>(*this));
    ar& boost::serialization::make_nvp("m_Tiles", m_Tiles);
}

GEO_INSTANTIATE_XML_SERIALIZE(C_Basic_MNT_TileAssembly)
} // namespace Geo

BOOST_CLASS_EXPORT_IMPLEMENT(Geo::C_Basic_MNT_TileAssembly)
