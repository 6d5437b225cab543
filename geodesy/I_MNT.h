#pragma once
// Terrain model interface: the height above mean sea level at a geographic point.

#include <string>
#include <utility>

namespace Geo
{
class C_GeoPoint;

class I_MNT
{
public:
    virtual ~I_MNT() = 0;

    // Height above mean sea level at the point, metres.
    virtual double get_Height_MSL(const C_GeoPoint& point) const = 0;

    // (latitude, longitude) of a tile's south-west corner in whole degrees, read
    // from its file name ("N45E006...", "S12W077..."); -1 for a value that cannot
    // be read.
    static std::pair<int, int> get_OriginFromFilename(const std::string& path);

    template <class Archive> void serialize(Archive& ar, const unsigned int version);
};
} // namespace Geo
