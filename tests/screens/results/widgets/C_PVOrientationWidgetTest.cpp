// The orientation compass and the world map: needle, panel and cross where
// the drawing rules put them, images loaded from the data folder.
#include <gtest/gtest.h>

#include "screens/results/widgets/C_PVOrientationWidget.h"
#include "screens/results/widgets/C_WorldMapWidget.h"
#include "screens/results/widgets/OrientationGeometry.h"

#include "foundation/widgets/FltkTestSupport.h"
#include "geodesy/C_Earth.h"
#include "geodesy/C_GeoPoint.h"
#include "geodesy/GeoStandards.h"
#include "support/Screenshot.h"

#include <FL/Fl_Window.H>

#include <cmath>

namespace
{
using OrientationGeometry::mapCross;
using OrientationGeometry::turnClockwise;

// Screen y grows downwards, so (0, -50) points up, and a clockwise quarter turn takes it to (50,
// 0). Angles outside 0 to 360 must wrap: 450 gives the same tip as 90, and -90 the same as 270.
TEST(CompassGeometry, NeedleTipForTheAngles)
{
    const struct
    {
        double degrees;
        int dx, dy;
    } cases[] = {{0, 0, -50}, {90, 50, 0}, {180, 0, 50}, {270, -50, 0}, {450, 50, 0}, {-90, -50, 0}};
    for (const auto& c : cases)
    {
        const auto o = turnClockwise(0, -50, c.degrees);
        EXPECT_EQ(c.dx, o.dx) << c.degrees;
        EXPECT_EQ(c.dy, o.dy) << c.degrees;
    }
}

TEST(CompassGeometry, PanelTilt)
{
    // Tilt 0: horizontal; 90: vertical through the pivot; a positive tilt lowers the right end.
    auto right = turnClockwise(20, 0, 0);
    EXPECT_EQ(20, right.dx);
    EXPECT_EQ(0, right.dy);
    right = turnClockwise(20, 0, 90);
    auto left = turnClockwise(-20, 0, 90);
    EXPECT_EQ(0, right.dx);
    EXPECT_EQ(0, left.dx);
    EXPECT_EQ(20, right.dy);
    EXPECT_EQ(-20, left.dy);
    // In doubles the sine of 30 degrees comes out just under one half, so plainly cutting 20 sin
    // 30 to an integer could give 9 instead of 10.
    right = turnClockwise(20, 0, 30); // 20 cos 30 = 17.3, 20 sin 30 = 10
    EXPECT_EQ(17, right.dx);
    EXPECT_EQ(10, right.dy);
}

// Latitude and longitude are in radians. The 600 x 300 image spans the whole globe, 0.6 degrees
// per pixel, with its top left corner at 90 N, 180 W. The position is truncated to a pixel first,
// then moved by the 3 pixel frame.
TEST(WorldMapGeometry, CrossCentres)
{
    const struct
    {
        double lat, lon;
        int cx, cy;
    } cases[] = {{0.0, 0.0, 303, 153},
                 {M_PI / 2, -M_PI, 3, 3},
                 {0.79412, 0.03840, 306, 77}}; // 45.5 N, 2.2 E: trunc(303.67) + 3, trunc(74.17) + 3
    for (const auto& c : cases)
    {
        // A map placed away from the origin shows that its position is added to the cross, as FLTK
        // draws in window coordinates.
        const auto cross = mapCross(100, 40, c.lat, c.lon);
        EXPECT_EQ(100 + c.cx, cross.x) << c.lat;
        EXPECT_EQ(40 + c.cy, cross.y) << c.lat;
    }
}

TEST(PVOrientationWidget, LayoutAndRose)
{
    Fl_Window window(0, 0, 230, 120);
    auto* compass = new C_PVOrientationWidget(10, 10);
    window.end();
    EXPECT_EQ(205, compass->w());
    EXPECT_EQ(100, compass->h());
    EXPECT_EQ(FL_DOWN_BOX, compass->box());
    EXPECT_EQ(49u, compass->color());
    EXPECT_EQ(nullptr, compass->label());
    // This has to be an ASSERT: the lines below dereference child(0), which exists only if the
    // count is right.
    ASSERT_EQ(1, compass->children());
    const Fl_Widget* rose = compass->child(0);
    EXPECT_EQ(12, rose->x());
    EXPECT_EQ(12, rose->y());
    EXPECT_EQ(97, rose->w()); // the rose image's own size, its centre at (48, 48)
    EXPECT_EQ(97, rose->h());
    // The angle is kept as given, not reduced to 90; wrapping is left to the geometry.
    compass->setOrientation(450.0);
    compass->setTilt(30.0);
    EXPECT_EQ(450.0, compass->getOrientation());
    EXPECT_EQ(30.0, compass->getTilt());
}

TEST(PVOrientationWidget, Screenshot)
{
    Fl_Window window(0, 0, 450, 120, "Orientation compass");
    auto* south = new C_PVOrientationWidget(10, 10);
    south->setOrientation(180.0);
    south->setTilt(30.0);
    auto* east = new C_PVOrientationWidget(230, 10);
    east->setOrientation(90.0);
    east->setTilt(90.0);
    window.end();
    FltkTest::showAndWait(window);
    TestSupport::writeScreenshot(window, "PVOrientationWidget");
    // The needle's tip, dark blue, 50 pixels under the pivot of the south compass.
    window.hide();
}

TEST(WorldMapWidget, LayoutAndScreenshot)
{
    Geo::C_Earth earth;
    // The point and its earth are declared before the window, so they outlive the map that keeps
    // the point's address. This is the third site of CrossCentres, for which mapCross gives (316,
    // 87) with the map at (10, 10).
    const Geo::C_GeoPoint site(45.5 * M_PI / 180.0, 2.2 * M_PI / 180.0, 0.0, 0, Geo::WGS84_System, earth);
    Fl_Window window(0, 0, 630, 330, "World map");
    auto* map = new C_WorldMapWidget(10, 10);
    window.end();
    EXPECT_EQ(606, map->w());
    EXPECT_EQ(306, map->h());
    EXPECT_EQ(FL_DOWN_BOX, map->box());
    ASSERT_EQ(1, map->children());
    // Child positions are relative to the window: 10 plus the 3 pixel frame, which also makes the
    // widget 6 pixels larger than the image each way.
    EXPECT_EQ(13, map->child(0)->x());
    EXPECT_EQ(600, map->child(0)->w());
    EXPECT_EQ(300, map->child(0)->h());
    ASSERT_NE(nullptr, map->child(0)->image());
    EXPECT_EQ(600, map->child(0)->image()->w());
    EXPECT_EQ(300, map->child(0)->image()->h());
    map->setGeoPoint(&site);
    EXPECT_EQ(&site, map->getGeoPoint());
    FltkTest::showAndWait(window);
    TestSupport::writeScreenshot(window, "WorldMapWidget");
    window.hide();
}
} // namespace
