/*
 * Checks exact plane geometry on points, segments and polygons, first against a table of reference
 * answers and then on figures built by hand. Each table row is split into text fields, which small
 * parsers turn into numbers, segments and polygons before the row's kind selects the predicate to
 * call. Predicates that exist on both classes are asked from both sides and must agree. The
 * hand-built cases cover the constructors, the measures and polygons with too few or repeated
 * vertices.
 */
#include "foundation/C_Point_2D.h"
#include "foundation/C_Polygon_2D.h"
#include "foundation/C_Segment_2D.h"
#include "foundation/C_ZarkelException.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using Maths::C_Point_2D;
using Maths::C_Polygon_2D;
using Maths::C_Segment_2D;

namespace
{
// Reading stops at the first token that is not a number and returns what came before it, without
// an error.
std::vector<double> numbers(const std::string& text)
{
    std::istringstream in(text);
    std::vector<double> values;
    double v;
    while (in >> v)
        values.push_back(v);
    return values;
}

C_Segment_2D segment(const std::vector<double>& v)
{
    // at() throws when fewer than four numbers were read, so a malformed row fails the test
    // instead of reading out of bounds.
    return C_Segment_2D(C_Point_2D(v.at(0), v.at(1)), C_Point_2D(v.at(2), v.at(3)));
}

// "x,y x,y ..."
C_Polygon_2D polygon(std::string text)
{
    // numbers() would stop at a comma, so "0,0 4,0" is first turned into "0 0 4 0", which gives
    // two points.
    for (char& c : text)
        if (c == ',')
            c = ' ';
    const std::vector<double> v = numbers(text);
    std::vector<C_Point_2D> points;
    // Comparing i + 1 with the size drops an unpaired last number and, unlike size() - 1, does not
    // wrap around on an empty list.
    for (std::size_t i = 0; i + 1 < v.size(); i += 2)
        points.emplace_back(v[i], v[i + 1]);
    return C_Polygon_2D(points);
}

struct Row
{
    // The kind decides how the other two are read: the figure is a segment or a polygon, and the
    // argument a point or a segment. For "self_inter" the argument is not used.
    std::string kind, figure, argument;
    bool expected;
};

std::vector<Row> readTable()
{
    std::vector<Row> rows;
    std::istringstream in(TestSupport::readFile(TestSupport::referencePath("plane_geometry.tsv")));
    std::string line;
    while (std::getline(in, line))
    {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        Row row;
        std::string expected;
        std::getline(fields, row.kind, '\t');
        std::getline(fields, row.figure, '\t');
        std::getline(fields, row.argument, '\t');
        std::getline(fields, expected, '\t');
        // Only the exact text "1" means true; other text means false.
        row.expected = expected == "1";
        rows.push_back(row);
    }
    return rows;
}
} // namespace

// Every exact test against shapely (GEOS) on points on edges and vertices, collinear,
// parallel and zero-length segments, concave and self-intersecting polygons.
TEST(PlaneGeometry, AgreesWithShapely)
{
    const std::vector<Row> rows = readTable();
    // An empty or shortened table would let the loop below pass without testing much, so the
    // number of rows is checked first.
    ASSERT_GT(rows.size(), 80u);
    for (const Row& row : rows)
    {
        const std::string where = row.kind + " | " + row.figure + " | " + row.argument;
        if (row.kind == "on_segment")
        {
            const std::vector<double> p = numbers(row.argument);
            const C_Point_2D point(p.at(0), p.at(1));
            EXPECT_EQ(segment(numbers(row.figure)).contains(point), row.expected) << where;
            // The point and the segment each offer the test, and both must give the table's
            // answer.
            EXPECT_EQ(point.isOn(segment(numbers(row.figure))), row.expected) << where;
        }
        else if (row.kind == "segments")
        {
            const C_Segment_2D a = segment(numbers(row.figure));
            const C_Segment_2D b = segment(numbers(row.argument));
            EXPECT_EQ(a.intersects(b), row.expected) << where;
            // Intersection is symmetric, so exchanging the operands must not change the result.
            EXPECT_EQ(b.intersects(a), row.expected) << where << " (swapped)";
        }
        else if (row.kind == "contains")
        {
            const std::vector<double> p = numbers(row.argument);
            EXPECT_EQ(polygon(row.figure).contains(C_Point_2D(p.at(0), p.at(1))), row.expected) << where;
        }
        else if (row.kind == "self_inter")
        {
            EXPECT_EQ(polygon(row.figure).isSelfIntersecting(), row.expected) << where;
        }
        else if (row.kind == "crosses")
        {
            const C_Polygon_2D figure = polygon(row.figure);
            const C_Segment_2D s = segment(numbers(row.argument));
            EXPECT_EQ(figure.intersects(s), row.expected) << where;
            EXPECT_EQ(s.intersects(figure), row.expected) << where;
        }
        else
        {
            // A kind added to the table without a branch here fails instead of being skipped.
            ADD_FAILURE() << "unknown kind " << row.kind;
        }
    }
}

TEST(PlaneGeometry, DefaultSegmentAndNoTolerance)
{
    const C_Segment_2D defaultSegment;
    EXPECT_EQ(defaultSegment.first.x, 0.0);
    EXPECT_EQ(defaultSegment.second.y, 1.0);
    EXPECT_TRUE(defaultSegment.contains(C_Point_2D(0.5, 0.5)));
    // No tolerance: a point a hair off the line is off the segment.
    EXPECT_FALSE(defaultSegment.contains(C_Point_2D(0.5, 0.5000000000000001)));
}

