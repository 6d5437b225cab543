// The six economic results the project screen pushes to the results page after
// a recompute (investment, cost of energy, net present value, payback time,
// rate of return, capital enrichment rate) for a group of ten fields whose
// production is computed; the rate-of-return search reruns the cost chain up
// to three hundred times.

#include "foundation/Units.h"
#include "geodesy/C_Earth.h"
#include "geodesy/GeoStandards.h"
#include "model/pv/C_PVProject.h"

#include "BenchSupport.h"
#include "support/SolarSamples.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
// Times one refresh of the economic figures on a costed project. The constructor places a weather
// station and a site at one point, adds ten identical fields, computes their production and then
// sets the economic parameters. The benchmark builds this once, outside its loop, and afterwards
// only calls getters, so neither the set-up nor computeProduction is in the measured time.
struct EconomicsProject
{
    // Declared before project so that it is destroyed after it: the points given to the station
    // and the site were built on this earth.
    Geo::C_Earth earth;
    std::unique_ptr<C_PVProject> project;

    EconomicsProject()
    {
        BenchSupport::prepareLanguage();
        // Created here and not in an initialiser list, because the language must be prepared
        // first.
        project.reset(new C_PVProject);
        const Geo::C_GeoPoint where(43.6 * Units::DEG_TO_RAD, 1.44 * Units::DEG_TO_RAD, 150.0, 0, Geo::WGS84_System,
                                    earth);
        C_MeteoStation& station = project->getMeteoStation();
        TestSupport::fillStationFromClimate(station, 1, false);
        station.setGeoPoint(where);
        C_PVSite& site = project->getPVSite();
        site.setGeoPoint(where);
        site.setMeteoStation(&station);

        C_PVModule module;
        module.setP_STC(250.0);
        module.setSurface(1.6);
        module.setP_noct(182.0);
        module.setT_uc(45.0);
        module.setTemperatureCoefficient(-0.45);
        module.setUnitCost(200.0);
        module.setLifeTime(25.0);
        C_Inverter inverter;
        inverter.setNominalPower(4000.0);
        inverter.setMaximumEfficiency(95.0);
        inverter.setEuropeanEfficiency(94.0);
        inverter.setUnitCost(1500.0);
        inverter.setLifeTime(10.0);
        C_PVFieldsGroup& group = project->getPVFields();
        // Each field has 10 x 2 = 20 modules, so 20 x 250 = 5,000 W at standard conditions for one
        // 4,000 W inverter, and 20 x 1.6 = 32 m² of surface.
        for (int i = 0; i < 10; ++i)
        {
            group.addField();
            C_PVField& field = group.getField(i);
            field.setPVModule(module);
            field.setInverter(inverter);
            field.setSerialModulesCount(10);
            field.setParallelModulesCount(2);
            field.setInvertersCount(1);
            field.setInclinaison(30.0 * Units::DEG_TO_RAD);
        }
        group.computeProduction();

        C_EconomicParameters& economics = project->getEconomicParameters();
        // Scales differ here: 0.05 and 0.02 are fractions, while the 20.0 below is a percentage.
        economics.setTauxActualisation(0.05);
        economics.setTauxInflation(0.02);
        economics.setCoefficientMCO(1.0);
        economics.setPrixVenteAC(0.3);
        economics.setTauxTVA(20.0);
        economics.setInstallationCostIsAuto(true);
        economics.setOverProductionSelling(true);
    }
};

void BM_ResultsPageEconomics(benchmark::State& state)
{
    EconomicsProject fixture;
    C_EconomicParameters& economics = fixture.project->getEconomicParameters();
    // One iteration asks for all six results, so the time reported is their sum.
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(economics.getTotalInvestment());
        benchmark::DoNotOptimize(economics.getCGA());
        benchmark::DoNotOptimize(economics.getVAN());
        benchmark::DoNotOptimize(economics.getTRA());
        benchmark::DoNotOptimize(economics.getTRI());
        benchmark::DoNotOptimize(economics.getTEC());
    }
}
BENCHMARK(BM_ResultsPageEconomics)->Unit(benchmark::kMicrosecond);
} // namespace
