#pragma once
// Geometry of the orientation compass and of the world map's cross, kept apart
// from the drawing so that it can be checked without a window.

namespace Geo
{
class C_GeoPoint;
}

namespace OrientationGeometry
{
struct Offset
{
    int dx;
    int dy;
};

// A screen offset (right and down positive) turned clockwise by degrees: 0
// keeps it, 90 takes "up" to "right", 180 to "down"; rounded to the pixel.
Offset turnClockwise(double dx, double dy, double degrees);

struct Cross
{
    int x;
    int y;
};

// Centre of the map's cross for a longitude and latitude in radians, the
// 600 x 300 equirectangular map lying 3 pixels inside a group at (x, y).
Cross mapCross(int x, int y, double lat, double lon);
} // namespace OrientationGeometry
