#include "geodesy/I_GeoidCalculator.h"

namespace Geo
{
I_GeoidCalculator::~I_GeoidCalculator() = default;
} // namespace Geo
