// Writing a bundle of 20,000 PV modules, and reading and checking bundles of
// 1,000, 20,000 and 100,000 (budget: loading 20,000 < 1 s; goal: 100,000 <= 0.5 s, the cost
// growing linearly with the count). Every value of each module is given, so
// that every range check of the load runs: a value within its range costs no
// text and nothing measurable, and what a read costs beyond the bzip2
// decompression of the same file (BM_DecompressBundleOfModules) is the making
// of the objects themselves.

#include "catalogue/BundleStreams.h"
#include "catalogue/C_CommercialDatabaseBundle.h"
#include "model/pv/C_PVModule.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>
#include <boost/filesystem.hpp>

#include <istream>
#include <string>

namespace
{
const int MODULES = 20000;

void fill(C_CommercialDatabaseBundle<C_PVModule>& bundle, int count = MODULES)
{
    bundle.m_Identifier = "benchmark";
    bundle.m_Objects.resize(count);
    for (int i = 0; i < count; ++i)
    {
        C_PVModule& module = bundle.m_Objects[i];
        module.setName("Module " + std::to_string(i));
        module.setTypeId(static_cast<unsigned int>(i % 5));
        // Every value given, so that each load check runs on each module.
        module.setP_STC(100.0 + i % 300);
        module.setP_noct(0.75 * module.getP_STC());
        module.setV_oc(37.5);
        module.setI_sc(8.9);
        module.setV_pmax(30.2);
        module.setI_pmax(8.3);
        module.setT_uc(45.0);
        module.setI_P_noct(6.6);
        module.setCellsCount(60);
        module.setCellSurface(0.0243);
        module.setTemperatureCoefficient(-0.41);
        module.setCurrentCoefficient(0.05);
        module.setWidth(0.992);
        module.setHeight(1.64);
        module.setThickness(0.04);
        module.setMass(18.5);
        module.setUnitCost(150.0);
        module.setLifeTime(25.0);
    }
}

class BundleFile
{
public:
    BundleFile()
        : m_Path((boost::filesystem::temp_directory_path() /
                  boost::filesystem::unique_path("orventa-bench-%%%%-%%%%.modules.bundle"))
                     .string())
    {
    }
    // Holds a bundle of count modules.
    explicit BundleFile(int count) : BundleFile()
    {
        BenchSupport::prepareLanguage();
        C_CommercialDatabaseBundle<C_PVModule> bundle;
        fill(bundle, count);
        bundle.saveToFile(m_Path);
    }
    ~BundleFile()
    {
        boost::system::error_code ignored;
        boost::filesystem::remove(m_Path, ignored);
    }
    const std::string& path() const { return m_Path; }

private:
    std::string m_Path;
};
} // namespace

static void BM_WriteBundleOf20000Modules(benchmark::State& state)
{
    BenchSupport::prepareLanguage();
    C_CommercialDatabaseBundle<C_PVModule> bundle;
    fill(bundle);
    const BundleFile file;
    for (auto _ : state)
        bundle.saveToFile(file.path());
    state.counters["bytes"] = static_cast<double>(boost::filesystem::file_size(file.path()));
}
BENCHMARK(BM_WriteBundleOf20000Modules)->Unit(benchmark::kMillisecond);

static void BM_ReadBundleOfModules(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const BundleFile file(count);
    for (auto _ : state)
    {
        C_CommercialDatabaseBundle<C_PVModule> bundle;
        bundle.loadFromFile(file.path());
        benchmark::DoNotOptimize(bundle.m_Objects.data());
        if (bundle.m_Objects.size() != static_cast<std::size_t>(count))
            state.SkipWithError("wrong object count");
    }
    state.counters["objects"] = count;
}
BENCHMARK(BM_ReadBundleOfModules)->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(20000)->Arg(100000);

// The check of a downloaded bundle before its installation: the whole file
// read, each object dropped as it is read.
static void BM_CheckBundleOfModules(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const BundleFile file(count);
    for (auto _ : state)
        C_CommercialDatabaseBundle<C_PVModule>::checkFile(file.path());
    state.counters["objects"] = count;
}
BENCHMARK(BM_CheckBundleOfModules)->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(20000)->Arg(100000);

// The bzip2 decompression alone of the same bundles, the content drained
// without building any object: the part of the read that our code does not
// control.
static void BM_DecompressBundleOfModules(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const BundleFile file(count);
    std::streamsize bytes = 0;
    for (auto _ : state)
    {
        bytes = 0;
        BundleStreams::read(file.path(), [&bytes](std::istream& in) {
            char piece[64 * 1024];
            while (in.read(piece, sizeof piece) || in.gcount() > 0)
                bytes += in.gcount();
        });
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_DecompressBundleOfModules)->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(20000)->Arg(100000);