TEST(PlaneGeometry, PolygonMeasuresAndConstructors)
{
    const C_Polygon_2D square({C_Point_2D(0, 0), C_Point_2D(1, 0), C_Point_2D(1, 1), C_Point_2D(0, 1)});
    EXPECT_EQ(square.getNbPoints(), 4u);
    // The coordinates are small integers, so exact comparison is justified for the sizes and for
    // the centre at 0.5.
    EXPECT_EQ(square.getWidth(), 1.0);
    EXPECT_EQ(square.getHeight(), 1.0);
    EXPECT_EQ(square.getCenter().x, 0.5);
    EXPECT_EQ(square.getCenter().y, 0.5);
    // The closing edge runs from the last vertex back to the first.
    EXPECT_EQ(square.getSegment(3).first.y, 1.0);
    EXPECT_EQ(square.getSegment(3).second.x, 0.0);
    EXPECT_EQ(square.getSegment(3).second.y, 0.0);

    // The same figure through every constructor.
    std::pair<double, double> corners[] = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
    // This constructor takes all x values first, then all y values, paired by index.
    const C_Polygon_2D fromArrays(std::valarray<double>{0, 4, 4, 0}, std::valarray<double>{0, 0, 2, 2});
    const C_Polygon_2D fromPairs(std::vector<std::pair<double, double>>(std::begin(corners), std::end(corners)));
    const C_Polygon_2D fromPointers(
        std::vector<std::pair<double, double>*>{&corners[0], &corners[1], &corners[2], &corners[3]});
    // Starts as the 1 by 1 square, so the 4 by 2 measures checked below can only come from the
    // assignment.
    C_Polygon_2D assignedTarget(square);
    assignedTarget = fromPairs;
    const C_Polygon_2D& assigned = assignedTarget;
    const C_Polygon_2D copied(fromPointers);
    for (const C_Polygon_2D* p : {&fromArrays, &fromPairs, &fromPointers, &assigned, &copied})
    {
        EXPECT_EQ(p->getNbPoints(), 4u);
        EXPECT_EQ(p->getWidth(), 4.0);
        EXPECT_EQ(p->getHeight(), 2.0);
        EXPECT_EQ(p->getCenter().x, 2.0);
        EXPECT_EQ(p->getCenter().y, 1.0);
        // Edge 1 runs from vertex 1 at (4, 0) to vertex 2 at (4, 2).
        EXPECT_EQ(p->getSegment(1).second.y, 2.0);
        EXPECT_TRUE(p->contains(C_Point_2D(3.5, 1.5)));
    }
    // The area centroid of this figure is (1, 1/3); the centre is the mean of the vertices.
    const C_Polygon_2D skewed(std::valarray<double>{0, 3, 0, 0}, std::valarray<double>{0, 0, 1, 0});
    // (0 + 3 + 0 + 0) / 4 = 0.75 and (0 + 0 + 1 + 0) / 4 = 0.25: the last vertex repeats the first
    // and is counted again.
    EXPECT_EQ(skewed.getCenter().x, 0.75);
    EXPECT_EQ(skewed.getCenter().y, 0.25);

    // Three x values against two y values cannot be paired, and a null pointer has no coordinates;
    // both are refused by an exception.
    EXPECT_THROW(C_Polygon_2D(std::valarray<double>{0, 1, 2}, std::valarray<double>{0, 1}), C_ZarkelException);
    EXPECT_THROW(C_Polygon_2D(std::vector<std::pair<double, double>*>{&corners[0], nullptr}), C_ZarkelException);
}

TEST(PlaneGeometry, DegeneratePolygons)
{
    // Braces are needed: with parentheses this line would declare a function.
    const C_Polygon_2D empty{std::vector<C_Point_2D>()};
    EXPECT_EQ(empty.getNbPoints(), 0u);
    EXPECT_FALSE(empty.contains(C_Point_2D(0, 0)));
    EXPECT_FALSE(empty.isSelfIntersecting());
    EXPECT_FALSE(empty.intersects(C_Segment_2D()));
    EXPECT_EQ(empty.getWidth(), 0.0);
    EXPECT_EQ(empty.getHeight(), 0.0);
    // The mean of no vertices does not exist, so the centre throws, whereas width and height fall
    // back to zero.
    EXPECT_THROW(empty.getCenter(), C_ZarkelException);

    const C_Polygon_2D single({C_Point_2D(2, 3)});
    EXPECT_EQ(single.getWidth(), 0.0);
    EXPECT_EQ(single.getHeight(), 0.0);
    // A polygon of one vertex contains that point and not its neighbour.
    EXPECT_TRUE(single.contains(C_Point_2D(2, 3)));
    EXPECT_FALSE(single.contains(C_Point_2D(2, 4)));

    // A repeated vertex makes an edge of zero length, which the ray does not cross.
    const C_Polygon_2D repeated({C_Point_2D(0, 0), C_Point_2D(2, 0), C_Point_2D(2, 0), C_Point_2D(2, 2), C_Point_2D(0, 2)});
    EXPECT_TRUE(repeated.contains(C_Point_2D(1, 1)));
    EXPECT_FALSE(repeated.contains(C_Point_2D(3, 1)));
    // This point is level with the bottom edge but to its left, so a ray cast along that line
    // would meet the vertices and the zero-length edge.
    EXPECT_FALSE(repeated.contains(C_Point_2D(-1, 0)));
}
