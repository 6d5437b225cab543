#pragma once
// A point of the plane.

namespace Maths
{
class C_Segment_2D;

class C_Point_2D
{
public:
    C_Point_2D();
    C_Point_2D(const double& x, const double& y);
    virtual ~C_Point_2D();

    // True when the point lies on the segment (ends included, no tolerance).
    bool isOn(const C_Segment_2D& segment) const;

    double x;
    double y;
};
} // namespace Maths
