#pragma once
// Numeric constants of the maths module. Those that the geodesy library and the
// program read while they load are compile-time constants, so they never depend
// on the order in which the shared libraries are initialised.

#include <limits>

namespace Maths
{
constexpr double PI = 3.141592653589793;
constexpr double DEUX_PI = 6.283185307179586;
constexpr double TROIS_PI = 9.42477796076938;
constexpr double DEMI_PI = 1.5707963267948966;
constexpr double QUART_PI = 0.7853981633974483;
constexpr double RAC_PI = 1.772453850905516;
constexpr double INV_RAC_PI = 0.5641895835477563;
constexpr double LN_RAC_DEUX_PI = 0.9189385332046728;
constexpr double LN_PI = 1.1447298858494002;
constexpr double LN_DEUX_PI = 1.8378770664093456;
constexpr double GAMMA_EULER = 0.5772156649015329;
constexpr double INFINI = std::numeric_limits<double>::infinity();
constexpr double R_2_32m1 = 4294967295.0;
constexpr double R_2_32 = 4294967296.0;
constexpr double R_2_32p1 = 4294967297.0;
constexpr double R_2_64 = 18446744073709551616.0;
constexpr double R_2_64m1 = 18446744073709551616.0; // 2^64 - 1 rounds to 2^64
constexpr double X_MAX_SIN = 9223372036854775808.0;  // 2^63
constexpr double X_MIN_SIN = 1.0 / 9223372036854775808.0;
constexpr double X_MAX_GAMMA = 171.6243769563027;
constexpr double X_MAX_ERF = 5.921526221003205;
constexpr double X_MAX_ERFC = 27.20569081056816;

// Limits of the double type.
constexpr double REEL_MIN = std::numeric_limits<double>::denorm_min();
constexpr double REEL_MAX = std::numeric_limits<double>::max();
constexpr double QUIET_NAN = std::numeric_limits<double>::quiet_NaN();
constexpr double EPS_REEL = std::numeric_limits<double>::epsilon();
constexpr double X_MAX_LN = REEL_MAX;
constexpr double X_MIN_LN = REEL_MIN;

// Limits derived through the run-time library (next-double steps, logarithms,
// square roots); defined in MathsConstants.cpp.
extern const double X_MIN_INV;
extern const double X_MAX_INV;
extern const double X_MAX_EXP;
extern const double X_MIN_EXP;
extern const double X_MAX_CARRE;
extern const double X_MIN_CARRE;
extern const double X_MIN_GAMMA;
} // namespace Maths
