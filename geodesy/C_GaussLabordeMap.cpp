/*
 * Projects points to plane coordinates and back by way of a sphere, with six parameters that are
 * given directly or derived from an origin, a scale and a choice of sphere. The forward path
 * scales longitude and isometric latitude onto the sphere, then applies a transverse Mercator; the
 * inverse undoes these steps in reverse order. It divides by n1 and n2, so neither may be 0.
 */
#include "geodesy/C_GaussLabordeMap.h"

#include "foundation/MathsConstants.h"
#include "geodesy/C_Ellipsoid.h"
#include "geodesy/C_GeoErrorReporter.h"

#include <cmath>

namespace Geo
{
namespace
{
// Isometric latitude on a sphere.
double sphereIsometric(double phi)
{
    // Also equals atanh(sin phi), which is why get_XY can use it for the easting.
    return std::log(std::tan(Maths::QUART_PI + phi / 2.0));
}
} // namespace

C_GaussLabordeMap::C_GaussLabordeMap(const C_GeodesicSystem& system, const double& n1, const double& n2, const double& c,
                                     const double& lambda_c, const double& Xs, const double& Ys, const std::string& name)
    : C_GeographicMap(system, name), m_LambdaC(lambda_c), m_n1(n1), m_n2(n2), m_c(c), m_Xs(Xs), m_Ys(Ys)
{
}

C_GaussLabordeMap::C_GaussLabordeMap(const C_GeodesicSystem& system, const double& lambda0, const double& phi0,
                                     const double& k0, const double& X0, const double& Y0, const std::string& name,
                                     unsigned int mode)
    : C_GeographicMap(system, name), m_LambdaC(0.0), m_n1(0.0), m_n2(0.0), m_c(0.0), m_Xs(0.0), m_Ys(0.0)
{
    set_UsualParameters(lambda0, phi0, k0, X0, Y0, mode);
}

C_GaussLabordeMap& C_GaussLabordeMap::operator=(const C_GaussLabordeMap& other)
{
    if (this != &other)
    {
        C_GeographicMap::operator=(other);
        m_LambdaC = other.m_LambdaC;
        m_n1 = other.m_n1;
        m_n2 = other.m_n2;
        m_c = other.m_c;
        m_Xs = other.m_Xs;
        m_Ys = other.m_Ys;
    }
    return *this;
}

C_GaussLabordeMap::~C_GaussLabordeMap() = default;

void C_GaussLabordeMap::set_UsualParameters(const double& lambda0, const double& phi0, const double& k0, const double& X0,
                                            const double& Y0, unsigned int mode)
{
    const C_Ellipsoid& ell = ellipsoid();
    const double e2 = ell.get_e2();
    const double s0 = std::sin(phi0);
    const double w2 = 1.0 - e2 * s0 * s0;
    switch (mode)
    {
    case 4:
    {
        const double c0 = std::cos(phi0);
        // n1 is at least 1, so the argument of the arcsine below stays within -1 to 1.
        m_n1 = std::sqrt(1.0 + e2 * c0 * c0 * c0 * c0 / ell.get_b_over_a2());
        const double phiS0 = std::asin(s0 / m_n1);
        m_c = sphereIsometric(phiS0) - m_n1 * ell.calc_L_iso(phi0);
        m_n2 = k0 * ell.get_a() * ell.get_b_over_a() / w2;
        // The mean radius of curvature at phi0, times k0. Subtracting n2 * phiS0 next makes the
        // origin itself land on Y0: there Ls is the isometric latitude of phiS0, and get_XY adds
        // n2 * phiS0 back.
        m_Ys = Y0 - m_n2 * phiS0;
        break;
    }
    case 8:
        m_n1 = 1.0;
        // Chosen so that phi0 keeps its value on the sphere. Y0 belongs to the sphere's equator
        // here, not to phi0.
        m_c = sphereIsometric(phi0) - ell.calc_L_iso(phi0);
        m_n2 = k0 * ell.get_a() / std::sqrt(w2);
        m_Ys = Y0;
        break;
    case 16:
    {
        m_n1 = 1.0;
        m_c = 0.0;
        // With c = 0 the sphere latitude is the conformal latitude. The radius below then matches
        // the parallel's length; for phi0 = 0 it is simply k0 * a.
        const double chi0 = 2.0 * std::atan(std::exp(ell.calc_L_iso(phi0))) - Maths::DEMI_PI;
        m_n2 = k0 * ell.get_a() * std::cos(phi0) / (std::sqrt(w2) * std::cos(chi0));
        m_Ys = Y0;
        break;
    }
    default:
        C_GeoErrorReporter(this, "set_UsualParameters", GeoErrorTable[12], "");
    }
    m_LambdaC = lambda0;
    m_Xs = X0;
}

std::valarray<double> C_GaussLabordeMap::get_XY(const C_GeoPoint& point) const
{
    const double Lambda = m_n1 * (point.get_Lon(0) - m_LambdaC);
    const double Ls = m_n1 * ellipsoid().calc_L_iso(point.get_Lat()) + m_c;
    // On the sphere 1 / cosh(Ls) is the cosine of the latitude and sinh(Ls) its tangent. The
    // arctangent gives the right northing only while Lambda stays within 90 degrees of the central
    // meridian.
    return {m_Xs + m_n2 * sphereIsometric(std::asin(std::sin(Lambda) / std::cosh(Ls))),
            m_Ys + m_n2 * std::atan(std::sinh(Ls) / std::cos(Lambda))};
}

C_GeoPoint C_GaussLabordeMap::get_Point(const double& X, const double& Y, const double& Z, unsigned int flags) const
{
    const double u = (X - m_Xs) / m_n2;
    const double v = (Y - m_Ys) / m_n2;
    const double lon = m_LambdaC + std::atan(std::sinh(u) / std::cos(v)) / m_n1;
    const double Ls = sphereIsometric(std::asin(std::sin(v) / std::cosh(u)));
    // The shift c comes off before the division by n1, the reverse of get_XY.
    return makePoint(ellipsoid().calc_inv_L_iso((Ls - m_c) / m_n1), lon, Z, flags);
}
} // namespace Geo
