// The far-horizon mask editor's rules without a window: boundary points, the
// point list's lines, the point each line is, the move of a point, the
// selection, the diagram's pixel mapping, the split of
// near-obstacle outlines at north, and the sun positions drawn.

#include "app/site/FarMaskDiagram.h"

#include "foundation/Units.h"
#include "foundation/widgets/NumericText.h"
#include "geodesy/C_Earth.h"
#include "geodesy/C_GeoPoint.h"
#include "geodesy/C_SunTransit.h"
#include "geodesy/GeoStandards.h"
#include "model/solar/C_PVSite.h"
#include "model/solar/HorizonMask.h"

#include "support/ReferenceTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace FarMaskDiagram;
// The sun's positions and lines the diagram draws.
using namespace SunPathLines;

namespace
{
const double PI = 3.14159265358979323846;
using Mask = std::map<double, double>;

// A boundary point that is missing is inserted where the horizon already
// runs: on the straight line across north between the points either side of
// it (worked by hand below), so that inserting it changes nothing of the
// horizon. An empty horizon is the flat one. A point held at either
// boundary keeps its height.
TEST(FarMaskDiagramTest, BoundaryPointsAreInsertedAtTheHorizonsHeightAndExistingOnesKeepTheirs)
{
    // Every 45 degrees from north (10) to 135 (20): from 135 at 20 to north
    // (180) at 10, 179 lies 44 of the 45 degrees on, at 20 - 10 x 44 / 45 =
    // 10.222..., listed and held as 10.22. Every inserted height is held to
    // the hundredth the list shows.
    const Mask typed{{-180.0, 10.0}, {-135.0, 2.0}, {-90.0, 4.0}, {-45.0, 6.0},
                     {0.0, 8.0},     {45.0, 12.0},  {90.0, 16.0}, {135.0, 20.0}};
    Mask typedAfter = typed;
    typedAfter[179.0] = 10.22;
    struct Case { const char* what; Mask before; Mask after; };
    const Case cases[] = {
        {"empty: the flat horizon", {}, {{-180.0, 0.0}, {179.0, 0.0}}},
        {"points every 45 degrees from north", typed, typedAfter},
        {"north alone: its height all round", {{-180.0, 5.0}}, {{-180.0, 5.0}, {179.0, 5.0}}},
        // From 179 at 3 to 0 at 1 a turn on (360): north is 1 of the 181
        // degrees on, at 3 - 2 / 181 = 2.989.
        {"last present", {{0.0, 1.0}, {179.0, 3.0}}, {{-180.0, 2.99}, {0.0, 1.0}, {179.0, 3.0}}},
        // From 90 at 20 to -90 (270) at 10: north (180) halfway, 179 at 89 / 180,
        // 20 - 10 x 89 / 180 = 15.056.
        {"neither present", {{-90.0, 10.0}, {90.0, 20.0}},
         {{-180.0, 15.0}, {-90.0, 10.0}, {90.0, 20.0}, {179.0, 15.06}}},
        {"both present", {{-180.0, 2.0}, {179.0, -1.0}}, {{-180.0, 2.0}, {179.0, -1.0}}},
        {"typed at 179 and -180", {{-180.0, 30.0}, {0.0, 5.0}, {179.0, 12.5}}, {{-180.0, 30.0}, {0.0, 5.0}, {179.0, 12.5}}},
    };
    for (const Case& c : cases)
    {
        Mask mask = c.before;
        ensureBoundaryPoints(mask);
        ASSERT_EQ(mask.size(), c.after.size()) << c.what;
        auto expected = c.after.begin();
        for (auto it = mask.begin(); it != mask.end(); ++it, ++expected)
        {
            EXPECT_EQ(it->first, expected->first) << c.what;
            EXPECT_EQ(it->second, expected->second) << c.what << " at " << it->first;
        }
    }
}

// A horizon that holds no point of the designer's (the flat one of a new
// site: the two boundary points at 0) takes a file's points as they are, so
// that it is the file's horizon; one the designer shaped takes them in, each
// replacing the point of its direction, and keeps its others. A file that
// gave no point leaves either as it was.
TEST(FarMaskDiagramTest, AFileIsTheHorizonOfAFlatMaskAndMergesIntoAShapedOne)
{
    Mask everyTen; // 0 to 350 from north, 10 high: -180 to 170 from south.
    for (int a = -180; a < 180; a += 10)
        everyTen[a] = 10.0;
    const Mask flat{{-180.0, 0.0}, {179.0, 0.0}};
    struct Case { const char* what; Mask before; Mask file; Mask after; };
    const Case cases[] = {
        {"a new site's flat horizon", flat, everyTen, everyTen},
        {"flat, one point in the file", flat, {{0.0, 7.0}}, {{0.0, 7.0}}},
        {"shaped", {{-180.0, 0.0}, {-90.0, 5.0}, {179.0, 0.0}}, {{0.0, 7.0}, {-90.0, 3.0}},
         {{-180.0, 0.0}, {-90.0, 3.0}, {0.0, 7.0}, {179.0, 0.0}}},
        {"only north raised by hand", {{-180.0, 3.0}, {179.0, 0.0}}, {{0.0, 7.0}},
         {{-180.0, 3.0}, {0.0, 7.0}, {179.0, 0.0}}},
        {"only 179 raised by hand", {{-180.0, 0.0}, {179.0, 10.22}}, {{-180.0, 7.0}},
         {{-180.0, 7.0}, {179.0, 10.22}}},
        {"flat, nothing in the file", flat, {}, flat},
        {"shaped, nothing in the file", {{-45.0, 4.0}}, {}, {{-45.0, 4.0}}},
    };
    for (const Case& c : cases)
    {
        Mask mask = c.before;
        PlacedBoundaries typed;
        mergeImported(mask, c.file, typed);
        EXPECT_EQ(mask, c.after) << c.what;
    }
    // The file's horizon all round: 10 in the last degrees before north too.
    Mask imported = flat;
    PlacedBoundaries placed{-180.0, 179.0};
    mergeImported(imported, everyTen, placed);
    EXPECT_DOUBLE_EQ(HorizonMask::elevationAt(imported, 179.0), 10.0);
    EXPECT_DOUBLE_EQ(HorizonMask::elevationAt(imported, 179.9), 10.0);
}

// The boundary points of a mask the editor takes in are the editor's when it
// inserted them, and both of them on the flat horizon of a new site (the
// points it would place on an empty mask); a point the mask held at -180 or
// 179 otherwise is the designer's. Heights worked by hand.
TEST(FarMaskDiagramTest, TheBoundaryPointsOfATakenMaskAreTheEditorsWhereItPlacedThem)
{
    struct Case { const char* what; Mask taken; Mask completed; PlacedBoundaries placed; };
    const Case cases[] = {
        {"a new site's flat horizon", {{-180.0, 0.0}, {179.0, 0.0}}, {{-180.0, 0.0}, {179.0, 0.0}}, {-180.0, 179.0}},
        {"no point", {}, {{-180.0, 0.0}, {179.0, 0.0}}, {-180.0, 179.0}},
        // From 0 at 2 to -90 (270) at 1: north 180 of the 270 degrees on,
        // 2 - 180 / 270 = 1.333; 179 at 2 - 179 / 270 = 1.337.
        {"neither", {{-90.0, 1.0}, {0.0, 2.0}}, {{-180.0, 1.33}, {-90.0, 1.0}, {0.0, 2.0}, {179.0, 1.34}},
         {-180.0, 179.0}},
        // From 0 at 4 to north at 0: 179 at 4 - 4 x 179 / 180 = 0.022.
        {"north held", {{-180.0, 0.0}, {0.0, 4.0}}, {{-180.0, 0.0}, {0.0, 4.0}, {179.0, 0.02}}, {179.0}},
        {"both held round a point", {{-180.0, 0.0}, {-75.0, 20.0}, {179.0, 0.0}},
         {{-180.0, 0.0}, {-75.0, 20.0}, {179.0, 0.0}}, {}},
        {"north raised", {{-180.0, 3.0}, {179.0, 0.0}}, {{-180.0, 3.0}, {179.0, 0.0}}, {}},
    };
    for (const Case& c : cases)
    {
        Mask mask = c.taken;
        EXPECT_EQ(completeTakenMask(mask), c.placed) << c.what;
        EXPECT_EQ(mask, c.completed) << c.what;
    }
}

// A boundary point the editor placed follows the horizon it closes: after a
// merge it lies on the line across north between its neighbours, as it comes
// back after being removed, unless the file gives a point there, which is the
// file's. A point the designer typed at -180 or 179 keeps its height. Heights
// worked by hand.
TEST(FarMaskDiagramTest, TheBoundaryPointsTheEditorPlacedFollowAMergedHorizon)
{
    Mask everyTen; // 0 to 350 from north, 10 high: -180 to 170 from south.
    for (int a = -180; a < 180; a += 10)
        everyTen[a] = 10.0;
    Mask ridgeAndFile = everyTen;
    ridgeAndFile[-75.0] = 20.0;
    ridgeAndFile[179.0] = 10.0;
    const Mask ridge{{-180.0, 0.0}, {-75.0, 20.0}, {179.0, 0.0}};
    const Mask eastAndWest{{0.0, 7.0}, {90.0, 5.0}};
    const PlacedBoundaries both{-180.0, 179.0};
    struct Case
    {
        const char* what;
        Mask before;
        PlacedBoundaries placed;
        Mask file;
        Mask after;
        PlacedBoundaries placedAfter;
    };
    const Case cases[] = {
        // From 170 at 10 to north (the file's) at 10.
        {"179 follows the file's north", ridge, both, everyTen, ridgeAndFile, {179.0}},
        // From 90 at 5 to -75 (285) at 20: north 90 of the 195 degrees on,
        // 5 + 15 x 90 / 195 = 11.923; 179 at 5 + 15 x 89 / 195 = 11.846.
        {"both follow a file without north", ridge, both, eastAndWest,
         {{-180.0, 11.92}, {-75.0, 20.0}, {0.0, 7.0}, {90.0, 5.0}, {179.0, 11.85}}, both},
        {"both typed", ridge, {}, eastAndWest,
         {{-180.0, 0.0}, {-75.0, 20.0}, {0.0, 7.0}, {90.0, 5.0}, {179.0, 0.0}}, {}},
        // From 179 (typed) at 0 to -75 (285) at 20: north 1 of the 106 degrees
        // on, 20 / 106 = 0.189.
        {"north the editor's, 179 typed", ridge, {-180.0}, eastAndWest,
         {{-180.0, 0.19}, {-75.0, 20.0}, {0.0, 7.0}, {90.0, 5.0}, {179.0, 0.0}}, {-180.0}},
        {"the flat horizon becomes the file's", {{-180.0, 0.0}, {179.0, 0.0}}, both, {{0.0, 7.0}}, {{0.0, 7.0}}, {}},
        {"nothing in the file", ridge, both, {}, ridge, both},
    };
    for (const Case& c : cases)
    {
        Mask mask = c.before;
        PlacedBoundaries placed = c.placed;
        mergeImported(mask, c.file, placed);
        EXPECT_EQ(mask, c.after) << c.what;
        EXPECT_EQ(placed, c.placedAfter) << c.what;
    }
}

// One turn of the horizon, from north to north (the table of ranges): each
// point at its direction within the half-open turn -180 up to 180, so that
// 180 typed is north, the point at -180. A direction the mask holds already,
// in whatever turn typed, is never replaced: adding there is refused, as
// moving a point there is.
TEST(FarMaskDiagramTest, PointsAreAddedWithinOneTurnAndNeverOverAPointHeld)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Mask start{{-180.0, 2.0}, {30.125, 5.0}, {179.0, 0.0}};
    struct Case { double azimuth; Placing placing; double at; };
    const Case cases[] = {
        {180.5, Placing::NOT_A_POINT, 0.0},     {-180.5, Placing::NOT_A_POINT, 0.0},
        {nan, Placing::NOT_A_POINT, 0.0},       {179.5, Placing::PLACED, 179.5},
        {12.345, Placing::PLACED, 12.345},      {0.0, Placing::PLACED, 0.0},
        {-0.0, Placing::PLACED, 0.0},           {30.12, Placing::PLACED, 30.12},
        {30.125, Placing::AZIMUTH_TAKEN, 0.0},  {180.0, Placing::AZIMUTH_TAKEN, 0.0},
        {-180.0, Placing::AZIMUTH_TAKEN, 0.0},  {179.0, Placing::AZIMUTH_TAKEN, 0.0},
    };
    for (const Case& c : cases)
    {
        Mask mask = start;
        EXPECT_EQ(addPoint(mask, c.azimuth, 7.0), c.placing) << c.azimuth;
        Mask expected = start;
        if (c.placing == Placing::PLACED)
            expected.emplace(c.at, 7.0);
        EXPECT_EQ(mask, expected) << c.azimuth;
        if (c.placing == Placing::PLACED && c.at == 0.0)
        {
            EXPECT_FALSE(std::signbit(mask.find(c.at)->first)) << c.azimuth << ": 0 without a sign";
        }
    }
    // Elevations beyond the zenith or the nadir are no skyline.
    for (const double elevation : {90.5, -90.5, nan, std::numeric_limits<double>::infinity(), 1e308})
    {
        Mask mask = start;
        EXPECT_EQ(addPoint(mask, 10.0, elevation), Placing::NOT_A_POINT) << elevation;
        EXPECT_EQ(mask, start) << elevation;
    }
    for (const double elevation : {90.0, -90.0})
    {
        Mask mask = start;
        EXPECT_EQ(addPoint(mask, 10.0, elevation), Placing::PLACED) << elevation;
    }
}

