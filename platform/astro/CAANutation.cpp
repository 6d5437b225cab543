/*
 * Sums a table of periodic terms into the two nutation angles, and evaluates a polynomial for the
 * mean obliquity. Nutation does the summing and keeps its last result; the two single-angle
 * methods call it and drop the half they don't return, so asking for both angles of one day in
 * turn costs one pass over the table. The true obliquity joins both parts, which come in different
 * units: degrees for the mean value, arc-seconds for the nutation.
 */
#include "platform/astro/CAANutation.h"

#include <cmath>
#include <cstddef>

namespace
{
constexpr double DEG = 3.141592653589793 / 180.0;

// Multiples of D, M, M', F, Omega and the coefficients of sin (longitude) and cos
// (obliquity), in 0.0001 arc-second and 0.0001 arc-second per Julian century.
struct NutationTerm
{
    // Small integers that combine the five arguments: the row starting {-2, 0, 0, 2, 2} has the
    // argument -2 D + 2 F + 2 Omega.
    int D, M, Mp, F, Omega;
    double sinCoeff, sinCoeffT, cosCoeff, cosCoeffT;
};

// Meeus (1998), table 22.A.
const NutationTerm g_Terms[] = {
    {0, 0, 0, 0, 1, -171996.0, -174.2, 92025.0, 8.9},
    {-2, 0, 0, 2, 2, -13187.0, -1.6, 5736.0, -3.1},
    {0, 0, 0, 2, 2, -2274.0, -0.2, 977.0, -0.5},
    {0, 0, 0, 0, 2, 2062.0, 0.2, -895.0, 0.5},
    {0, 1, 0, 0, 0, 1426.0, -3.4, 54.0, -0.1},
    {0, 0, 1, 0, 0, 712.0, 0.1, -7.0, 0.0},
    {-2, 1, 0, 2, 2, -517.0, 1.2, 224.0, -0.6},
    {0, 0, 0, 2, 1, -386.0, -0.4, 200.0, 0.0},
    {0, 0, 1, 2, 2, -301.0, 0.0, 129.0, -0.1},
    {-2, -1, 0, 2, 2, 217.0, -0.5, -95.0, 0.3},
    {-2, 0, 1, 0, 0, -158.0, 0.0, 0.0, 0.0},
    {-2, 0, 0, 2, 1, 129.0, 0.1, -70.0, 0.0},
    {0, 0, -1, 2, 2, 123.0, 0.0, -53.0, 0.0},
    {2, 0, 0, 0, 0, 63.0, 0.0, 0.0, 0.0},
    {0, 0, 1, 0, 1, 63.0, 0.1, -33.0, 0.0},
    {2, 0, -1, 2, 2, -59.0, 0.0, 26.0, 0.0},
    {0, 0, -1, 0, 1, -58.0, -0.1, 32.0, 0.0},
    {0, 0, 1, 2, 1, -51.0, 0.0, 27.0, 0.0},
    {-2, 0, 2, 0, 0, 48.0, 0.0, 0.0, 0.0},
    {0, 0, -2, 2, 1, 46.0, 0.0, -24.0, 0.0},
    {2, 0, 0, 2, 2, -38.0, 0.0, 16.0, 0.0},
    {0, 0, 2, 2, 2, -31.0, 0.0, 13.0, 0.0},
    {0, 0, 2, 0, 0, 29.0, 0.0, 0.0, 0.0},
    {-2, 0, 1, 2, 2, 29.0, 0.0, -12.0, 0.0},
    {0, 0, 0, 2, 0, 26.0, 0.0, 0.0, 0.0},
    {-2, 0, 0, 2, 0, -22.0, 0.0, 0.0, 0.0},
    {0, 0, -1, 2, 1, 21.0, 0.0, -10.0, 0.0},
    {0, 2, 0, 0, 0, 17.0, -0.1, 0.0, 0.0},
    {2, 0, -1, 0, 1, 16.0, 0.0, -8.0, 0.0},
    {-2, 2, 0, 2, 2, -16.0, 0.1, 7.0, 0.0},
    {0, 1, 0, 0, 1, -15.0, 0.0, 9.0, 0.0},
    {-2, 0, 1, 0, 1, -13.0, 0.0, 7.0, 0.0},
    {0, -1, 0, 0, 1, -12.0, 0.0, 6.0, 0.0},
    {0, 0, 2, -2, 0, 11.0, 0.0, 0.0, 0.0},
    {2, 0, -1, 2, 1, -10.0, 0.0, 5.0, 0.0},
    {2, 0, 1, 2, 2, -8.0, 0.0, 3.0, 0.0},
    {0, 1, 0, 2, 2, 7.0, 0.0, -3.0, 0.0},
    {-2, 1, 1, 0, 0, -7.0, 0.0, 0.0, 0.0},
    {0, -1, 0, 2, 2, -7.0, 0.0, 3.0, 0.0},
    {2, 0, 0, 2, 1, -7.0, 0.0, 3.0, 0.0},
    {2, 0, 1, 0, 0, 6.0, 0.0, 0.0, 0.0},
    {-2, 0, 2, 2, 2, 6.0, 0.0, -3.0, 0.0},
    {-2, 0, 1, 2, 1, 6.0, 0.0, -3.0, 0.0},
    {2, 0, -2, 0, 1, -6.0, 0.0, 3.0, 0.0},
    {2, 0, 0, 0, 1, -6.0, 0.0, 3.0, 0.0},
    {0, -1, 1, 0, 0, 5.0, 0.0, 0.0, 0.0},
    {-2, -1, 0, 2, 1, -5.0, 0.0, 3.0, 0.0},
    {-2, 0, 0, 0, 1, -5.0, 0.0, 3.0, 0.0},
    {0, 0, 2, 2, 1, -5.0, 0.0, 3.0, 0.0},
    {-2, 0, 2, 0, 1, 4.0, 0.0, 0.0, 0.0},
    {-2, 1, 0, 2, 1, 4.0, 0.0, 0.0, 0.0},
    {0, 0, 1, -2, 0, 4.0, 0.0, 0.0, 0.0},
    {-1, 0, 1, 0, 0, -4.0, 0.0, 0.0, 0.0},
    {-2, 1, 0, 0, 0, -4.0, 0.0, 0.0, 0.0},
    {1, 0, 0, 0, 0, -4.0, 0.0, 0.0, 0.0},
    {0, 0, 1, 2, 0, 3.0, 0.0, 0.0, 0.0},
    {0, 0, -2, 2, 2, -3.0, 0.0, 0.0, 0.0},
    {-1, -1, 1, 0, 0, -3.0, 0.0, 0.0, 0.0},
    {0, 1, 1, 0, 0, -3.0, 0.0, 0.0, 0.0},
    {0, -1, 1, 2, 2, -3.0, 0.0, 0.0, 0.0},
    {2, -1, -1, 2, 2, -3.0, 0.0, 0.0, 0.0},
    {0, 0, 3, 2, 2, -3.0, 0.0, 0.0, 0.0},
    {2, -1, 0, 2, 2, -3.0, 0.0, 0.0, 0.0},
};

// Last result of a thread. The angles are valid only for the day stored beside them, so the three
// fields must change together.
struct NutationValue
{
    double JD;
    double deltaPsi;
    double deltaEpsilon;
};
} // namespace

