#pragma once
// Maths module: norms, special functions and 3-vector conversions.

#include "foundation/MathsConstants.h"

#include <cmath>
#include <valarray>

namespace Maths
{
template <class T> double norm(const T& x);

// |x|
template <> inline double norm<double>(const double& x) { return std::fabs(x); }

// Euclidean norm of all elements (0 for an empty array), accumulated in long double.
template <> inline double norm<std::valarray<double>>(const std::valarray<double>& v)
{
    long double sum = 0.0L;
    for (std::size_t i = 0; i < v.size(); ++i)
        sum += static_cast<long double>(v[i]) * v[i];
    return static_cast<double>(std::sqrt(sum));
}
} // namespace Maths
