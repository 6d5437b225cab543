// The site's twelve monthly sun transits (145 samples each) and one year of daily transits.
#include "geodesy/C_Earth.h"
#include "geodesy/C_GeoPoint.h"
#include "geodesy/C_SunTransit.h"
#include "geodesy/C_YearSunTransits.h"
#include "geodesy/GeoStandards.h"
#include "foundation/Units.h"
#include "platform/astro/CAADate.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
// Times sun transits for one fixed place, first for twelve chosen days and then for every day of
// 2009. Both benchmarks share one Earth model, built at the first call and kept until exit; they
// ask for it before making their transits.
Geo::C_Earth& earth()
{
    static Geo::C_Earth model;
    return model;
}

Geo::C_GeoPoint site()
{
    return Geo::C_GeoPoint(45.19 * Units::DEG_TO_RAD, 5.72 * Units::DEG_TO_RAD, 210.0, 0, Geo::WGS84_System, earth());
}
} // namespace

static void BM_TwelveMonthlySunTransits(benchmark::State& state)
{
    earth();
    const double first = CAADate(2009, 1, 1.0, true).Julian();
    // Days added to 1 January 2009 at 0h: 15 gives 16 January, 46 gives 16 February and 350 gives
    // 17 December. They hold for a year of 365 days.
    const int offsets[12] = {15, 46, 75, 106, 136, 167, 197, 228, 259, 289, 320, 350};
    std::vector<C_SunTransit> transits(12);
    for (int m = 0; m < 12; ++m)
        transits[m].setDate(first + offsets[m]);
    const Geo::C_GeoPoint position = site();
    for (auto _ : state)
    {
        for (C_SunTransit& t : transits)
        {
            // Setting the origin is timed with the computation; the dates are set once, before the
            // loop.
            t.setOrigin(position);
            t.computeTransit();
        }
        benchmark::DoNotOptimize(transits[5].getZenithElements());
    }
}
BENCHMARK(BM_TwelveMonthlySunTransits)->Unit(benchmark::kMillisecond);

static void BM_YearOfDailySunTransits(benchmark::State& state)
{
    earth();
    C_YearSunTransits year;
    year.setYear(2009);
    year.setOrigin(site());
    for (auto _ : state)
    {
        year.computeTransits();
        benchmark::DoNotOptimize(year.getYearZenithElements());
    }
}
BENCHMARK(BM_YearOfDailySunTransits)->Unit(benchmark::kMillisecond)->Iterations(3);
