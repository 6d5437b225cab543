// Writing a bundle of 20,000 PV modules, and reading and checking bundles of
// 1,000, 20,000 and 100,000 (budget: loading 20,000 < 1 s; goal: 100,000 <= 0.5 s, the cost
// growing linearly with the count). Every value of each module is given, so
// that every range check of the load runs: a value within its range costs no
// text and nothing measurable, and what a read costs beyond the bzip2
// decompression of the same file (BM_DecompressBundleOfModules, the program's
// own decompressing stream) is the making of the objects themselves
// (BM_MakeObjectsOfModules). BM_ReadAgainstDecompressionOfModules sets the
// read beside the bzip2 program's own decompression of the same file.

#include "catalogue/BundleStreams.h"
#include "catalogue/C_CommercialDatabaseBundle.h"
#include "foundation/portable_binary_iarchive.h"
#include "model/pv/C_PVModule.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>
#include <boost/filesystem.hpp>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <memory>
#include <istream>
#include <sstream>
#include <string>
#include <vector>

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

namespace
{
// The bzip2 decompression alone of a bundle file, the content drained without
// building any object: the part of the read that our code does not control.
std::streamsize decompress(const std::string& path)
{
    std::streamsize bytes = 0;
    BundleStreams::read(path, [&bytes](std::istream& in) {
        char piece[64 * 1024];
        while (in.read(piece, sizeof piece) || in.gcount() > 0)
            bytes += in.gcount();
    });
    return bytes;
}

// The CPU time of the calling thread, seconds.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}
} // namespace

static void BM_DecompressBundleOfModules(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const BundleFile file(count);
    std::streamsize bytes = 0;
    for (auto _ : state)
    {
        bytes = decompress(file.path());
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_DecompressBundleOfModules)->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(20000)->Arg(100000);

namespace
{
// The CPU time that the bzip2 program takes to decompress the file at path,
// its output thrown away (bzip2 -dc path > /dev/null), seconds; negative
// when it could not be run or failed.
double bzip2Seconds(const std::string& path)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char program[] = "bzip2";
    char decompress[] = "-dc";
    std::vector<char> file(path.begin(), path.end());
    file.push_back('\0');
    char* const arguments[] = {program, decompress, file.data(), nullptr};
    pid_t child = 0;
    const int started = posix_spawnp(&child, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return -1.0;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1.0;
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * t.tv_usec; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
} // namespace

// The read of a bundle of 100,000 modules against the bzip2 program's own
// decompression of the same file, side by side in one run: each iteration
// runs bzip2 -dc on the file, then reads it, each timed in CPU time (the
// child's, the reading thread's), so that both meet the same machine. The
// time reported is the read's; the counter "read_over_bzip2" is the ratio of
// the two sums (goal: at most 1.4, with the check of every value in place).
static void BM_ReadAgainstDecompressionOfModules(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const BundleFile file(count);
    double readSeconds = 0.0;
    double decompressionSeconds = 0.0;
    for (auto _ : state)
    {
        const double decompressed = bzip2Seconds(file.path());
        if (decompressed < 0.0)
        {
            state.SkipWithError("bzip2 -dc could not decompress the bundle");
            break;
        }
        // The objects read are let go after the read is timed: their release
        // is not part of the read.
        std::unique_ptr<C_CommercialDatabaseBundle<C_PVModule>> bundle(new C_CommercialDatabaseBundle<C_PVModule>);
        const double start = threadSeconds();
        bundle->loadFromFile(file.path());
        benchmark::DoNotOptimize(bundle->m_Objects.data());
        const double read = threadSeconds();
        if (bundle->m_Objects.size() != static_cast<std::size_t>(count))
            state.SkipWithError("wrong object count");
        bundle.reset();
        decompressionSeconds += decompressed;
        readSeconds += read - start;
        state.SetIterationTime(read - start);
    }
    state.counters["bzip2_ms"] = benchmark::Counter(1000.0 * decompressionSeconds / state.iterations());
    state.counters["read_over_bzip2"] = readSeconds / decompressionSeconds;
}
BENCHMARK(BM_ReadAgainstDecompressionOfModules)->Unit(benchmark::kMillisecond)->UseManualTime()->Arg(100000)->MinTime(3.0);

// The making of the objects alone, from the decompressed content of the same
// bundle held in memory: the part of the read that our code controls.
static void BM_MakeObjectsOfModules(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const BundleFile file(count);
    std::string content;
    BundleStreams::read(file.path(), [&content](std::istream& in) {
        std::ostringstream all;
        all << in.rdbuf();
        content = all.str();
    });
    for (auto _ : state)
    {
        std::istringstream in(content);
        boost::archive::portable_binary_iarchive ar(in);
        C_CommercialDatabaseBundle<C_PVModule> bundle;
        ar >> bundle;
        benchmark::DoNotOptimize(bundle.m_Objects.data());
    }
}
BENCHMARK(BM_MakeObjectsOfModules)->Unit(benchmark::kMillisecond)->Arg(100000);
