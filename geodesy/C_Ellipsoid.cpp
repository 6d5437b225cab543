/*
 * Turns a semi-major axis and an eccentricity into stored constants and series coefficients, then
 * converts between kinds of latitude with them, in radians. The constructors run the
 * precomputation, and the latitude functions read its results without changing anything. Closed
 * formulas serve where they exist, four-term sine series replace some inverses and the rectifying
 * latitude, and the inverse isometric latitude is the one that iterates.
 */
#include "geodesy/C_Ellipsoid.h"

#include "foundation/MathsConstants.h"
#include "geodesy/GeoStandards.h"

#include <cmath>

namespace Geo
{
namespace
{
// c[4]·sin 8x + c[3]·sin 6x + c[2]·sin 4x + c[1]·sin 2x, summed from the highest order.
double sineSeries(const double* c, double x)
{
    // The high orders are normally the smallest terms, so adding them first loses less to
    // rounding. Element 0 is not read here.
    double sum = 0.0;
    for (int k = 4; k >= 1; --k)
        sum += c[k] * std::sin(2.0 * k * x);
    return sum;
}
} // namespace

C_Ellipsoid::C_Ellipsoid(const double& a, const double& e) : m_a(a), m_e(e)
{
    precompute_parameters();
}

C_Ellipsoid::C_Ellipsoid(const C_Ellipsoid& other) : m_a(other.m_a), m_e(other.m_e)
{
    precompute_parameters();
}

C_Ellipsoid::~C_Ellipsoid() = default;

void C_Ellipsoid::precompute_parameters()
{
    // The eccentricity must be below 1 for b to be positive. The order matters, as later fields
    // use earlier ones: e = 0.6 gives e2 = 0.36, b/a = 0.8, f = 0.2 and n = 0.2 / 1.8 = 0.111.
    // With e = 0 the sine coefficients vanish.
    const double e2 = m_e * m_e;
    const double e4 = e2 * e2;
    const double e6 = e4 * e2;
    const double e8 = e4 * e4;
    m_a2 = m_a * m_a;
    m_b = m_a * std::sqrt(1.0 - e2);
    m_HalfE = m_e / 2.0;
    m_e2 = e2;
    m_e4 = e4;
    m_e6 = e6;
    m_e8 = e8;
    m_a_e2 = m_a * e2;
    m_b_over_a = m_b / m_a;
    m_f = 1.0 - m_b_over_a;
    m_b_over_a2 = m_b_over_a * m_b_over_a;
    m_n = (1.0 - m_b_over_a) / (1.0 + m_b_over_a);
    const double n = m_n;
    m_n2 = n * n;
    m_n3 = m_n2 * n;
    m_n4 = m_n2 * m_n2;
    // Rectifying radius over a (Helmert 1880).
    m_HelmertFactor = (1.0 - n) * (1.0 - m_n2) * (1.0 + 9.0 * m_n2 / 4.0 + 225.0 * m_n4 / 64.0);

    // Transverse Mercator complex series, IGN note NT/G 76 (ALG0028 / ALG0029 coefficients).
    const double c0 = 1.0 - e2 / 4.0 - 3.0 * e4 / 64.0 - 5.0 * e6 / 256.0 - 175.0 * e8 / 16384.0;
    m_TMdirect[0] = c0;
    m_TMdirect[1] = e2 / 8.0 - e4 / 96.0 - 9.0 * e6 / 1024.0 - 901.0 * e8 / 184320.0;
    m_TMdirect[2] = 13.0 * e4 / 768.0 + 17.0 * e6 / 5120.0 - 311.0 * e8 / 737280.0;
    m_TMdirect[3] = 61.0 * e6 / 15360.0 + 899.0 * e8 / 430080.0;
    m_TMdirect[4] = 49561.0 * e8 / 41287680.0;

    m_TMinverse[0] = c0;
    m_TMinverse[1] = e2 / 8.0 + e4 / 48.0 + 7.0 * e6 / 2048.0 + e8 / 61440.0;
    m_TMinverse[2] = e4 / 768.0 + 3.0 * e6 / 1280.0 + 559.0 * e8 / 368640.0;
    m_TMinverse[3] = 17.0 * e6 / 30720.0 + 283.0 * e8 / 430080.0;
    m_TMinverse[4] = 4397.0 * e8 / 41287680.0;

    // Meridian arc (IGN ALG0025).
    m_MeridianArc[0] = c0;
    m_MeridianArc[1] = -3.0 * e2 / 8.0 - 3.0 * e4 / 32.0 - 45.0 * e6 / 1024.0 - 105.0 * e8 / 4096.0;
    m_MeridianArc[2] = 15.0 * e4 / 256.0 + 45.0 * e6 / 1024.0 + 525.0 * e8 / 16384.0;
    m_MeridianArc[3] = -35.0 * e6 / 3072.0 - 175.0 * e8 / 12288.0;
    m_MeridianArc[4] = 315.0 * e8 / 131072.0;

    // Auxiliary latitudes (Adams 1921; Karney 2011, series in e2 and n).
    m_ConfToGeod[0] = Maths::QUIET_NAN;
    m_ConfToGeod[1] = e2 / 2.0 + 5.0 * e4 / 24.0 + e6 / 12.0 + 13.0 * e8 / 360.0;
    m_ConfToGeod[2] = 7.0 * e4 / 48.0 + 29.0 * e6 / 240.0 + 811.0 * e8 / 11520.0;
    m_ConfToGeod[3] = 7.0 * e6 / 120.0 + 81.0 * e8 / 1120.0;
    m_ConfToGeod[4] = 4279.0 * e8 / 161280.0;

    // Element 0 has no role in the three auxiliary series, whose callers add the angle itself with
    // factor 1; NaN would spread visibly through a result that used it.
    m_GeodToRectif[0] = Maths::QUIET_NAN;
    m_GeodToRectif[1] = -3.0 * n / 2.0 + 9.0 * m_n3 / 16.0;
    m_GeodToRectif[2] = 15.0 * m_n2 / 16.0 - 15.0 * m_n4 / 32.0;
    m_GeodToRectif[3] = -35.0 * m_n3 / 48.0;
    m_GeodToRectif[4] = 315.0 * m_n4 / 512.0;

    m_RectifToGeod[0] = Maths::QUIET_NAN;
    m_RectifToGeod[1] = 3.0 * n / 2.0 - 27.0 * m_n3 / 32.0;
    m_RectifToGeod[2] = 21.0 * m_n2 / 16.0 - 55.0 * m_n4 / 32.0;
    m_RectifToGeod[3] = 151.0 * m_n3 / 96.0;
    m_RectifToGeod[4] = 1097.0 * m_n4 / 512.0;
}

double C_Ellipsoid::calc_L_iso(const double& phi) const
{
    const double s = std::sin(phi);
    // Just past a pole the tangent is negative and its logarithm NaN; the test below turns that
    // into REEL_MAX.
    const double L = std::log(std::tan(Maths::QUART_PI + phi / 2.0)) + m_HalfE * std::log((1.0 - m_e * s) / (1.0 + m_e * s));
    if (std::isnan(L))
        return Maths::REEL_MAX;
    return L;
}

double C_Ellipsoid::calc_inv_L_iso(const double& L) const
{
    const double expL = std::exp(L);
    // Starts from the latitude on a sphere, then feeds each estimate back into the eccentricity
    // correction until it settles or the iteration limit is reached. An L large enough to overflow
    // expL still gives the pole, since the arctangent of infinity is finite. A NaN change fails
    // every comparison, hence its own test.
    double phi = 2.0 * std::atan(expL) - Maths::DEMI_PI;
    for (int i = 0; i < static_cast<int>(GEOMAX_ITERATIONS); ++i)
    {
        const double s = m_e * std::sin(phi);
        const double next = 2.0 * std::atan(std::pow((1.0 + s) / (1.0 - s), m_HalfE) * expL) - Maths::DEMI_PI;
        const double change = std::fabs(next - phi);
        phi = next;
        if (change < EPSILON_IGN || std::isnan(change))
            break;
    }
    return phi;
}

double C_Ellipsoid::calc_L_conf(const double& phi) const
{
    const double s = std::sin(phi);
    // Guards the division by 1 - s. The south pole needs no guard: the numerator is 0 and the
    // result is -DEMI_PI.
    if (s == 1.0)
        return Maths::DEMI_PI;
    return 2.0 * std::atan(std::sqrt(((1.0 + s) / (1.0 - s)) * std::pow((1.0 - m_e * s) / (1.0 + m_e * s), m_e))) - Maths::DEMI_PI;
}

double C_Ellipsoid::calc_inv_L_conf(const double& chi) const
{
    return chi + sineSeries(m_ConfToGeod, chi);
}

double C_Ellipsoid::calc_L_param(const double& phi) const
{
    // The tangent has no finite value at a pole, so poles pass through unchanged. With b/a = 0.8,
    // 45 degrees becomes atan(0.8) = 38.66 degrees.
    if (std::fabs(phi) == Maths::DEMI_PI)
        return phi;
    return std::atan(m_b_over_a * std::tan(phi));
}

double C_Ellipsoid::calc_inv_L_param(const double& beta) const
{
    if (std::fabs(beta) == Maths::DEMI_PI)
        return beta;
    return std::atan(std::tan(beta) / m_b_over_a);
}

double C_Ellipsoid::calc_L_rectif(const double& phi) const
{
    return phi + sineSeries(m_GeodToRectif, phi);
}

double C_Ellipsoid::calc_inv_L_rectif(const double& mu) const
{
    return mu + sineSeries(m_RectifToGeod, mu);
}

double C_Ellipsoid::calc_BetaStar(const double& phi) const
{
    // Here element 0 is the linear factor. At a pole the sine terms vanish, so a quarter meridian
    // is a * c0 * pi / 2.
    return m_MeridianArc[0] * phi + sineSeries(m_MeridianArc, phi);
}
} // namespace Geo
