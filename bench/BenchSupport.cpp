#include "BenchSupport.h"

#include "catalogue/C_OrventaPreferences.h"
#include "foundation/I_StringsLocalizer.h"
#include "platform/Platform.h"
#include "support/UnansweredDialogs.h"

#include <boost/filesystem.hpp>

#include <cstdlib>
#include <iostream>
#include <string>

namespace
{
struct PrivateHomeInOwnFolder
{
    boost::filesystem::path m_Home;

    PrivateHomeInOwnFolder()
    {
        const boost::filesystem::path executable(Platform::executablePath());
        if (executable.empty() || !Platform::changeDirectory(executable.parent_path().string()))
            std::cerr << "Benchmarks: cannot work from the executable's folder; \"../Data\" may not resolve\n";
        m_Home = boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("orventa-bench-home-%%%%-%%%%-%%%%");
        boost::filesystem::create_directories(m_Home);
        ::setenv("HOME", m_Home.c_str(), 1);
        ::unsetenv("XDG_DOCUMENTS_DIR");
        ::unsetenv("XDG_CONFIG_HOME");
    }
    ~PrivateHomeInOwnFolder()
    {
        boost::system::error_code ignored;
        boost::filesystem::remove_all(m_Home, ignored);
    }
};
const PrivateHomeInOwnFolder privateHome;

// A benchmark never waits on a window that a person must close: a message, a
// question or a file request ends the run at once, loudly, naming what would
// have waited, as does a geodesy error (whose report would wait on its own
// dialog) and a value field's refusal told before the program's message
// window is in place.
[[noreturn]] void endTheRun(const std::string& waited)
{
    std::cerr << "Benchmarks: a window would wait for a click, " << waited << "\n";
    std::exit(EXIT_FAILURE);
}

const TestSupport::UnansweredDialogs noWindowWaits{&endTheRun};
} // namespace

namespace BenchSupport
{
void prepareLanguage()
{
    static bool done = false;
    if (done)
        return;
    if (!I_StringsLocalizer::isClassInitialized())
        I_StringsLocalizer::initialize("../Data/Tavrell/Language");
    C_OrventaPreferences::setLanguage("English");
    done = true;
}
} // namespace BenchSupport
