/*
 * Derives at load time the limits that need run-time library calls; X_MIN_INV comes first because
 * X_MAX_INV and X_MIN_GAMMA read it.
 */
#include "foundation/MathsConstants.h"

#include <cmath>

namespace Maths
{
const double X_MIN_INV = std::nextafter(1.0 / REEL_MAX, INFINI);
const double X_MAX_INV = 1.0 / X_MIN_INV;
const double X_MAX_EXP = std::log(REEL_MAX);
const double X_MIN_EXP = std::log(REEL_MIN);
const double X_MAX_CARRE = std::nextafter(std::sqrt(REEL_MAX), 0.0);
const double X_MIN_CARRE = std::sqrt(REEL_MIN);
const double X_MIN_GAMMA = X_MIN_INV;
} // namespace Maths
