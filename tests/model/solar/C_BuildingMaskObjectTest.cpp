/*
 * Tests how a building near a site becomes mask contours, which are lists of (azimuth, elevation)
 * points in radians as seen from the site. The fixture sets the site and the building's reference
 * corner on a shared Earth; a building or a loose set of faces supplies the vertices, and the
 * contour methods sample the edges between them. Some tests pin the vertex and face tables, one
 * compares whole contours with reference tables read from disk, and others check one geometric
 * rule with hand-worked positions. Dimensions are plain fields, so the tests call updateVertices
 * after changing them and before reading vertices or contours.
 */
#include "model/solar/C_BuildingMaskObject.h"

#include "foundation/C_ZarkelException.h"
#include "foundation/MathsConstants.h"
#include "foundation/Units.h"
#include "geodesy/C_Earth.h"
#include "geodesy/GeoStandards.h"
#include "support/ReferenceTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <map>
#include <vector>

namespace
{
constexpr double DEG = Units::DEG_TO_RAD;

using Contour = C_MaskingObject::Contour;

// Difference of two bearings, brought into (-pi, pi].
double angleGap(double a, double b)
{
    // fmod keeps the sign of its first operand, so d lies strictly within one turn of zero and a
    // single correction below is enough. For a = 0.1 and b = 6.2, d is -6.1 and becomes about
    // 0.18.
    double d = std::fmod(a - b, Maths::DEUX_PI);
    if (d > Maths::PI)
        d -= Maths::DEUX_PI;
    // The test includes -pi itself, so that opposite bearings give +pi whichever way round they
    // are passed.
    if (d <= -Maths::PI)
        d += Maths::DEUX_PI;
    return d;
}

class BuildingMask : public ::testing::Test
{
protected:
    // Puts the site at (lat, lon, h) and the building's reference corner at a
    // north-east-down offset from it.
    void place(C_MaskingObject& object, double north, double east, double down, double latDeg = 45.0,
               double lonDeg = 5.0, double h = 200.0)
    {
        // The site has to be set first, because the corner on the next line is built as an offset
        // from it. Latitude and longitude are converted to radians here; callers pass degrees.
        object.m_SiteGeoPoint = Geo::C_GeoPoint(latDeg * DEG, lonDeg * DEG, h, 0, Geo::WGS84_System, m_Earth);
        object.m_GeoPoint = Geo::C_GeoPoint(object.m_SiteGeoPoint, north, east, down, Geo::WGS84_System, m_Earth);
    }

    // Default-built objects are expected to refer to this Earth although the tests do not hand it
    // to them, so it must outlive the objects made in a test.
    Geo::C_Earth m_Earth;
};

// A masking object with faces given by the test.
class LooseFaces : public C_MaskingObject
{
public:
    // Each inner list holds indices into m_Points. The faces keep pointers to those rows, so a
    // test may move a point after construction and the faces follow. A copy of the object would
    // still point into the original.
    explicit LooseFaces(const std::vector<std::vector<int>>& faces)
    {
        // Sized in one go: m_Faces takes addresses of these elements, and growing the vector later
        // would leave them dangling.
        m_Table.assign(faces.size(), C_MaskingFace());
        for (std::size_t f = 0; f < faces.size(); ++f)
        {
            for (int v : faces[f])
                m_Table[f].m_Vertices.push_back(m_Points[v]);
            m_Faces.push_back(&m_Table[f]);
        }
        // Point 0 plays the part of the reference corner, the one that place() positions.
        m_pReferenceVertex = m_Points[0];
    }
    float m_Points[5][3] = {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 2}, {2, 1, 5}};
    std::vector<C_MaskingFace> m_Table;
};

void expectVertex(const C_BuildingMaskObject& b, int i, float x, float y, float z)
{
    // Adds the vertex index to a failure message, as the callers check vertices in a loop.
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(b.getVertex(i)[0], x);
    EXPECT_FLOAT_EQ(b.getVertex(i)[1], y);
    EXPECT_FLOAT_EQ(b.getVertex(i)[2], z);
}
} // namespace

