#pragma once
// How many modules fit on a field and the room they leave at its edges, and
// the pixel placement of that grid in the mock-up. Plain functions, so that
// the layout rules can be checked without a window.

namespace ModuleGrid
{
struct Grid
{
    unsigned int columns = 0;       // along the field length
    unsigned int rows = 0;          // across the field width
    double horizontalHalfMargin = 0; // m
    double verticalHalfMargin = 0;   // m
};

// Modules of side a along the length L and b across the width W, with the
// spacings sh (along the length) and sv (between rows): a spacing follows
// every module but the last. A side or a pitch of 0 or less, or a length that
// holds nothing, gives 0 modules on that axis; margins are never negative.
Grid compute(double L, double W, double sh, double sv, double a, double b);

// Modules that fit on one axis: floor((length + spacing) / (side + spacing)),
// 0 when side or pitch is 0 or less, the values are not finite or the count
// exceeds what a module count (int) holds.
unsigned int fittingCount(double length, double spacing, double side);

// Offset in pixels of a grid of count items of pitch pixels inside a field of
// fieldPixels, the free room (plus one spacing of spacingPixels) shared by
// both edges; never below 0.
int gridOffset(int fieldPixels, unsigned int count, int pitch, double spacingPixels);
} // namespace ModuleGrid
