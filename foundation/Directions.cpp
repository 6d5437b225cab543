#include "foundation/Directions.h"

#include <cmath>

namespace Directions
{
bool isDirection(double angle, double turn)
{
    return std::isfinite(angle) && std::fabs(angle) <= MOST_TURNS * turn;
}

double wrapped(double angle, double turn)
{
    // The IEEE remainder is exact and lies in [-turn/2, turn/2]; a half turn
    // either way comes out as +turn/2 or -turn/2 by the parity of the turns
    // removed, and is the one direction -turn/2.
    const double half = turn / 2.0;
    const double within = std::remainder(angle, turn);
    if (within >= half)
        return -half;
    // + 0.0: a whole number of turns below 0 gives 0, not -0.
    return within + 0.0;
}
} // namespace Directions
