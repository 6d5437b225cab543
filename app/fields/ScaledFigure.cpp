#include "app/fields/ScaledFigure.h"

#include <cmath>

namespace ScaledFigure
{
C_Scaled scale(double value)
{
    // A figure of at most four integer digits once shown with its one
    // decimal: below 9,999.95 of its step, which would show as 10,000.0.
    const double FOUR_DIGITS = 9999.95;
    if (!std::isfinite(value) || std::fabs(value) < FOUR_DIGITS)
        return {value, Step::UNIT};
    if (std::fabs(value) < FOUR_DIGITS * 1.0e3)
        return {value * 1.0e-3, Step::KILO};
    return {value * 1.0e-6, Step::MEGA};
}
} // namespace ScaledFigure
