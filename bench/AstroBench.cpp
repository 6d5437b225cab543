// Cost of one apparent sun position through the astronomy layer: every quantity a
// sun-transit sample asks for, at a new Julian day each time.
#include "platform/astro/CAACoordinateTransformation.h"
#include "platform/astro/CAADiameters.h"
#include "platform/astro/CAAEarth.h"
#include "platform/astro/CAANutation.h"
#include "platform/astro/CAARefraction.h"
#include "platform/astro/CAASidereal.h"
#include "platform/astro/CAASun.h"

#include <benchmark/benchmark.h>

static void BM_ApparentSunPosition(benchmark::State& state)
{
    double JD = 2454466.5;
    // Sidereal time and right ascension are in hours, so the longitude is divided by 15 degrees
    // per hour: 5.4 degrees becomes 0.36 hours.
    const double latitude = 45.5, longitudeHours = 5.4 / 15.0;
    for (auto _ : state)
    {
        // A step of ten minutes, as a fraction of a day: 144 iterations cover one day, so the sun
        // is taken both above and below the horizon.
        JD += 10.0 / 1440.0;
        const double lambda = CAASun::ApparentEclipticLongitude(JD);
        const double beta = CAASun::ApparentEclipticLatitude(JD);
        const double epsilon = CAANutation::TrueObliquityOfEcliptic(JD);
        const CAA2DCoordinate eq = CAACoordinateTransformation::Ecliptic2Equatorial(lambda, beta, epsilon);
        // Local hour angle in hours, the longitude counting positive to the east.
        const double H = CAASidereal::ApparentGreenwichSiderealTime(JD) + longitudeHours - eq.X;
        const CAA2DCoordinate hz = CAACoordinateTransformation::Equatorial2Horizontal(H, eq.Y, latitude);
        const double elevation = hz.Y + CAARefraction::RefractionFromTrue(hz.Y, 1010, 10);
        const double R = CAAEarth::RadiusVector(JD);
        const double semidiameter = CAADiameters::SunSemidiameterA(R);
        // Handing over the results keeps the compiler from dropping the calculations that lead to
        // them as unused.
        benchmark::DoNotOptimize(hz.X);
        benchmark::DoNotOptimize(elevation);
        benchmark::DoNotOptimize(semidiameter);
    }
}
BENCHMARK(BM_ApparentSunPosition);
