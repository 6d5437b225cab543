/*
 * Repeats a tabulated function by reducing the abscissa to one period before the base class
 * evaluates it.
 */
#include "foundation/C_BasicPeriodicDataFunction.h"

#include "foundation/MathsConstants.h"

#include <cmath>

namespace Maths
{
C_BasicPeriodicDataFunction::C_BasicPeriodicDataFunction() {}
C_BasicPeriodicDataFunction::C_BasicPeriodicDataFunction(const C_BasicPeriodicDataFunction& other) = default;
C_BasicPeriodicDataFunction& C_BasicPeriodicDataFunction::operator=(const C_BasicPeriodicDataFunction& other) =
    default;
C_BasicPeriodicDataFunction::~C_BasicPeriodicDataFunction() {}

double C_BasicPeriodicDataFunction::operator()(const double& x) const
{
    // fmod keeps the sign of x: with points from 0 to 360, 370 becomes 10, while -10 stays -10 and
    // gives the first value. A single point has period 0; fmod then gives NaN, which the base also
    // answers with the first value.
    const double r = std::fmod(x, getPeriod());
    return C_BasicDataFunction::operator()(r);
}

std::pair<double, double> C_BasicPeriodicDataFunction::domain() const { return std::make_pair(REEL_MIN, REEL_MAX); }

double C_BasicPeriodicDataFunction::getPeriod() const
{
    requirePoints();
    return m_Data.rbegin()->first - m_Data.begin()->first;
}
} // namespace Maths
