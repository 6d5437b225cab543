#include "model/pv/FieldLayout.h"

#include "model/pv/C_PVField.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace FieldLayout
{
namespace
{
// A quotient of lengths that should be a whole number of pitches may fall
// this far below it through rounding; no real layout is that close to a step.
const double WHOLE_PITCH_TOLERANCE = 1e-9;

double halfMargin(double length, double spacing, double side, unsigned int count)
{
    const double margin = ((length + spacing) - count * (side + spacing)) * 0.5;
    return std::isfinite(margin) ? std::max(0.0, margin) : 0.0;
}

bool sizable(double side, double spacing)
{
    return std::isfinite(side) && std::isfinite(spacing) && side > 0.0 && side + spacing > 0.0;
}

// A half margin kept by a field sized from its counts: a length, and what is
// left of it beyond whole pitches, so that it makes no room for another module.
double keptHalfMargin(double margin, double pitch)
{
    if (!std::isfinite(margin) || margin < 0.0)
        return 0.0;
    return 2.0 * margin < pitch ? margin : std::fmod(2.0 * margin, pitch) * 0.5;
}

// One axis of a field sized from its counts: the half margin it keeps and its
// extent, n modules of side `side` separated by `spacing` (never below 0).
struct Axis
{
    double halfMargin;
    double extent;
};

Axis axisHolding(unsigned int n, double side, double spacing, double storedHalfMargin)
{
    const double pitch = side + spacing;
    auto extentWith = [&](double margin) { return std::max(0.0, 2.0 * margin + pitch * n - spacing); };
    double margin = keptHalfMargin(storedHalfMargin, pitch);
    // A margin a hair short of a pitch may still make room for one more module.
    if (fittingCount(extentWith(margin), spacing, side) != n)
        margin = 0.0;
    return {margin, extentWith(margin)};
}
} // namespace

unsigned int fittingCount(double length, double spacing, double side)
{
    const double pitch = side + spacing;
    const double room = length + spacing;
    if (!std::isfinite(pitch) || !std::isfinite(room) || side <= 0.0 || pitch <= 0.0 || room <= 0.0)
        return 0;
    const double count = std::floor(room / pitch * (1.0 + WHOLE_PITCH_TOLERANCE));
    if (count > static_cast<double>(std::numeric_limits<int>::max()))
        return 0;
    return static_cast<unsigned int>(count);
}

Grid compute(double L, double W, double sh, double sv, double a, double b)
{
    Grid grid;
    grid.columns = fittingCount(L, sh, a);
    grid.rows = fittingCount(W, sv, b);
    grid.horizontalHalfMargin = halfMargin(L, sh, a, grid.columns);
    grid.verticalHalfMargin = halfMargin(W, sv, b, grid.rows);
    return grid;
}

ModuleSides moduleSides(const C_PVField& field)
{
    const C_PVModule& module = field.getPVModule();
    if (field.getIsLandscapeOriented())
        return {module.getWidth(), module.getHeight()};
    return {module.getHeight(), module.getWidth()};
}

Grid fittingGrid(const C_PVField& field)
{
    const ModuleSides sides = moduleSides(field);
    return compute(field.getFieldLength(), field.getFieldWidth(), field.getHorizontalModulesSpacing(),
                   field.getVerticalModulesSpacing(), sides.alongLength, sides.acrossWidth);
}

Grid countsGrid(const C_PVField& field)
{
    const int serial = std::max(0, field.getSerialModulesCount());
    const int parallel = std::max(0, field.getParallelModulesCount());
    Grid grid;
    const bool alongLength = field.getSerialWiringIsTowardWidth();
    grid.columns = static_cast<unsigned int>(alongLength ? serial : parallel);
    grid.rows = static_cast<unsigned int>(alongLength ? parallel : serial);
    return grid;
}

bool countsAgree(const C_PVField& field)
{
    const Grid fitting = fittingGrid(field);
    const Grid counted = countsGrid(field);
    return fitting.columns == counted.columns && fitting.rows == counted.rows;
}

bool moduleHasSides(const C_PVField& field)
{
    const ModuleSides sides = moduleSides(field);
    return std::isfinite(sides.alongLength) && std::isfinite(sides.acrossWidth) && sides.alongLength > 0.0 &&
           sides.acrossWidth > 0.0;
}

bool placesModules(const C_PVField& field)
{
    const ModuleSides sides = moduleSides(field);
    return sizable(sides.alongLength, field.getHorizontalModulesSpacing()) &&
           sizable(sides.acrossWidth, field.getVerticalModulesSpacing());
}

bool fitDimensionsToCounts(C_PVField& field)
{
    const ModuleSides sides = moduleSides(field);
    const double sh = field.getHorizontalModulesSpacing();
    const double sv = field.getVerticalModulesSpacing();
    if (!placesModules(field) || field.getSerialModulesCount() < 0 || field.getParallelModulesCount() < 0)
        return false;
    const Grid counted = countsGrid(field);
    const Axis length = axisHolding(counted.columns, sides.alongLength, sh, field.getHorizontalHalfMargin());
    const Axis width = axisHolding(counted.rows, sides.acrossWidth, sv, field.getVerticalHalfMargin());
    field.setHorizontalHalfMargin(length.halfMargin);
    field.setVerticalHalfMargin(width.halfMargin);
    field.setFieldLength(length.extent);
    field.setFieldWidth(width.extent);
    return true;
}

bool bringIntoAgreement(C_PVField& field)
{
    if (countsAgree(field))
        return false;
    return fitDimensionsToCounts(field);
}
} // namespace FieldLayout
