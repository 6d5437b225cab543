#include "platform/astro/CAAEquinoxesAndSolstices.h"

#include <cmath>

namespace
{
constexpr double DEG = 3.141592653589793 / 180.0;

// Periodic terms A cos(B + C T), B and C in degrees (Meeus 1998, table 27.C).
struct PeriodicTerm
{
    double A, B, C;
};

const PeriodicTerm g_Terms[] = {
    {485, 324.96, 1934.136},  {203, 337.23, 32964.467}, {199, 342.08, 20.186},    {182, 27.85, 445267.112},
    {156, 73.14, 45036.886},  {136, 171.52, 22518.443}, {77, 222.54, 65928.934},  {74, 296.72, 3034.906},
    {70, 243.58, 9037.513},   {58, 119.81, 33718.147},  {52, 297.17, 150.678},    {50, 21.02, 2281.226},
    {45, 247.54, 29929.562},  {44, 325.15, 31555.956},  {29, 60.93, 4443.417},    {18, 155.12, 67555.328},
    {17, 288.79, 4562.452},   {16, 198.04, 62894.029},  {14, 199.76, 31436.921},  {12, 95.39, 14577.848},
    {12, 287.11, 31931.756},  {12, 320.81, 34777.259},  {9, 227.73, 1222.114},    {8, 15.45, 16859.074},
};

double polynomial(const double (&c)[5], double Y)
{
    return c[0] + Y * (c[1] + Y * (c[2] + Y * (c[3] + Y * c[4])));
}

// Mean instant JDE0 from the polynomial of the year's range, then the correction
// JDE = JDE0 + 0.00001 S / Delta lambda (Meeus 1998, ch. 27).
double solstice(long year, const double (&early)[5], const double (&late)[5])
{
    const double JDE0 = (year < 1000) ? polynomial(early, year / 1000.0)
                                      : polynomial(late, (year - 2000) / 1000.0);
    const double T = (JDE0 - 2451545.0) / 36525.0;
    const double W = (35999.373 * T - 2.47) * DEG;
    const double deltaLambda = 1.0 + 0.0334 * std::cos(W) + 0.0007 * std::cos(2.0 * W);
    double S = 0.0;
    for (const PeriodicTerm& t : g_Terms)
        S += t.A * std::cos((t.B + t.C * T) * DEG);
    return JDE0 + 0.00001 * S / deltaLambda;
}
} // namespace

double CAAEquinoxesAndSolstices::SummerSolstice(long Year)
{
    // Meeus (1998) tables 27.A and 27.B, June solstice.
    static const double early[5] = {1721233.25401, 365241.72562, -0.05323, 0.00907, 0.00025};
    static const double late[5] = {2451716.56767, 365241.62603, 0.00325, 0.00888, -0.00030};
    return solstice(Year, early, late);
}

double CAAEquinoxesAndSolstices::WinterSolstice(long Year)
{
    // Meeus (1998) tables 27.A and 27.B, December solstice.
    static const double early[5] = {1721414.39987, 365242.88257, -0.00769, -0.00933, -0.00006};
    static const double late[5] = {2451900.05952, 365242.74049, -0.06223, -0.00823, 0.00032};
    return solstice(Year, early, late);
}
