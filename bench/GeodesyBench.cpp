// Costs of the geographic point and map projection operations that the
// terrain-horizon sweep and the coordinate conversions repeat.

#include "foundation/Units.h"
#include "geodesy/C_Earth.h"
#include "geodesy/GeoStandards.h"

#include <benchmark/benchmark.h>

using namespace Geo;

namespace
{
// Measures point and projection operations one at a time, on points built before each timing loop
// from a single shared earth. Angles are written in degrees and multiplied by this factor, since
// the points take radians. Results go through DoNotOptimize so that the compiler cannot drop the
// work being timed.
constexpr double DEG = Units::DEG_TO_RAD;

// Built on the first call and kept until the program exits, so it outlives the points that the
// benchmarks make from it.
const C_Earth& benchEarth()
{
    static const C_Earth earth;
    return earth;
}

void BM_GeoPoint_CartesianToGeodetic(benchmark::State& state)
{
    const C_GeoPoint source(45.0 * DEG, 3.0 * DEG, 250.0, 0, WGS84_System, benchEarth());
    const std::valarray<double> xyz = source.get_XYZ();
    C_GeoPoint p(source);
    for (auto _ : state)
    {
        // The input is the same at each iteration; reading the latitude inside the loop keeps the
        // whole conversion in the measured time.
        p.set_XYZ(xyz);
        benchmark::DoNotOptimize(p.get_Lat());
    }
}
BENCHMARK(BM_GeoPoint_CartesianToGeodetic);

void BM_GeoPoint_SetNedAndElevation(benchmark::State& state)
{
    const C_GeoPoint observer(45.0 * DEG, 3.0 * DEG, 250.0, 0, WGS84_System, benchEarth());
    C_GeoPoint probe(observer);
    double d = 100.0;
    for (auto _ : state)
    {
        probe.set_NED(observer, d * 0.6, d * 0.8, 0.0);
        benchmark::DoNotOptimize(observer.elevationTo(probe, 0));
        // Sweeps 100 to 20,000 in steps of 100, then starts again, so the time is an average over
        // 200 distances. The factors 0.6 and 0.8 keep the horizontal offset equal to d: for d =
        // 100, 60 and 80 give 100.
        d = d < 20000.0 ? d + 100.0 : 100.0;
    }
}
BENCHMARK(BM_GeoPoint_SetNedAndElevation);

void BM_GeoPoint_NtfToWgs84(benchmark::State& state)
{
    const C_GeoPoint ntf(47.0 * DEG, 2.0 * DEG, 100.0, 0, NTF_System, benchEarth());
    for (auto _ : state)
        benchmark::DoNotOptimize(NTF_System.convert_to_system(ntf, WGS84_System));
}
BENCHMARK(BM_GeoPoint_NtfToWgs84);

void BM_GeoPoint_DistanceAlongEllipsoid(benchmark::State& state)
{
    // Half a degree of latitude and 0.7 of longitude separate the points, roughly 78 km.
    const C_GeoPoint p(45.0 * DEG, 3.0 * DEG, 0.0, 0, WGS84_System, benchEarth());
    const C_GeoPoint q(45.5 * DEG, 3.7 * DEG, 0.0, 0, WGS84_System, benchEarth());
    for (auto _ : state)
        benchmark::DoNotOptimize(p.distTo(q, 0));
}
BENCHMARK(BM_GeoPoint_DistanceAlongEllipsoid);

void BM_Lambert93_ForwardInverse(benchmark::State& state)
{
    const C_GeoPoint p(46.0 * DEG, 4.0 * DEG, 0.0, 0, RGF93_System, benchEarth());
    for (auto _ : state)
    {
        // The projected pair feeds the inverse directly, so one iteration costs both directions
        // together.
        const std::valarray<double> xy = IGN_Lambert_93_Map.get_XY(p);
        benchmark::DoNotOptimize(IGN_Lambert_93_Map.get_Point(xy[0], xy[1], 0.0, 0));
    }
}
BENCHMARK(BM_Lambert93_ForwardInverse);

void BM_UTM_ForwardInverse(benchmark::State& state)
{
    const C_GeoPoint p(46.0 * DEG, 4.0 * DEG, 0.0, 0, WGS84_System, benchEarth());
    for (auto _ : state)
    {
        const std::valarray<double> xy = UTM_WGS84_Map.get_XY(p);
        benchmark::DoNotOptimize(UTM_WGS84_Map.get_Point(xy[0], xy[1], 0.0, 0));
    }
}
BENCHMARK(BM_UTM_ForwardInverse);
} // namespace
