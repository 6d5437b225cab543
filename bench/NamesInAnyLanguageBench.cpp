// The lookup of a name in the lists of every language, as a record of a CSV
// database or of a station file is read: at every lookup each language's
// list file is asked whether it changed since it was read, so that a list
// replaced while the program runs is never answered from its former content.
// Cost of one lookup of a module type and of a country, the shipped lists of
// both languages.

#include "model/pv/C_PVModule.h"
#include "model/solar/C_Country.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

static void BM_ModuleTypeFromNameInAnyLanguage(benchmark::State& state)
{
    BenchSupport::prepareLanguage();
    const C_PVModule loadsTheLists;
    (void)loadsTheLists;
    for (auto _ : state)
        benchmark::DoNotOptimize(C_PVModule::getTypeIdFromName("SILICIUM polycristallin"));
}
BENCHMARK(BM_ModuleTypeFromNameInAnyLanguage)->Unit(benchmark::kMicrosecond);

static void BM_CountryFromNameInAnyLanguage(benchmark::State& state)
{
    BenchSupport::prepareLanguage();
    for (auto _ : state)
        benchmark::DoNotOptimize(C_Country::getCodeFromName("ALLEMAGNE"));
}
BENCHMARK(BM_CountryFromNameInAnyLanguage)->Unit(benchmark::kMicrosecond);
