// The project screen's recompute after an edit, on a project of 1, 10 or 100
// PV fields whose site, station and economics are chosen in their lists: the
// twelve sun transits, the site's tables from the station, every field's
// production, the economics, the lists reselected and every figure pushed to
// the results page (budget for ten fields: 30 ms; the cost grows linearly with
// the fields). The screen measures its texts with the X fonts: run it under a
// display (xvfb-run).

#include "BenchSupport.h"

#include "app/project/C_PVProjectIhm.h"
#include "app/site/C_PVSiteSelectorIhm.h"
#include "catalogue/C_OrventaPreferences.h"
#include "foundation/widgets/CustomLabels.h"
#include "foundation/widgets/ProgramFonts.h"
#include "geodesy/C_Earth.h"
#include "support/ProjectSamples.h"

#include <benchmark/benchmark.h>

#include <FL/Fl_Double_Window.H>

#include <boost/filesystem.hpp>

#include <memory>
#include <string>

namespace
{
namespace fs = boost::filesystem;

class ProjectScreen
{
public:
    explicit ProjectScreen(unsigned int fields)
        : m_DataBase(fs::temp_directory_path() / fs::unique_path("orventa-bench-%%%%-%%%%"))
    {
        BenchSupport::prepareLanguage();
        init_custom_labels();
        init_program_fonts();
        fs::create_directories(m_DataBase);
        C_OrventaPreferences::setUserDataBasePath(m_DataBase.string());
        C_OrventaPreferences::setShowSplashScreenOnStartup(false);
        // Nothing listens there: the version check fails at once.
        C_OrventaPreferences::setDBServerUrl("http://127.0.0.1:9");
        m_Window.reset(new Fl_Double_Window(1000, 710));
        m_Screen = new C_PVProjectIhm();
        m_Window->end();
        // As after loading the project: its site, station and economics are
        // listed and chosen.
        m_Screen->project() = *TestSupport::makeSampleProject(fields);
        m_Screen->onAfterLoad();
    }
    ~ProjectScreen()
    {
        m_Window.reset();
        boost::system::error_code error;
        fs::remove_all(m_DataBase, error);
    }

    C_PVProjectIhm& screen() { return *m_Screen; }
    // A file of the fixture's user database folder.
    std::string file(const std::string& name) const { return (m_DataBase / name).string(); }

private:
    Geo::C_Earth m_Earth; // the default Earth model, as start-up makes it
    fs::path m_DataBase;
    std::unique_ptr<Fl_Double_Window> m_Window;
    C_PVProjectIhm* m_Screen = nullptr;
};

void BM_ProjectRecompute(benchmark::State& state)
{
    ProjectScreen fixture(static_cast<unsigned int>(state.range(0)));
    C_PVProjectIhm& screen = fixture.screen();
    for (auto _ : state)
    {
        screen.recompute();
        benchmark::DoNotOptimize(screen.project().getPVFields().getYearACProduction());
    }
    state.counters["fields"] = screen.project().getPVFields().getFieldsCount();
}
BENCHMARK(BM_ProjectRecompute)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(10)->Arg(100);

// The load of a saved project of 1, 10 or 100 PV fields through the project
// screen, as its load command reads a chosen file: the file read into a new
// project, that project linked and computed, put in the open project's place
// and shown on every page. The file is the open project as the screen saves
// it, so its site, station and economics are found in their lists. Goal: the
// 100-field load within 1.5 times the 100-field recompute.
void BM_LoadProject(benchmark::State& state)
{
    const unsigned int fields = static_cast<unsigned int>(state.range(0));
    ProjectScreen fixture(fields);
    C_PVProjectIhm& screen = fixture.screen();
    const std::string path = fixture.file("bench.orventa");
    screen.updateObjectFromWidgets();
    C_PVProject::saveObjectFile(screen.project(), path);
    for (auto _ : state)
    {
        screen.loadProject(path);
        benchmark::DoNotOptimize(screen.project().getPVFields().getYearACProduction());
    }
    state.counters["fields"] = screen.project().getPVFields().getFieldsCount();
}
BENCHMARK(BM_LoadProject)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(10)->Arg(100);

// The same after each move of the chosen site (its place typed anew in the
// site editor), the move itself included: the twelve sun transits are
// computed every time.
void BM_ProjectRecomputeTenFieldsAfterSiteMove(benchmark::State& state)
{
    ProjectScreen fixture(10);
    C_PVProjectIhm& screen = fixture.screen();
    C_PVSite& chosen = *screen.m_SiteSelector->m_ObjectIhm->getObject();
    const Geo::C_GeoPoint first = chosen.getGeoPoint();
    Geo::C_GeoPoint second = first;
    second.set_Lat(first.get_Lat() + 0.001);
    bool moved = false;
    for (auto _ : state)
    {
        moved = !moved;
        chosen.setGeoPoint(moved ? second : first);
        screen.recompute();
        benchmark::DoNotOptimize(screen.project().getPVFields().getYearACProduction());
    }
}
BENCHMARK(BM_ProjectRecomputeTenFieldsAfterSiteMove)->Unit(benchmark::kMillisecond);

// The recompute as the main window runs it: the title is refreshed after it,
// which compares the project's file form with the one of its last load or
// save (C_PVProject::hasChanged).
void BM_ProjectRecomputeTenFieldsWithTitle(benchmark::State& state)
{
    ProjectScreen fixture(10);
    C_PVProjectIhm& screen = fixture.screen();
    bool changed = false;
    screen.setProjectChangeListener([&screen, &changed] { changed = screen.project().hasChanged(); });
    for (auto _ : state)
    {
        screen.recompute();
        benchmark::DoNotOptimize(changed);
    }
}
BENCHMARK(BM_ProjectRecomputeTenFieldsWithTitle)->Unit(benchmark::kMillisecond);

// The unsaved-changes check alone, on the ten-field project.
void BM_ProjectHasChangedTenFields(benchmark::State& state)
{
    ProjectScreen fixture(10);
    const C_PVProject& project = fixture.screen().project();
    for (auto _ : state)
        benchmark::DoNotOptimize(project.hasChanged());
}
BENCHMARK(BM_ProjectHasChangedTenFields)->Unit(benchmark::kMicrosecond);
} // namespace
