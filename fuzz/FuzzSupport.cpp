#include "FuzzSupport.h"

#include "foundation/I_StringsLocalizer.h"
#include "geodesy/C_Earth.h"

#include <boost/filesystem.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace FuzzSupport
{
namespace
{
std::string makeFolder()
{
    const boost::filesystem::path path =
        boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("orventa-fuzz-%%%%-%%%%");
    boost::filesystem::create_directories(path / "Documents");
    return path.string();
}

// Removes the private folder when the process ends normally.
struct Folder
{
    std::string m_Path = makeFolder();
    ~Folder()
    {
        boost::system::error_code ignored;
        boost::filesystem::remove_all(m_Path, ignored);
    }
};
} // namespace

const std::string& folder()
{
    static const Folder instance;
    return instance.m_Path;
}

void start()
{
    static const bool started = [] {
        ::setenv("HOME", folder().c_str(), 1);
        ::setenv("XDG_DOCUMENTS_DIR", (folder() + "/Documents").c_str(), 1);
        ::unsetenv("XDG_CONFIG_HOME");
        if (::chdir(ORVENTA_BIN_DIR) != 0)
            fail("cannot enter " ORVENTA_BIN_DIR);
        I_StringsLocalizer::initialize("../Data/Tavrell/Language");
        // The program's start-up builds the default Earth model before
        // anything holds a geographic point.
        static const Geo::C_Earth earth;
        return true;
    }();
    (void)started;
}

std::string writeInput(const std::uint8_t* data, std::size_t size, const std::string& name)
{
    const std::string path = folder() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    if (out.fail())
        fail("cannot write " + path);
    return path;
}

void fail(const std::string& what)
{
    std::fprintf(stderr, "fuzz harness check failed: %s\n", what.c_str());
    std::abort();
}
} // namespace FuzzSupport
