#pragma once
// Maths module: norms, special functions and 3-vector conversions.
// The special functions and conversions serve the library's own numeric code.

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

// Inverse hyperbolic functions from their logarithmic forms. Out of their domain they give
// the IEEE results (atanh(1) = +infinity, acosh(x < 1) = NaN).
double atanh(const double& x);
double asinh(const double& x);
double acosh(const double& x);

// Modified Bessel function of the first kind, order 0 (relative error below 2e-7).
double besselI0(const double& x);

// Error function, its complement and the scaled complement exp(x^2).erfc(x).
double erf(const double& x);
double erfc(const double& x);
double erfcx(const double& x);

// Gamma function; NaN at its poles (0 and the negative integers).
double gamma(const double& x);
// ln |gamma(x)|; NaN at the poles.
double lnGamma(const double& x);
// gamma(a).gamma(b) / gamma(a + b) and its logarithm lnGamma(a) + lnGamma(b) - lnGamma(a + b).
double beta(const double& a, const double& b);
double lnBeta(const double& a, const double& b);
// gamma(x + 1)
double factorial(const double& x);

// Regularized lower (P) and upper (Q) incomplete gamma functions, P + Q = 1.
// NaN outside a > 0, x >= 0, or when the series or continued fraction does not converge
// within 1000 steps.
double gammaP(const double& a, const double& x);
double gammaQ(const double& a, const double& x);

// Sum of u[i].v[i] over the elements of u (0 for an empty u).
double dot(const std::valarray<double>& u, const std::valarray<double>& v);

// Conversions of 3-vectors. Angles in radians: phi the azimuth from the x axis, theta the
// angle from the z axis. Cylindrical (rho, phi, z), spherical (r, phi, theta).
std::valarray<double> cartesianToCylindrical(const std::valarray<double>& v);
std::valarray<double> cylindricalToCartesian(const std::valarray<double>& v);
std::valarray<double> cylindricalToSpherical(const std::valarray<double>& v);
std::valarray<double> sphericalToCylindrical(const std::valarray<double>& v);
std::valarray<double> sphericalToCartesian(const std::valarray<double>& v);
std::valarray<double> cartesianToSpherical(const std::valarray<double>& v);
std::valarray<double> cross(const std::valarray<double>& u, const std::valarray<double>& v);
} // namespace Maths