TEST_F(BuildingMask, DefaultBuildingHasTheDimensionsAndVertexTable)
{
    C_BuildingMaskObject b;
    EXPECT_EQ(b.m_Name, "");
    EXPECT_EQ(b.m_Orientation, 0.0);
    EXPECT_EQ(b.m_SiteGeoPoint.get_Lat(), 0.0);
    EXPECT_EQ(b.m_GeoPoint.get_Lon(), 0.0);
    EXPECT_EQ(b.m_GeoPoint.get_Alt(), 0.0);
    EXPECT_EQ(&b.m_GeoPoint.get_GeodesicSystem(), &Geo::WGS84_System);
    EXPECT_EQ(b.m_SiteGeoPoint.get_Earth(), &m_Earth);
    // Compares addresses, not coordinates: the reference vertex is vertex 0 itself and so moves
    // with it.
    EXPECT_EQ(b.m_pReferenceVertex, b.getVertex(0));
    EXPECT_EQ(b.m_Width, 20.0f);
    EXPECT_EQ(b.m_Depth, 10.0f);
    EXPECT_EQ(b.m_WallHeight, 2.5f);
    EXPECT_EQ(b.m_RoofWidthOverhang, 0.75f);
    EXPECT_EQ(b.m_RoofDepthOverhang, 0.75f);
    EXPECT_EQ(b.m_RidgePosition, 5.0f);
    EXPECT_EQ(b.m_RoofHeight, 2.0f);

    // One letter serves both overhangs here, since both default to 0.75.
    const float W = 20, D = 10, H = 2.5f, a = 0.75f, R = 5, h = 2;
    // Rows of four: the ground corners, the tops of the walls, the outer corners of the eaves, the
    // eaves in line with the end walls, and the ridge. In the ridge row the first two points
    // include the overhang and the last two stand above the end walls.
    const float table[20][3] = {{0, 0, 0},          {W, 0, 0},          {W, D, 0},          {0, D, 0},
                                {0, 0, H},          {W, 0, H},          {W, D, H},          {0, D, H},
                                {-a, -a, H},        {W + a, -a, H},     {W + a, D + a, H},  {-a, D + a, H},
                                {0, -a, H},         {W, -a, H},         {W, D + a, H},      {0, D + a, H},
                                {-a, R, H + h},     {W + a, R, H + h},  {0, R, H + h},      {W, R, H + h}};
    for (int i = 0; i < 20; ++i)
        expectVertex(b, i, table[i][0], table[i][1], table[i][2]);
    // Repeats two rows as plain numbers, to check the formulas in the table too: 20 + 0.75 = 20.75
    // across and 2.5 + 2 = 4.5 up.
    expectVertex(b, 9, 20.75f, -0.75f, 2.5f);
    expectVertex(b, 17, 20.75f, 5.0f, 4.5f);
}

TEST_F(BuildingMask, FacesHaveTheirCornersAndColoursAndFollowNewDimensions)
{
    C_BuildingMaskObject b;
    // In order: four walls, the floor, two roof slopes and two gable triangles. The order of
    // corners matters as well, since it fixes the order of the contour points.
    const std::vector<std::vector<int>> corners = {{0, 1, 5, 4},  {1, 2, 6, 5},     {2, 3, 7, 6},
                                                   {3, 0, 4, 7},  {0, 1, 2, 3},     {8, 9, 17, 16},
                                                   {10, 11, 16, 17}, {12, 15, 18}, {13, 14, 19}};
    ASSERT_EQ(b.m_Faces.size(), corners.size());
    for (std::size_t f = 0; f < corners.size(); ++f)
    {
        SCOPED_TRACE(f);
        const C_MaskingFace& face = *b.m_Faces[f];
        ASSERT_EQ(face.m_Vertices.size(), corners[f].size());
        for (std::size_t k = 0; k < corners[f].size(); ++k)
            EXPECT_EQ(face.m_Vertices[k], b.getVertex(corners[f][k]));
        // Faces 5 and 6 are the roof slopes; they differ from the others in the first and third
        // colour components.
        const bool roof = f == 5 || f == 6;
        EXPECT_EQ(face.m_Color[0], roof ? 1.0f : 0.0f);
        EXPECT_EQ(face.m_Color[1], 0.0f);
        EXPECT_EQ(face.m_Color[2], roof ? 0.0f : 1.0f);
    }

    // One dimension at a time, as the dimensions dialog does; a ridge beyond the
    // walls is accepted.
    b.m_Width = 7.5f;
    b.m_Depth = 4.0f;
    b.m_WallHeight = 3.25f;
    b.m_RoofWidthOverhang = 0.5f;
    b.m_RoofDepthOverhang = 0.25f;
    b.m_RidgePosition = 6.0f;
    b.m_RoofHeight = 1.5f;
    // The fields alone do not move anything; this call recomputes the vertices from them.
    b.updateVertices();
    // Corner 10 is (7.5 + 0.5, 4 + 0.25, 3.25). The unequal overhangs show up a width and depth
    // swapped by mistake.
    expectVertex(b, 10, 8.0f, 4.25f, 3.25f);
    expectVertex(b, 16, -0.5f, 6.0f, 4.75f);
    expectVertex(b, 19, 7.5f, 6.0f, 4.75f);
    // Read through the face instead of getVertex, to show that the faces still point at the live
    // vertices after the update. Corner 2 of face 8 is vertex 19.
    const float* gableTop = b.m_Faces[8]->m_Vertices[2];
    EXPECT_FLOAT_EQ(gableTop[0], 7.5f);
    EXPECT_FLOAT_EQ(gableTop[1], 6.0f);
    EXPECT_EQ(b.m_pReferenceVertex, b.getVertex(0));
}

