/*
 * Factors that convert by multiplication: a value in the first unit times the matching constant
 * gives the second, so 90 times DEG_TO_RAD is about 1.5708.
 */
#pragma once
// Unit conversion factors and SI prefixes.

namespace Units
{
constexpr double DEG_TO_RAD = 3.141592653589793 / 180.0;
constexpr double RAD_TO_DEG = 180.0 / 3.141592653589793;
constexpr double GRAD_TO_RAD = 3.141592653589793 / 200.0;
constexpr double RAD_TO_GRAD = 200.0 / 3.141592653589793;

constexpr double FT_TO_M = 0.3048;
constexpr double M_TO_FT = 1.0 / 0.3048;
constexpr double KM_TO_M = 1000.0;
constexpr double M_TO_KM = 0.001;
constexpr double MI_TO_M = 1609.344;
constexpr double M_TO_MI = 1.0 / 1609.344;
constexpr double NM_TO_M = 1852.0;
constexpr double M_TO_NM = 1.0 / 1852.0;
constexpr double MS_TO_KMH = 3.6;
constexpr double KMH_TO_MS = 1.0 / 3.6;
constexpr double MS_TO_MPH = 1.0 / 0.44704;
constexpr double MPH_TO_MS = 0.44704;
// One knot is 1852 m in 3600 s: 10 m/s gives about 19.44 kt.
constexpr double MS_TO_KT = 3600.0 / 1852.0;
constexpr double KT_TO_MS = 1852.0 / 3600.0;
constexpr double Gs_TO_MS2 = 9.80665;
constexpr double MS2_TO_Gs = 1.0 / 9.80665;

// Entry i is the power of ten of PrefixMultiplier[i], so both tables must change together; index
// 10 pairs 3 with 1e3.
constexpr int PrefixMultiplierExponent[14] = {-15, -12, -9, -6, -3, -2, -1, 0, 1, 2, 3, 6, 9, 12};
constexpr double PrefixMultiplier[14] = {1e-15, 1e-12, 1e-9, 1e-6, 1e-3, 1e-2, 1e-1, 1.0, 1e1, 1e2, 1e3, 1e6, 1e9, 1e12};
} // namespace Units
