// The program's start-up and its first work: the real program started until
// its main window is shown (splash off) and closed again, and the sample project
// read into the main window and recomputed as the load command does.
// Both need an X display (xvfb-run).

#include "BenchSupport.h"

#include "app/project/C_PVProjectIhm.h"
#include "app/project/C_ProjectMainWindow.h"
#include "catalogue/C_OrventaPreferences.h"
#include "foundation/widgets/CustomLabels.h"
#include "foundation/widgets/ProgramFonts.h"
#include "geodesy/C_Earth.h"
#include "platform/Platform.h"
#include "screens/generic/C_UserDialogs.h"

#include <FL/Fl.H>

#include <benchmark/benchmark.h>
#include <boost/filesystem.hpp>

#include <cstdlib>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace
{
std::string sampleProjectFile()
{
    const boost::filesystem::path folder("../Data/Samples/Projects");
    std::string first;
    boost::system::error_code error;
    for (boost::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; ++entry)
        if (entry->path().extension() == ".orventa" && (first.empty() || entry->path().string() < first))
            first = entry->path().string();
    return first;
}

// The program of the build tree, beside the benchmarks' folder.
const std::string PROGRAM = "../bin/Orventa";

// The preferences with the splash off, in the benchmarks' private home.
void switchSplashOff()
{
    C_OrventaPreferences::setShowSplashScreenOnStartup(false);
    C_OrventaPreferences::savePreferences();
}

// Start-up to the main window shown: the program runs a one-line session that
// closes the window as soon as FLTK's loop runs, so each run is the start-up,
// the window shown and its close.
void BM_StartUpToMainWindowShown(benchmark::State& state)
{
    BenchSupport::prepareLanguage();
    switchSplashOff();
    const std::string home = std::getenv("HOME");
    const std::string script = home + "/quit-session.txt";
    std::ofstream(script) << "quit\n";
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry)
        variables.push_back(*entry);
    variables.push_back("ORVENTA_SESSION_SCRIPT=" + script);
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(&variable[0]);
    envp.push_back(nullptr);
    std::string program = PROGRAM;
    char* argv[] = {&program[0], nullptr};
    for (auto _ : state)
    {
        pid_t pid = 0;
        if (posix_spawn(&pid, PROGRAM.c_str(), nullptr, nullptr, argv, envp.data()) != 0)
        {
            state.SkipWithError("the program could not be started");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        {
            state.SkipWithError("the program failed");
            return;
        }
    }
}
BENCHMARK(BM_StartUpToMainWindowShown)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reading the sample project into the main window's screen: the file read,
// then the screen's after-load step (selectors, recompute, results shown).
void BM_LoadAndRecomputeSampleProject(benchmark::State& state)
{
    BenchSupport::prepareLanguage();
    init_custom_labels();
    init_program_fonts();
    switchSplashOff();
    const std::string sample = sampleProjectFile();
    if (sample.empty())
    {
        state.SkipWithError("no sample project shipped");
        return;
    }
    Geo::C_Earth earth;
    Fl::lock();
    {
        C_ProjectMainWindow mainWindow;
        for (auto _ : state)
            if (!mainWindow.loadProject(sample))
            {
                state.SkipWithError("the sample project could not be read");
                break;
            }
    }
    Fl::unlock();
}
BENCHMARK(BM_LoadAndRecomputeSampleProject)->Unit(benchmark::kMillisecond);
} // namespace