TEST_F(BuildingMask, ContoursMatchAnIndependentComputation)
{
    const TestSupport::ReferenceTable cases("masking/building_cases.tsv");
    const TestSupport::ReferenceTable points("masking/building_contours.tsv");
    // Keyed by case number, then face index, then the points in contour order.
    std::map<int, std::vector<std::vector<std::pair<double, double>>>> expected;
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        auto& faces = expected[static_cast<int>(points(i, "case"))];
        const std::size_t face = static_cast<std::size_t>(points(i, "face"));
        // Grows the list up to this face. A face number skipped in the table stays as an empty
        // contour and still counts in the size comparison below.
        faces.resize(std::max(faces.size(), face + 1));
        // Rows must come in index order within a face, because the position in the vector is the
        // only record of the index.
        ASSERT_EQ(faces[face].size(), static_cast<std::size_t>(points(i, "index")));
        faces[face].emplace_back(points(i, "azimuth"), points(i, "elevation"));
    }
    // Without this count an empty table would let the loop pass with nothing checked.
    ASSERT_EQ(cases.size(), 5U);
    for (std::size_t c = 0; c < cases.size(); ++c)
    {
        const int id = static_cast<int>(cases(c, "case"));
        SCOPED_TRACE(id);
        C_BuildingMaskObject b;
        b.m_SiteGeoPoint = Geo::C_GeoPoint(cases(c, "site_lat") * DEG, cases(c, "site_lon") * DEG,
                                           cases(c, "site_h"), 0, Geo::WGS84_System, m_Earth);
        b.m_GeoPoint = Geo::C_GeoPoint(cases(c, "obj_lat") * DEG, cases(c, "obj_lon") * DEG, cases(c, "obj_h"), 0,
                                       Geo::WGS84_System, m_Earth);
        // Goes in as degrees, without the DEG factor used for the coordinates.
        b.m_Orientation = cases(c, "orientation");
        b.m_Width = static_cast<float>(cases(c, "W"));
        b.m_Depth = static_cast<float>(cases(c, "D"));
        b.m_WallHeight = static_cast<float>(cases(c, "H"));
        b.m_RoofWidthOverhang = static_cast<float>(cases(c, "a"));
        b.m_RoofDepthOverhang = static_cast<float>(cases(c, "b"));
        b.m_RidgePosition = static_cast<float>(cases(c, "R"));
        b.m_RoofHeight = static_cast<float>(cases(c, "h"));
        b.updateVertices();

        const std::list<Contour> contours = b.computeMaskContours();
        const auto& faces = expected.at(id);
        // The sizes are asserted before the two sequences are walked in step, so that the list
        // iterators cannot run past their end.
        ASSERT_EQ(contours.size(), faces.size());
        auto contour = contours.begin();
        for (std::size_t f = 0; f < faces.size(); ++f, ++contour)
        {
            SCOPED_TRACE(f);
            ASSERT_EQ(contour->size(), faces[f].size());
            auto point = contour->begin();
            for (std::size_t k = 0; k < faces[f].size(); ++k, ++point)
            {
                EXPECT_GE(point->first, 0.0);
                EXPECT_LT(point->first, Maths::DEUX_PI);
                // Bearings just either side of north differ by almost a full turn as plain
                // numbers, so they are compared through angleGap.
                EXPECT_NEAR(angleGap(point->first, faces[f][k].first), 0.0, 1e-9) << "point " << k;
                EXPECT_NEAR(point->second, faces[f][k].second, 1e-9) << "point " << k;
            }
        }
        // The same points face by face.
        std::size_t f = 0;
        // Exact equality is meant: the whole-object method must give the same values, in the order
        // of m_Faces, as one call per face.
        for (const Contour& each : contours)
            EXPECT_EQ(b.computeFaceContour(*b.m_Faces[f++]), each);
    }
}

