#pragma once
// The points of a site's far horizon as a file holds them, read in the file's
// order into a list. The map that the site keeps orders its points by
// azimuth, and a point whose azimuth is not a number would find no place in
// it (the map would drop it unread); the site bounds each point of the list,
// then builds its map. It stands in the archive where the map stands and
// reads the same items: the map's class information, its count and item
// version, then each point as a pair of azimuth and elevation.

#include "foundation/ArchiveLayout.h"

#include <utility>
#include <vector>

class C_FarHorizonItems
{
public:
    explicit C_FarHorizonItems(std::vector<std::pair<double, double>>& points) : m_Points(points) {}

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        boost::archive::layout_detail::loadObjectVector(ar, m_Points);
    }

private:
    std::vector<std::pair<double, double>>& m_Points;
};

BOOST_CLASS_TRACKING(C_FarHorizonItems, boost::serialization::track_never)
