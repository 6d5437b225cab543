#include "foundation/Maths.h"

#include <limits>

namespace Maths
{
// ------------------------------------------------------------------ inverse hyperbolic functions

double atanh(const double& x) { return (std::log(1.0 + x) - std::log(1.0 - x)) / 2.0; }

// Written for |x| and given the sign of x: the same logarithm, without the cancellation
// x + sqrt(x^2 + 1) -> 0 that would make it -infinity for large negative x. hypot keeps
// x^2 + 1 from overflowing for large |x|.
double asinh(const double& x)
{
    const double b = std::fabs(x);
    const double r = std::log(b + std::hypot(b, 1.0));
    return x < 0.0 ? -r : r;
}

double acosh(const double& x) { return std::log(x + std::sqrt(x - 1.0) * std::sqrt(x + 1.0)); }

// ------------------------------------------------------------------ Bessel I0

// Abramowitz and Stegun (1964), polynomial approximations 9.8.1 and 9.8.2.
double besselI0(const double& x)
{
    const double b = std::fabs(x);
    if (b < 3.75)
    {
        const double t = (x / 3.75) * (x / 3.75);
        return 1.0 + t * (3.5156229 + t * (3.0899424 + t * (1.2067492 + t * (0.2659732 + t * (0.0360768 + t * 0.0045813)))));
    }
    const double y = 3.75 / b;
    return std::exp(b) / std::sqrt(b) *
           (0.39894228 +
            y * (0.01328592 +
                 y * (0.00225319 +
                      y * (-0.00157565 +
                           y * (0.00916281 + y * (-0.02057706 + y * (0.02635537 + y * (-0.01647633 + y * 0.00392377))))))));
}

// ------------------------------------------------------------------ error functions

namespace
{
enum class ErfKind
{
    Erf,
    Erfc,
    Erfcx
};

// exp(-y^2) with y^2 split through the multiple of 1/16 below y, so that the rounding of
// y^2 does not spoil the result for large y (Cody 1969).
double expMinusSquare(const double& y)
{
    const double ysq = std::trunc(y * 16.0) / 16.0;
    const double del = (y - ysq) * (y + ysq);
    return std::exp(-ysq * ysq) * std::exp(-del);
}

// W. J. Cody (1969), "Rational Chebyshev approximations for the error function",
// Math. Comp. 23: the CALERF routine of SPECFUN, IEEE double precision coefficients.
double calerf(const double& x, ErfKind kind)
{
    static const double a[5] = {3.16112374387056560e00, 1.13864154151050156e02, 3.77485237685302021e02,
                                3.20937758913846947e03, 1.85777706184603153e-1};
    static const double b[4] = {2.36012909523441209e01, 2.44024637934444173e02, 1.28261652607737228e03,
                                2.84423683343917062e03};
    static const double c[9] = {5.64188496988670089e-1, 8.88314979438837594e00, 6.61191906371416295e01,
                                2.98635138197400131e02, 8.81952221241769090e02, 1.71204761263407058e03,
                                2.05107837782607147e03, 1.23033935479799725e03, 2.15311535474403846e-8};
    static const double d[8] = {1.57449261107098347e01, 1.17693950891312499e02, 5.37181101862009858e02,
                                1.62138957456669019e03, 3.29079923573345963e03, 4.36261909014324716e03,
                                3.43936767414372164e03, 1.23033935480374942e03};
    static const double p[6] = {3.05326634961232344e-1, 3.60344899949804439e-1, 1.25781726111229246e-1,
                                1.60837851487422766e-2, 6.58749161529837803e-4, 1.63153871373020978e-2};
    static const double q[5] = {2.56852019228982242e00, 1.87295284992346725e00, 5.27905102951428412e-1,
                                6.05183413124413191e-2, 2.33520497626869185e-3};
    const double sqrpi = 5.6418958354775628695e-1; // 1 / sqrt(pi)
    const double thresh = 0.46875;
    const double xsmall = 1.11e-16;

    const double y = std::fabs(x);
    double result;
    if (y <= thresh)
    {
        // erf(x) = x.R(x^2) on |x| <= 0.46875
        const double ysq = y > xsmall ? y * y : 0.0;
        double xnum = a[4] * ysq;
        double xden = ysq;
        for (int i = 0; i < 3; ++i)
        {
            xnum = (xnum + a[i]) * ysq;
            xden = (xden + b[i]) * ysq;
        }
        result = x * (xnum + a[3]) / (xden + b[3]);
        if (kind != ErfKind::Erf)
            result = 1.0 - result;
        if (kind == ErfKind::Erfcx)
            result = std::exp(ysq) * result;
        return result;
    }
    if (y <= 4.0)
    {
        // erfc(y) = exp(-y^2).R(y) on 0.46875 < y <= 4
        double xnum = c[8] * y;
        double xden = y;
        for (int i = 0; i < 7; ++i)
        {
            xnum = (xnum + c[i]) * y;
            xden = (xden + d[i]) * y;
        }
        result = (xnum + c[7]) / (xden + d[7]);
        if (kind != ErfKind::Erfcx)
            result = expMinusSquare(y) * result;
    }
    else
    {
        // erfc(y) = exp(-y^2) / y . (1/sqrt(pi) + R(1/y^2) / y^2) for y > 4
        const double ysq = 1.0 / (y * y);
        double xnum = p[5] * ysq;
        double xden = ysq;
        for (int i = 0; i < 4; ++i)
        {
            xnum = (xnum + p[i]) * ysq;
            xden = (xden + q[i]) * ysq;
        }
        result = ysq * (xnum + p[4]) / (xden + q[4]);
        result = (sqrpi - result) / y;
        if (kind != ErfKind::Erfcx)
            result = expMinusSquare(y) * result;
    }

    // result is erfc(y), or erfcx(y): fold in the sign of x.
    switch (kind)
    {
    case ErfKind::Erf:
        result = (0.5 - result) + 0.5;
        return x < 0.0 ? -result : result;
    case ErfKind::Erfc:
        return x < 0.0 ? 2.0 - result : result;
    case ErfKind::Erfcx:
        break;
    }
    if (x < 0.0)
    {
        // erfcx(x) = 2.exp(x^2) - erfcx(|x|), exp(x^2) split as above
        const double ysq = std::trunc(x * 16.0) / 16.0;
        const double del = (x - ysq) * (x + ysq);
        const double e = std::exp(ysq * ysq) * std::exp(del);
        result = (e + e) - result;
    }
    return result;
}
} // namespace

double erf(const double& x)
{
    if (x > X_MAX_ERF)
        return 1.0;
    if (x < -X_MAX_ERF)
        return -1.0;
    return calerf(x, ErfKind::Erf);
}

double erfc(const double& x)
{
    if (x > X_MAX_ERFC)
        return 0.0;
    return calerf(x, ErfKind::Erfc);
}

double erfcx(const double& x) { return calerf(x, ErfKind::Erfcx); }

// ------------------------------------------------------------------ gamma

namespace
{
bool isInteger(const double& x) { return std::floor(x) == x; }

// gamma(1 + f) for 0 <= f < 1: W. J. Cody's rational approximation on [1, 2]
// (SPECFUN routine GAMMA; Cody 1993, ACM TOMS 19).
double gammaOnePlus(const double& f)
{
    static const double p[8] = {-1.716185138865495,  24.76565080557592,   -379.80425647094563, 629.3311553128184,
                                866.9662027904133,   -31451.272968848367, -36144.413418691176, 66456.14382024054};
    static const double q[8] = {-30.840230011973897, 315.35062697960416, -1015.1563674902192, -3107.771671572311,
                                22538.11842098015,   4755.846277527881,  -134659.9598649693,  -115132.25967555349};
    double num = 0.0;
    double den = 1.0;
    for (int i = 0; i < 8; ++i)
    {
        num = (num + p[i]) * f;
        den = den * f + q[i];
    }
    return num / den + 1.0;
}

// Stirling's series for ln gamma(b), b large: (b - 1/2) ln b - b + ln sqrt(2 pi) + S(1/b^2) / b,
// correction coefficients of Cody and Hillstrom's ALGAMA (Math. Comp. 21, 1967).
double stirlingLnGamma(const double& b)
{
    static const double c[7] = {0.08333333333333333,  -0.0027777777777776816, 0.0007936507935003503,
                                -0.0005952379913043012, 0.00084171387781295,  -0.001910444077728,
                                0.0057083835261};
    const double z = 1.0 / (b * b);
    double s = c[6];
    for (int i = 5; i >= 0; --i)
        s = c[i] + z * s;
    return (b - 0.5) * std::log(b) - b + LN_RAC_DEUX_PI + s / b;
}
} // namespace

double gamma(const double& x)
{
    const double b = std::fabs(x);
    double gammaB;  // gamma(b)
    double bGammaB; // b.gamma(b)
    if (b > X_MAX_GAMMA)
    {
        gammaB = INFINI;
        bGammaB = INFINI;
    }
    else
    {
        const double n = std::floor(b);
        const double f = b - n;
        double g = gammaOnePlus(f);
        if (n >= 1.0)
        {
            // gamma(f + n) = gamma(1 + f).(f + 1)(f + 2)...(f + n - 1)
            for (double k = 1.0; k < n; k += 1.0)
                g *= f + k;
            gammaB = g;
            bGammaB = b * g;
        }
        else
        {
            gammaB = b >= X_MIN_GAMMA ? g / f : REEL_MAX;
            bGammaB = g;
        }
    }
    if (x > 0.0)
        return gammaB;
    if (isInteger(x))
        return QUIET_NAN;
    // Reflection: gamma(-b) = pi / (sin(-pi b).b.gamma(b))
    const double s = std::sin(-PI * b);
    if (bGammaB > REEL_MAX)
        return PI / s / b / gammaB;
    return PI / (s * bGammaB);
}

double lnGamma(const double& x)
{
    const double b = std::fabs(x);
    if (b >= X_MIN_GAMMA && b <= X_MAX_GAMMA)
        return std::log(std::fabs(gamma(x)));
    if (x <= 0.0 && (isInteger(x) || PI * b > X_MAX_SIN))
        return QUIET_NAN;
    // Below X_MIN_GAMMA gamma(b) = 1/b - Euler's constant + O(b), which is 1/b to double
    // precision: ln |gamma(x)| = -ln |x|. (Stirling's series has no meaning there.)
    if (b < X_MIN_GAMMA)
        return -std::log(b);
    const double lnGammaB = stirlingLnGamma(b);
    if (x > 0.0)
        return lnGammaB;
    // Reflection: ln |gamma(-b)| = ln pi - ln |sin(pi b)| - ln b - ln gamma(b)
    return LN_PI - std::log(std::fabs(std::sin(PI * b))) - std::log(b) - lnGammaB;
}

double beta(const double& a, const double& b)
{
    // For positive arguments whose sum overflows gamma, the quotient of two infinities
    // would be NaN: take it from the logarithms instead.
    if (a > 0.0 && b > 0.0 && a + b > X_MAX_GAMMA)
        return std::exp(lnBeta(a, b));
    return gamma(a) * gamma(b) / gamma(a + b);
}

double lnBeta(const double& a, const double& b) { return lnGamma(a) + lnGamma(b) - lnGamma(a + b); }

double factorial(const double& x) { return gamma(x + 1.0); }

// ------------------------------------------------------------------ incomplete gamma

namespace
{
const int kMaxIterations = 1000;

// x^a.e^-x / gamma(a), through the logarithm of gamma when gamma(a) or the power overflows.
double incompleteGammaFactor(const double& a, const double& x)
{
    const double lnPower = a * std::log(x) - x;
    if (a <= X_MAX_GAMMA)
    {
        const double direct = std::exp(lnPower) / gamma(a);
        if (std::isfinite(direct))
            return direct;
    }
    return std::exp(lnPower - lnGamma(a));
}

// P(a, x) by its power series (x <= a + 1). Press et al., Numerical Recipes (1992), 6.2.5.
double gammaPSeries(const double& a, const double& x)
{
    if (x == 0.0)
        return 0.0;
    double sum = 1.0 / a;
    double term = sum;
    for (int k = 1; k <= kMaxIterations; ++k)
    {
        term *= x / (a + k);
        sum += term;
        if (std::fabs(term) < std::nextafter(sum, INFINI) - sum)
            return sum * incompleteGammaFactor(a, x);
    }
    return QUIET_NAN;
}

// Q(a, x) by its continued fraction (x > a + 1), modified Lentz method.
// Press et al., Numerical Recipes (1992), 6.2.7.
double gammaQFraction(const double& a, const double& x)
{
    const double tiny = X_MIN_INV;
    double b = x + 1.0 - a;
    double c = 1.0 / tiny;
    double d = 1.0 / b;
    double h = d;
    for (int i = 1; i <= kMaxIterations; ++i)
    {
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        if (std::fabs(d) < tiny)
            d = tiny;
        c = b + an / c;
        if (std::fabs(c) < tiny)
            c = tiny;
        d = 1.0 / d;
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1.0) <= EPS_REEL)
            return incompleteGammaFactor(a, x) * h;
    }
    return QUIET_NAN;
}