TEST_F(BuildingMask, AzimuthIsABearingFromNorthClockwise)
{
    // A building centred on each compass direction, 40 m away: its contour
    // gathers around that bearing; the one due north straddles north.
    struct Case
    {
        double north, east, bearing;
    };
    // With no rotation the 20 m width runs east and the 10 m depth runs north from the corner. An
    // offset of (40, -10) thus spans 10 m to either side of north, and (-45, -10) ends 35 m south
    // of the site.
    const Case cases[] = {{40, -10, 0.0}, {-5, 40, Maths::DEMI_PI}, {-45, -10, Maths::PI}, {-5, -60, 3 * Maths::DEMI_PI}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.bearing);
        C_BuildingMaskObject b;
        place(b, c.north, c.east, 0.0);
        bool east = false, west = false;
        for (const Contour& contour : b.computeMaskContours())
            for (const auto& p : contour)
            {
                ASSERT_GE(p.first, 0.0);
                ASSERT_LT(p.first, Maths::DEUX_PI);
                const double gap = angleGap(p.first, c.bearing);
                // The widest case is the southern one: 10.75 m of half roof at 34.25 m gives about
                // 0.30 rad.
                EXPECT_LT(std::fabs(gap), 0.5);
                east = east || gap > 0.05;
                west = west || gap < -0.05;
            }
        // Points on both sides of the bearing are required, as a contour shifted to one side could
        // still meet the limit above.
        EXPECT_TRUE(east && west);
    }
    C_BuildingMaskObject north;
    place(north, 40, -10, 0.0);
    const Contour wall = north.computeFaceContour(*north.m_Faces[0]);
    // The corner is 40 m north and 10 m west, a bearing of about -0.245, which is reported as
    // about 6.04.
    EXPECT_GT(wall.front().first, 5.5);  // the west corner, just left of north
    EXPECT_LT(std::next(wall.begin(), 10)->first, 0.5); // the east corner, just right of north
}

TEST_F(BuildingMask, ElevationOfTheReferenceCorner)
{
    struct Case
    {
        double north, east, down, elevation;
    };
    // The third value counts downwards: -10 puts the corner 10 m above the site, and at 10 m
    // distance it is seen at 45 degrees.
    const Case cases[] = {{10, 0, 0, 0.0}, {-10, 0, -10, Maths::QUART_PI}, {0, 10, 10, -Maths::QUART_PI}};
    for (const Case& c : cases)
    {
        C_BuildingMaskObject b;
        place(b, c.north, c.east, c.down);
        const Contour edge = b.computeEdgeContour(b.getVertex(0), b.getVertex(1));
        ASSERT_EQ(edge.size(), 11U);
        EXPECT_NEAR(edge.front().second, c.elevation, 1e-9);
    }
}

TEST_F(BuildingMask, OrientationTurnsTheLocalXAxisTowardsTheSouth)
{
    // At 90 degrees a vertex at x = 1, y = 0 stands 1 m south of the reference
    // corner: with the corner 10 m east of the site, at bearing atan2(10, -1).
    LooseFaces object({{0, 1}});
    // Shortens the edge to 1 m along local x, so the turned end point is easy to work out by hand.
    object.m_Points[1][0] = 1;
    object.m_Points[1][1] = 0;
    place(object, 0, 10, 0);
    object.m_Orientation = 90;
    const Contour edge = object.computeEdgeContour(object.m_Points[0], object.m_Points[1]);
    ASSERT_EQ(edge.size(), 11U);
    EXPECT_NEAR(edge.front().first, Maths::DEMI_PI, 1e-9);
    EXPECT_NEAR(edge.back().first, std::atan2(10.0, -1.0), 1e-9);
    EXPECT_NEAR(edge.back().second, 0.0, 1e-9);
    // Samples evenly spaced along the edge.
    EXPECT_NEAR(std::next(edge.begin(), 5)->first, std::atan2(10.0, -0.5), 1e-9);
}