// Each point is listed as held: two decimals and every further one the
// number needs to be read back as the same value (NumericText::shown), each
// number right aligned in eight characters after at least one blank. Worked
// by hand: 30.125 needs three decimals, 1/3 nine (0.333333333 lies within
// 1e-9 of it), -179.12345 five.
TEST(FarMaskDiagramTest, PointLinesShowEachPointAsHeld)
{
    struct Case { double azimuth, elevation; const char* line; };
    const Case cases[] = {
        {-180.0, 0.0, " -180.00    0.00"},
        {179.0, 0.0, "  179.00    0.00"},
        {12.345, -1.0, "  12.345   -1.00"},
        {30.125, 4.75, "  30.125    4.75"},
        {30.12, 4.75, "   30.12    4.75"},
        {-90.5, 45.25, "  -90.50   45.25"},
        {1.0 / 3.0, 89.999, " 0.333333333  89.999"},
        {-179.12345, -89.12345, " -179.12345 -89.12345"},
    };
    for (const Case& c : cases)
    {
        const std::string line = formatPointLine(c.azimuth, c.elevation);
        EXPECT_EQ(line, c.line);
        // Read back, the two numbers are the point held.
        std::istringstream numbers(line);
        double azimuth = 99.0, elevation = 99.0;
        ASSERT_TRUE(numbers >> azimuth >> elevation) << line;
        EXPECT_TRUE(NumericText::sameValue(azimuth, c.azimuth)) << line;
        EXPECT_TRUE(NumericText::sameValue(elevation, c.elevation)) << line;
    }
}

