/*
 * Holds two public coordinates and leaves the on-segment test to the segment, passing itself as
 * the point.
 */
#include "foundation/C_Point_2D.h"

#include "foundation/C_Segment_2D.h"

namespace Maths
{
C_Point_2D::C_Point_2D() : x(0.0), y(0.0) {}
C_Point_2D::C_Point_2D(const double& x_, const double& y_) : x(x_), y(y_) {}
C_Point_2D::~C_Point_2D() {}

bool C_Point_2D::isOn(const C_Segment_2D& segment) const { return segment.contains(*this); }
} // namespace Maths
