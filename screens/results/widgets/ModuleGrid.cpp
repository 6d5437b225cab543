#include "screens/results/widgets/ModuleGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ModuleGrid
{
unsigned int fittingCount(double length, double spacing, double side)
{
    const double pitch = side + spacing;
    const double room = length + spacing;
    if (!std::isfinite(pitch) || !std::isfinite(room) || side <= 0.0 || pitch <= 0.0 || room <= 0.0)
        return 0;
    const double count = std::floor(room / pitch);
    if (count > static_cast<double>(std::numeric_limits<int>::max()))
        return 0;
    return static_cast<unsigned int>(count);
}

namespace
{
double halfMargin(double length, double spacing, double side, unsigned int count)
{
    const double margin = ((length + spacing) - count * (side + spacing)) * 0.5;
    return std::isfinite(margin) ? std::max(0.0, margin) : 0.0;
}
} // namespace

Grid compute(double L, double W, double sh, double sv, double a, double b)
{
    Grid grid;
    grid.columns = fittingCount(L, sh, a);
    grid.rows = fittingCount(W, sv, b);
    grid.horizontalHalfMargin = halfMargin(L, sh, a, grid.columns);
    grid.verticalHalfMargin = halfMargin(W, sv, b, grid.rows);
    return grid;
}

int gridOffset(int fieldPixels, unsigned int count, int pitch, double spacingPixels)
{
    const double offset = std::trunc(((static_cast<double>(fieldPixels) - static_cast<double>(count) * pitch)
                                      + spacingPixels) * 0.5);
    if (!std::isfinite(offset) || offset <= 0.0)
        return 0;
    return offset >= fieldPixels ? fieldPixels : static_cast<int>(offset);
}
} // namespace ModuleGrid