// A line of the list is the point of the mask in its place, whatever its
// figures: 30.12 and 30.125 are two lines, two points.
TEST(FarMaskDiagramTest, EachLineIsThePointInItsPlace)
{
    const Mask mask{{-180.0, 0.0}, {30.12, 2.0}, {30.125, 3.0}, {179.0, 0.0}};
    struct Case { int line; std::optional<double> azimuth; };
    const Case cases[] = {{0, std::nullopt}, {1, -180.0}, {2, 30.12}, {3, 30.125}, {4, 179.0}, {5, std::nullopt},
                          {-1, std::nullopt}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(azimuthOfLine(mask, c.line), c.azimuth) << c.line;
        if (c.azimuth)
        {
            EXPECT_EQ(lineOfAzimuth(mask, *c.azimuth), c.line) << c.line;
        }
    }
    EXPECT_EQ(lineOfAzimuth(mask, 30.13), 0);
    // An azimuth typed in another turn is the point of its direction: north
    // typed as 180 is the point at -180, 390.125 the point at 30.125.
    EXPECT_EQ(lineOfAzimuth(mask, 180.0), 1);
    EXPECT_EQ(lineOfAzimuth(mask, 390.125), 3);
}

// A point moved goes to the azimuth and elevation given; a point already at
// that azimuth is never replaced; what is no point of the mask changes nothing.
TEST(FarMaskDiagramTest, MovingAPointNeverReplacesAnother)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Mask start{{-180.0, 0.0}, {-90.0, 3.0}, {30.125, 2.0}, {179.0, 0.0}};
    struct Case { const char* what; double from, to, elevation; Placing placing; Mask after; };
    const Case cases[] = {
        {"east point to -92.5", -90.0, -92.5, 4.75, Placing::PLACED,
         {{-180.0, 0.0}, {-92.5, 4.75}, {30.125, 2.0}, {179.0, 0.0}}},
        {"its elevation only", 30.125, 30.125, 6.5, Placing::PLACED,
         {{-180.0, 0.0}, {-90.0, 3.0}, {30.125, 6.5}, {179.0, 0.0}}},
        {"past another point", -90.0, 45.0, 3.0, Placing::PLACED,
         {{-180.0, 0.0}, {30.125, 2.0}, {45.0, 3.0}, {179.0, 0.0}}},
        {"onto another point", -90.0, 30.125, 1.0, Placing::AZIMUTH_TAKEN, start},
        {"onto the last boundary point", 30.125, 179.0, 1.0, Placing::AZIMUTH_TAKEN, start},
        {"onto north typed as 180, where -180 lies", 30.125, 180.0, 1.0, Placing::AZIMUTH_TAKEN, start},
        {"from no point (30.12 is not 30.125)", 30.12, 10.0, 1.0, Placing::NOT_A_POINT, start},
        {"beyond one turn", -90.0, 180.5, 1.0, Placing::NOT_A_POINT, start},
        {"no elevation", -90.0, -92.5, nan, Placing::NOT_A_POINT, start},
        {"beyond the zenith", -90.0, -92.5, 90.5, Placing::NOT_A_POINT, start},
    };
    for (const Case& c : cases)
    {
        Mask mask = start;
        EXPECT_EQ(movePoint(mask, c.from, c.to, c.elevation), c.placing) << c.what;
        EXPECT_EQ(mask, c.after) << c.what;
    }
}

