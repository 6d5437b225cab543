#pragma once
// Ellipsoidal transverse Mercator projection by the IGN complex-series method
// (ALG0030 forward, ALG0029 inverse): conformal mapping onto the sphere, then a
// fourth-order series whose coefficients the ellipsoid holds.

#include "geodesy/C_GeographicMap.h"

namespace Geo
{
class C_TransverseMercatorMap : public C_GeographicMap
{
public:
    // Usual parameters given directly (note the order: n, then lambda_c).
    C_TransverseMercatorMap(const C_GeodesicSystem& system, const double& n, const double& lambda_c, const double& Xs,
                            const double& Ys, const std::string& name);
    // Defining parameters, as set_UsualParameters.
    C_TransverseMercatorMap(const C_GeodesicSystem& system, const double& lambda0, const double& phi0, const double& k0,
                            const double& X0, const double& Y0, const std::string& name);
    C_TransverseMercatorMap(const C_TransverseMercatorMap& other) = default;
    C_TransverseMercatorMap& operator=(const C_TransverseMercatorMap& other);
    ~C_TransverseMercatorMap() override;

    std::valarray<double> get_XY(const C_GeoPoint& point) const override;
    C_GeoPoint get_Point(const double& X, const double& Y, const double& Z, unsigned int flags) const override;

    virtual const double& get_n() const;
    virtual const double& get_lambda_c() const;
    virtual const double& get_Xs() const;
    virtual const double& get_Ys() const;
    virtual void set_n(const double& n);
    virtual void set_lambda_c(const double& lambda_c);
    virtual void set_Xs(const double& Xs);
    virtual void set_Ys(const double& Ys);
    // Central meridian lambda0, latitude of origin phi0, scale k0, false easting and northing.
    virtual void set_UsualParameters(const double& lambda0, const double& phi0, const double& k0, const double& X0,
                                     const double& Y0);

protected:
    // The UTM zone and hemisphere operations are const and change these two.
    mutable double m_LambdaC;
    double m_n;
    double m_Xs;
    mutable double m_Ys;
};
} // namespace Geo
