/*
 * Projects between latitude and longitude and a plane where parallels are arcs around the apex
 * (Xs, Ys) and meridians are straight lines through it. Both directions use only five constants,
 * given directly or derived from the usual tangent or secant parameters. Isometric latitude L
 * links them: the radius of a parallel is c * exp(-n * L). Angles are in radians.
 */
#include "geodesy/C_LambertMap.h"

#include "geodesy/C_Ellipsoid.h"
#include "geodesy/C_GeoErrorReporter.h"

#include <cmath>

namespace Geo
{
namespace
{
// Radius of curvature in the prime vertical: a at the equator, larger towards the poles.
double grandeNormale(const C_Ellipsoid& ell, double phi)
{
    const double s = std::sin(phi);
    return ell.get_a() / std::sqrt(1.0 - ell.get_e2() * s * s);
}
} // namespace

C_LambertMap::C_LambertMap(const C_GeodesicSystem& system, const double& p1, const double& p2, const double& p3,
                           const double& p4, const double& p5, const std::string& name, unsigned int mode)
    : C_GeographicMap(system, name), m_n(0.0), m_c(0.0), m_LambdaC(0.0), m_Xs(0.0), m_Ys(0.0)
{
    if (mode == 0)
    {
        m_n = p1;
        m_c = p2;
        m_LambdaC = p3;
        m_Xs = p4;
        m_Ys = p5;
    }
    else if (mode == 1)
        set_UsualParameters(p1, p2, p3, p4, p5);
    else
        C_GeoErrorReporter(this, "C_LambertMap", GeoErrorTable[13], "");
}

C_LambertMap::C_LambertMap(const C_GeodesicSystem& system, const double& p1, const double& p2, const double& p3,
                           const double& p4, const double& p5, const double& p6, const std::string& name, unsigned int mode)
    : C_GeographicMap(system, name), m_n(0.0), m_c(0.0), m_LambdaC(0.0), m_Xs(0.0), m_Ys(0.0)
{
    if (mode != 2)
        C_GeoErrorReporter(this, "C_LambertMap", GeoErrorTable[14], "");
    // Six arguments select the secant overload; five select the tangent one.
    set_UsualParameters(p1, p2, p3, p4, p5, p6);
}

C_LambertMap& C_LambertMap::operator=(const C_LambertMap& other)
{
    if (this != &other)
    {
        C_GeographicMap::operator=(other);
        m_n = other.m_n;
        m_c = other.m_c;
        m_LambdaC = other.m_LambdaC;
        m_Xs = other.m_Xs;
        m_Ys = other.m_Ys;
    }
    return *this;
}

C_LambertMap::~C_LambertMap() = default;

// Tangent case (ALG0019).
void C_LambertMap::set_UsualParameters(const double& lambda0, const double& phi0, const double& k0, const double& X0,
                                       const double& Y0)
{
    const C_Ellipsoid& ell = ellipsoid();
    m_LambdaC = lambda0;
    m_n = std::sin(phi0);
    // Radius of the origin parallel on the plane. phi0 must not be 0, where the tangent vanishes
    // and the cone becomes a cylinder.
    const double R0 = k0 * grandeNormale(ell, phi0) / std::tan(phi0);
    m_c = R0 * std::exp(m_n * ell.calc_L_iso(phi0));
    m_Xs = X0;
    // At (phi0, lambda0) the radius is R0 and the angle 0, so get_XY gives X0 and Ys - R0 = Y0.
    m_Ys = Y0 + R0;
}

// Secant case (ALG0054).
void C_LambertMap::set_UsualParameters(const double& lambda0, const double& phi0, const double& phi1, const double& phi2,
                                       const double& X0, const double& Y0)
{
    const C_Ellipsoid& ell = ellipsoid();
    const double m1 = std::cos(phi1) * grandeNormale(ell, phi1);
    const double m2 = std::cos(phi2) * grandeNormale(ell, phi2);
    const double L1 = ell.calc_L_iso(phi1);
    m_LambdaC = lambda0;
    // Chosen so that n * R equals the parallel's true radius at both phi1 and phi2, which keeps
    // lengths true there. The two latitudes must be neither equal (0 / 0) nor opposite (m1 = m2
    // gives n = 0, a divisor below).
    m_n = std::log(m2 / m1) / (L1 - ell.calc_L_iso(phi2));
    m_c = (m1 / m_n) * std::exp(m_n * L1);
    m_Xs = X0;
    m_Ys = Y0 + m_c * std::exp(-m_n * ell.calc_L_iso(phi0));
}

// Geographic to Lambert (ALG0003).
std::valarray<double> C_LambertMap::get_XY(const C_GeoPoint& point) const
{
    const double R = m_c * std::exp(-m_n * ellipsoid().calc_L_iso(point.get_Lat()));
    const double gamma = m_n * (point.get_Lon(0) - m_LambdaC);
    return {m_Xs + R * std::sin(gamma), m_Ys - R * std::cos(gamma)};
}

// Lambert to geographic (ALG0004).
C_GeoPoint C_LambertMap::get_Point(const double& X, const double& Y, const double& Z, unsigned int flags) const
{
    const double dx = X - m_Xs;
    const double dy = m_Ys - Y;
    const double R = std::sqrt(dx * dx + dy * dy);
    // dx / dy is the tangent of gamma, whatever the sign of R; atan keeps the angle within a
    // quarter turn of the central meridian.
    const double lon = m_LambdaC + std::atan(dx / dy) / m_n;
    // Inverts R = c * exp(-n * L); R = c gives L = 0, the equator. The absolute value is needed
    // because c is negative for a southern cone while R here is a square root.
    const double L = -std::log(std::fabs(R / m_c)) / m_n;
    return makePoint(ellipsoid().calc_inv_L_iso(L), lon, Z, flags);
}
} // namespace Geo
