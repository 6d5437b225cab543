#pragma once
// The terrain model: a list of tiles of any kind, answering the height at a
// point by inverse-distance weighting of the grid nodes around it, taken from
// every tile whose footprint holds the point. A tile's heights are read on the
// first query that falls in it and kept for the assembly's life.

#include "foundation/C_BasicLinearInterpolator.h"
#include "geodesy/I_MNT.h"
#include "geodesy/I_MNT_Tile.h"

#include <boost/serialization/export.hpp>

#include <list>

namespace Geo
{
class C_Basic_MNT_TileAssembly : public I_MNT
{
public:
    C_Basic_MNT_TileAssembly();
    // Deletes every tile of the list.
    ~C_Basic_MNT_TileAssembly() override;

    C_Basic_MNT_TileAssembly(const C_Basic_MNT_TileAssembly&) = delete;
    C_Basic_MNT_TileAssembly& operator=(const C_Basic_MNT_TileAssembly&) = delete;

    // Height at the point; 0 where no tile holds it.
    double get_Height_MSL(const C_GeoPoint& point) const override;

    template <class Archive> void serialize(Archive& ar, const unsigned int version);

    // Keeps each tile of the list once and drops the tiles that other (may be
    // null) holds as well; true when a tile was dropped. A damaged Earth model
    // file may name one tile twice, which would then be deleted twice.
    bool dropRepeatedTiles(const C_Basic_MNT_TileAssembly* other);

protected:
    std::list<I_MNT_Tile*> m_Tiles; // owned

private:
    mutable Maths::C_BasicLinearInterpolator<I_MNT_Tile::HeightComputationData> m_Interpolator;
};
} // namespace Geo

BOOST_CLASS_EXPORT_KEY2(Geo::C_Basic_MNT_TileAssembly, "Geo::C_Basic_MNT_TileAssembly")