void CAANutation::Nutation(double JD, double& DeltaPsi, double& DeltaEpsilon)
{
    // NaN equals nothing, so the first call on a thread computes. With one copy per thread, no
    // lock is needed.
    thread_local NutationValue cache{std::nan(""), 0.0, 0.0};
    // The match is exact: the slightest change in JD recomputes. A NaN JD never matches either, so
    // it is evaluated anew on each call.
    if (!(cache.JD == JD))
    {
        // Julian centuries from J2000.0: JD 2455197.5 is 3652.5 days later and gives T = 0.1.
        const double T = (JD - 2451545.0) / 36525.0;
        const double T2 = T * T;
        const double T3 = T2 * T;
        // Fundamental arguments, degrees (Meeus 1998, ch. 22).
        const double D = (297.85036 + 445267.111480 * T - 0.0019142 * T2 + T3 / 189474.0) * DEG;
        const double M = (357.52772 + 35999.050340 * T - 0.0001603 * T2 - T3 / 300000.0) * DEG;
        const double Mp = (134.96298 + 477198.867398 * T + 0.0086972 * T2 + T3 / 56250.0) * DEG;
        const double F = (93.27191 + 483202.017538 * T - 0.0036825 * T2 + T3 / 327270.0) * DEG;
        // The only argument with a negative rate: it runs backwards, one turn in 360 / 1934.136 =
        // 0.186 centuries, about 18.6 years. None of the arguments is reduced to one turn, as sine
        // and cosine drop whole turns of integer multiples.
        const double Omega = (125.04452 - 1934.136261 * T + 0.0020708 * T2 + T3 / 450000.0) * DEG;

        double psi = 0.0;
        double eps = 0.0;
        for (const NutationTerm& t : g_Terms)
        {
            // The first row leaves just Omega. At T = 0 that is 125.04 degrees, so it adds -171996
            // * 0.8187 = -140814 to psi and 92025 * -0.5742 = -52842 to eps, or about -14.08" and
            // -5.28" after scaling.
            const double argument = t.D * D + t.M * M + t.Mp * Mp + t.F * F + t.Omega * Omega;
            psi += (t.sinCoeff + t.sinCoeffT * T) * std::sin(argument);
            eps += (t.cosCoeff + t.cosCoeffT * T) * std::cos(argument);
        }
        cache.deltaPsi = psi * 0.0001;
        cache.deltaEpsilon = eps * 0.0001;
        // Without the new key, a later call for the old day would be handed the angles of this
        // one.
        cache.JD = JD;
    }
    DeltaPsi = cache.deltaPsi;
    DeltaEpsilon = cache.deltaEpsilon;
}

