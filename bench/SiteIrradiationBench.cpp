// Cost of the site's irradiation engine: a full recompute from a station (sun
// geometry, clear sky, real sky, both sky models, tracking planes) given the
// sun transits, and the best-plane searches that rerun the real-sky stage once
// per tried plane.

#include "foundation/Units.h"
#include "geodesy/C_Earth.h"
#include "geodesy/GeoStandards.h"
#include "model/solar/C_MeteoStation.h"
#include "model/solar/C_PVSite.h"

#include "BenchSupport.h"
#include "support/SolarSamples.h"

#include <benchmark/benchmark.h>

namespace
{
// Times a site's irradiation work at three depths, each on a fresh pair of station and site built
// before the timed loop. The full recompute hands the station to the site in every pass. The stage
// and search benchmarks hand it over once beforehand, so that only the later work is timed.
struct SiteWithStation
{
    struct Language
    {
        // Runs from a member declared first: members are constructed in declaration order, so the
        // language is ready before the Earth, station and site are made. A call in the
        // constructor's body would come after them.
        Language() { BenchSupport::prepareLanguage(); }
    } language;
    Geo::C_Earth earth;
    C_MeteoStation station;
    C_PVSite site;

    SiteWithStation()
    {
        // Angles go in as radians: 43.6 degrees becomes about 0.761.
        const Geo::C_GeoPoint where(43.6 * Units::DEG_TO_RAD, 1.44 * Units::DEG_TO_RAD, 150.0, 0, Geo::WGS84_System,
                                    earth);
        station.setTypeId(0);
        TestSupport::fillStationFromClimate(station, 1, false);
        station.setGeoPoint(where);
        site.setGeoPoint(where);
        site.setInclinaison(30.0 * Units::DEG_TO_RAD);
        station.setPVSite(&site);
    }
};

void BM_SiteRecomputeFromStation(benchmark::State& state)
{
    SiteWithStation s;
    for (auto _ : state)
    {
        s.site.setMeteoStation(&s.station);
        benchmark::DoNotOptimize(s.site.getPlaneGlobalYearTotal());
    }
}
BENCHMARK(BM_SiteRecomputeFromStation)->Unit(benchmark::kMicrosecond);

void BM_SiteRealSkyStage(benchmark::State& state)
{
    SiteWithStation s;
    s.site.setMeteoStation(&s.station);
    for (auto _ : state)
    {
        s.site.updatePlaneIrradiation();
        benchmark::DoNotOptimize(s.site.getPlaneGlobalYearTotal());
    }
}
BENCHMARK(BM_SiteRealSkyStage)->Unit(benchmark::kMicrosecond);

void BM_BestTiltAndAzimuth(benchmark::State& state)
{
    SiteWithStation s;
    s.site.setMeteoStation(&s.station);
    for (auto _ : state)
        benchmark::DoNotOptimize(s.site.computeOptimalInclinaisonAndOrientation());
}
// Three passes are fixed, instead of letting the library choose a count, so the figure is the mean
// of three searches.
BENCHMARK(BM_BestTiltAndAzimuth)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BestOrientation(benchmark::State& state)
{
    SiteWithStation s;
    s.site.setMeteoStation(&s.station);
    for (auto _ : state)
        benchmark::DoNotOptimize(s.site.computeOptimalOrientation());
}
BENCHMARK(BM_BestOrientation)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
