#include "foundation/C_Segment_2D.h"

#include "foundation/C_Polygon_2D.h"

namespace Maths
{
namespace
{
double dot(const double& ux, const double& uy, const double& vx, const double& vy) { return ux * vx + uy * vy; }

bool isPoint(const C_Segment_2D& s) { return s.first.x == s.second.x && s.first.y == s.second.y; }
} // namespace

C_Segment_2D::C_Segment_2D() : first(0.0, 0.0), second(1.0, 1.0) {}
C_Segment_2D::C_Segment_2D(const C_Point_2D& first_, const C_Point_2D& second_) : first(first_), second(second_) {}
C_Segment_2D::~C_Segment_2D() {}

// With d = B - A and w = P - A: P is on the line when d x w = 0, and between the ends when
// 0 <= d.w <= d.d.
bool C_Segment_2D::contains(const C_Point_2D& point) const
{
    if (isPoint(*this))
        return point.x == first.x && point.y == first.y;
    const double dx = second.x - first.x;
    const double dy = second.y - first.y;
    const double wx = point.x - first.x;
    const double wy = point.y - first.y;
    if (dy * wx - dx * wy != 0.0)
        return false;
    const double projection = dot(dx, dy, wx, wy);
    return 0.0 <= projection && projection <= dot(dx, dy, dx, dy);
}

bool C_Segment_2D::intersects(const C_Segment_2D& other) const
{
    // A segment of zero length is a point: the parallel test below would take it as
    // collinear with every segment.
    if (isPoint(*this))
        return other.contains(first);
    if (isPoint(other))
        return contains(other.first);

    const double d1x = second.x - first.x;
    const double d1y = second.y - first.y;
    const double d2x = other.second.x - other.first.x;
    const double d2y = other.second.y - other.first.y;
    const double wx = other.first.x - first.x;
    const double wy = other.first.y - first.y;

    if (d1x * d2y - d2x * d1y == 0.0)
    {
        // Parallel: they meet only on a common line, where one segment has an end on the
        // other (this one's first end covers the case of this segment lying inside the other).
        if (wy * d1x - wx * d1y != 0.0)
            return false;
        return contains(other.first) || contains(other.second) || other.contains(first);
    }

    // A + t.d1 = E + s.d2 by the normal equations.
    const double r = dot(d1x, d1y, d1x, d1y);
    const double c = dot(d2x, d2y, d2x, d2y);
    const double p = dot(d1x, d1y, d2x, d2y);
    const double b = dot(d1x, d1y, wx, wy);
    const double e = dot(d2x, d2y, wx, wy);
    const double g = r * c - p * p;
    const double t = (c * b - e * p) / g;
    const double s = (p * b - r * e) / g;
    return 0.0 <= t && t <= 1.0 && 0.0 <= s && s <= 1.0;
}

bool C_Segment_2D::intersects(const C_Polygon_2D& polygon) const
{
    for (unsigned int i = 0; i < polygon.getNbPoints(); ++i)
        if (intersects(polygon.getSegment(i)))
            return true;
    return false;
}
} // namespace Maths
