/*
 * Keeps a closed polygon as a vertex list plus an edge list derived from it, and answers size,
 * containment and intersection questions from the two. The constructors that take points or
 * coordinates fill the vertices first and then call computeSegments, while copying takes both
 * lists over as they are. Only assignment changes the vertices afterwards, and it replaces the
 * edges with them, so the two lists stay in step. The intersection and on-edge tests are left to
 * C_Segment_2D, whose exact comparisons they inherit.
 */
#include "foundation/C_Polygon_2D.h"

#include "foundation/C_ZarkelException.h"
#include "foundation/MathsConstants.h"

#include <algorithm>
#include <cmath>

namespace Maths
{
C_Polygon_2D::C_Polygon_2D(const C_Polygon_2D& other) : m_Points(other.m_Points), m_Segments(other.m_Segments) {}

C_Polygon_2D::C_Polygon_2D(const std::vector<C_Point_2D>& points) : m_Points(points) { computeSegments(); }

C_Polygon_2D::C_Polygon_2D(const std::valarray<double>& xs, const std::valarray<double>& ys)
{
    // Only a shorter ys is refused, since the loop would read past its end; surplus y values are
    // ignored.
    if (ys.size() < xs.size())
        throw C_ZarkelException("The polygon has fewer y than x coordinates");
    m_Points.reserve(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i)
        m_Points.emplace_back(xs[i], ys[i]);
    computeSegments();
}

C_Polygon_2D::C_Polygon_2D(const std::vector<std::pair<double, double>>& points)
{
    m_Points.reserve(points.size());
    for (const std::pair<double, double>& p : points)
        m_Points.emplace_back(p.first, p.second);
    computeSegments();
}

C_Polygon_2D::C_Polygon_2D(const std::vector<std::pair<double, double>*>& points)
{
    m_Points.reserve(points.size());
    for (const std::pair<double, double>* p : points)
    {
        if (p == nullptr)
            throw C_ZarkelException("The polygon has a null vertex");
        m_Points.emplace_back(p->first, p->second);
    }
    computeSegments();
}

C_Polygon_2D::~C_Polygon_2D() {}

C_Polygon_2D& C_Polygon_2D::operator=(const C_Polygon_2D& other)
{
    if (this != &other)
    {
        m_Points = other.m_Points;
        m_Segments = other.m_Segments;
    }
    return *this;
}

void C_Polygon_2D::computeSegments()
{
    m_Segments.clear();
    m_Segments.reserve(m_Points.size());
    // The modulo closes the outline: with 4 vertices, edge 3 runs from vertex 3 back to vertex 0.
    // A single vertex yields one edge of zero length.
    for (std::size_t i = 0; i < m_Points.size(); ++i)
        m_Segments.emplace_back(m_Points[i], m_Points[(i + 1) % m_Points.size()]);
}

const C_Point_2D& C_Polygon_2D::getPoint(const unsigned int& i) const { return m_Points[i]; }

const C_Segment_2D& C_Polygon_2D::getSegment(const unsigned int& i) const { return m_Segments[i]; }

unsigned int C_Polygon_2D::getNbPoints() const { return static_cast<unsigned int>(m_Points.size()); }

double C_Polygon_2D::getWidth() const
{
    // For an empty range minmax_element returns end iterators, which must not be dereferenced.
    if (m_Points.empty())
        return 0.0;
    const auto range = std::minmax_element(m_Points.begin(), m_Points.end(),
                                           [](const C_Point_2D& a, const C_Point_2D& b) { return a.x < b.x; });
    return range.second->x - range.first->x;
}

double C_Polygon_2D::getHeight() const
{
    if (m_Points.empty())
        return 0.0;
    const auto range = std::minmax_element(m_Points.begin(), m_Points.end(),
                                           [](const C_Point_2D& a, const C_Point_2D& b) { return a.y < b.y; });
    return range.second->y - range.first->y;
}

C_Point_2D C_Polygon_2D::getCenter() const
{
    if (m_Points.empty())
        throw C_ZarkelException("The polygon has no vertex");
    double sx = 0.0;
    double sy = 0.0;
    for (const C_Point_2D& p : m_Points)
    {
        sx += p.x;
        sy += p.y;
    }
    const double n = static_cast<double>(m_Points.size());
    return C_Point_2D(sx / n, sy / n);
}

bool C_Polygon_2D::isSelfIntersecting() const
{
    const std::size_t n = m_Segments.size();
    // Neighbouring edges share a vertex and would count as intersecting, so j starts two past i. A
    // triangle leaves no pair to test, a quadrilateral the pairs 0-2 and 1-3.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j)
        {
            if (i == 0 && j == n - 1)
                continue; // the closing edge neighbours the first one
            if (m_Segments[i].intersects(m_Segments[j]))
                return true;
        }
    return false;
}

bool C_Polygon_2D::contains(const C_Point_2D& point) const
{
    if (m_Points.empty())
        return false;
    // The boundary is settled first, so the crossing count below deals only with points off every
    // edge.
    for (const C_Segment_2D& edge : m_Segments)
        if (edge.contains(point))
            return true;

    // A ray of slope k > 0 below every slope of an oblique edge and of every oblique offset
    // from the point to a vertex: it runs along no edge and through no vertex.
    double k = INFINI;
    const auto lowerSlope = [&k](const double& dx, const double& dy) {
        if (dx == 0.0 || dy == 0.0)
            return;
        const double slope = std::fabs(dy / dx);
        // Halving puts k strictly below the slope just met, and k never grows again. From k = 1, a
        // slope of 0.5 lowers it to 0.25, while a slope of 3 leaves it alone.
        if (k >= slope)
            k = slope / 2.0;
    };
    for (const C_Segment_2D& edge : m_Segments)
        lowerSlope(edge.second.x - edge.first.x, edge.second.y - edge.first.y);
    for (const C_Point_2D& vertex : m_Points)
        lowerSlope(vertex.x - point.x, vertex.y - point.y);
    if (k == INFINI)
        k = 1.0; // nothing oblique to avoid

    // Far enough toward increasing x to leave the bounding box.
    double maxX = m_Points.front().x;
    for (const C_Point_2D& vertex : m_Points)
        maxX = std::max(maxX, vertex.x);
    // The added 1 carries the ray past the rightmost vertex: with point.x = 3 and maxX = 10 it
    // ends at x = 11. The floor of 0 keeps it running toward increasing x when the point is
    // already beyond maxX.
    const double length = std::max(maxX - point.x, 0.0) + 1.0;
    const C_Segment_2D ray(point, C_Point_2D(point.x + length, point.y + k * length));

    unsigned int crossings = 0;
    for (const C_Segment_2D& edge : m_Segments)
        if (edge.intersects(ray))
            ++crossings;
    // Each crossing switches between inside and outside, and the far end is outside, so an odd
    // count means inside. In the square from (0, 0) to (2, 2), the point (1, 1) gets k = 0.5 and a
    // ray to (3, 2), which meets the right edge only.
    return crossings % 2 == 1;
}

bool C_Polygon_2D::intersects(const C_Segment_2D& segment) const
{
    // Only the outline counts: a segment wholly inside that touches no edge gives false.
    for (const C_Segment_2D& edge : m_Segments)
        if (edge.intersects(segment))
            return true;
    return false;
}
} // namespace Maths
