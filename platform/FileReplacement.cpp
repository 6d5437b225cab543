#include "platform/FileReplacement.h"

#include "platform/Platform.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace Platform
{
namespace
{
// The folder holding path, as a path the system can open.
std::string folderOf(const std::string& path)
{
    const std::string::size_type slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}
} // namespace

int replaceFile(const std::string& temporary, const std::string& target)
{
    // The content reaches the disk before the new name points at it: a power
    // cut after the rename cannot leave the name on an empty or partial file.
    int error = flushPathToDisk(temporary);
    if (error == 0 && std::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno != 0 ? errno : EIO;
    if (error != 0)
    {
        ::unlink(temporary.c_str());
        return error;
    }
    // The rename itself is an entry of the folder: it lasts once the folder is flushed.
    return flushFolderToDisk(folderOf(target));
}
} // namespace Platform