bool incompleteGammaDomain(const double& a, const double& x) { return a > 0.0 && x >= 0.0; }
} // namespace

double gammaP(const double& a, const double& x)
{
    if (!incompleteGammaDomain(a, x))
        return QUIET_NAN;
    if (x == INFINI)
        return 1.0;
    if (x <= a + 1.0)
        return gammaPSeries(a, x);
    return 1.0 - gammaQFraction(a, x);
}

double gammaQ(const double& a, const double& x)
{
    if (!incompleteGammaDomain(a, x))
        return QUIET_NAN;
    if (x == INFINI)
        return 0.0;
    if (x > a + 1.0)
        return gammaQFraction(a, x);
    return 1.0 - gammaPSeries(a, x);
}

// ------------------------------------------------------------------ vectors

double dot(const std::valarray<double>& u, const std::valarray<double>& v)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < u.size(); ++i)
        sum += u[i] * v[i];
    return sum;
}

std::valarray<double> cartesianToCylindrical(const std::valarray<double>& v)
{
    return {std::sqrt(v[0] * v[0] + v[1] * v[1]), std::atan2(v[1], v[0]), v[2]};
}

std::valarray<double> cylindricalToCartesian(const std::valarray<double>& v)
{
    return {v[0] * std::cos(v[1]), v[0] * std::sin(v[1]), v[2]};
}

std::valarray<double> cylindricalToSpherical(const std::valarray<double>& v)
{
    const double r = std::sqrt(v[0] * v[0] + v[2] * v[2]);
    return {r, v[1], std::acos(v[2] / r)};
}

std::valarray<double> sphericalToCylindrical(const std::valarray<double>& v)
{
    return {v[0] * std::fabs(std::sin(v[2])), v[1], v[0] * std::cos(v[2])};
}

std::valarray<double> sphericalToCartesian(const std::valarray<double>& v)
{
    const double s = std::sin(v[2]);
    return {v[0] * s * std::cos(v[1]), v[0] * s * std::sin(v[1]), v[0] * std::cos(v[2])};
}

std::valarray<double> cartesianToSpherical(const std::valarray<double>& v)
{
    const double r = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    return {r, std::atan2(v[1], v[0]), std::acos(v[2] / r)};
}

std::valarray<double> cross(const std::valarray<double>& u, const std::valarray<double>& v)
{
    return {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
}
} // namespace Maths
