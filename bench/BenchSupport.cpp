#include "BenchSupport.h"

#include "catalogue/C_OrventaPreferences.h"
#include "foundation/I_StringsLocalizer.h"
#include "platform/Platform.h"

#include <boost/filesystem.hpp>

#include <cstdlib>
#include <iostream>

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
