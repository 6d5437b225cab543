#pragma once
// Geodesic datum: a name, its reference ellipsoid and the seven-parameter
// similarity (translation T, rotation R, scale difference D) that takes the
// datum's geocentric cartesian coordinates to WGS84. Conversions between two
// datums always pass through WGS84.

#include <string>
#include <valarray>

namespace Geo
{
class C_Ellipsoid;
class C_GeoPoint;

class C_GeodesicSystem
{
public:
    C_GeodesicSystem(const std::string& name, const C_Ellipsoid& ellipsoid, const std::valarray<double>& T,
                     const std::valarray<double>& R, const double& D);
    C_GeodesicSystem(const C_GeodesicSystem& other) = default;
    C_GeodesicSystem& operator=(const C_GeodesicSystem& other) = default;
    virtual ~C_GeodesicSystem();

    // Geocentric coordinates of this system converted into target's.
    std::valarray<double> convert_to_system(const std::valarray<double>& X, const C_GeodesicSystem& target) const;
    // Converts a point expressed in this system into target, in place.
    void convert_to_system(C_GeoPoint& point, const C_GeodesicSystem& target) const;
    // The converted copy of a point expressed in this system; it carries the
    // default Earth model.
    C_GeoPoint convert_to_system(const C_GeoPoint& point, const C_GeodesicSystem& target) const;

    const std::string& get_Name() const { return m_Name; }
    const C_Ellipsoid& get_Ellipsoid() const { return *m_pEllipsoid; }
    const std::valarray<double>& get_T() const { return m_T; }
    const std::valarray<double>& get_R() const { return m_R; }
    const double& get_D() const { return m_D; }
    const std::valarray<double>& get_InvT() const { return m_InvT; }
    // 3x3 matrices, row by row.
    const std::valarray<double>& get_Minv() const { return m_Minv; }
    const std::valarray<double>& get_M() const { return m_M; }

private:
    std::string m_Name;
    const C_Ellipsoid* m_pEllipsoid;
    std::valarray<double> m_T;
    std::valarray<double> m_R;
    double m_D;
    std::valarray<double> m_InvT;
    std::valarray<double> m_Minv;
    std::valarray<double> m_M;
};
} // namespace Geo
