#pragma once
// Reference ellipsoid: semi-major axis a and first eccentricity e, with every
// derived quantity and series coefficient computed once, and the latitude
// functions (isometric, conformal, parametric, rectifying) built on them.

namespace Geo
{
class C_Ellipsoid
{
public:
    C_Ellipsoid(const double& a, const double& e);
    // The copy recomputes its derived fields from a and e.
    C_Ellipsoid(const C_Ellipsoid& other);
    C_Ellipsoid& operator=(const C_Ellipsoid& other) = default;
    virtual ~C_Ellipsoid();

    // Recomputes every derived field from a and e.
    void precompute_parameters();

    // Isometric latitude L(phi) and its inverse (IGN ALG0001 / ALG0002).
    double calc_L_iso(const double& phi) const;
    double calc_inv_L_iso(const double& L) const;
    // Conformal latitude chi and its inverse.
    double calc_L_conf(const double& phi) const;
    double calc_inv_L_conf(const double& chi) const;
    // Parametric (reduced) latitude beta and its inverse.
    double calc_L_param(const double& phi) const;
    double calc_inv_L_param(const double& beta) const;
    // Rectifying latitude mu and its inverse.
    double calc_L_rectif(const double& phi) const;
    double calc_inv_L_rectif(const double& mu) const;
    // Meridian arc from the equator to phi, divided by a.
    double calc_BetaStar(const double& phi) const;

    const double& get_a() const { return m_a; }
    const double& get_a2() const { return m_a2; }
    const double& get_b() const { return m_b; }
    const double& get_e() const { return m_e; }
    const double& get_HalfE() const { return m_HalfE; }
    const double& get_e2() const { return m_e2; }
    const double& get_e4() const { return m_e4; }
    const double& get_e6() const { return m_e6; }
    const double& get_e8() const { return m_e8; }
    const double& get_a_e2() const { return m_a_e2; }
    const double& get_f() const { return m_f; }
    const double& get_b_over_a() const { return m_b_over_a; }
    const double& get_b_over_a2() const { return m_b_over_a2; }
    const double& get_n() const { return m_n; }
    const double& get_n2() const { return m_n2; }
    const double& get_n3() const { return m_n3; }
    const double& get_n4() const { return m_n4; }
    // Rectifying radius divided by a.
    const double& get_HelmertFactor() const { return m_HelmertFactor; }
    // Series coefficients (5 each); element k multiplies sin 2k.x.
    const double* get_TMdirect() const { return m_TMdirect; }
    const double* get_TMinverse() const { return m_TMinverse; }
    const double* get_MeridianArc() const { return m_MeridianArc; }
    const double* get_ConfToGeod() const { return m_ConfToGeod; }
    const double* get_GeodToRectif() const { return m_GeodToRectif; }
    const double* get_RectifToGeod() const { return m_RectifToGeod; }

private:
    double m_a;
    double m_a2;
    double m_b;
    double m_e;
    double m_HalfE;
    double m_e2;
    double m_e4;
    double m_e6;
    double m_e8;
    double m_a_e2;
    double m_f;
    double m_b_over_a;
    double m_b_over_a2;
    double m_n;
    double m_n2;
    double m_n3;
    double m_n4;
    double m_HelmertFactor;
    double m_TMdirect[5];
    double m_TMinverse[5];
    double m_MeridianArc[5];
    double m_ConfToGeod[5];
    double m_GeodToRectif[5];
    double m_RectifToGeod[5];
};
} // namespace Geo
