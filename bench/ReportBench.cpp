// The PDF report of a ten-field project, from a fresh document to the file
// renamed in place (budget: under 1 s).

#include "geodesy/C_Earth.h"
#include "model/pv/C_PVProject.h"
#include "screens/results/report/C_PDF_Generator.h"

#include "BenchSupport.h"
#include "support/ProjectSamples.h"

#include <benchmark/benchmark.h>

#include <boost/filesystem.hpp>

#include <memory>

namespace
{
void BM_ReportOfTenFields(benchmark::State& state)
{
    BenchSupport::prepareLanguage();
    Geo::C_Earth earth;
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(10);
    const boost::filesystem::path folder =
        boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("orventa-bench-%%%%-%%%%");
    boost::filesystem::create_directories(folder);
    C_PDF_Generator generator;
    for (auto _ : state)
        generator.writeReport(*project, (folder / "report.pdf").string());
    state.counters["pages"] = generator.getPagesCount();
    boost::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReportOfTenFields)->Unit(benchmark::kMillisecond);
} // namespace
