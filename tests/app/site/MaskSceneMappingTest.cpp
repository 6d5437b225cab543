// The plan geometry of the near-mask scene map, without a window: calibration,
// background size at a zoom, and where the site and the obstacles land.

#include "app/site/MaskSceneMapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
struct CalibrationCase
{
    double x1, y1, x2, y2, length, zoom, previous;
    double expected;
};

TEST(MaskSceneMapping, CalibrationGivesMetresPerBackgroundPixel)
{
    const double inf = std::numeric_limits<double>::infinity();
    const CalibrationCase cases[] = {
        // A fresh scene editor: (10, 10) and (20, 10), 10 m, zoom 1.
        {10, 10, 20, 10, 10, 1.0, 1.0, 1.0},
        // 5 m between the same points: half a metre per pixel.
        {10, 10, 20, 10, 5, 1.0, 1.0, 0.5},
        // The same calibration made at zoom 2 gives half the scale of zoom 1.
        {10, 10, 20, 10, 5, 2.0, 1.0, 0.25},
        // A 3-4-5 triangle: 50 px apart on the background, 100 m.
        {0, 0, 30, 40, 100, 1.0, 1.0, 2.0},
        // The order of the points does not matter.
        {30, 40, 0, 0, 100, 1.0, 1.0, 2.0},
        // A length of 0 keeps the previous scale.
        {10, 10, 20, 10, 0, 1.0, 0.37, 0.37},
        {10, 10, 10, 10, 0, 1.0, 0.37, 0.37},
        // Coincident points with a length: infinite, not a failure.
        {15, 25, 15, 25, 10, 1.0, 1.0, inf},
    };
    for (const CalibrationCase& c : cases)
        EXPECT_DOUBLE_EQ(MaskSceneMapping::calibrationScale(c.x1, c.y1, c.x2, c.y2, c.length, c.zoom, c.previous),
                         c.expected)
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " L=" << c.length << " z=" << c.zoom;
}

TEST(MaskSceneMapping, ZoomedBackgroundSizeIsTruncated)
{
    struct Case
    {
        double pixels, zoom;
        int expected;
    };
    const Case cases[] = {
        {400, 2.0, 800}, {300, 2.0, 600},   // 400 x 300 at zoom 2
        {401, 0.33, 132}, {301, 0.33, 99},  // 132.33 x 99.33
        {770, 1.0, 770}, {590, 1.0, 590},   // no background: the map's size
        {770, 0.1, 77}, {590, 10.0, 5900},  // the zoom slider's ends
        {9, 0.1, 0},                        // smaller than one pixel
    };
    for (const Case& c : cases)
        EXPECT_EQ(MaskSceneMapping::zoomedLength(c.pixels, c.zoom), c.expected) << c.pixels << " x " << c.zoom;
}

TEST(MaskSceneMapping, PointsAroundTheSiteLandEastRightAndNorthDown)
{
    // Map at (10, 10) not scrolled, site at background pixel (225, 240).
    struct Case
    {
        double zoom, scale, east, north;
        double x, y;
    };
    const Case cases[] = {
        {1.0, 1.0, 0, 0, 235, 250},     // the site marker itself
        {1.0, 0.5, 10, 0, 255, 250},    // 10 m east at 0.5 m/px: 20 px right
        {1.0, 0.5, 0, 10, 235, 270},    // 10 m north: 20 px down
        {1.0, 0.5, -10, -5, 215, 240},  // west and south
        {2.0, 1.0, 10, 0, 480, 490},    // zoom moves the site too: 10 + 225 x 2
        {2.0, 0.25, 1, 1, 468, 498},    // 8 px per metre
    };
    for (const Case& c : cases)
    {
        const MaskSceneMapping::ScreenPoint p =
            MaskSceneMapping::siteOffsetToScreen(10, 10, 225, 240, c.east, c.north, c.zoom, c.scale);
        EXPECT_DOUBLE_EQ(p.x, c.x) << c.east << " E " << c.north << " N, zoom " << c.zoom;
        EXPECT_DOUBLE_EQ(p.y, c.y) << c.east << " E " << c.north << " N, zoom " << c.zoom;
    }
}

TEST(MaskSceneMapping, ScrollingMovesTheOriginAndBackgroundPixelsFollowTheZoom)
{
    // Scrolled by (100, 50): the origin is the map's corner less the offsets.
    const MaskSceneMapping::ScreenPoint p = MaskSceneMapping::backgroundToScreen(10 - 100, 10 - 50, 20, 10, 1.5);
    EXPECT_DOUBLE_EQ(p.x, -90 + 30);
    EXPECT_DOUBLE_EQ(p.y, -40 + 15);
}

TEST(MaskSceneMapping, AnInfiniteScaleCollapsesObstaclesOntoTheSite)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(MaskSceneMapping::pixelsPerMetre(1.0, inf), 0.0);
    const MaskSceneMapping::ScreenPoint p = MaskSceneMapping::siteOffsetToScreen(10, 10, 225, 240, 35, -12, 1.0, inf);
    EXPECT_EQ(p.x, 235);
    EXPECT_EQ(p.y, 250);
}
} // namespace
