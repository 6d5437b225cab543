#pragma once
// A closed polygon of the plane: its vertices in order and its edges, edge i running from
// vertex i to vertex (i + 1) mod n. Exact (tolerance-free) tests.

#include "foundation/C_Point_2D.h"
#include "foundation/C_Segment_2D.h"

#include <utility>
#include <valarray>
#include <vector>

namespace Maths
{
class C_Polygon_2D
{
public:
    C_Polygon_2D(const C_Polygon_2D& other);
    explicit C_Polygon_2D(const std::vector<C_Point_2D>& points);
    // Vertex i is (xs[i], ys[i]); as many vertices as xs has elements. Throws
    // C_ZarkelException when ys is shorter.
    C_Polygon_2D(const std::valarray<double>& xs, const std::valarray<double>& ys);
    explicit C_Polygon_2D(const std::vector<std::pair<double, double>>& points);
    // Throws C_ZarkelException for a null pointer.
    explicit C_Polygon_2D(const std::vector<std::pair<double, double>*>& points);
    virtual ~C_Polygon_2D();

    virtual C_Polygon_2D& operator=(const C_Polygon_2D& other);
    // Vertex and edge i; i must be below getNbPoints().
    virtual const C_Point_2D& getPoint(const unsigned int& i) const;
    virtual const C_Segment_2D& getSegment(const unsigned int& i) const;
    virtual unsigned int getNbPoints() const;
    // Extent of the vertices along x and y; 0 for fewer than two vertices.
    virtual double getWidth() const;
    virtual double getHeight() const;
    // Mean of the vertices (not the area centroid). Throws C_ZarkelException without vertices.
    virtual C_Point_2D getCenter() const;
    // True when two edges that are neither the same nor neighbours intersect.
    virtual bool isSelfIntersecting() const;
    // True on an edge or inside by the even-odd rule.
    virtual bool contains(const C_Point_2D& point) const;
    // True when an edge intersects the segment.
    virtual bool intersects(const C_Segment_2D& segment) const;

private:
    void computeSegments();

    std::vector<C_Point_2D> m_Points;
    std::vector<C_Segment_2D> m_Segments;
};
} // namespace Maths
