/*
 * Centres a row of modules in a field, in whole pixels.
 */
#include "screens/results/widgets/ModuleGrid.h"

#include <cmath>

namespace ModuleGrid
{
int gridOffset(int fieldPixels, unsigned int count, int pitch, double spacingPixels)
{
    // Field 600, 5 items of 100, spacing 10: (100 + 10) / 2 = 55.
    const double offset = std::trunc(((static_cast<double>(fieldPixels) - static_cast<double>(count) * pitch)
                                      + spacingPixels) * 0.5);
    if (!std::isfinite(offset) || offset <= 0.0)
        return 0;
    return offset >= fieldPixels ? fieldPixels : static_cast<int>(offset);
}
} // namespace ModuleGrid
