#include "TestSupport.h"

#include <boost/filesystem.hpp>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace
{
// Every test program runs with a private home folder inside the build tree, so
// that nothing a test does (preferences, Documents folder) reaches the user's
// own files.
struct PrivateHome
{
    PrivateHome()
    {
        boost::filesystem::create_directories(ORVENTA_TEST_HOME);
        ::setenv("HOME", ORVENTA_TEST_HOME, 1);
        ::unsetenv("XDG_DOCUMENTS_DIR");
        ::unsetenv("XDG_CONFIG_HOME");
    }
};
const PrivateHome privateHome;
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
} // namespace TestSupport
