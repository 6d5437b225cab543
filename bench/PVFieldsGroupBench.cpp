// Production of a group of ten PV fields on a site whose irradiation is
// computed: with the fields on the site's own plane (the site's tables serve
// as they are), and with every field on a plane of its own (the site
// recomputes its tables for each field's plane and for its own plane after).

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
struct TenFieldProject
{
    Geo::C_Earth earth;
    std::unique_ptr<C_PVProject> project;

    explicit TenFieldProject(bool planeOfTheirOwn) : project((BenchSupport::prepareLanguage(), new C_PVProject))
    {
        const Geo::C_GeoPoint where(43.6 * Units::DEG_TO_RAD, 1.44 * Units::DEG_TO_RAD, 150.0, 0, Geo::WGS84_System,
                                    earth);
        C_MeteoStation& station = project->getMeteoStation();
        station.setTypeId(0);
        TestSupport::fillStationFromClimate(station, 1, false);
        station.setGeoPoint(where);
        C_PVSite& site = project->getPVSite();
        site.setGeoPoint(where);
        site.setInclinaison(30.0 * Units::DEG_TO_RAD);
        station.setPVSite(&site);
        site.setMeteoStation(&station);

        C_PVFieldsGroup& group = project->getPVFields();
        group.setPVProject(project.get());
        group.setPVSite(&site);
        C_PVModule module;
        module.setP_STC(250.0);
        module.setSurface(1.6);
        module.setP_noct(182.0);
        module.setT_uc(45.0);
        module.setTemperatureCoefficient(-0.45);
        C_Inverter inverter;
        inverter.setNominalPower(4000.0);
        inverter.setMaximumEfficiency(95.0);
        inverter.setEuropeanEfficiency(94.0);
        for (int i = 0; i < 10; ++i)
        {
            group.addField();
            C_PVField& field = group.getField(i);
            field.setPVModule(module);
            field.setInverter(inverter);
            field.setSerialModulesCount(10);
            field.setParallelModulesCount(2);
            field.setInvertersCount(1);
            field.setTrackingType(i % 5);
            field.setOrientation(planeOfTheirOwn ? (i - 5) * 5.0 * Units::DEG_TO_RAD : site.getOrientation());
            field.setInclinaison(planeOfTheirOwn ? (20.0 + i) * Units::DEG_TO_RAD : site.getInclinaison());
        }
    }
};

void BM_TenFieldsOnTheSitePlane(benchmark::State& state)
{
    TenFieldProject p(false);
    for (auto _ : state)
    {
        p.project->getPVFields().computeProduction();
        benchmark::DoNotOptimize(p.project->getPVFields().getYearACProduction());
    }
}
BENCHMARK(BM_TenFieldsOnTheSitePlane)->Unit(benchmark::kMicrosecond);

void BM_TenFieldsOnPlanesOfTheirOwn(benchmark::State& state)
{
    TenFieldProject p(true);
    for (auto _ : state)
    {
        p.project->getPVFields().computeProduction();
        benchmark::DoNotOptimize(p.project->getPVFields().getYearACProduction());
    }
}
BENCHMARK(BM_TenFieldsOnPlanesOfTheirOwn)->Unit(benchmark::kMillisecond);
} // namespace