TEST(FarMaskDiagramTest, SelectionAfterRemovalAndReplacement)
{
    struct Removal { int removed, countBefore, selected; };
    for (const Removal& c : {Removal{3, 3, 2}, Removal{2, 3, 2}, Removal{1, 3, 1}, Removal{2, 2, 1}})
        EXPECT_EQ(lineAfterRemoval(c.removed, c.countBefore), c.selected) << c.removed << "/" << c.countBefore;

    struct Replacement { int selected, lines, after; };
    for (const Replacement& c : {Replacement{0, 5, 0}, Replacement{3, 2, 1}, Replacement{3, 3, 3}, Replacement{2, 360, 2}})
        EXPECT_EQ(lineAfterReplacement(c.selected, c.lines), c.after) << c.selected << "/" << c.lines;
}

TEST(FarMaskDiagramTest, PixelMappingPutsTheHorizonOnRow361AndTwoPixelsPerDegree)
{
    const C_DiagramMapping mapping{30, 35};
    struct Case { double azimuth, elevation, x, y; };
    const Case cases[] = {
        {0.0, 0.0, 32.0, 396.0},    // north, horizon
        {360.0, 90.0, 752.0, 36.0}, // north again, zenith on row y + 1
        {180.0, 10.0, 392.0, 356.0},
        {90.0, -5.0, 212.0, 416.0}, // below the horizon: outside the box, clipped
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(mapping.toX(c.azimuth), c.x) << c.azimuth;
        EXPECT_EQ(mapping.toY(c.elevation), c.y) << c.elevation;
    }
}

