#pragma once
// Lambert conformal conic projection, by the IGN algorithms ALG0003 (forward),
// ALG0004 (inverse), ALG0019 (tangent-case parameters) and ALG0054 (secant case).

#include "geodesy/C_GeographicMap.h"

namespace Geo
{
class C_LambertMap : public C_GeographicMap
{
public:
    // mode 0: (n, c, lambda_c, Xs, Ys) given directly; mode 1: tangent case
    // (lambda0, phi0, k0, X0, Y0); any other mode is refused (error 13).
    C_LambertMap(const C_GeodesicSystem& system, const double& p1, const double& p2, const double& p3, const double& p4,
                 const double& p5, const std::string& name, unsigned int mode);
    // mode 2 only: secant case (lambda0, phi0, phi1, phi2, X0, Y0); otherwise error 14.
    C_LambertMap(const C_GeodesicSystem& system, const double& p1, const double& p2, const double& p3, const double& p4,
                 const double& p5, const double& p6, const std::string& name, unsigned int mode);
    C_LambertMap(const C_LambertMap& other) = default;
    C_LambertMap& operator=(const C_LambertMap& other);
    ~C_LambertMap() override;

    void set_UsualParameters(const double& lambda0, const double& phi0, const double& k0, const double& X0, const double& Y0);
    void set_UsualParameters(const double& lambda0, const double& phi0, const double& phi1, const double& phi2,
                             const double& X0, const double& Y0);

    std::valarray<double> get_XY(const C_GeoPoint& point) const override;
    C_GeoPoint get_Point(const double& X, const double& Y, const double& Z, unsigned int flags) const override;

    const double& get_n() const { return m_n; }
    const double& get_c() const { return m_c; }
    const double& get_lambda_c() const { return m_LambdaC; }
    const double& get_Xs() const { return m_Xs; }
    const double& get_Ys() const { return m_Ys; }

private:
    double m_n;
    double m_c;
    double m_LambdaC;
    double m_Xs;
    double m_Ys;
};
} // namespace Geo
