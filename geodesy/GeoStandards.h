#pragma once
// Exported data of the geodesy library: WGS84 physical constants, the Paris
// meridian, the convergence constants of the iterations, and the standard
// ellipsoids, geodesic systems and map projections, built at library load in a
// fixed order (ellipsoids, systems, Lambert maps, UTM maps) and destroyed in
// the reverse order at unload.

#include "geodesy/C_Ellipsoid.h"
#include "geodesy/C_GeodesicSystem.h"
#include "geodesy/C_LambertMap.h"
#include "geodesy/C_UTM_Map.h"

namespace Geo
{
extern const double a_WGS84;         // semi-major axis, m
extern const double e_WGS84;         // first eccentricity
extern const double GM_WGS84;        // geocentric gravitational constant, m3/s2
extern const double Omega_t_WGS84;   // Earth rotation rate, rad/s
extern const double Omega_t2_WGS84;  // its square
extern const double ge0_WGS84;       // normal gravity at the equator, m/s2
extern const double gp0_WGS84;       // normal gravity at the poles, m/s2
extern const double k_g_WGS84;       // constant of Somigliana's normal gravity formula
extern const double C_2_0_WGS84;     // normalised zonal coefficients of the normal field
extern const double C_4_0_WGS84;
extern const double C_6_0_WGS84;
extern const double C_8_0_WGS84;
extern const double C_10_0_WGS84;
extern const double GEOMAX_ITERATIONS; // iteration cap of the geodesy iterations

extern const double PARIS_LON;   // Paris meridian east of Greenwich, rad (2 deg 20' 14.025")
extern const double EPSILON_IGN; // convergence threshold: next double above 2.pi minus 2.pi (2^-50)

extern const C_Ellipsoid WGS84_Ellipsoid;
extern const C_Ellipsoid Hayford_1909_Ellipsoid;
extern const C_Ellipsoid& International_1924_Ellipsoid;
extern const C_Ellipsoid Clark_1880_Ellipsoid;
extern const C_Ellipsoid IAG_GRS_80_Ellipsoid;

// Recognised by address: a point or map is in WGS84 when it refers to this object.
extern const C_GeodesicSystem WGS84_System;
extern const C_GeodesicSystem ED50_System;
extern const C_GeodesicSystem NTF_System;
extern const C_GeodesicSystem RGF93_System;

// The Lambert zones of the French IGN grids (NTF), and Lambert 93 (RGF93).
extern const C_LambertMap IGN_Lambert_I_Map;
extern const C_LambertMap IGN_Lambert_II_Map;
extern const C_LambertMap IGN_Lambert_III_Map;
extern const C_LambertMap IGN_Lambert_IV_Map;
extern const C_LambertMap IGN_Lambert_IIX_Map; // Lambert II etendu
extern const C_LambertMap IGN_Lambert_93_Map;
extern const C_LambertMap& IGN_Lambert_1_Map;
extern const C_LambertMap& IGN_Lambert_2_Map;
extern const C_LambertMap& IGN_Lambert_3_Map;
extern const C_LambertMap& IGN_Lambert_4_Map;
extern const C_LambertMap& IGN_Lambert_2X_Map;

// UTM, zone 31 north until a caller changes the zone or hemisphere.
extern const C_UTM_Map UTM_ED50_Map;
extern const C_UTM_Map UTM_WGS84_Map;
} // namespace Geo
