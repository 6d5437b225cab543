#pragma once
// A pair of spherical coordinates returned by the coordinate transformations:
// X the longitude-like one, Y the latitude-like one, in the units each operation states.

struct CAA2DCoordinate
{
    double X = 0.0;
    double Y = 0.0;
};
