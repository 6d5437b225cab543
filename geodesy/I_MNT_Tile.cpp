/*
 * Provides what terrain tiles have in common: the node record for height interpolation and a
 * default origin. Subtracting two records gives their offset difference, which the norm
 * specialised in the header turns into a distance.
 */
#include "geodesy/I_MNT_Tile.h"

#include "foundation/C_BasicLinearInterpolator.h"
#include "foundation/C_SerializationProgressCallback.h"
#include "geodesy/TerrainSerialization.h"

namespace Geo
{
I_MNT_Tile::HeightComputationData::HeightComputationData()
    : m_Row(0), m_Column(0), m_Height(0.0), m_LonOffset_arcsec(0.0), m_LatOffset_arcsec(0.0)
{
}

I_MNT_Tile::HeightComputationData::HeightComputationData(int row, int column, double height, double lonOffset_arcsec,
                                                         double latOffset_arcsec)
    : m_Row(row), m_Column(column), m_Height(height), m_LonOffset_arcsec(lonOffset_arcsec),
      m_LatOffset_arcsec(latOffset_arcsec)
{
}

// The query position cancels out, leaving the spacing of the two nodes: for a query at 40 and
// nodes at 30 and 60, the offsets 10 and -20 differ by 30.
I_MNT_Tile::HeightComputationData I_MNT_Tile::HeightComputationData::operator-(
    const HeightComputationData& other) const
{
    return HeightComputationData(0, 0, 0.0, m_LonOffset_arcsec - other.m_LonOffset_arcsec,
                                 m_LatOffset_arcsec - other.m_LatOffset_arcsec);
}

// 0, 0 is also a valid corner, so it cannot serve as a mark for an origin not yet set.
I_MNT_Tile::I_MNT_Tile() : m_OriginLat(0), m_OriginLon(0) {}

// Pure virtual in the header, yet a body is required because derived destructors call it.
I_MNT_Tile::~I_MNT_Tile() = default;

// The interface writes no element of its own: one progress step per tile.
template <class Archive> void I_MNT_Tile::serialize(Archive&, const unsigned int)
{
    C_SerializationProgressCallback::call(1);
}

GEO_INSTANTIATE_XML_SERIALIZE(I_MNT_Tile)
} // namespace Geo

// The interpolator of terrain heights, exported with the library.
template class Maths::C_BasicLinearInterpolator<Geo::I_MNT_Tile::HeightComputationData>;
