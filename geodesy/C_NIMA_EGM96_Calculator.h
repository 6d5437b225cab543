#pragma once
// Geoid heights and gravity from the EGM96 spherical-harmonic Earth gravitational
// model (Lemoine et al., 1998, NASA/TP-1998-206861), evaluated from a file of raw
// little-endian doubles: the fully normalised c(n,m), s(n,m) of the geopotential,
// then the cc(n,m), cs(n,m) of the height-anomaly to geoid correction series,
// each block K = (N+1)(N+2)/2 entries by order m and then degree n >= m.
//
// The queries are const but overwrite the work tables: one calculator must not
// be queried from two threads at once.

#include "geodesy/I_GeoidCalculator.h"

#include <boost/serialization/export.hpp>

#include <cstdint>
#include <string>
#include <valarray>
#include <vector>

namespace Geo
{
class C_NIMA_EGM96_Calculator : public I_GeoidCalculator
{
public:
    C_NIMA_EGM96_Calculator();
    // Stores the path and reads the coefficient file (init_gravitation).
    explicit C_NIMA_EGM96_Calculator(const std::string& fileName);
    ~C_NIMA_EGM96_Calculator() override;

    // (Re)builds every table from the coefficient file. A file that cannot be
    // opened leaves the calculator uninitialised and returns false. A file whose
    // size is not 32 (N+1)(N+2)/2 bytes for a degree N >= 1, that cannot be
    // read whole, or that holds a coefficient that is not finite or beyond
    // what a gravity model can hold (|c|, |s| <= 1, |cc|, |cs| <= 100 m),
    // throws C_ZarkelException and leaves it uninitialised.
    bool init_gravitation();
    bool is_Initialized() const { return m_Initialized; }
    std::uint16_t get_MaxDegree() const { return m_MaxDegree; }

    // Every query takes the point in WGS84 (another system is converted first).
    // Those that read the coefficients (U, W, their gradients, gravity and the
    // geoid height) throw C_ZarkelException on an uninitialised calculator.
    double calc_U(const C_GeoPoint& point) const;                       // gravitational potential
    std::valarray<double> calc_U_gradU(const C_GeoPoint& point) const;  // U, dU/dX, dU/dY, dU/dZ
    double calc_V(const C_GeoPoint& point) const;                       // centrifugal potential
    std::valarray<double> calc_V_gradV(const C_GeoPoint& point) const;  // V, dV/dX, dV/dY, 0
    double calc_W(const C_GeoPoint& point) const;                       // U + V
    std::valarray<double> calc_W_gradW(const C_GeoPoint& point) const;  // W and the gravity vector
    // Normal gravity on the WGS84 ellipsoid at the point's latitude (Somigliana).
    double calc_g_Somigliana(const C_GeoPoint& point) const;
    double get_GeoidHeightWGS84_m(const C_GeoPoint& point) const override;
    std::valarray<double> get_Gravity_ms2(const C_GeoPoint& point) const override;

    template <class Archive> void serialize(Archive& ar, const unsigned int version);

private:
    void freeTables();
    void checkInitialized() const;
    std::size_t index(unsigned int n, unsigned int m) const;
    // cos(m lambda), sin(m lambda), (a/r)^n and the sectoral P(m,m) at the point.
    void prepare(double u, double lambda, double r) const;
    void fillLegendreColumn(unsigned int m, double t) const;

    std::string m_EGM96_DataFileName;
    bool m_Initialized;
    std::vector<double> m_Inv;      // [0] = +inf, [i] = 1/i
    std::vector<double> m_Sqrt;     // sqrt(i)
    std::vector<double> m_InvSqrt;  // [0] = +inf, [i] = 1/sqrt(i)
    mutable std::vector<double> m_CosMLambda;
    mutable std::vector<double> m_SinMLambda;
    std::uint16_t m_MaxDegree;
    std::vector<double> m_C;
    std::vector<double> m_S;
    std::vector<double> m_CorrC;
    std::vector<double> m_CorrS;
    mutable std::vector<double> m_P;
    mutable std::vector<double> m_Pmm;
    mutable std::vector<double> m_SumP;
    mutable std::vector<double> m_Q;
    mutable std::vector<double> m_Qmm;
    mutable std::vector<double> m_SumLambda;
    mutable std::vector<double> m_D;
    mutable std::vector<double> m_Dmm;
    mutable std::vector<double> m_SumXsi;
    mutable std::vector<double> m_ArN;
};
} // namespace Geo

BOOST_CLASS_EXPORT_KEY2(Geo::C_NIMA_EGM96_Calculator, "Geo::C_NIMA_EGM96_Calculator")
