#include "ProgramEarth.h"

namespace TestSupport
{
Geo::C_Earth& programEarth()
{
    static Geo::C_Earth earth; // becomes the default Earth model
    return earth;
}
} // namespace TestSupport
