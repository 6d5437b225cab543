// The far horizon as a closed loop: the height between neighbours and across
// north, the mean over the turn, and the outline drawn from north to north.
// Every figure is worked by hand.

#include "model/solar/HorizonMask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <map>
#include <utility>
#include <vector>

namespace
{
using Mask = std::map<double, double>;
using Outline = std::vector<std::pair<double, double>>;

// Points every 45 degrees, all at 0 but north (-180) at 6 and 135 at 2.
const Mask EVERY_45{{-180.0, 6.0}, {-135.0, 0.0}, {-90.0, 0.0}, {-45.0, 0.0},
                    {0.0, 0.0},    {45.0, 0.0},   {90.0, 0.0},  {135.0, 2.0}};
// Two points only, neither at north: 90 east at 10, 90 west at 20.
const Mask EAST_WEST{{-90.0, 10.0}, {90.0, 20.0}};

TEST(HorizonMask, HeightRunsStraightBetweenNeighboursAndAcrossNorth)
{
    struct Case { const char* what; const Mask& mask; double azimuth, elevation; };
    const Case cases[] = {
        {"halfway from 135 to north", EVERY_45, 157.5, 4.0},
        {"the same direction a turn east", EVERY_45, -202.5, 4.0},
        {"the same direction two turns west", EVERY_45, 877.5, 4.0},
        {"north written 180", EVERY_45, 180.0, 6.0},
        {"north written -180", EVERY_45, -180.0, 6.0},
        {"35 of the 45 degrees to north", EVERY_45, 170.0, 2.0 + 4.0 * 35.0 / 45.0},
        {"a point", EVERY_45, 135.0, 2.0},
        {"between two neighbours", EVERY_45, 112.5, 1.0},
        {"just east of north", EVERY_45, -157.5, 3.0},
        // From 90 at 20 round by north to -90 (270) at 10: 180 degrees.
        {"north between the two", EAST_WEST, 180.0, 15.0},
        {"north written -180, between the two", EAST_WEST, -180.0, 15.0},
        {"north-east, 135 of the 180 degrees from 90", EAST_WEST, -135.0, 12.5},
        {"north-west", EAST_WEST, 135.0, 17.5},
        {"south", EAST_WEST, 0.0, 15.0},
        {"the closing degree, 179 at 2 to north at 6", Mask{{-180.0, 6.0}, {179.0, 2.0}}, 179.5, 4.0},
        {"a single point", Mask{{30.0, 7.0}}, -100.0, 7.0},
        {"no point: the flat horizon", Mask{}, 45.0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(HorizonMask::elevationAt(c.mask, c.azimuth), c.elevation, 1e-12) << c.what;
    EXPECT_EQ(HorizonMask::elevationAt(EAST_WEST, std::numeric_limits<double>::quiet_NaN()), 10.0);
}

TEST(HorizonMask, MeanIsOverTheWholeTurn)
{
    struct Case { const char* what; Mask mask; double mean; };
    const Case cases[] = {
        // 45 (6 + 0) / 2 + 45 (0 + 2) / 2 + 45 (2 + 6) / 2 = 360, over 360.
        {"every 45 degrees", EVERY_45, 1.0},
        // 180 (10 + 20) / 2 twice, over 360.
        {"east and west", EAST_WEST, 15.0},
        // (1800 + 1790 + 0) / 360.
        {"a hill in the south", {{-180.0, 0.0}, {0.0, 20.0}, {179.0, 0.0}}, 3590.0 / 360.0},
        {"a single point", {{30.0, 7.0}}, 7.0},
        {"no point", {}, 0.0},
        // Points a whole turn apart close nothing: the mean over their span.
        {"a whole turn of points", {{-180.0, 0.0}, {180.0, 10.0}}, 5.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(HorizonMask::meanElevation(c.mask), c.mean, 1e-12) << c.what;
}

TEST(HorizonMask, OutlineRunsFromNorthToNorth)
{
    struct Case { const char* what; Mask mask; Outline outline; };
    const Case cases[] = {
        {"north held, 179 at 2: back to north's 6 at 180",
         {{-180.0, 6.0}, {179.0, 2.0}},
         {{-180.0, 6.0}, {179.0, 2.0}, {180.0, 6.0}}},
        {"no point at north: its height at both ends",
         EAST_WEST,
         {{-180.0, 15.0}, {-90.0, 10.0}, {90.0, 20.0}, {180.0, 15.0}}},
        {"no point", {}, {{-180.0, 0.0}, {180.0, 0.0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HorizonMask::outline(c.mask), c.outline) << c.what;
}

// The sun's and the planes' azimuths are measured from the equator, positive
// west: from south north of the equator, from north south of it. The horizon
// is held from south whatever the hemisphere: east and west stay where they
// are, north and south change places.
TEST(HorizonMask, DirectionsFromTheEquatorTurnIntoDirectionsFromSouth)
{
    struct Case { const char* what; double fromEquator; bool south; double fromSouth; };
    const Case cases[] = {
        {"north: the equator due south", 0.0, false, 0.0},
        {"north: west", 90.0, false, 90.0},
        {"north: north-east", -135.0, false, -135.0},
        {"north: north written 180", 180.0, false, -180.0},
        {"north: a turn further on", 400.0, false, 40.0},
        {"south: the equator due north", 0.0, true, -180.0},
        {"south: west", 90.0, true, 90.0},
        {"south: east", -90.0, true, -90.0},
        {"south: due south", 180.0, true, 0.0},
        {"south: due south written -180", -180.0, true, 0.0},
        {"south: 30 west of north is north-north-west", 30.0, true, 150.0},
        {"south: 30 east of north", -30.0, true, -150.0},
        {"south: 20 west of south", 160.0, true, 20.0},
        {"south: 20 east of south", -160.0, true, -20.0},
        {"south: just west of north", 1.0, true, 179.0},
        {"south: a turn further on", 390.0, true, 150.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(HorizonMask::fromEquator(c.fromEquator, c.south), c.fromSouth) << c.what;
}

// The points of one turn: each azimuth from north (-180, included) up to
// north again (180, excluded), each elevation a number (beyond the zenith
// too: the site reads it at 90). The first point that is not one of them is
// named, so that whoever sets the horizon can refuse it: a point in another
// turn, at 180 beside -180 or at 200 beside -200, would give one direction
// two heights (20 at 180 and 39.99 at 179.9 for points -180 at 20 and 180 at
// 40), an infinite one would make the mean height infinite.
TEST(HorizonMask, APointOutsideTheTurnIsFound)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    using Found = std::optional<std::pair<double, double>>;
    struct Case { const char* what; Mask mask; Found stray; };
    const Case cases[] = {
        {"one turn", EVERY_45, std::nullopt},
        {"no point", {}, std::nullopt},
        {"the ends of the turn", {{-180.0, 0.0}, {179.999999, 90.5}}, std::nullopt},
        {"north written twice", {{-180.0, 20.0}, {180.0, 40.0}}, Found({180.0, 40.0})},
        {"180 alone", {{0.0, 3.0}, {180.0, 5.0}}, Found({180.0, 5.0})},
        {"a turn east", {{-200.0, 12.0}, {0.0, 3.0}}, Found({-200.0, 12.0})},
        {"a turn west", {{0.0, 3.0}, {200.0, 12.0}}, Found({200.0, 12.0})},
        {"a turn either way: the first", {{-200.0, 12.0}, {0.0, 3.0}, {200.0, 12.0}}, Found({-200.0, 12.0})},
        {"an infinite azimuth", {{0.0, 3.0}, {inf, 5.0}}, Found({inf, 5.0})},
        {"an azimuth infinite eastwards", {{-inf, 1.0}, {0.0, 2.0}}, Found({-inf, 1.0})},
        {"an elevation not a number", {{0.0, 3.0}, {10.0, nan}}, Found({10.0, nan})},
        {"an infinite elevation", {{0.0, -inf}}, Found({0.0, -inf})},
    };
    for (const Case& c : cases)
    {
        const Found found = HorizonMask::strayPoint(c.mask);
        ASSERT_EQ(found.has_value(), c.stray.has_value()) << c.what;
        if (found)
        {
            EXPECT_EQ(found->first, c.stray->first) << c.what;
            EXPECT_EQ(std::isnan(found->second), std::isnan(c.stray->second)) << c.what;
            if (!std::isnan(c.stray->second))
            {
                EXPECT_EQ(found->second, c.stray->second) << c.what;
            }
        }
    }
}
} // namespace
