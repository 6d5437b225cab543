#include "TestSupport.h"

#include "UnansweredDialogs.h"

#include "foundation/I_StringsLocalizer.h"
#include "foundation/widgets/ProgramFonts.h"
#include "platform/Platform.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>

namespace
{
// Every test process runs with a home folder of its own, new and empty, inside
// the build tree: nothing a test does (preferences, Documents folder) reaches
// the user's files, and no test depends on what an earlier run left there.
// Like the program, which enters its own folder at start-up, a test process
// enters the program's folder (build/bin) from wherever it was started, so
// that "../Data" names the built data. Localisation is started as the program
// starts it, from "../Data", so the preferences take the first shipped
// language.
struct PrivateHome
{
    boost::filesystem::path m_Home;

    PrivateHome()
    {
        if (!Platform::changeDirectory(ORVENTA_BIN_DIR))
            std::cerr << "The tests cannot enter the program's folder " << ORVENTA_BIN_DIR << ": "
                      << std::strerror(errno) << std::endl;
        m_Home = boost::filesystem::path(ORVENTA_TEST_HOME) / boost::filesystem::unique_path("home-%%%%-%%%%-%%%%");
        boost::filesystem::create_directories(m_Home);
        ::setenv("HOME", m_Home.c_str(), 1);
        ::unsetenv("XDG_DOCUMENTS_DIR");
        ::unsetenv("XDG_CONFIG_HOME");
        try
        {
            if (boost::filesystem::exists("../Data/Tavrell/Language/language_list.xml"))
                I_StringsLocalizer::initialize("../Data/Tavrell/Language");
        }
        catch (const std::exception&)
        {
            // The data test reports a broken language list on its own.
        }
    }
    ~PrivateHome()
    {
        boost::system::error_code ec;
        boost::filesystem::remove_all(m_Home, ec);
    }
};
const PrivateHome privateHome;

// Every test process draws with the fonts the program names at start-up, so
// that its pictures and text measures are those of the program on any machine.
struct ProgramFonts
{
    ProgramFonts() { init_program_fonts(); }
};
const ProgramFonts programFonts;

// No test waits on a window that a person must close: a file request, a
// question or a message that the test neither scripted nor answers fails the
// test, and is answered at once as a cancel.
const TestSupport::UnansweredDialogs noWindowWaits(
    [](const std::string& waited) { ADD_FAILURE() << "A window would wait for a click, " << waited; });
} // namespace

namespace TestSupport
{
TemporaryDirectory::TemporaryDirectory()
{
    const boost::filesystem::path p =
        boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("orventa-test-%%%%-%%%%-%%%%");
    boost::filesystem::create_directories(p);
    m_Path = p.string();
}

TemporaryDirectory::~TemporaryDirectory()
{
    boost::system::error_code ec;
    boost::filesystem::remove_all(m_Path, ec);
}

std::string TemporaryDirectory::file(const std::string& name) const { return m_Path + "/" + name; }

ScopedEnvironment::ScopedEnvironment(const std::string& name, const std::string& value) : m_Name(name)
{
    const char* old = std::getenv(name.c_str());
    m_HadValue = old != nullptr;
    if (old)
        m_OldValue = old;
    ::setenv(name.c_str(), value.c_str(), 1);
}

ScopedEnvironment::~ScopedEnvironment()
{
    if (m_HadValue)
        ::setenv(m_Name.c_str(), m_OldValue.c_str(), 1);
    else
        ::unsetenv(m_Name.c_str());
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary);
    out << content;
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

std::string referencePath(const std::string& name) { return std::string(ORVENTA_REFERENCE_DIR) + "/" + name; }

std::string dataPath(const std::string& relative) { return std::string(ORVENTA_DATA_DIR) + "/" + relative; }

std::size_t countEntries(const std::string& folder)
{
    const boost::filesystem::directory_iterator first(folder), last;
    return static_cast<std::size_t>(std::distance(first, last));
}

std::vector<std::string> damagedFiles(const std::string& reader)
{
    std::vector<std::string> files;
    const boost::filesystem::path folder =
        boost::filesystem::path(ORVENTA_SOURCE_DIR) / "tests" / "fuzz-regressions" / reader;
    for (const boost::filesystem::directory_entry& entry : boost::filesystem::directory_iterator(folder))
        files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

FileSizeLimit::FileSizeLimit(unsigned long bytes)
{
    struct rlimit limit;
    ::getrlimit(RLIMIT_FSIZE, &limit);
    m_OldSoftLimit = limit.rlim_cur;
    m_OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    struct rlimit limit;
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_OldSoftLimit;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_OldHandler);
}
bool replaceDoubleInFile(const std::string& path, double marker, double value)
{
    std::string bytes = readFile(path);
    char from[sizeof(double)];
    char to[sizeof(double)];
    std::memcpy(from, &marker, sizeof(double));
    std::memcpy(to, &value, sizeof(double));
    const std::string needle(from, sizeof(double));
    const std::size_t at = bytes.find(needle);
    if (at == std::string::npos || bytes.find(needle, at + 1) != std::string::npos)
        return false;
    bytes.replace(at, sizeof(double), to, sizeof(double));
    writeFile(path, bytes);
    return true;
}
} // namespace TestSupport