// The mask's outline runs from the horizon row up to north's height on the
// left edge, through every entry, on to north's height again on the right
// edge (north is one direction at both edges: no step there), and down to the
// horizon row. Pixels worked by hand: x = 32 + 2 (a + 180), y = 396 - 4 e.
TEST(FarMaskDiagramTest, MaskPolygonClosesAtNorthWithoutAStep)
{
    const C_DiagramMapping mapping{30, 35};
    struct Case { const char* what; Mask mask; Polyline polygon; };
    const Case cases[] = {
        {"only the boundary points, at 0: flat on the horizon row",
         {{-180.0, 0.0}, {179.0, 0.0}},
         {{32.0, 396.0}, {32.0, 396.0}, {750.0, 396.0}, {752.0, 396.0}, {752.0, 396.0}}},
        // South (0) at 10 degrees lies at azimuth 180 from north.
        {"a hill in the south, 179 at 1",
         {{-180.0, 0.0}, {-90.0, 2.5}, {0.0, 10.0}, {179.0, 1.0}},
         {{32.0, 396.0}, {32.0, 396.0}, {212.0, 386.0}, {392.0, 356.0}, {750.0, 392.0}, {752.0, 396.0},
          {752.0, 396.0}}},
        // North at 6 on the left edge, 179 at 2, and north's 6 on the right edge.
        {"north at 6, 179 at 2",
         {{-180.0, 6.0}, {179.0, 2.0}},
         {{32.0, 396.0}, {32.0, 372.0}, {750.0, 388.0}, {752.0, 372.0}, {752.0, 396.0}}},
        // No point at north: between 135 at 2 and -135 at 6, halfway, 4.
        {"no point at north",
         {{-135.0, 6.0}, {135.0, 2.0}},
         {{32.0, 396.0}, {32.0, 380.0}, {122.0, 372.0}, {662.0, 388.0}, {752.0, 380.0}, {752.0, 396.0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(maskPolygon(c.mask, mapping), c.polygon) << c.what;
}

TEST(FarMaskDiagramTest, OutlinesAreSplitWhereTheyCrossNorth)
{
    const double TWO_PI = 2.0 * PI;
    struct Case
    {
        const char* what;
        Polyline outline;
        Polyline nearZero;
        Polyline nearTwoPi;
    };
    const Case cases[] = {
        {"no crossing, east", {{1.0, 0.1}, {1.2, 0.3}, {1.1, 0.2}}, {{1.0, 0.1}, {1.2, 0.3}, {1.1, 0.2}}, {}},
        {"no crossing, west", {{5.0, 0.1}, {5.2, 0.3}}, {}, {{5.0, 0.1}, {5.2, 0.3}}},
        // Starts just west of north, crosses to the east and comes back.
        {"across north and back",
         {{6.2, 0.1}, {0.1, 0.2}, {0.2, 0.1}, {6.1, 0.05}},
         {{0.0, 0.1}, {0.1, 0.2}, {0.2, 0.1}, {0.0, 0.1}},
         {{6.2, 0.1}, {TWO_PI, 0.1}, {TWO_PI, 0.1}, {6.1, 0.05}}},
        // Starts east of north (0.3 is nearer 0 than 2 pi).
        {"east first",
         {{0.3, 0.4}, {6.0, 0.5}},
         {{0.3, 0.4}, {0.0, 0.4}},
         {{TWO_PI, 0.4}, {6.0, 0.5}}},
        {"empty", {}, {}, {}},
    };
    for (const Case& c : cases)
    {
        const C_OutlineParts parts = splitOutline(c.outline);
        EXPECT_EQ(parts.m_NearZero, c.nearZero) << c.what;
        EXPECT_EQ(parts.m_NearTwoPi, c.nearTwoPi) << c.what;
    }
}

TEST(FarMaskDiagramTest, SunPathsBreakWhereTheAzimuthJumpsHalfATurn)
{
    const Polyline path{{350.0, 1.0}, {355.0, 2.0}, {5.0, 3.0}, {10.0, 4.0}, {190.0, 5.0}, {10.1, 6.0}};
    const std::vector<Polyline> pieces = breakAtNorth(path);
    const std::vector<Polyline> expected{{{350.0, 1.0}, {355.0, 2.0}}, {{5.0, 3.0}, {10.0, 4.0}}, {{190.0, 5.0}, {10.1, 6.0}}};
    EXPECT_EQ(pieces, expected);
    EXPECT_TRUE(breakAtNorth({}).empty());
}

TEST(FarMaskDiagramTest, MonthLeaderLinesStartAtTheirTimesAndEndBesideTheMonthNames)
{
    const C_DiagramMapping mapping{30, 35};
    // 10:40, 10:32, ..., 10:00, then 14:08, 14:16, ..., 14:48.
    const int minutes[12] = {640, 632, 624, 616, 608, 600, 848, 856, 864, 872, 880, 888};
    const Point ends[12] = {{140, 267}, {140, 247}, {140, 227}, {140, 207}, {140, 187}, {140, 167},
                            {625, 168}, {625, 188}, {625, 208}, {625, 228}, {625, 248}, {625, 268}};
    for (int m = 0; m < 12; ++m)
    {
        EXPECT_NEAR(leaderTime(m), minutes[m] / 60.0, 1e-12) << m;
        EXPECT_EQ(leaderEnd(m, mapping), ends[m]) << m;
    }
}

// A site at 44.5N 5.5E with its twelve monthly transits.
class SunPathTest : public ::testing::Test
{
protected:
    SunPathTest()
    {
        m_Site.setGeoPoint(Geo::C_GeoPoint(44.5 * Units::DEG_TO_RAD, 5.5 * Units::DEG_TO_RAD, 300.0, 0,
                                           Geo::WGS84_System, m_Earth));
    }
    Geo::C_Earth m_Earth;
    C_PVSite m_Site;
};

TEST_F(SunPathTest, SamplesAreTheTransitsPositionsEveryTenMinutesInDegrees)
{
    for (int month : {0, 5, 11})
    {
        // At a time offset of 0 the legal times are the transit's own.
        const C_SunTransit& transit = m_Site.getSunTransit(month);
        const Polyline samples = sunPathSamples(m_Site, month);
        ASSERT_EQ(samples.size(), 144u);
        for (int k = 0; k < 144; k += 7)
        {
            // The position computed directly at the instant, 10 k minutes after the start.
            const C_SunPositionElement exact =
                transit.getExactSunPositionElementsAtDate(transit.getDate() + k * 10.0 / 1440.0);
            EXPECT_NEAR(samples[k].first, exact.m_Azimuth * 180.0 / PI, 1e-6) << month << " " << k;
            EXPECT_NEAR(samples[k].second, exact.m_Elevation * 180.0 / PI, 1e-6) << month << " " << k;
        }
        // A day's course: the azimuth runs once round, the highest sample lies
        // near the south.
        std::size_t highest = 0;
        for (std::size_t k = 0; k < samples.size(); ++k)
            if (samples[k].second > samples[highest].second)
                highest = k;
        EXPECT_NEAR(samples[highest].first, 180.0, 4.0) << month;
    }
}

TEST_F(SunPathTest, HourLoopsTakeEachMonthsPositionAtTheSameTime)
{
    for (double hours : {8.0, 12.0, 16.0})
    {
        const Polyline loop = hourLoop(m_Site, hours);
        ASSERT_EQ(loop.size(), 12u);
        for (int m = 0; m < 12; ++m)
        {
            const C_SunTransit& transit = m_Site.getSunTransit(m);
            const C_SunPositionElement exact = transit.getExactSunPositionElementsAtDate(transit.getDate() + hours / 24.0);
            EXPECT_NEAR(loop[m].first, exact.m_Azimuth * 180.0 / PI, 1e-6) << hours << " " << m;
            EXPECT_NEAR(loop[m].second, exact.m_Elevation * 180.0 / PI, 1e-6) << hours << " " << m;
        }
    }
}
// The sites of the reference table hour_loops_ephem.tsv (python3-ephem): one
// an hour ahead of UT on its zone's central meridian, one five hours behind.
struct LegalTimeSite
{
    const char* name;
    double latitude, longitude, offset;
};
const LegalTimeSite LEGAL_TIME_SITES[] = {{"UTC+1", 45.0, 15.0, 1.0}, {"UTC-5", 40.7, -74.0, -5.0}};

class LegalTimeTest : public ::testing::Test
{
protected:
    void place(C_PVSite& site, const LegalTimeSite& where)
    {
        site.setGeoPoint(Geo::C_GeoPoint(where.latitude * Units::DEG_TO_RAD, where.longitude * Units::DEG_TO_RAD,
                                         0.0, 0, Geo::WGS84_System, m_Earth));
        site.setGMT_Offset(where.offset);
    }
    Geo::C_Earth m_Earth;
};

TEST_F(LegalTimeTest, HourLoopsStandAtTheSitesLegalHours)
{
    const TestSupport::ReferenceTable reference("suntransit/hour_loops_ephem.tsv");
    for (const LegalTimeSite& where : LEGAL_TIME_SITES)
    {
        C_PVSite site;
        place(site, where);
        int checked = 0;
        for (std::size_t row = 0; row < reference.size(); ++row)
        {
            if (reference(row, "gmt_offset_h") != where.offset)
                continue;
            const double hour = reference(row, "legal_hour");
            const int month = static_cast<int>(reference(row, "month"));
            const Point sun = hourLoop(site, hour)[month];
            // The transits stand at the geocentric latitude and refract by
            // their own formula: a few hundredths of a degree apart from ephem.
            EXPECT_NEAR(sun.first, reference(row, "azimuth_deg"), 0.3) << where.name << " " << hour << " h " << month;
            EXPECT_NEAR(sun.second, reference(row, "apparent_elevation_deg"), 0.3)
                << where.name << " " << hour << " h " << month;
            // Legal noon stays within the equation of time (16 minutes at most,
            // some 6 degrees of azimuth here) of the south, where the sun
            // stands at local solar noon.
            if (hour == 12.0)
            {
                EXPECT_NEAR(sun.first, 180.0, 6.5) << where.name << " " << month;
            }
            ++checked;
        }
        EXPECT_EQ(checked, 36) << where.name;
    }
}

TEST_F(LegalTimeTest, ADaysSamplesRunFromLegalMidnight)
{
    for (const LegalTimeSite& where : LEGAL_TIME_SITES)
    {
        C_PVSite site;
        place(site, where);
        for (int month : {0, 6})
        {
            const Polyline samples = sunPathSamples(site, month);
            ASSERT_EQ(samples.size(), 144u);
            // Sample 72 is 12:00 legal time, on the loop of 12 h; the first
            // and last samples are night.
            EXPECT_EQ(samples[72], hourLoop(site, 12.0)[month]) << where.name;
            EXPECT_LT(samples.front().second, 0.0) << where.name;
            EXPECT_LT(samples.back().second, 0.0) << where.name;
        }
    }
}

TEST_F(LegalTimeTest, LeaderLinesStayInsideTheDiagram)
{
    const C_DiagramMapping mapping{30, 35};
    // The diagram box, 724 x 364 from (30, 35).
    auto inside = [](const Point& p) { return p.first >= 30 && p.first <= 30 + 724 && p.second >= 35 && p.second <= 35 + 364; };
    for (const LegalTimeSite& where : LEGAL_TIME_SITES)
    {
        C_PVSite site;
        place(site, where);
        const std::vector<Polyline> lines = leaderLines(site, mapping);
        // At these latitudes the sun is up at 10:00 to 10:40 and 14:08 to
        // 14:48 legal time every month: every month has its leader.
        ASSERT_EQ(lines.size(), 12u) << where.name;
        for (int m = 0; m < 12; ++m)
        {
            const Point sun = sunPosition(site, m, leaderTime(m));
            EXPECT_EQ(lines[m].front(), Point(mapping.toX(sun.first), mapping.toY(sun.second))) << where.name << m;
            EXPECT_EQ(lines[m].back(), leaderEnd(m, mapping)) << where.name << m;
            for (const Point& p : lines[m])
                EXPECT_TRUE(inside(p)) << where.name << " month " << m << " at " << p.first << ", " << p.second;
        }
    }
    // Far north in winter the sun is down at 10:40 in December and January:
    // those months have no leader, the others keep theirs inside.
    C_PVSite north;
    place(north, {"70N", 70.0, 15.0, 1.0});
    const std::vector<Polyline> lines = leaderLines(north, mapping);
    EXPECT_LT(lines.size(), 12u);
    for (const Polyline& line : lines)
        for (const Point& p : line)
            EXPECT_TRUE(inside(p)) << p.first << ", " << p.second;
}
} // namespace
