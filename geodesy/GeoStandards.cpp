// The standard objects live in this one translation unit so that their order of
// construction at library load is the order written here.

#include "geodesy/GeoStandards.h"

#include "foundation/MathsConstants.h"
#include "foundation/Units.h"

#include <cmath>
#include <valarray>

namespace Geo
{
// These literals are constant-initialised, before any constructor runs at load, so objects built
// in other translation units can already read them.
const double a_WGS84 = 6378137.0;
const double e_WGS84 = 0.0818191908426215;
const double GM_WGS84 = 398600441800000.0;
const double Omega_t_WGS84 = 7.292115e-05;
// Written as a literal and not computed, so it has to change together with Omega_t_WGS84.
const double Omega_t2_WGS84 = 5.3174941173225e-09;
const double ge0_WGS84 = 9.7803253359;
const double gp0_WGS84 = 9.8321849378;
const double k_g_WGS84 = 0.001931852254518525;
const double C_2_0_WGS84 = -0.000484166774985;
const double C_4_0_WGS84 = 7.90303733511e-07;
const double C_6_0_WGS84 = -1.68724961151e-09;
const double C_8_0_WGS84 = 3.46052468394e-12;
const double C_10_0_WGS84 = -2.65002225747e-15;
const double GEOMAX_ITERATIONS = 100.0;

namespace
{
// The valarray constructor takes the value first and the count second: three zeros. Braces would
// instead make a two-element array holding 0 and 3.
const std::valarray<double> ZeroVector3(0.0, 3);
std::valarray<double> vector3(double x, double y, double z) { return {x, y, z}; }
} // namespace

// 2 + 20 / 60 + 14.025 / 3600 = 2.3372291667 degrees. Defined above the Lambert maps because their
// constructors take it.
const double PARIS_LON = Maths::PI * 2.337229166666667 / 180.0;
// Doubles between 4 and 8 are 2^-50 apart, about 8.9e-16, so this is the finest step an angle near
// 2.pi can show.
const double EPSILON_IGN = std::nextafter(Maths::DEUX_PI, Maths::INFINI) - Maths::DEUX_PI;

const C_Ellipsoid WGS84_Ellipsoid(a_WGS84, e_WGS84);
const C_Ellipsoid Hayford_1909_Ellipsoid(6378388.0, 0.08199188997902956);
// A reference, so both names share one address and no second ellipsoid is built.
const C_Ellipsoid& International_1924_Ellipsoid = Hayford_1909_Ellipsoid;
const C_Ellipsoid Clark_1880_Ellipsoid(6378249.2, 0.08248325676341775);
// Same semi-major axis as WGS84, but the eccentricity differs by about 2e-10, so the two are not
// interchangeable by value.
const C_Ellipsoid IAG_GRS_80_Ellipsoid(6378137.0, 0.08181919104281582);

// The systems take the ellipsoids and ZeroVector3 by name; moved above them, they would be built
// from objects not yet constructed.
const C_GeodesicSystem WGS84_System("WGS84 Datum", WGS84_Ellipsoid, ZeroVector3, ZeroVector3, 0.0);
const C_GeodesicSystem ED50_System("ED50 Datum", Hayford_1909_Ellipsoid, vector3(-84.0, -97.0, -117.0), ZeroVector3, 0.0);
const C_GeodesicSystem NTF_System("NTF Datum", Clark_1880_Ellipsoid, vector3(-168.0, -60.0, 320.0), ZeroVector3, 0.0);
// RGF93 is realised to agree with WGS84 at the metre level: no shift.
const C_GeodesicSystem RGF93_System("RGF93 Datum", IAG_GRS_80_Ellipsoid, ZeroVector3, ZeroVector3, 0.0);

// IGN constants of the Lambert zones (n, c, lambda_c, Xs, Ys; IGN note NT/G 71).
const C_LambertMap IGN_Lambert_I_Map(NTF_System, 0.7604059656, 11603796.98, PARIS_LON, 600000.0, 5657616.674,
                                     "Projection Lambert I IGN", 0);
const C_LambertMap IGN_Lambert_II_Map(NTF_System, 0.7289686274, 11745793.39, PARIS_LON, 600000.0, 6199695.768,
                                      "Projection Lambert II IGN", 0);
const C_LambertMap IGN_Lambert_III_Map(NTF_System, 0.6959127966, 11947992.52, PARIS_LON, 600000.0, 6791905.085,
                                       "Projection Lambert III IGN", 0);
// Zone IV has its own false easting, 234.358 m, unlike the 600000 m of the other NTF zones.
const C_LambertMap IGN_Lambert_IV_Map(NTF_System, 0.6712679322, 12136281.99, PARIS_LON, 234.358, 7239161.542,
                                      "Projection Lambert IV IGN", 0);
// The same cone as zone II with Ys larger by 2000000, so northings in the two grids differ by
// exactly 2000 km. The hex escape in the name ends before the t, which is not a hex digit, and
// stands for one byte.
const C_LambertMap IGN_Lambert_IIX_Map(NTF_System, 0.7289686274, 11745793.39, PARIS_LON, 600000.0, 8199695.768,
                                       "Projection Lambert II \xE9tendu IGN", 0);
// Unlike the NTF zones, this map is centred on 3 degrees east of Greenwich, not on the Paris
// meridian.
const C_LambertMap IGN_Lambert_93_Map(RGF93_System, 0.7256077650, 11754255.426, 3.0 * Units::DEG_TO_RAD, 700000.0,
                                      12655612.050, "Projection Lambert 93 IGN", 0);
const C_LambertMap& IGN_Lambert_1_Map = IGN_Lambert_I_Map;
const C_LambertMap& IGN_Lambert_2_Map = IGN_Lambert_II_Map;
const C_LambertMap& IGN_Lambert_3_Map = IGN_Lambert_III_Map;
const C_LambertMap& IGN_Lambert_4_Map = IGN_Lambert_IV_Map;
const C_LambertMap& IGN_Lambert_2X_Map = IGN_Lambert_IIX_Map;

// The C_UTM_Map constructor reads the semi-major axis through the system, so the systems must
// already exist. The two maps hold separate zones: setting one leaves the other unchanged.
const C_UTM_Map UTM_ED50_Map(ED50_System, "Projection UTM ED50");
const C_UTM_Map UTM_WGS84_Map(WGS84_System, "Projection UTM WGS84");
} // namespace Geo
