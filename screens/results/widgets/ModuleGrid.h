#pragma once
// How many modules fit on a field and the room they leave at its edges (the
// field layout rules of model/pv/FieldLayout), and the pixel placement of that
// grid in the mock-up. Plain functions, so that the layout rules can be
// checked without a window.

#include "model/pv/FieldLayout.h"

namespace ModuleGrid
{
using FieldLayout::Grid;
using FieldLayout::compute;
using FieldLayout::fittingCount;

// Offset in pixels of a grid of count items of pitch pixels inside a field of
// fieldPixels, the free room (plus one spacing of spacingPixels) shared by
// both edges; never below 0.
int gridOffset(int fieldPixels, unsigned int count, int pitch, double spacingPixels);
} // namespace ModuleGrid
