#include "geodesy/I_MNT.h"

#include <gtest/gtest.h>

namespace
{
struct OriginCase
{
    const char* path;
    int latitude;
    int longitude;
};

TEST(I_MNT, OriginFromFilename)
{
    const OriginCase cases[] = {
        {"S12W077.mntz", -12, -77},
        {"N45E006.mntz", 45, 6},
        {"/data/tiles/N45E006.hgt.tif", 45, 6},
        {"..\\tiles\\s03w012.mntz", -3, -12},
        {"N5E6.mntz", 5, 6},            // the dot ends the longitude
        {"N45E0061234", 45, 6},         // only the first seven characters count
        {"Xa12.mntz", -1, -1},          // a letter then no number
        {"Sx12.mntz", 1, -1},           // S then a letter: the failed -1 is negated
        {"", -1, -1},
        {"dir/", -1, -1},
    };
    for (const OriginCase& c : cases)
    {
        const std::pair<int, int> origin = Geo::I_MNT::get_OriginFromFilename(c.path);
        EXPECT_EQ(origin.first, c.latitude) << c.path;
        EXPECT_EQ(origin.second, c.longitude) << c.path;
    }
}
} // namespace
