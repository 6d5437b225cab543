#pragma once
// The default Earth model that the program makes at start-up (no terrain, no
// geoid), for the tests that compute where the program would: made on the
// first need of the test process and kept to its end, so that every test
// computes on the same default model whatever ran before it.

#include "geodesy/C_Earth.h"

namespace TestSupport
{
Geo::C_Earth& programEarth();
} // namespace TestSupport
