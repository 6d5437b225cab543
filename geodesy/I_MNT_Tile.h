#pragma once
// One terrain tile: a regular grid of signed 16-bit samples over a latitude and
// longitude rectangle whose south-west corner lies on whole degrees. Positions
// inside a tile are in arc-seconds from that corner.

#include "foundation/Maths.h"

#include <cstdint>
#include <vector>

namespace Geo
{
class C_GeoPoint;

class I_MNT_Tile
{
public:
    // One grid node near a query point, as the height interpolation takes it.
    struct HeightComputationData
    {
        HeightComputationData();
        HeightComputationData(int row, int column, double height, double lonOffset_arcsec,
                              double latOffset_arcsec);

        // Offset differences; row, column and height of the result are 0.
        HeightComputationData operator-(const HeightComputationData& other) const;

        int m_Row;                  // grid row of the node, from the south
        int m_Column;               // grid column of the node, from the west
        double m_Height;            // the node's height as get_Height returns it
        double m_LonOffset_arcsec;  // query longitude minus node longitude
        double m_LatOffset_arcsec;  // query latitude minus node latitude
    };

    I_MNT_Tile();
    virtual ~I_MNT_Tile() = 0;

    virtual double get_Height(int row, int column) const = 0;
    virtual std::uint32_t get_LonExtent_arcsec() const = 0;
    virtual std::uint32_t get_LatExtent_arcsec() const = 0;
    virtual std::uint32_t get_LonStep_arcsec() const = 0;
    virtual std::uint32_t get_LatStep_arcsec() const = 0;
    virtual std::uint32_t get_NbColumns() const = 0;
    virtual std::uint32_t get_NbRows() const = 0;
    virtual std::vector<HeightComputationData> get_HeightComputationData(const C_GeoPoint& point) const = 0;
    virtual bool is_inside(const C_GeoPoint& point) const = 0;
    virtual void loadDataInMemory() = 0;
    virtual void unloadData() = 0;
    virtual bool is_loaded() const = 0;

    template <class Archive> void serialize(Archive& ar, const unsigned int version);

    int m_OriginLat; // latitude of the south-west corner, whole degrees
    int m_OriginLon; // longitude of the south-west corner, whole degrees
};
} // namespace Geo

namespace Maths
{
// Distance between two nodes' offsets in arc-seconds, latitude and longitude
// seconds counted alike.
template <>
inline double norm<Geo::I_MNT_Tile::HeightComputationData>(const Geo::I_MNT_Tile::HeightComputationData& x)
{
    return std::sqrt(x.m_LatOffset_arcsec * x.m_LatOffset_arcsec + x.m_LonOffset_arcsec * x.m_LonOffset_arcsec);
}
} // namespace Maths
