#pragma once
// Gauss-Laborde projection: the ellipsoid mapped conformally onto a sphere
// (longitudes times n1, isometric latitudes times n1 plus c), then the sphere
// onto the plane by a spherical transverse Mercator projection of radius n2
// (Laborde 1928; IGN note NT/G 73). Internal to the library.

#include "geodesy/C_GeographicMap.h"

namespace Geo
{
class C_GaussLabordeMap : public C_GeographicMap
{
public:
    // Parameters given directly (note the order: lambda_c comes fourth).
    C_GaussLabordeMap(const C_GeodesicSystem& system, const double& n1, const double& n2, const double& c,
                      const double& lambda_c, const double& Xs, const double& Ys, const std::string& name);
    // Defining parameters and the choice of sphere (mode 4, 8 or 16).
    C_GaussLabordeMap(const C_GeodesicSystem& system, const double& lambda0, const double& phi0, const double& k0,
                      const double& X0, const double& Y0, const std::string& name, unsigned int mode);
    C_GaussLabordeMap(const C_GaussLabordeMap& other) = default;
    C_GaussLabordeMap& operator=(const C_GaussLabordeMap& other);
    ~C_GaussLabordeMap() override;

    // mode 4: sphere of mean curvature at phi0; 8: sphere of radius N(phi0)
    // keeping the latitude of phi0; 16: sphere on which the parallel phi0 keeps
    // its length. Any other mode is refused (error 12).
    void set_UsualParameters(const double& lambda0, const double& phi0, const double& k0, const double& X0,
                             const double& Y0, unsigned int mode);

    std::valarray<double> get_XY(const C_GeoPoint& point) const override;
    C_GeoPoint get_Point(const double& X, const double& Y, const double& Z, unsigned int flags) const override;

    const double& get_lambda_c() const { return m_LambdaC; }
    const double& get_n1() const { return m_n1; }
    const double& get_n2() const { return m_n2; }
    const double& get_c() const { return m_c; }
    const double& get_Xs() const { return m_Xs; }
    const double& get_Ys() const { return m_Ys; }

private:
    double m_LambdaC;
    double m_n1;
    double m_n2;
    double m_c;
    double m_Xs;
    double m_Ys;
};
} // namespace Geo