double CAANutation::NutationInLongitude(double JD)
{
    double psi, eps;
    Nutation(JD, psi, eps);
    return psi;
}

double CAANutation::NutationInObliquity(double JD)
{
    double psi, eps;
    Nutation(JD, psi, eps);
    return eps;
}

double CAANutation::MeanObliquityOfEcliptic(double JD)
{
    // Laskar, in Meeus (1998) eq. 22.3; U in units of 10000 Julian years from J2000.0.
    const double U = (JD - 2451545.0) / 3652500.0;
    // Arc-seconds, for U to the power 1 up to 10. The constant term, 21.448", is added in the
    // return statement.
    const double coefficients[] = {-4680.93, -1.55, 1999.25, -51.38, -249.67,
                                   -39.05,   7.12,  27.87,   5.79,   2.45};
    double seconds = 0.0;
    // Horner's scheme from the highest power down. The test comes before the decrement, so the
    // unsigned k runs from 9 to 0 within the body. Multiplying after adding gives coefficient k
    // the power k + 1.
    for (std::size_t k = sizeof(coefficients) / sizeof(coefficients[0]); k-- > 0;)
        seconds = (seconds + coefficients[k]) * U;
    // 23 degrees 26' 21.448" at J2000.0, or 23.43929 degrees. A century later U = 0.01 and seconds
    // is about -46.81, which gives 23.42629.
    return 23.0 + 26.0 / 60.0 + (21.448 + seconds) / 3600.0;
}

double CAANutation::TrueObliquityOfEcliptic(double JD)
{
    return MeanObliquityOfEcliptic(JD) + NutationInObliquity(JD) / 3600.0;
}
