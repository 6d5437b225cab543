#include "app/fields/ScaledFigure.h"

#include <cmath>

namespace ScaledFigure
{
C_Scaled scale(double value)
{
    // A figure of at most four integer digits: below 10,000 of its step.
    const double FOUR_DIGITS = 10000.0;
    if (!std::isfinite(value) || std::fabs(value) < FOUR_DIGITS)
        return {value, Step::UNIT};
    if (std::fabs(value) < FOUR_DIGITS * 1.0e3)
        return {value * 1.0e-3, Step::KILO};
    return {value * 1.0e-6, Step::MEGA};
}
} // namespace ScaledFigure
