/*
 * Converts between geographic points and plane coordinates through an intermediate sphere. get_XY
 * goes from latitude and longitude to the sphere, applies a complex series, then scales and shifts
 * by m_n, m_Xs and m_Ys; get_Point undoes these steps in reverse order. Both read the series
 * coefficients from ellipsoid() at each call, so the stored parameters must suit that ellipsoid.
 */
#include "geodesy/C_TransverseMercatorMap.h"

#include "foundation/MathsConstants.h"
#include "geodesy/C_Ellipsoid.h"

#include <cmath>

namespace Geo
{
C_TransverseMercatorMap::C_TransverseMercatorMap(const C_GeodesicSystem& system, const double& n, const double& lambda_c,
                                                 const double& Xs, const double& Ys, const std::string& name)
    : C_GeographicMap(system, name), m_LambdaC(lambda_c), m_n(n), m_Xs(Xs), m_Ys(Ys)
{
}

C_TransverseMercatorMap::C_TransverseMercatorMap(const C_GeodesicSystem& system, const double& lambda0, const double& phi0,
                                                 const double& k0, const double& X0, const double& Y0,
                                                 const std::string& name)
    : C_GeographicMap(system, name), m_LambdaC(0.0), m_n(0.0), m_Xs(0.0), m_Ys(0.0)
{
    // The base class is built by now, so ellipsoid() can be used; the zeros above are all
    // overwritten.
    C_TransverseMercatorMap::set_UsualParameters(lambda0, phi0, k0, X0, Y0);
}

C_TransverseMercatorMap& C_TransverseMercatorMap::operator=(const C_TransverseMercatorMap& other)
{
    if (this != &other)
    {
        C_GeographicMap::operator=(other);
        m_LambdaC = other.m_LambdaC;
        m_n = other.m_n;
        m_Xs = other.m_Xs;
        m_Ys = other.m_Ys;
    }
    return *this;
}

C_TransverseMercatorMap::~C_TransverseMercatorMap() = default;

void C_TransverseMercatorMap::set_UsualParameters(const double& lambda0, const double& phi0, const double& k0,
                                                  const double& X0, const double& Y0)
{
    m_LambdaC = lambda0;
    m_n = k0 * ellipsoid().get_a();
    m_Xs = X0;
    // Needs the new m_n, so it comes after it. m_Ys is the northing of the equator on the central
    // meridian, chosen so that phi0 falls at Y0.
    m_Ys = Y0 - m_n * ellipsoid().calc_BetaStar(phi0);
}

std::valarray<double> C_TransverseMercatorMap::get_XY(const C_GeoPoint& point) const
{
    const C_Ellipsoid& ell = ellipsoid();
    const double* Td = ell.get_TMdirect();
    const double L = ell.calc_L_iso(point.get_Lat());
    // On the central meridian dLon is 0, so phiS, Ls and SX are 0 and X is m_Xs. The atan below
    // fits points less than 90 degrees from it, where cos(dLon) is positive.
    const double dLon = point.get_Lon(0) - m_LambdaC;
    // Onto the sphere: latitude, its isometric latitude, and longitude.
    const double phiS = std::asin(std::sin(dLon) / std::cosh(L));
    const double Ls = std::log(std::tan(Maths::QUART_PI + phiS / 2.0));
    const double lambdaS = std::atan(std::sinh(L) / std::cos(dLon));
    // Td0.z + sum Tdk.sin 2kz with z = lambdaS + i.Ls.
    double SX = 0.0;
    // SY takes the real part of the series and SX the imaginary part.
    double SY = 0.0;
    for (int k = 4; k >= 1; --k)
    {
        SX += Td[k] * std::sinh(2.0 * k * Ls) * std::cos(2.0 * k * lambdaS);
        SY += Td[k] * std::cosh(2.0 * k * Ls) * std::sin(2.0 * k * lambdaS);
    }
    SX += Td[0] * Ls;
    SY += Td[0] * lambdaS;
    return {m_n * SX + m_Xs, m_n * SY + m_Ys};
}

C_GeoPoint C_TransverseMercatorMap::get_Point(const double& X, const double& Y, const double& Z, unsigned int flags) const
{
    const C_Ellipsoid& ell = ellipsoid();
    const double* Ti = ell.get_TMinverse();
    const double u = (Y - m_Ys) / (m_n * Ti[0]);
    const double v = (X - m_Xs) / (m_n * Ti[0]);
    double Su = 0.0;
    double Sv = 0.0;
    // The correction is evaluated once at (u, v) and subtracted, with no iteration. With X = m_Xs,
    // v and Sv are 0 and the longitude comes out as m_LambdaC.
    for (int k = 4; k >= 1; --k)
    {
        Su += Ti[k] * std::cosh(2.0 * k * v) * std::sin(2.0 * k * u);
        Sv += Ti[k] * std::sinh(2.0 * k * v) * std::cos(2.0 * k * u);
    }
    const double u1 = u - Su;
    const double v1 = v - Sv;
    const double lon = m_LambdaC + std::atan(std::sinh(v1) / std::cos(u1));
    const double phiS = std::asin(std::sin(u1) / std::cosh(v1));
    const double L = std::log(std::tan(Maths::QUART_PI + phiS / 2.0));
    return makePoint(ell.calc_inv_L_iso(L), lon, Z, flags);
}

const double& C_TransverseMercatorMap::get_n() const { return m_n; }
const double& C_TransverseMercatorMap::get_lambda_c() const { return m_LambdaC; }
const double& C_TransverseMercatorMap::get_Xs() const { return m_Xs; }
const double& C_TransverseMercatorMap::get_Ys() const { return m_Ys; }
// The setters store one value as given: after set_n, an m_Ys derived by set_UsualParameters still
// rests on the earlier scale until it is set again.
void C_TransverseMercatorMap::set_n(const double& n) { m_n = n; }
void C_TransverseMercatorMap::set_lambda_c(const double& lambda_c) { m_LambdaC = lambda_c; }
void C_TransverseMercatorMap::set_Xs(const double& Xs) { m_Xs = Xs; }
void C_TransverseMercatorMap::set_Ys(const double& Ys) { m_Ys = Ys; }
} // namespace Geo
