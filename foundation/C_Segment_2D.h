#pragma once
// A segment of the plane, from first to second. The tests are exact: no tolerance, so
// nearly collinear or nearly touching figures count as separate.

#include "foundation/C_Point_2D.h"

namespace Maths
{
class C_Polygon_2D;

class C_Segment_2D
{
public:
    // (0, 0) -> (1, 1)
    C_Segment_2D();
    C_Segment_2D(const C_Point_2D& first, const C_Point_2D& second);
    virtual ~C_Segment_2D();

    // True when the point lies on the segment, ends included. A segment of zero length
    // contains its own point only.
    bool contains(const C_Point_2D& point) const;
    // True when the two segments share at least one point, ends included.
    bool intersects(const C_Segment_2D& other) const;
    // True when the segment intersects an edge of the polygon.
    bool intersects(const C_Polygon_2D& polygon) const;

    C_Point_2D first;
    C_Point_2D second;
};
} // namespace Maths
