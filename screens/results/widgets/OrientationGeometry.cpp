/*
 * Turns compass offsets and map positions into whole pixels.
 */
#include "screens/results/widgets/OrientationGeometry.h"

#include "foundation/MathsConstants.h"

#include <cmath>

namespace OrientationGeometry
{
Offset turnClockwise(double dx, double dy, double degrees)
{
    const double a = std::fmod(degrees, 360.0) * Maths::PI / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    // With y pointing down this turns clockwise: (0, -10) by 90 degrees gives (10, 0).
    return {static_cast<int>(std::lround(dx * c - dy * s)), static_cast<int>(std::lround(dx * s + dy * c))};
}

Cross mapCross(int x, int y, double lat, double lon)
{
    // Longitude -pi gives column 0, hence x + 3 after the border.
    const double column = std::trunc((Maths::PI + lon) * 600.0 / Maths::DEUX_PI);
    const double row = std::trunc((Maths::DEMI_PI - lat) * 300.0 / Maths::PI);
    return {x + static_cast<int>(column) + 3, y + static_cast<int>(row) + 3};
}
} // namespace OrientationGeometry
