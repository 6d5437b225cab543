#include "catalogue/CatalogueFiles.h"

#include "foundation/C_ZarkelException.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>

#include <cstdio>
#include <fstream>

namespace CatalogueFiles
{
const char* const TEMPORARY_NAME_TAIL = "%%%%-%%%%-%%%%.tmp";

bool endsWithTemporaryNameTail(const std::string& name)
{
    const std::string tail = TEMPORARY_NAME_TAIL;
    if (name.size() < tail.size())
        return false;
    const std::size_t start = name.size() - tail.size();
    for (std::size_t i = 0; i < tail.size(); ++i)
    {
        const char c = name[start + i];
        const bool matches = tail[i] == '%' ? (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') : c == tail[i];
        if (!matches)
            return false;
    }
    return true;
}

bool isSaveTemporaryName(const std::string& name)
{
    const std::size_t tail = std::string(TEMPORARY_NAME_TAIL).size();
    // "." + a target name of one character at least + "." + the tail
    return name.size() >= tail + 3 && name[0] == '.' && name[name.size() - tail - 1] == '.' &&
           endsWithTemporaryNameTail(name);
}

std::string appendPath(const std::string& path, const std::string& part)
{
    std::string result = path;
    if (!result.empty() && !part.empty() && part[0] != '/' && part[0] != '\\' && result.back() != ':' &&
        result.back() != '/')
        result += '/';
    for (char c : part)
        result += (c == '\\') ? '/' : c;
    return result;
}

std::string fileStem(const std::string& objectName)
{
    std::string stem = objectName;
    for (char& c : stem)
    {
        if (c == '/' || c == '\\')
            c = '-';
        else if (c == '|')
            c = 'I';
    }
    return stem;
}

void checkFileName(const std::string& folder, const std::string& fileName)
{
    if (fileName.empty() || fileName == "." || fileName == ".." ||
        fileName.find_first_of("/\\") != std::string::npos)
        throw C_ZarkelException(fileName + " is not a valid file name");
    // Without separators the name can only be an entry of the folder itself.
    const boost::filesystem::path full(appendPath(folder, fileName));
    if (full.filename().string() != fileName)
        throw C_ZarkelException(fileName + " is not a valid file name");
}

bool exists(const std::string& path)
{
    return boost::filesystem::exists(boost::filesystem::path(path));
}

void saveAtomically(const std::string& fileName, bool binary, const std::string& createFolder,
                    const std::function<void(std::ostream&)>& write)
{
    namespace fs = boost::filesystem;
    const fs::path target(fileName);
    const fs::path folder = target.parent_path();
    if (!createFolder.empty() && !folder.empty() &&
        folder.lexically_normal() == fs::path(createFolder).lexically_normal() && !fs::exists(folder))
        fs::create_directories(folder);

    const fs::path temporary =
        (folder.empty() ? fs::path(".") : folder) /
        fs::unique_path("." + target.filename().string() + "." + TEMPORARY_NAME_TAIL);
    try
    {
        {
            std::ofstream out(temporary.string(), binary ? std::ios::out | std::ios::binary | std::ios::trunc
                                                         : std::ios::out | std::ios::trunc);
            if (!out.is_open())
                throw boost::archive::archive_exception(boost::archive::archive_exception::output_stream_error);
            write(out);
            out.flush();
            out.close();
            if (out.fail())
                throw boost::archive::archive_exception(boost::archive::archive_exception::output_stream_error);
        }
        if (std::rename(temporary.string().c_str(), target.string().c_str()) != 0)
            throw boost::archive::archive_exception(boost::archive::archive_exception::output_stream_error);
    }
    catch (...)
    {
        boost::system::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
}

void readFile(const std::string& fileName, bool binary, const std::function<void(std::istream&)>& read)
{
    std::ifstream in(fileName, binary ? std::ios::in | std::ios::binary : std::ios::in);
    if (!in.is_open())
        throw boost::archive::archive_exception(boost::archive::archive_exception::input_stream_error);
    read(in);
}
} // namespace CatalogueFiles