TEST_F(BuildingMask, ContourSizesFollowTheNumberOfCorners)
{
    LooseFaces object({{0, 1, 2, 3}, {0, 1, 4}, {1, 4}, {}});
    place(object, 30, 20, -1);
    const std::list<Contour> contours = object.computeMaskContours();
    // Eleven samples per edge, and the face is closed back to its first corner: 4 corners make 4
    // edges and 44 points. A face without corners gives an empty contour that keeps its place in
    // the list.
    const std::size_t sizes[] = {44, 33, 22, 0};
    auto contour = contours.begin();
    for (std::size_t f = 0; f < 4; ++f, ++contour)
    {
        SCOPED_TRACE(f);
        ASSERT_EQ(contour->size(), sizes[f]);
        if (contour->empty())
            continue;
        // Starts and ends at the first corner; each corner ends one edge and starts the next.
        const Contour first = object.computeEdgeContour(object.m_Faces[f]->m_Vertices[0], object.m_Faces[f]->m_Vertices[0]);
        // The edge from a corner to itself has its samples at that corner, which gives the value
        // to expect at both ends of the contour.
        EXPECT_EQ(contour->front(), first.front());
        EXPECT_EQ(contour->back(), first.front());
        // Points 10 and 11 are the end of the first edge and the start of the second; the
        // duplicate is kept.
        EXPECT_EQ(*std::next(contour->begin(), 10), *std::next(contour->begin(), 11));
    }
    // A face of two corners: its edge forth, then back.
    const Contour& two = *std::next(contours.begin(), 2);
    EXPECT_EQ(*two.begin(), *std::next(two.begin(), 21));
    // Point k going forth matches point 21 - k coming back, hence 3 and 18. They are interpolated
    // from opposite ends, so a tiny difference is allowed.
    EXPECT_NEAR(std::next(two.begin(), 3)->first, std::next(two.begin(), 18)->first, 1e-12);
    EXPECT_NEAR(std::next(two.begin(), 3)->second, std::next(two.begin(), 18)->second, 1e-12);
}

TEST_F(BuildingMask, SamplesAtTheSiteAreLeftOutAndVerticalOnesPointStraightUpOrDown)
{
    // Reference corner at the site itself; vertex 3 straight above it, vertex 4
    // straight below it.
    LooseFaces object({{0, 3}, {4, 0}});
    object.m_Points[3][0] = 0;
    object.m_Points[3][1] = 0;
    object.m_Points[3][2] = 5;
    object.m_Points[4][0] = 0;
    object.m_Points[4][1] = 0;
    object.m_Points[4][2] = -5;
    place(object, 10, 10, 0);
    // Overrides the corner that place() has just set, so that the offset from the site is zero.
    object.m_GeoPoint = object.m_SiteGeoPoint;

    const Contour up = object.computeEdgeContour(object.m_Points[0], object.m_Points[3]);
    ASSERT_EQ(up.size(), 10U); // the first sample, at the site, is left out
    for (const auto& p : up)
    {
        // Straight up there is no natural bearing, yet the azimuth must still be a number in the
        // usual range.
        EXPECT_FALSE(std::isnan(p.first));
        EXPECT_GE(p.first, 0.0);
        EXPECT_LT(p.first, Maths::DEUX_PI);
        EXPECT_EQ(p.second, Maths::DEMI_PI);
    }
    const Contour down = object.computeEdgeContour(object.m_Points[4], object.m_Points[0]);
    ASSERT_EQ(down.size(), 10U); // the last sample is left out
    for (const auto& p : down)
        EXPECT_EQ(p.second, -Maths::DEMI_PI);

    // Each face meets the site twice (end of one edge, start of the next).
    for (const Contour& contour : object.computeMaskContours())
    {
        // Two edges of 11 samples, less the one at the site on each, leave 20.
        EXPECT_EQ(contour.size(), 20U);
        for (const auto& p : contour)
            EXPECT_FALSE(std::isnan(p.first) || std::isnan(p.second));
    }
}

// A plain TEST, as the fixture would bring an Earth of its own.
TEST(MaskingObjectWithoutEarth, ConstructionIsRefusedWithAClearError)
{
    Geo::C_Earth* saved = Geo::C_GeoPoint::m_pDefaultEarth;
    // The pointer is static and shared with other tests, so it is put back below. EXPECT_THROW
    // carries on after a failure, which lets that line run either way.
    Geo::C_GeoPoint::m_pDefaultEarth = nullptr;
    EXPECT_THROW(C_BuildingMaskObject(), C_ZarkelException);
    Geo::C_GeoPoint::m_pDefaultEarth = saved;
}
