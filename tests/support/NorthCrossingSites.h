#pragma once
// Two sites whose sun passes north, for the sun-path charts' tests: one in the
// southern hemisphere (33.9 S, 151.2 E, legal time UT+10), one in the tropics
// (10.5 N, 66.9 W, UT-4), with what python3-ephem tells of their sun
// (tests/reference/suntransit/north_crossings_ephem.tsv).

#include <string>
#include <vector>

class C_PVSite;
namespace Geo
{
class C_Earth;
}

namespace TestSupport
{
struct NorthCrossingSite
{
    std::string name;
    double latitude, longitude, offset; // degrees, degrees east, hours ahead of UT
    // Per month (0 = January): whether the sun culminates north of the site.
    std::vector<bool> culminatesNorth;
    // Per month: the sun's azimuth (degrees from north) and elevation at 12:00 legal time.
    std::vector<double> noonAzimuth, noonElevation;

    // How many times the noon loop (January to December and back to January)
    // passes north: consecutive months whose noon sun stands on either side of it.
    int noonLoopCrossings() const;
    // Gives the site its place (on the given Earth model) and legal time.
    void place(C_PVSite& site, Geo::C_Earth& earth) const;
};

// The two sites of the reference table, southern first.
const std::vector<NorthCrossingSite>& northCrossingSites();
} // namespace TestSupport
