#include "app/dialogs/UserDataBaseDirectory.h"

#include <boost/filesystem.hpp>

#include <fstream>

namespace fs = boost::filesystem;

namespace UserDataBaseDirectory
{
std::string normalise(const std::string& path)
{
    fs::path normal = fs::path(path).lexically_normal();
    // "a/b/" normalises to "a/b/.": the trailing separator is not part of the folder's name.
    if (normal.filename() == "." && normal.has_parent_path() && normal.parent_path() != normal.root_path())
        normal = normal.parent_path();
    return normal.make_preferred().string();
}

bool makeUsable(const std::string& path)
{
    if (path.empty())
        return false;
    boost::system::error_code error;
    const fs::path folder(path);
    if (!fs::is_directory(folder, error))
    {
        fs::create_directories(folder, error);
        if (error || !fs::is_directory(folder, error))
            return false;
    }
    // Permission bits say nothing for every user (root writes everywhere but on
    // read-only file systems): write a file and remove it.
    const fs::path probe = folder / fs::unique_path(".orventa-write-test-%%%%-%%%%");
    {
        std::ofstream out(probe.string(), std::ios::binary);
        if (!out.is_open())
            return false;
        out << "Orventa";
        out.close();
        if (!out)
        {
            fs::remove(probe, error);
            return false;
        }
    }
    return fs::remove(probe, error) && !error;
}
} // namespace UserDataBaseDirectory
