/*
 * Moves geocentric coordinates between datums, with WGS84 as the pivot. Each system builds its
 * matrix to WGS84 and the inverse once, at construction; the vector conversion then applies one,
 * the other or both. The two point conversions wrap it, switching the point's system between
 * reading and writing the coordinates. Systems and points hold addresses, so an ellipsoid or
 * system must outlive whatever refers to it.
 */
#include "geodesy/C_GeodesicSystem.h"

#include "geodesy/C_GeoPoint.h"
#include "geodesy/GeoStandards.h"

namespace Geo
{
namespace
{
// Row i of the 3x3 matrix m (row-major) times x, plus t[i], summed from the last column.
std::valarray<double> affine(const std::valarray<double>& m, const std::valarray<double>& x, const std::valarray<double>& t)
{
    std::valarray<double> r(3);
    for (int i = 0; i < 3; ++i)
        r[i] = m[3 * i + 2] * x[2] + m[3 * i + 1] * x[1] + m[3 * i] * x[0] + t[i];
    return r;
}
} // namespace

C_GeodesicSystem::C_GeodesicSystem(const std::string& name, const C_Ellipsoid& ellipsoid, const std::valarray<double>& T,
                                   const std::valarray<double>& R, const double& D)
    : m_Name(name), m_pEllipsoid(&ellipsoid), m_T(T), m_R(R), m_D(D), m_InvT(3), m_Minv(9), m_M(9)
{
    // Small-angle similarity (Helmert, position-vector form as used by the IGN).
    const double k = 1.0 + D;
    const double rx = R[0], ry = R[1], rz = R[2];
    const double M[9] = {k, rz, -ry, -rz, k, rx, ry, -rx, k};
    for (int i = 0; i < 9; ++i)
        m_M[i] = M[i];

    // M is k times the identity plus an antisymmetric part, which gives this closed-form inverse.
    // It is exact, not first order in the angles, so a round trip loses only rounding.
    const double det = k * k * k + k * (rx * rx + ry * ry + rz * rz);
    const double Minv[9] = {(rx * rx + k * k) / det, (rx * ry - rz * k) / det, (ry * k + rx * rz) / det,
                            (rx * ry + rz * k) / det, (ry * ry + k * k) / det, (ry * rz - rx * k) / det,
                            (rx * rz - ry * k) / det, (ry * rz + rx * k) / det, (k * k + rz * rz) / det};
    for (int i = 0; i < 9; ++i)
        m_Minv[i] = Minv[i];
    // Lets Minv * (W - T) be computed as Minv * W + InvT. Without rotation or scale, T = (100, 0,
    // 0) gives InvT = (-100, 0, 0).
    for (int i = 0; i < 3; ++i)
        m_InvT[i] = -(m_Minv[3 * i] * T[0] + m_Minv[3 * i + 1] * T[1] + m_Minv[3 * i + 2] * T[2]);
}

C_GeodesicSystem::~C_GeodesicSystem() = default;

std::valarray<double> C_GeodesicSystem::convert_to_system(const std::valarray<double>& X, const C_GeodesicSystem& target) const
{
    std::valarray<double> W(X);
    // WGS84 is recognised by address: a copy of WGS84_System goes through its own matrices.
    if (this != &WGS84_System)
    {
        const std::valarray<double> toWgs = affine(m_M, X, m_T);
        for (int i = 0; i < 3; ++i)
            W[i] = toWgs[i];
    }
    if (&target == &WGS84_System)
        return W;
    return affine(target.m_Minv, W, target.m_InvT);
}

void C_GeodesicSystem::convert_to_system(C_GeoPoint& point, const C_GeodesicSystem& target) const
{
    // Must come before the system changes, since latitude and height depend on the old ellipsoid.
    const std::valarray<double> W = convert_to_system(point.get_XYZ(), target);
    point.m_pGeodesicSystem = &target;
    point.set_XYZ(W[0], W[1], W[2]);
}

C_GeoPoint C_GeodesicSystem::convert_to_system(const C_GeoPoint& point, const C_GeodesicSystem& target) const
{
    const std::valarray<double> W = convert_to_system(point.get_XYZ(), target);
    C_GeoPoint result(0.0, 0.0, 0.0, 0U, WGS84_System, C_GeoPoint::m_pDefaultEarth);
    result.m_pGeodesicSystem = &target;
    result.set_XYZ(W[0], W[1], W[2]);
    return result;
}
} // namespace Geo
